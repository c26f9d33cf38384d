// The texts of the print methods: samples, name lines, header bands, sizes and ANSI tables.
#include <gtest/gtest.h>

#include "print/column_format.h"
#include "print/sample_sheet_text.h"

namespace {

// SingleLineSample takes only the first line of the edit text. An empty first line falls back to
// the alphabet even when a later line has text.
TEST(SampleSheetText, SamplesFallBackWhenTheEditTextIsEmpty) {
  EXPECT_EQ(SingleLineSample({}), "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ");
  EXPECT_EQ(SingleLineSample({"", "second"}),
            "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ");
  EXPECT_EQ(SingleLineSample({"The quick", "fox"}), "The quick");

  // MultipleLineSample uses this default for no lines or a lone empty line. An empty line between
  // other lines is kept as it is.
  const std::vector<std::string> kDefault{"abcdefghijklmnopqrstuvwxyz",
                                          "ABCDEFGHIJKLMNOPQRSTUVWXYZ", "1234567890 +-*/"};
  EXPECT_EQ(MultipleLineSample({}), kDefault);
  EXPECT_EQ(MultipleLineSample({""}), kDefault);
  EXPECT_EQ(MultipleLineSample({"one", "", "three"}),
            (std::vector<std::string>{"one", "", "three"}));
}

TEST(SampleSheetText, NameLinesAndBands) {
  EXPECT_EQ(NameLine("Arial"), "Arial");
  std::string file = "arial.ttf", path = "C:\\Fonts\\";
  // With the file and path given, the three parts are joined by four spaces each.
  EXPECT_EQ(NameLine("Arial", &file, &path), "Arial    arial.ttf    C:\\Fonts\\");
  // Each band part follows its code: &l for left, &c for centre, &r for right. An empty part
  // becomes one space, so all-empty parts give "&l &c &r ".
  EXPECT_EQ(FriendlyBand("Glyphary", "", "[Date Printed]"), "&lGlyphary&c &r[Date Printed]");
  EXPECT_EQ(FriendlyBand("", "", ""), "&l &c &r ");
}

TEST(SampleSheetText, PointSizesAreWholeNumbersOrTheFallback) {
  struct Case {
    const char* text;
    int size;
  };
  // Only a plain whole number parses. Empty text, a unit suffix, a decimal or letters all give the
  // fallback of 24.
  const Case kCases[] = {{"24", 24}, {"6", 6}, {"", 24}, {"12pt", 24}, {"1.5", 24}, {"x", 24}};
  for (const Case& c : kCases) EXPECT_EQ(PointSizeOf(c.text, 24), c.size) << c.text;
}

TEST(SampleSheetText, AnsiTableFormatHasSixteenCellsWithOpenGaps) {
  double gap = 0.08;  // 25 pixels at 300 dpi in inches, rounded
  double cell = AnsiCellWidth(8.0, gap);
  // 8 inches over 16 cells is 0.5, less one gap, plus a fifteenth of a gap: 0.5 - 0.08 + 0.0053 ≈
  // 0.4253, which the format writes as 0.43.
  EXPECT_DOUBLE_EQ(cell, 0.5 - gap + gap / 15);
  std::string format = AnsiTableFormat(cell, gap);
  // The caret marks a centred column. The minus sign marks a gap column that takes no grid, and
  // its extent is still 0.08.
  EXPECT_EQ(format.substr(0, 12), "^0.43\x1b^-0.08");

  TColumnFormatStyle style{.separator = kTableSeparator};
  std::vector<TColumnLayout> columns = ParseColumnFormat(format, style);
  // 16 character cells and the 15 gaps between them make 31 columns.
  ASSERT_EQ(columns.size(), 31u);
  for (std::size_t i = 0; i < columns.size(); ++i) {
    EXPECT_EQ(columns[i].alignment, TCellAlignment::kCentre) << i;
    EXPECT_EQ(columns[i].TakesGrid(), i % 2 == 0) << i;
    EXPECT_DOUBLE_EQ(columns[i].Extent(), i % 2 == 0 ? 0.43 : 0.08) << i;
  }
  // The third argument is the decimal separator written into every width.
  EXPECT_EQ(AnsiTableFormat(cell, gap, ',').substr(0, 12), "^0,43\x1b^-0,08");
}

TEST(SampleSheetText, AnsiRowsPutEachCodeInItsCharacterColumn) {
  // 14 rows of 16 cover codes 32 through 255.
  ASSERT_EQ(kAnsiTableRows, 14);
  for (int row : {0, 5, 6, 13}) {
    std::vector<std::string> characters = SplitCells(AnsiCharacterRow(row), kTableSeparator);
    std::vector<std::string> labels = SplitCells(AnsiLabelRow(row), kTableSeparator);
    ASSERT_EQ(characters.size(), 31u);
    ASSERT_EQ(labels.size(), 31u);
    for (int column = 0; column < 16; ++column) {
      // For example, row 5, column 15 gives 32 + 80 + 15 = 127, and row 13, column 15 gives 255.
      int code = 32 + 16 * row + column;
      EXPECT_EQ(characters[2 * column], std::string(1, static_cast<char>(code)));
      // Codes above 126 are labelled by their keypad entry, for example "Alt+0200".
      std::string label =
          code <= 126 ? std::string(1, static_cast<char>(code)) : "Alt+0" + std::to_string(code);
      EXPECT_EQ(labels[2 * column], label) << code;
      // The 16th cell is column 30, the last, with no gap after it.
      if (column < 15) {
        EXPECT_EQ(labels[2 * column + 1], "") << "gap after " << code;
      }
    }
  }
  EXPECT_EQ(SplitCells(AnsiLabelRow(5), kTableSeparator)[30], "Alt+0127");
  EXPECT_EQ(SplitCells(AnsiLabelRow(13), kTableSeparator)[30], "Alt+0255");
}

}  // namespace
