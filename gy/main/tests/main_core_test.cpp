#include <gtest/gtest.h>

#include "main/sample_text.h"
#include "main/view_type.h"

namespace {

TEST(ViewTypes, StoredNamesLoadOnlyScreenPrinterAndInstalled) {
  EXPECT_EQ(ViewTypeToLoad("Screen"), TViewType::Screen);
  EXPECT_EQ(ViewTypeToLoad("Printer"), TViewType::Printer);
  EXPECT_EQ(ViewTypeToLoad("Installed"), TViewType::Installed);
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
  EXPECT_EQ(empty.Line, "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ");
  EXPECT_EQ(empty.Lines, DefaultSampleLines());

  TSampleText designed = SampleTextOf(DefaultSampleText());
  EXPECT_EQ(designed.Lines, (std::vector<std::string>{"abcdefghijklmnopqrstuvwxyz",
                                                      "ABCDEFGHIJKLMNOPQRSTUVWXYZ",
                                                      "1234567890 +-*/"}));
}

}  // namespace
