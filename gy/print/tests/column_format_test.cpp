// Column layouts: reading, the stored form, unit changes and a piece's place in its
// cell.
#include <gtest/gtest.h>

#include "print/column_format.h"

namespace {

TEST(ColumnFormat, ReadsAlignmentsAndWidthsWithTheDefaultForWhatIsMissing) {
  TColumnFormatStyle style{.separator = '|', .decimalSeparator = '.', .defaultColWidth = 1.5};
  // One column per bar-separated token: <, ^ or > sets the alignment and no sign means left; an
  // empty or unreadable width ("^x") takes the style's 1.5, and a minus sign ("-2") gives a column
  // without grid.
  std::vector<TColumnLayout> columns = ParseColumnFormat("<2.5|^3|>0.75||>|^x|-2|7", style);
  struct Expected {
    TCellAlignment alignment;
    double width;
    bool grid;
  };
  const Expected kExpected[] = {
      {TCellAlignment::kLeft, 2.5, true},   {TCellAlignment::kCentre, 3, true},
      {TCellAlignment::kRight, 0.75, true}, {TCellAlignment::kLeft, 1.5, true},
      {TCellAlignment::kRight, 1.5, true},  {TCellAlignment::kCentre, 1.5, true},
      {TCellAlignment::kLeft, 2, false},    {TCellAlignment::kLeft, 7, true},
  };
  ASSERT_EQ(columns.size(), std::size(kExpected));
  for (std::size_t i = 0; i < columns.size(); ++i) {
    EXPECT_EQ(columns[i].alignment, kExpected[i].alignment) << i;
    // Extent() drops the sign, so the "-2" column measures 2 while TakesGrid() is false.
    EXPECT_DOUBLE_EQ(columns[i].Extent(), kExpected[i].width) << i;
    EXPECT_EQ(columns[i].TakesGrid(), kExpected[i].grid) << i;
  }
  EXPECT_TRUE(ParseColumnFormat("", style).empty());
}

TEST(ColumnFormat, StoresTheNormalFormInTheLocalesDecimalNotation) {
  struct Case {
    const char* format;
    char separator;
    char decimal;
    const char* expected;
  };
  // The normal form writes every column with its alignment sign and at most 15 significant digits,
  // dropping trailing zeros; a width that does not read, such as " 3" or a point where the comma
  // is the decimal, becomes the default 1, and "1e2" reads as 100.
  const Case kCases[] = {
      {"2.50|^3|>", '|', '.', "<2.5|^3|>1"},
      {"|", '|', '.', "<1|<1"},
      {"<0.1234567890123456", '|', '.', "<0.123456789012346"},
      {"^2,5;>x; 3", ';', ',', "^2,5;>1;<1"},
      {"2.5", '|', ',', "<1"},  // a point is no decimal separator here
      {"1e2|-0.5", '|', '.', "<100|<-0.5"},
  };
  for (const Case& c : kCases)
    EXPECT_EQ(NormalizedColumnFormat(
                  c.format,
                  {.separator = c.separator, .decimalSeparator = c.decimal, .defaultColWidth = 1}),
              c.expected)
        << c.format;
}

TEST(ColumnFormat, ScalesEveryWidthForAnotherUnit) {
  TColumnFormatStyle style{.defaultColWidth = 0.5};
  // The default 0.5 is filled in before scaling, so "^" becomes 12.7, and "-1" keeps its sign as
  // "<-25.4".
  EXPECT_EQ(ScaledColumnFormat("<1|>2.5|^|-1", 25.4, style), "<25.4|>63.5|^12.7|<-25.4");
}

TEST(ColumnFormat, SplitsCellsKeepingEmptyOnes) {
  EXPECT_EQ(SplitCells("a||b|", '|'), (std::vector<std::string>{"a", "", "b", ""}));
  EXPECT_EQ(SplitCells("", '|'), (std::vector<std::string>{""}));
}

TEST(ColumnFormat, PlacesAPieceInItsCellWithPaddingWhereItLeavesRoom) {
  struct Case {
    TCellAlignment alignment;
    int cell;
    int piece;
    int expected;
  };
  const Case kCases[] = {
      {TCellAlignment::kLeft, 100, 50, 6},    {TCellAlignment::kRight, 100, 50, 44},
      {TCellAlignment::kCentre, 100, 51, 24}, {TCellAlignment::kLeft, 100, 94, 0},
      {TCellAlignment::kRight, 100, 94, 6},   {TCellAlignment::kRight, 100, 120, -20},
  };
  // Padding 6 applies only when the room left exceeds it: 50 in 100 gives left 6 and right 100 -
  // 50 - 6 = 44; 94 leaves exactly 6, so it sits at 0 or 6; centring truncates (100 - 51) / 2 to
  // 24; 120 overhangs to -20.
  for (const Case& c : kCases)
    EXPECT_EQ(CellOffset(c.alignment, c.cell, c.piece, 6), c.expected)
        << static_cast<int>(c.alignment) << " " << c.piece;
}

}  // namespace
