/*
 * Tests FatDbReader over whole fat.db files written to a scratch directory. Open checks the header
 * and the first data page and returns a status. After that, each Step call yields one event (a
 * record or a problem) until kFinished. ReadAll drives Step to the end and keeps every event and
 * decoded record, so the tests compare full event sequences. These show which faults skip a pair,
 * skip a page, or end the file.
 */
#include "readers/fat_db_reader.h"

#include <gtest/gtest.h>

#include "framework/tests/scratch_directory.h"
#include "readers/tests/cache_index_builders.h"

namespace ferret::readers {
namespace {

using testing::Bytes;
using testing::FatDbPageBuilder;

// Every field is derived from i, so records differ from one another. urlCharacters pads the URL
// with 'u' to that total length: RecordNumber(1, 512) gives a 512-character URL, which is length
// 513 with its zero.
CacheRecord RecordNumber(int i, std::size_t urlCharacters = 0) {
  std::string url = "http://host" + std::to_string(i) + ".example/";
  url += std::string(urlCharacters > url.size() ? urlCharacters - url.size() : 0, 'u');
  return CacheRecord{url,
                     "image/gif",
                     "M" + std::to_string(i) + ".GIF",
                     800000000u + static_cast<std::uint32_t>(i),
                     900000000u + static_cast<std::uint32_t>(i),
                     static_cast<std::uint32_t>(i)};
}

Bytes PageOf(std::uint32_t pageSize, const std::vector<CacheRecord>& records) {
  FatDbPageBuilder builder(pageSize);
  for (const auto& record : records) {
    // Uses EXPECT rather than ASSERT, because gtest's ASSERT macros need a function returning
    // void. A record that does not fit is reported, and the page is returned anyway.
    EXPECT_TRUE(builder.Add(testing::NetscapeKey(record.url), testing::NetscapeData(record)));
  }
  return builder.Content();
}

struct Events {
  std::vector<FatDbEvent> events;
  std::vector<CacheRecord> records;
};

Events ReadAll(FatDbReader& reader) {
  Events result;
  // The guard turns a reader that never reaches kFinished into a test failure instead of an
  // endless loop.
  for (int guard = 0; guard < 100000; ++guard) {
    FatDbStep step = reader.Step();
    result.events.push_back(step.event);
    if (step.event == FatDbEvent::kRecord) result.records.push_back(step.record.ToRecord());
    if (step.event == FatDbEvent::kFinished) return result;
  }
  ADD_FAILURE() << "reader never finished";
  return result;
}

class FatDbReaderTest : public ::testing::Test {
 protected:
  // Every call rewrites the same fat.db, so each file must be opened before the next one is
  // written.
  std::string Write(const Bytes& bytes) {
    std::string path = scratch_.Path("fat.db");
    EXPECT_TRUE(testing::WriteFile(path, bytes));
    return path;
  }
  ScratchDirectory scratch_;
};

TEST_F(FatDbReaderTest, ReadsPagesOfEverySizeFromTheOffsetOfThePageSize) {
  for (std::uint32_t pageSize : {512u, 4096u, 8192u}) {
    std::vector<CacheRecord> first{RecordNumber(1), RecordNumber(2)};
    std::vector<CacheRecord> second{RecordNumber(3)};
    // Data pages start one page into the file, at an offset that changes with the page size. The
    // all-zero middle page states no pairs and yields no record, so the three records arrive in
    // order.
    Bytes file = testing::FatDbFile(
        pageSize, 3, {PageOf(pageSize, first), Bytes(pageSize, 0), PageOf(pageSize, second)});
    FatDbReader reader;
    ASSERT_EQ(reader.Open(Write(file)), FatDbOpen::kOk) << pageSize;
    EXPECT_EQ(reader.Header().pageSize, pageSize);
    EXPECT_EQ(reader.Header().keyCount, 3u);
    Events read = ReadAll(reader);
    std::vector<CacheRecord> expected{RecordNumber(1), RecordNumber(2), RecordNumber(3)};
    EXPECT_EQ(read.records, expected) << pageSize;
    EXPECT_EQ(read.events.back(), FatDbEvent::kFinished);
  }
}

TEST_F(FatDbReaderTest, BadRecordIsSkippedAndTheNextPairRead) {
  FatDbPageBuilder builder(4096);
  CacheRecord tooLong = RecordNumber(1, 512);  // URL length 513 with its zero
  ASSERT_TRUE(builder.Add(testing::NetscapeKey(tooLong.url), testing::NetscapeData(tooLong)));
  ASSERT_TRUE(builder.Add(testing::NetscapeKey(RecordNumber(2).url),
                          testing::NetscapeData(RecordNumber(2))));
  FatDbReader reader;
  ASSERT_EQ(reader.Open(Write(testing::FatDbFile(4096, 2, {builder.Content()}))), FatDbOpen::kOk);
  Events read = ReadAll(reader);
  // The bad record costs only its own pair, and the next pair of the same page is still read.
  // kClosed precedes kFinished once the pages run out.
  EXPECT_EQ(read.events, (std::vector<FatDbEvent>{FatDbEvent::kBadRecord, FatDbEvent::kRecord,
                                                  FatDbEvent::kClosed, FatDbEvent::kFinished}));
  EXPECT_EQ(read.records, std::vector<CacheRecord>{RecordNumber(2)});
}

TEST_F(FatDbReaderTest, PagesStatingTooManyPairs) {
  FatDbPageBuilder crowded(4096);
  crowded.SetEntryCount(512);  // 256 pairs
  std::vector<Bytes> pages{PageOf(4096, {RecordNumber(1)}), crowded.Content(),
                           PageOf(4096, {RecordNumber(2)})};
  FatDbReader reader;
  ASSERT_EQ(reader.Open(Write(testing::FatDbFile(4096, 2, pages))), FatDbOpen::kOk);
  Events read = ReadAll(reader);
  // A middle page the reader refuses produces one kBadBlock, and reading goes on with the next
  // page.
  EXPECT_EQ(read.events, (std::vector<FatDbEvent>{FatDbEvent::kRecord, FatDbEvent::kBadBlock,
                                                  FatDbEvent::kRecord, FatDbEvent::kClosed,
                                                  FatDbEvent::kFinished}));

  // A first page stating too many pairs fails Open itself, rather than producing kBadBlock. The
  // entry counts are twice the pair counts named in the comments.
  struct Case {
    std::uint32_t pageSize;
    std::uint16_t entries;
    FatDbOpen open;
  } firstPages[] = {{16384, 8190, FatDbOpen::kOk},             // 4095 pairs fit a 16384-byte page
                    {16384, 8192, FatDbOpen::kBadFirstBlock},  // 4096 pairs do not
                    {4096, 4096, FatDbOpen::kBadFirstBlock},   // 2048 pairs cannot fit 4096 bytes
                    {4096, 2044, FatDbOpen::kOk}};             // 1022 pairs just fit
  for (const auto& c : firstPages) {
    FatDbPageBuilder first(c.pageSize);
    first.SetEntryCount(c.entries);
    FatDbReader opened;
    EXPECT_EQ(opened.Open(Write(testing::FatDbFile(c.pageSize, 0, {first.Content()}))), c.open)
        << c.pageSize << " " << c.entries;
    if (c.open == FatDbOpen::kOk) {
      Events read = ReadAll(opened);  // every offset 0: bad records, no crash
      EXPECT_TRUE(read.records.empty());
    }
  }
}

TEST_F(FatDbReaderTest, ShortPagesEndTheFile) {
  Bytes file = testing::FatDbFile(
      4096, 1, {PageOf(4096, {RecordNumber(1)}), PageOf(4096, {RecordNumber(2)})});
  // Dropping the last byte shortens only the second data page. Its record is lost, kShortPage ends
  // the reading, and no kClosed follows.
  file.resize(file.size() - 1);
  FatDbReader reader;
  ASSERT_EQ(reader.Open(Write(file)), FatDbOpen::kOk);
  Events read = ReadAll(reader);
  EXPECT_EQ(read.events, (std::vector<FatDbEvent>{FatDbEvent::kRecord, FatDbEvent::kShortPage,
                                                  FatDbEvent::kFinished}));

  // A header with no data page after it: an empty cache.
  FatDbReader empty;
  // A file holding only the full-page header opens and yields just the closing events.
  ASSERT_EQ(empty.Open(Write(testing::FatDbHeader(4096, 0))), FatDbOpen::kOk);
  EXPECT_EQ(ReadAll(empty).events,
            (std::vector<FatDbEvent>{FatDbEvent::kClosed, FatDbEvent::kFinished}));
}

TEST_F(FatDbReaderTest, OpenFailures) {
  FatDbReader reader;
  // The same reader object is reused across all of the opens below.
  EXPECT_EQ(reader.Open(scratch_.Path("absent.db")), FatDbOpen::kCannotOpen);
  Bytes header = testing::FatDbHeader(4096, 0);
  header.resize(59);
  EXPECT_EQ(reader.Open(Write(header)), FatDbOpen::kBadHeader);
  header.resize(60);  // a file shorter than a page still has its header fields
  EXPECT_EQ(reader.Open(Write(header)), FatDbOpen::kOk);
  // A key count one above 16384 is refused even when the header page is complete.
  EXPECT_EQ(reader.Open(Write(testing::FatDbHeader(4096, 16385))), FatDbOpen::kBadHeader);
  // The failed last Open leaves the reader closed, even though the Open before it succeeded.
  EXPECT_FALSE(reader.IsOpen());
}

}  // namespace
}  // namespace ferret::readers
