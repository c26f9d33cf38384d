// Tabs, fitting and breaking with a measurer whose widths are known per character.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "print/text_breaking.h"

namespace {

// 10 pixels a character, "W" 30, "i" 4; counts how often it is asked.
class TFixedMeasurer : public TTextMeasurer {
 public:
  int TextWidth(std::string_view text) const override {
    ++calls;
    int width = 0;
    for (char c : text) width += c == 'W' ? 30 : (c == 'i' ? 4 : 10);
    return width;
  }
  mutable int calls = 0;
};

TEST(TextBreaking, ExpandsTabsToTheNextStopOfTheTextBuiltSoFar) {
  struct Case {
    const char* text;
    int tabSize;
    const char* expected;
  };
  const Case kCases[] = {
      {"\tA", 8, "        A"},  {"AB\tC", 4, "AB  C"},     {"ABCD\tE", 4, "ABCD    E"},
      {"A\t\tB", 3, "A     B"}, {"no tabs", 8, "no tabs"}, {"A\tB", 0, "A B"},
  };
  for (const Case& c : kCases) EXPECT_EQ(ExpandTabs(c.text, c.tabSize), c.expected) << c.text;
}

TEST(TextBreaking, FindsTheLongestFittingPrefixAndNeverLessThanOneCharacter) {
  TFixedMeasurer measurer;
  struct Case {
    const char* text;
    int width;
    std::size_t expected;
  };
  const Case kCases[] = {
      {"abcdef", 60, 6}, {"abcdef", 59, 5}, {"abcdef", 10, 1}, {"abcdef", 9, 1}, {"Wabc", 25, 1},
      {"Wabc", 0, 1},    {"aWb", 39, 1},    {"aWb", 40, 2},    {"", 100, 0},     {"iiiii", 19, 4},
  };
  for (const Case& c : kCases)
    EXPECT_EQ(FittingPrefixLength(measurer, c.text, c.width), c.expected)
        << c.text << " in " << c.width;
}

TEST(TextBreaking, BisectsRatherThanMeasuringEveryPrefix) {
  TFixedMeasurer measurer;
  std::string text(1000, 'a');
  EXPECT_EQ(FittingPrefixLength(measurer, text, 5000), 500u);
  EXPECT_LE(measurer.calls, 12);
}

TEST(TextBreaking, BreaksAfterTheLastSpaceThatFitsOrInsideAWordTooLong) {
  TFixedMeasurer measurer;
  struct Case {
    const char* text;
    int width;
    TBreakFor breakFor;
    const char* piece;
    const char* rest;
  };
  const TBreakFor kLine = TBreakFor::kWriteLine;
  const TBreakFor kCell = TBreakFor::kWriteOrCell;
  const Case kCases[] = {
      // the whole text fits
      {"one two", 70, kLine, "one two", ""},
      // the character after the prefix is a space: dropped for WriteLine, kept for cells
      {"one two", 30, kLine, "one", "two"},
      {"one two", 30, kCell, "one", " two"},
      {"one\ttwo", 30, kLine, "one", "two"},
      // cut back after the last space, which the piece keeps
      {"one two three", 90, kLine, "one two ", "three"},
      {"one two three", 90, kCell, "one two ", "three"},
      // a word longer than the width is split inside it
      {"abcdefghij klm", 50, kLine, "abcde", "fghij klm"},
      // a single character wider than the width still goes out alone
      {"Wxy", 20, kLine, "W", "xy"},
      {"", 20, kLine, "", ""},
  };
  for (const Case& c : kCases) {
    TBrokenText broken = BreakText(measurer, c.text, c.width, c.breakFor);
    EXPECT_EQ(broken.piece, c.piece) << c.text << " in " << c.width;
    EXPECT_EQ(broken.rest, c.rest) << c.text << " in " << c.width;
  }
}

// Breaking again and again always ends and loses no character but the dropped spaces.
TEST(TextBreaking, RepeatedBreakingEndsAndKeepsTheText) {
  TFixedMeasurer measurer;
  const std::string text = "WWW a Wide word, then   several  spaces and averyveryverylongword.";
  for (int width : {0, 5, 25, 35, 70, 130}) {
    for (TBreakFor breakFor : {TBreakFor::kWriteLine, TBreakFor::kWriteOrCell}) {
      std::string rest = text;
      std::string joined;
      int pieces = 0;
      while (!rest.empty()) {
        TBrokenText broken = BreakText(measurer, rest, width, breakFor);
        ASSERT_FALSE(broken.piece.empty());
        ASSERT_LT(++pieces, 200) << "no end at width " << width;
        bool dropped = broken.piece.size() + broken.rest.size() < rest.size();
        joined += broken.piece;
        if (dropped) joined += ' ';
        if (broken.piece.size() > 1) {
          EXPECT_LE(measurer.TextWidth(broken.piece), width);
        }
        rest = broken.rest;
      }
      EXPECT_EQ(joined, text) << "width " << width;
    }
  }
}

}  // namespace
