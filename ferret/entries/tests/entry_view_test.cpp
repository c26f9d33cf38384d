/*
 * Checks the free functions behind the cache entry list. They decide which types each filter mode
 * shows, the icon for each type, the text of each column, the sort order of each column and
 * whether find text matches. They also work out the progress percentage and whether a progress
 * update is due.
 */
#include "entries/entry_view.h"

#include <gtest/gtest.h>

#include <ctime>

#include "entries/cache_entry.h"
#include "entries/progress_info.h"

namespace {

CCacheEntry Entry(const std::string& url, int type, std::uint32_t size = 0,
                  std::uint32_t accessed = 0, std::uint32_t modified = 0,
                  const std::string& title = "") {
  // The constructor takes the URL, type and local path, then the modified date, access date and
  // size as text, so the helper turns its numbers into strings in that order.
  CCacheEntry entry(url, type, "/nowhere/FILE", std::to_string(modified), std::to_string(accessed),
                    std::to_string(size));
  entry.m_pszTitle = title;
  return entry;
}

TEST(EntryList, FiltersByType) {
  //                      type: 0  1  2  3  4  5  6  7  8  9  10
  const bool pages[] = {0, 0, 0, 0, 1, 0, 1, 0, 0, 0, 0};
  const bool images[] = {0, 1, 1, 0, 0, 1, 0, 0, 0, 0, 1};
  // Type 8 is left out even when listing all, and types 0, 3, 7 and 9 show only under all.
  const bool all[] = {1, 1, 1, 1, 1, 1, 1, 1, 0, 1, 1};
  for (int type = 0; type <= 10; ++type) {
    EXPECT_EQ(PassesFilter(kListPages, type), pages[type]) << type;
    EXPECT_EQ(PassesFilter(kListImages, type), images[type]) << type;
    EXPECT_EQ(PassesFilter(kListAll, type), all[type]) << type;
  }
}

TEST(EntryList, IconsFollowTheType) {
  const int icons[] = {3, 2, 1, 3, 0, 4, 0, 3, 0, 5, 6};
  for (int type = 0; type <= 10; ++type) EXPECT_EQ(EntryIconIndex(type), icons[type]) << type;
}

TEST(EntryList, CellTexts) {
  std::string url200 = "http://host/" + std::string(188, 'a');
  ASSERT_EQ(url200.size(), 200u);
  EXPECT_EQ(EntryCellText(Entry(url200, 4), 0), url200);
  // A URL longer than 200 characters is cut to its first 200 and ends in "...": 201 characters
  // give 200 plus the dots.
  EXPECT_EQ(EntryCellText(Entry(url200 + "b", 4), 0), url200 + "...");
  CCacheEntry entry = Entry("http://host/", 4, 4294967295u, 999, 1000, "Home");
  EXPECT_EQ(EntryCellText(entry, 1), "Home");
  EXPECT_EQ(EntryCellText(entry, 2), "4294967295");
  // Column 3 shows the access date, 999 here; column 4 shows the modification date, 1000, in local
  // time as day, month name, two-digit year and time, 15 characters in all.
  EXPECT_EQ(EntryCellText(entry, 3), "");  // below 1000: no date
  std::time_t thousand = 1000;
  char expected[64];
  std::strftime(expected, sizeof expected, "%d %b %y %H:%M", std::localtime(&thousand));
  EXPECT_EQ(EntryCellText(entry, 4), expected);
  EXPECT_EQ(EntryCellText(entry, 4).size(), 15u);
}

TEST(EntryList, SortOrders) {
  CCacheEntry a = Entry("http://Alpha/", 4, 10, 300, 5, "zeta");
  CCacheEntry b = Entry("http://beta/", 4, 20, 100, 9, "Eta");
  EXPECT_LT(CompareEntriesForColumn(a, b, 0), 0);  // URL without case, ascending
  EXPECT_GT(CompareEntriesForColumn(a, b, 1), 0);  // title without case, ascending
  // With sizes 10 and 20, a sorts after b, because size and both dates put the largest value
  // first; a's access time of 300 beats b's 100.
  EXPECT_GT(CompareEntriesForColumn(a, b, 2), 0);  // larger size first
  EXPECT_LT(CompareEntriesForColumn(a, b, 3), 0);  // newer access first
  EXPECT_GT(CompareEntriesForColumn(a, b, 4), 0);  // newer modification first
  EXPECT_EQ(CompareEntriesForColumn(a, a, 2), 0);
}

TEST(EntryList, FindMatchesUrlOrTitle) {
  CCacheEntry entry = Entry("http://www.Example.com/news", 4, 0, 0, 0, "Daily Paper");
  // The last argument makes the match case-sensitive, so "EXAMPLE" is found in the URL only when
  // case is ignored.
  EXPECT_TRUE(EntryMatchesFindText(entry, "EXAMPLE", false));
  EXPECT_FALSE(EntryMatchesFindText(entry, "EXAMPLE", true));
  EXPECT_TRUE(EntryMatchesFindText(entry, "Paper", true));
  EXPECT_FALSE(EntryMatchesFindText(entry, "magazine", false));
}

TEST(Progress, PercentStaysBelow100UntilDone) {
  CProgressInfo progress;
  // With nothing expected, progress counts as complete.
  EXPECT_EQ(ProgressPercent(progress), 100);
  progress.m_nExpected = 1000;
  progress.m_nDone = 999;
  // 999 of 1000 is rounded down to 99, so 100 is reached only when done reaches expected, and 1200
  // of 1000 is held at 100.
  EXPECT_EQ(ProgressPercent(progress), 99);
  progress.m_nDone = 250;
  EXPECT_EQ(ProgressPercent(progress), 25);
  progress.m_nDone = 1200;
  EXPECT_EQ(ProgressPercent(progress), 100);
}

TEST(Progress, UpdatesAreThrottledUnlessDebugging) {
  // Without debugging an update is due only once more than 250 ticks have passed: 1250 - 1000 =
  // 250 is not enough, but 251 is.
  EXPECT_FALSE(ProgressUpdateDue(1250, 1000, false));
  EXPECT_TRUE(ProgressUpdateDue(1251, 1000, false));
  EXPECT_TRUE(ProgressUpdateDue(1001, 1000, true));
  // The difference is taken unsigned, so from 0xFFFFFF00 to 200 it is 256 + 200 = 456, past the
  // limit.
  EXPECT_TRUE(ProgressUpdateDue(200, 0xFFFFFF00u, false));  // the tick count wrapped
}

}  // namespace
