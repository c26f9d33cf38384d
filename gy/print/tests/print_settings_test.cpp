// The print settings' stored form: font settings both ways, defaults and unreadable values.
#include <gtest/gtest.h>

#include "print/print_settings.h"

namespace {

TEST(FontSetting, WritesAndReadsTheStoredForm) {
  struct Case {
    TFontSetting font;
    const char* text;
  };
  // The stored form is the quoted face, the size, the styles joined by bars in brackets and the
  // colour setting in brackets; a default setting is Arial 14, no styles, clBlack, and both
  // directions must match.
  const Case kCases[] = {
      {{}, "\"Arial\", 14, [], [clBlack]"},
      {{.face = "Times New Roman", .size = 9, .bold = true, .strikeOut = true, .color = "$00FF00"},
       "\"Times New Roman\", 9, [Bold|Strikeout], [$00FF00]"},
      {{.face = "Tahoma", .size = 72, .italic = true, .underline = true, .color = "clNavy"},
       "\"Tahoma\", 72, [Italic|Underline], [clNavy]"},
  };
  for (const Case& c : kCases) {
    EXPECT_EQ(FormatFontSetting(c.font), c.text);
    EXPECT_EQ(ParseFontSetting(c.text), c.font) << c.text;
  }
}

TEST(FontSetting, ReadsStylesByWordAndRefusesBrokenText) {
  // A style is found only as a whole word after a bar or the bracket.
  auto font = ParseFontSetting("\"Verdana\", 12, [Underline|NoBold], [clRed]");
  ASSERT_TRUE(font);
  EXPECT_TRUE(font->underline);
  EXPECT_FALSE(font->bold);
  EXPECT_EQ(font->color, "clRed");
  // Text without the colour bracket, with a size that is not a number, or empty gives no setting.
  EXPECT_FALSE(ParseFontSetting("\"Arial\", 14, []"));
  EXPECT_FALSE(ParseFontSetting("\"Arial\", big, [], [clBlack]"));
  EXPECT_FALSE(ParseFontSetting(""));
}

TEST(PrintSettings, MissingAndUnreadableValuesKeepTheirDefaults) {
  // An empty map yields every default.
  TPrintSettings defaults = ReadPrintSettings({});
  EXPECT_EQ(defaults.printMethod, 0);
  EXPECT_FALSE(defaults.allFonts);
  EXPECT_EQ(defaults.fontName, "Tahoma");
  EXPECT_EQ(defaults.headerRight, "[Date Printed]");
  EXPECT_EQ(defaults.footerRight, "Page [Page #]");
  EXPECT_EQ(FormatFontSetting(defaults.footerFont), "\"Arial\", 14, [], [clBlack]");
  EXPECT_EQ(defaults.left, 488);
  EXPECT_EQ(defaults.top, 202);

  // An unreadable method and font keep their defaults, "1" for PrintRange sets allFonts, and a
  // negative Top is taken as it is.
  TPrintSettings read = ReadPrintSettings(
      {{"PrintMethod", "x"}, {"PrintRange", "1"}, {"HeaderFont", "broken"}, {"Top", "-7"}});
  EXPECT_EQ(read.printMethod, 0);
  EXPECT_TRUE(read.allFonts);
  EXPECT_EQ(read.headerFont, TFontSetting{});
  EXPECT_EQ(read.top, -7);
}

TEST(PrintSettings, RoundTripEveryValue) {
  TPrintSettings settings;
  settings.printMethod = 2;
  settings.allFonts = true;
  settings.fontName = "Courier New";
  settings.fontNameSize = "8";
  settings.fontSampleSize = "x";
  settings.headerFont = {.face = "Verdana", .size = 10, .bold = true};
  settings.headerCenter = "centre";
  settings.footerLeft = "left\r\nsecond line";
  settings.left = 3;
  // All fields make 15 entries, allFonts stored as PrintRange "1"; a CR LF inside a text and a
  // size text that is not a number come back unchanged.
  TPrintValues values = WritePrintSettings(settings);
  EXPECT_EQ(values.size(), 15u);
  EXPECT_EQ(values.at("PrintRange"), "1");
  EXPECT_EQ(ReadPrintSettings(values), settings);
}

}  // namespace
