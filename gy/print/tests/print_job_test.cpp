// Print ranges, the order of pages and copies, and the progress text.
#include <gtest/gtest.h>

#include "print/print_job.h"

namespace {

TEST(PrintJob, CouplesTheFirstAndTheLastPageOfTheRange) {
  // Each setter moves the other end when needed, so the first page never exceeds the last.
  TPrintRangeSetting range;
  range.SetPrintToPage(5);
  range.SetPrintFromPage(3);
  EXPECT_EQ(range.PrintFromPage(), 3);
  EXPECT_EQ(range.PrintToPage(), 5);
  range.SetPrintFromPage(8);  // above the last page: raises it
  EXPECT_EQ(range.PrintToPage(), 8);
  range.SetPrintToPage(2);  // below the first page: lowers it
  EXPECT_EQ(range.PrintFromPage(), 2);
  EXPECT_EQ(range.PrintToPage(), 2);
}

TEST(PrintJob, LimitsTheRangeToTheRecordedPages) {
  struct Case {
    int from;
    int to;
    int pageCount;
    int first;
    int last;
  };
  // Zero leaves an end open: from 0 means page 1 and to 0 means the last page; both ends are
  // capped at the page count, and with no pages the range 1..0 counts 0.
  const Case kCases[] = {
      {0, 0, 12, 1, 12},  {3, 5, 12, 3, 5},     {3, 0, 12, 3, 12},
      {0, 20, 12, 1, 12}, {15, 20, 12, 12, 12}, {0, 0, 0, 1, 0},
  };
  for (const Case& c : kCases) {
    TPageRange range = PrintedRange(c.from, c.to, c.pageCount);
    EXPECT_EQ(range.first, c.first) << c.from << ".." << c.to << " of " << c.pageCount;
    EXPECT_EQ(range.last, c.last) << c.from << ".." << c.to << " of " << c.pageCount;
  }
  EXPECT_EQ(PrintedRange(0, 0, 0).Count(), 0);
}

TEST(PrintJob, OrdersCopiesCollatedOrPageByPage) {
  TPageRange range{.first = 2, .last = 4};
  // Collated copies repeat the whole range; otherwise each page repeats once per copy; an empty
  // range prints nothing.
  EXPECT_EQ(PrintOrder(range, 2, true), (std::vector<int>{2, 3, 4, 2, 3, 4}));
  EXPECT_EQ(PrintOrder(range, 2, false), (std::vector<int>{2, 2, 3, 3, 4, 4}));
  EXPECT_EQ(PrintOrder(range, 1, false), (std::vector<int>{2, 3, 4}));
  EXPECT_TRUE(PrintOrder(TPageRange{.first = 1, .last = 0}, 3, true).empty());
}

TEST(PrintJob, WritesTheProgressPageText) {
  struct Case {
    int page;
    TPageRange range;
    int copies;
    const char* expected;
  };
  // "of" and the copies appear only for the range 1 to 12 here, the copies only when more than
  // one; for the range 3 to 5 only the page number is written.
  const Case kCases[] = {
      {3, {1, 12}, 2, "Page 3 of 12 x 2 Copies"},
      {3, {1, 12}, 1, "Page 3 of 12"},
      {4, {3, 5}, 1, "Page 4"},
      {4, {3, 5}, 2, "Page 4"},
  };
  for (const Case& c : kCases) EXPECT_EQ(ProgressPageText(c.page, c.range, c.copies), c.expected);
}

}  // namespace
