// Friendly header and footer texts and the field codes of table cells.
#include <gtest/gtest.h>

#include "print/header_codes.h"

namespace {

const TFriendlyValues kValues{.longDate = "Monday, 14 December 2026",
                              .shortDate = "14/12/2026",
                              .longTime = "02:05:09",
                              .shortTime = "02:05",
                              .fileName = "C:\\Sheets\\fonts.txt"};

TEST(HeaderCodes, TurnsFriendlyTextsIntoCellsAndAFormat) {
  struct Case {
    const char* friendly;
    const char* cells;
    const char* format;
  };
  const Case kCases[] = {
      // an empty cell adds no separator: the text lands in the left cell
      {"&l&cText", "Text", "<3.00|^3.00"},
      // with a space between the codes the left cell holds the space and the text is centred
      {"&l &cText", " |Text", "<3.00|^3.00"},
      {"Plain", "Plain", "<6.00"},
      {"&x", " ", "<6.00"},
      {"A&", "A ", "<6.00"},
      {"R&&D", "R&D", "<6.00"},
      {"&f on &d at &t", "fonts.txt on 14/12/2026 at 02:05", "<6.00"},
      {"&F", "C:\\Sheets\\fonts.txt", "<6.00"},
      {"&D &T", "Monday, 14 December 2026 02:05:09", "<6.00"},
      {"Left&cPage &p&r&i", "Left|Page [Page #]|{$TITLE}", "<2.00|^2.00|>2.00"},
      {"&rRight", "Right", ">6.00"},
  };
  for (const Case& c : kCases) {
    THeaderRow row = ConvertFriendlyText(c.friendly, kValues, 6.0, '|', '.');
    EXPECT_EQ(row.cells, c.cells) << c.friendly;
    EXPECT_EQ(row.format, c.format) << c.friendly;
  }
}

TEST(HeaderCodes, WritesEmptyValuesAsASpaceAndWidthsInTheLocalesNotation) {
  THeaderRow row = ConvertFriendlyText("&l[&f]&r&p", TFriendlyValues{}, 7.0, ';', ',');
  EXPECT_EQ(row.cells, "[ ];[Page #]");
  EXPECT_EQ(row.format, "<3,50;>3,50");
}

TEST(HeaderCodes, ReplacesFieldCodesWithoutRescanningWhatWasInserted) {
  TFieldValues values{.lineNumber = 7,
                      .pageNumber = 3,
                      .date = "14/12/2026",
                      .time = "02:05:09",
                      .title = "[Page #] {$LINE}"};
  EXPECT_EQ(ReplaceFieldCodes("Page [Page #] of {$TITLE}, line {$LINE}", values),
            "Page 3 of [Page #] {$LINE}, line 7");
  EXPECT_EQ(ReplaceFieldCodes("[Date Printed] [Time Printed][Page #][Page #]", values),
            "14/12/2026 02:05:0933");
  EXPECT_EQ(ReplaceFieldCodes("[Page#] {$line}", values), "[Page#] {$line}");
}

}  // namespace
