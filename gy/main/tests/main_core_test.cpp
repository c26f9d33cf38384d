/*
 * Checks the main window's rules that need no window. It covers which stored view names load a
 * view and which name each view stores, and how sample text splits into lines and what it falls
 * back to. It also covers how the size box parses and filters what is typed, the ANSI character
 * sample, the font viewer's command line, and which art set a DPI picks. Each test calls the
 * functions directly, mostly over tables of cases.
 */
#include <gtest/gtest.h>

#include "main/art_sets.h"
#include "main/sample_rules.h"
#include "main/sample_text.h"
#include "main/view_type.h"
#include "res/resource.h"

namespace {

TEST(ViewTypes, StoredNamesLoadOnlyScreenPrinterAndInstalled) {
  EXPECT_EQ(ViewTypeToLoad("Screen"), TViewType::Screen);
  EXPECT_EQ(ViewTypeToLoad("Printer"), TViewType::Printer);
  EXPECT_EQ(ViewTypeToLoad("Installed"), TViewType::Installed);
  // Matching is exact: a lower-case name, a trailing space, an empty name and "Folder" all load no
  // view.
  for (const char* other : {"Folder", "screen", "", "Installed "})
    EXPECT_EQ(ViewTypeToLoad(other), std::nullopt) << other;
  // Leaving the program in the Folder view stores "Screen".
  EXPECT_EQ(StoredViewTypeName(TViewType::Folder), "Screen");
  EXPECT_EQ(StoredViewTypeName(TViewType::Installed), "Installed");
  EXPECT_EQ(ViewTypeStatusName(TViewType::Folder), "Fonts in a Folder");
}

TEST(SampleText, SplitsAtEveryKindOfLineEnd) {
  struct Case {
    const char* text;
    std::vector<std::string> lines;
  };
  // CR LF, a lone LF and a lone CR each end a line; a terminator at the very end adds no empty
  // line, but leading terminators give one empty line each.
  const Case cases[] = {
      {"", {}},
      {"one", {"one"}},
      {"one\r\ntwo\r\n", {"one", "two"}},
      {"a\nb\rc", {"a", "b", "c"}},
      {"\r\n\r\nx", {"", "", "x"}},
  };
  for (const Case& c : cases) EXPECT_EQ(SplitLines(c.text), c.lines) << c.text;
}

TEST(SampleText, TakesTheFirstLineOrTheAlphabetsWhenEmpty) {
  TSampleText typed = SampleTextOf("The quick brown fox\r\njumps");
  EXPECT_EQ(typed.Line, "The quick brown fox");
  EXPECT_EQ(typed.Lines, (std::vector<std::string>{"The quick brown fox", "jumps"}));

  TSampleText empty = SampleTextOf("");
  // With empty text the single sample line is both alphabets run together, while Lines falls back
  // to the default lines.
  EXPECT_EQ(empty.Line, "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ");
  EXPECT_EQ(empty.Lines, DefaultSampleLines());

  TSampleText designed = SampleTextOf(DefaultSampleText());
  EXPECT_EQ(designed.Lines,
            (std::vector<std::string>{"abcdefghijklmnopqrstuvwxyz", "ABCDEFGHIJKLMNOPQRSTUVWXYZ",
                                      "1234567890 +-*/"}));
}

}  // namespace

namespace {

TEST(SampleRules, TheSizeBoxTakesWholeNumbersOnly) {
  struct Case {
    const char* text;
    std::optional<int> size;
  };
  // A leading sign and leading zeros are accepted; empty text, letters, inner or leading spaces,
  // units and a value too big for int give no size.
  const Case kCases[] = {{"14", 14},
                         {"072", 72},
                         {"+9", 9},
                         {"-3", -3},
                         {"", std::nullopt},
                         {"abc", std::nullopt},
                         {"1 2", std::nullopt},
                         {"12pt", std::nullopt},
                         {" 12", std::nullopt},
                         {"99999999999", std::nullopt}};
  for (const Case& c : kCases) EXPECT_EQ(ParseSampleSize(c.text), c.size) << c.text;

  // Digits and the control keys backspace, Enter and Escape, plus space, pass through; other
  // printable keys are swallowed, '-' among them, even though "-3" parses.
  for (char digit = '0'; digit <= '9'; ++digit) EXPECT_FALSE(SizeBoxSwallows(digit));
  for (char key : {'a', 'Z', '!', '-', '.', '\xE9'}) EXPECT_TRUE(SizeBoxSwallows(key)) << key;
  for (char key : {'\b', '\r', '\x1B', ' '}) EXPECT_FALSE(SizeBoxSwallows(key)) << int(key);
}

TEST(SampleRules, AnsiCharactersAreOneToTwoHundredFiftyFiveEachWithASpace) {
  std::string text = AnsiCharactersText();
  // Two characters per code for 255 codes is 510; code c sits at index 2*(c-1) with its space
  // right after, e.g. code 1 at 0 and its space at 1.
  ASSERT_EQ(text.size(), 510u);
  for (int code = 1; code <= 255; ++code) {
    EXPECT_EQ(static_cast<unsigned char>(text[static_cast<size_t>(2 * (code - 1))]), code);
    EXPECT_EQ(text[static_cast<size_t>(2 * code - 1)], ' ');
  }
}

TEST(SampleRules, TheFontViewerGetsThePathAsOneArgument) {
  EXPECT_EQ(WindowsSampleCommandLine("C:\\My Fonts\\Gy Sans.ttf"),
            "FONTVIEW.EXE \"C:\\My Fonts\\Gy Sans.ttf\"");
  // Quotes inside the path are dropped, so the path stays one quoted argument and cannot split
  // into switches.
  EXPECT_EQ(WindowsSampleCommandLine("C:\\a\" /s \"b.ttf"), "FONTVIEW.EXE \"C:\\a /s b.ttf\"");
}

// A window shows the smallest set whose images are no smaller than 16 pixels at its DPI, and
// the largest set above 200%.
TEST(ArtSets, AWindowShowsTheSmallestSetThatNeedsNoEnlarging) {
  // Up to 96 DPI gives 16-pixel images, up to 144 gives 24, and anything above gives 32; e.g. 16
  // pixels at 96 DPI become 24 at 144, so 145 already needs the 32 set.
  const std::pair<unsigned, int> cases[] = {{72, 16},  {96, 16},  {97, 24},  {120, 24}, {144, 24},
                                            {145, 32}, {168, 32}, {192, 32}, {288, 32}};
  for (auto [dpi, imageSize] : cases) EXPECT_EQ(ArtSetFor(dpi).imageSize, imageSize) << dpi;
  EXPECT_EQ(ArtSetFor(96).toolbar, IDB_TOOLBAR);
  EXPECT_EQ(ArtSetFor(144).symbols, IDB_SYMBOLS_150);
  EXPECT_EQ(ArtSetFor(192).menuImages, IDB_MENU_IMAGES_200);
}

}  // namespace
