/*
 * Tests the single-line parsers for Netscape 1 and Explorer16 indexes, each of which yields a
 * record or nothing. It also checks that the lines written by the test builders read back as the
 * same record.
 */
#include "readers/text_index_records.h"

#include <gtest/gtest.h>

#include "readers/tests/cache_index_builders.h"

namespace ferret::readers {
namespace {

// Type and size are taken from the last two fields, so extra fields between the URL and the type
// are skipped. A line with fewer than seven fields gives nothing.
TEST(Netscape1Record, ReadsFieldsCountingTypeAndSizeFromTheEnd) {
  struct Case {
    const char* line;
    std::optional<CacheRecord> expected;
  } cases[] = {
      {"0\t812000000\t813000000\tC:\\NETSCAPE\\CACHE\\M0000001.HTM\thttp://a.example/\ttext/"
       "html\t1234",
       CacheRecord{"http://a.example/", "text/html", "C:\\NETSCAPE\\CACHE\\M0000001.HTM", 812000000,
                   813000000, 1234}},
      // Two tabs in a row read the same as one.
      {"0\t\t812000000\t\t813000000\t\tM1.GIF\t\thttp://b.example/x.gif\t\timage/gif\t\t99",
       CacheRecord{"http://b.example/x.gif", "image/gif", "M1.GIF", 812000000, 813000000, 99}},
      // Fields between the URL and the type are not read.
      {"0\t1\t2\tM2.TXT\thttp://c.example/a b.txt\textra\tmore\ttext/plain\t7",
       CacheRecord{"http://c.example/a b.txt", "text/plain", "M2.TXT", 1, 2, 7}},
      {"0\t1\t2\tM3\thttp://d.example/\ttext/html", std::nullopt},  // six fields
      {"", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(Netscape1Record(c.line), c.expected) << c.line;
}

// In the first case 900028800 minus 28800 seconds (eight hours) gives 900000000, and 900032400
// gives 900003600. A stored 28800 becomes 0, which is the same as no date.
TEST(Explorer16Record, ShiftsDatesBackEightHoursAndUpperCasesTheFileName) {
  struct Case {
    const char* line;
    std::optional<CacheRecord> expected;
  } cases[] = {
      {"17\thttp://a.example/\t2048\t900028800\t0\t900032400\ttext/html\tmain0001.htm\tmore",
       CacheRecord{"http://a.example/", "text/html", "MAIN0001.HTM", 900000000, 900003600, 2048}},
      // A stored date inside the shift stands for no date.
      {"1\thttp://b.example/\t5\t0\tx\t28799\timage/gif\tb.gif",
       CacheRecord{"http://b.example/", "image/gif", "B.GIF", 0, 0, 5}},
      {"1\thttp://b.example/\t5\t28800\tx\t28801\timage/gif\tb.gif",
       CacheRecord{"http://b.example/", "image/gif", "B.GIF", 0, 1, 5}},
      {"1\thttp://c.example/\t5\t0\tx\t0\timage/gif", std::nullopt},  // seven fields
  };
  // Fields run index, URL, size, modified date, unread field, accessed date, type and file name,
  // so a line of fewer than eight fields gives nothing.
  for (const auto& c : cases) EXPECT_EQ(Explorer16Record(c.line), c.expected) << c.line;
}

TEST(TextIndexBuilders, WriteLinesTheRecordReadersReadBack) {
  CacheRecord record{
      "http://e.example/page.html", "text/html", "M00000AB.HTM", 850000000, 860000000, 4321};
  std::string netscape = testing::Netscape1Line(record);
  // The trailing line ending is removed, because the readers parse a line without it.
  netscape.pop_back();
  EXPECT_EQ(Netscape1Record(netscape), record);
  std::string explorer = testing::Explorer16Line(record);
  explorer.pop_back();
  EXPECT_EQ(Explorer16Record(explorer), record);
}

}  // namespace
}  // namespace ferret::readers
