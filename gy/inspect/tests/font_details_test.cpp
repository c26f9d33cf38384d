// What the font properties window shows: metric rows, file sizes, unique names, style words.
#include <gtest/gtest.h>

#include "inspect/font_details.h"

namespace {

// Only the fields set here are checked; Cellheight is never set, and the test expects it to read
// "0".
TEST(FontDetails, RowsOfTheMetricsInTheirOrder) {
  TFontMetrics metrics;
  metrics.height = 16;
  metrics.ascent = 13;
  metrics.descent = 3;
  metrics.weight = 700;
  metrics.digitizedAspectY = 96;
  metrics.firstChar = 32;
  metrics.lastChar = 255;
  metrics.defaultChar = 31;
  metrics.breakChar = 32;
  metrics.sizeEM = 2048;
  metrics.avgWidth = 7;
  std::vector<TDetailRow> rows = DetailRows(metrics);
  ASSERT_EQ(static_cast<int>(rows.size()), kDetailRowCount);
  struct Expected {
    int row;
    const char* attribute;
    std::string value;
    bool inFace;
  };
  // Only the four character rows have inFace set. They put the code in the attribute and the
  // character itself in the value, so lastChar 255 gives "Last Char (#255)" and the single byte
  // 0xFF.
  const Expected kRows[] = {
      {0, "Attribute", "Value", false},
      {1, "Height", "16", false},
      {3, "Descent", "3", false},
      {8, "Weight", "700", false},
      {11, "Vertical Aspect", "96", false},
      {12, "First Char (#32)", " ", true},
      {13, "Last Char (#255)", "\xff", true},
      {14, "Default Char (#31)", "\x1f", true},
      {15, "Break Char (#32)", " ", true},
      {16, "Size EM", "2048", false},
      {17, "Cellheight", "0", false},
      {18, "Avg. Width", "7", false},
  };
  for (const Expected& e : kRows) {
    const TDetailRow& row = rows[static_cast<std::size_t>(e.row)];
    EXPECT_EQ(row.attribute, e.attribute) << e.row;
    EXPECT_EQ(row.value, e.value) << e.row;
    EXPECT_EQ(row.inFace, e.inFace) << e.row;
  }
}

TEST(FontDetails, SizesNamesAndStyles) {
  // Sizes are bytes divided by 1024 with one decimal: 12646 / 1024 ≈ 12.35, shown as "12.3 KB". An
  // unknown size shows "- KB".
  EXPECT_EQ(FileSizeText(0), "0.0 KB");
  EXPECT_EQ(FileSizeText(12646), "12.3 KB");
  EXPECT_EQ(FileSizeText(std::nullopt), "- KB");

  std::vector<std::string> scripts;
  // AddOnce keeps the order of first appearance and compares case-sensitively, so "western" is
  // added as a fourth entry.
  for (const char* script : {"Western", "Greek", "Western", "Cyrillic", "Greek", "western"})
    AddOnce(scripts, script);
  EXPECT_EQ(scripts, (std::vector<std::string>{"Western", "Greek", "Cyrillic", "western"}));

  TStyleWords boldItalic = StyleWordsOf("Bold Italic");
  EXPECT_TRUE(boldItalic.bold && boldItalic.italic);
  EXPECT_FALSE(boldItalic.underline || boldItalic.strikeOut);
  EXPECT_FALSE(StyleWordsOf("Regular").bold);
  EXPECT_FALSE(StyleWordsOf("bold").bold) << "the words are matched as written";

  // A face name must fit LOGFONT's 32-character field together with its terminator, so 31
  // characters fit and 32 do not.
  EXPECT_TRUE(FitsFaceName(std::string(31, 'x')));
  EXPECT_FALSE(FitsFaceName(std::string(32, 'x')));
}

}  // namespace
