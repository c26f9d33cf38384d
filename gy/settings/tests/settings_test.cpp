// The settings' encodings and the main settings over values kept in memory.
#include <gtest/gtest.h>

#include "settings/main_settings.h"
#include "settings/settings_encoding.h"

namespace {

TEST(SettingsEncoding, ReadsIntegersAsTheStoredTextsGiveThem) {
  struct Case {
    std::optional<std::string> text;
    std::int32_t expected;
  };
  // Decimal and hexadecimal texts, with either case of x and an optional sign, give their value.
  // Empty, missing or malformed texts give the default 7, as do leading spaces, trailing letters
  // and out-of-range values. Hexadecimal may use all 32 bits, so 0xFFFFFFFF is -1, while decimal
  // must fit a signed value, so 2147483648 is refused.
  const Case kCases[] = {
      {"380", 380},       {"0x17C", 380},
      {"0X17c", 380},     {"-2147483640", -2147483640},
      {"+12", 12},        {"0xFFFFFFFF", -1},
      {"0x", 7},          {"0", 0},
      {"twelve", 7},      {"", 7},
      {"12px", 7},        {" 12", 7},
      {"--5", 7},         {"0x-5", 7},
      {"4294967296", 7},  {"2147483648", 7},
      {"0x100000000", 7}, {std::nullopt, 7},
  };
  for (const Case& c : kCases)
    EXPECT_EQ(IntegerSetting(c.text, 7), c.expected) << c.text.value_or("(missing)");
}

TEST(SettingsEncoding, WritesNumbersBooleansAndStates) {
  EXPECT_EQ(IntegerText(-2147483643), "-2147483643");
  // Booleans are written as 1 or 0 and read as true for any nonzero number, as "2" shows.
  EXPECT_EQ(BooleanText(true), "1");
  EXPECT_EQ(BooleanText(false), "0");
  EXPECT_TRUE(BooleanSetting("2", false));
  EXPECT_FALSE(BooleanSetting("0", true));
  EXPECT_TRUE(BooleanSetting("yes", true));  // no number: the default
  // States are written as True and read without regard to case, as "TRUE" and "false" show. A
  // missing state keeps the default.
  EXPECT_EQ(StateText(true), "True");
  EXPECT_FALSE(StateSetting("false", true));
  EXPECT_TRUE(StateSetting("TRUE", false));
  EXPECT_TRUE(StateSetting("1", true));
  EXPECT_FALSE(StateSetting(std::nullopt, false));
}

// Moves settings away from their defaults, such as Height 400 against 380 and WordWrap off, so a
// value that the round trip drops shows up as a difference. The favourites repeat a folder, so
// duplicates must survive as well.
TMainSettings Changed() {
  TMainSettings s;
  s.Height = 400;
  s.Width = 600;
  s.Left = -8;
  s.Top = 30;
  s.FontListWidth = 222;
  s.FontSize = "36";
  s.WordWrap = false;
  s.FontColor = 0x0000FF;
  // As int32, 0x8000000F is -2147483633, the text the check below expects.
  s.BackgroundColor = static_cast<std::int32_t>(0x8000000Fu);
  s.FontListVisible = false;
  s.StatusBarVisible = false;
  s.CompareList = true;
  s.ConfirmFontDelete = false;
  s.ToFontsFolder = false;
  s.ANSITable = true;
  s.DefaultText = "C:\\Texts\\sample.txt";
  s.ViewType = "Installed";
  s.MarginLeft = 1000;
  s.MarginTop = 1100;
  s.MarginRight = 1200;
  s.MarginBottom = 1300;
  s.OperationToolbarVisible = false;
  s.TextToolbarVisible = false;
  s.SearchSubFolders = true;
  s.AutoRetrieve = false;
  s.IncludeOpenType = false;
  s.FavouriteFolders = {"C:\\Fonts\\", "D:\\Type\\", "C:\\Fonts\\"};
  s.Toolbars[kOperationToolbarName] = {true, "dckLeft", 0, 4, 0, 0};
  s.Toolbars[kTextToolbarName] = {false, "", 0, 0, 300, 200};
  s.ANSITableValues = {{"Grid", "Horiz"}, {"Left", "12"}};
  s.PrintValues = {{"PrintMethod", "2"}, {"HeaderFont", "Arial,10"}};
  return s;
}

TEST(MainSettings, RoundTripEveryValue) {
  TMemorySettingsValues values;
  TMainSettings written = Changed();
  WriteMainSettings(values, written);
  TMainSettings read;
  ReadMainSettings(values, read);
  EXPECT_EQ(read, written);

  // The stored texts are the program's own encodings.
  EXPECT_EQ(values.Keys[""]["BackgroundColor"], "-2147483633");
  EXPECT_EQ(values.Keys[""]["FontColor"], "255");
  EXPECT_EQ(values.Keys[""]["CompareList"], "1");
  // The ckb value is a state text ("False"), while the other flags are booleans written as numbers
  // ("0").
  EXPECT_EQ(values.Keys[""]["ckbAutoRetrieve_Checked"], "False");
  EXPECT_EQ(values.Keys[""]["FontList Visible"], "0");
  EXPECT_EQ(values.Keys["FavouriteFolders"]["FavouriteFolder_2"], "C:\\Fonts\\");
  // The operation toolbar's places go in its own subkey, Toolbars\\tobTools.
  EXPECT_EQ(values.Keys["Toolbars\\tobTools"]["DockedTo"], "dckLeft");
  EXPECT_EQ(values.Keys["Print"]["HeaderFont"], "Arial,10");
}

TEST(MainSettings, MissingValuesAndWordsGiveTheDefaults) {
  TMemorySettingsValues values;
  // "tall" is no number and WordWrap is empty, so both take their defaults. Width's 0x21C is 540,
  // the same value as its default.
  values.Write("", "Height", "tall");
  values.Write("", "Width", "0x21C");
  values.Write("", "WordWrap", "");
  TMainSettings read;
  ReadMainSettings(values, read);
  EXPECT_EQ(read.Height, 380);
  EXPECT_EQ(read.Width, 540);
  EXPECT_TRUE(read.WordWrap);
  EXPECT_EQ(read.FontColor, kWindowTextColor);
  EXPECT_EQ(read.BackgroundColor, kWindowColor);
  EXPECT_EQ(read.DefaultText, ".Default");
  EXPECT_EQ(read.ViewType, "Screen");
  EXPECT_TRUE(read.AutoRetrieve);
  EXPECT_FALSE(read.SearchSubFolders);
  EXPECT_TRUE(read.IncludeOpenType);
  EXPECT_TRUE(read.FavouriteFolders.empty());
  // A missing favourites key is created.
  EXPECT_TRUE(values.Keys.contains("FavouriteFolders"));
}

TEST(MainSettings, AMaximisedWindowKeepsTheStoredNormalSize) {
  TMemorySettingsValues values;
  TMainSettings normal = Changed();
  WriteMainSettings(values, normal);
  TMainSettings maximised = normal;
  maximised.Maximized = true;
  maximised.Width = 1920;
  maximised.Height = 1080;
  // The store keeps the last normal size, 600 by 400, rather than the maximised window's 1920 by
  // 1080.
  WriteMainSettings(values, maximised);
  EXPECT_EQ(values.Keys[""]["Maximized"], "1");
  EXPECT_EQ(values.Keys[""]["Width"], "600");
  EXPECT_EQ(values.Keys[""]["Height"], "400");
  // Read back maximised: the size values are not taken.
  TMainSettings read;
  ReadMainSettings(values, read);
  EXPECT_TRUE(read.Maximized);
  EXPECT_EQ(read.Width, 540);
}

TEST(MainSettings, FavouritesStopAtTheFirstGapAndAreRewrittenWithoutIt) {
  TMemorySettingsValues values;
  values.Write("FavouriteFolders", "FavouriteFolder_0", "C:\\A\\");
  values.Write("FavouriteFolders", "FavouriteFolder_2", "C:\\C\\");
  values.Write("FavouriteFolders", "FavouriteFolder_3", "C:\\D\\");
  TMainSettings read;
  // Favourites are read from FavouriteFolder_0 upward until a number is missing. Here _1 is
  // missing, so _2 and _3 are never reached.
  ReadMainSettings(values, read);
  EXPECT_EQ(read.FavouriteFolders, std::vector<std::string>{"C:\\A\\"});
  // The rewrite drops the unread _2 and _3 from the key.
  WriteMainSettings(values, read);
  EXPECT_EQ(values.Keys["FavouriteFolders"],
            (std::map<std::string, std::string>{{"FavouriteFolder_0", "C:\\A\\"}}));
}

TEST(MainSettings, StylesAreWrittenAndNeverRead) {
  TMemorySettingsValues values;
  TMainSettings styled;
  // Bold and Underline are written as 1, but reading leaves them at false.
  styled.Bold = styled.Underline = true;
  WriteMainSettings(values, styled);
  EXPECT_EQ(values.Keys[""]["Bold"], "1");
  EXPECT_EQ(values.Keys[""]["Italic"], "0");
  TMainSettings read;
  ReadMainSettings(values, read);
  EXPECT_FALSE(read.Bold);
  EXPECT_FALSE(read.Underline);
}

}  // namespace
