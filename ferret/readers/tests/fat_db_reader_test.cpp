#include "readers/fat_db_reader.h"

#include <gtest/gtest.h>

#include "readers/tests/cache_index_builders.h"
#include "framework/tests/scratch_directory.h"

namespace ferret::readers {
namespace {

using testing::Bytes;
using testing::FatDbPageBuilder;

CacheRecord recordNumber(int i, std::size_t urlCharacters = 0) {
  std::string url = "http://host" + std::to_string(i) + ".example/";
  url += std::string(urlCharacters > url.size() ? urlCharacters - url.size() : 0, 'u');
  return CacheRecord{url, "image/gif", "M" + std::to_string(i) + ".GIF", 800000000u + static_cast<std::uint32_t>(i),
                     900000000u + static_cast<std::uint32_t>(i), static_cast<std::uint32_t>(i)};
}

Bytes pageOf(std::uint32_t pageSize, const std::vector<CacheRecord>& records) {
  FatDbPageBuilder builder(pageSize);
  for (const auto& record : records) {
    EXPECT_TRUE(builder.add(testing::netscapeKey(record.url), testing::netscapeData(record)));
  }
  return builder.bytes();
}

struct Events {
  std::vector<FatDbEvent> events;
  std::vector<CacheRecord> records;
};

Events readAll(FatDbReader& reader) {
  Events result;
  for (int guard = 0; guard < 100000; ++guard) {
    FatDbStep step = reader.step();
    result.events.push_back(step.event);
    if (step.event == FatDbEvent::Record) result.records.push_back(step.record.toRecord());
    if (step.event == FatDbEvent::Finished) return result;
  }
  ADD_FAILURE() << "reader never finished";
  return result;
}

class FatDbReaderTest : public ::testing::Test {
 protected:
  std::string write(const Bytes& bytes) {
    std::string path = scratch_.Path("fat.db");
    EXPECT_TRUE(testing::writeFile(path, bytes));
    return path;
  }
  ScratchDirectory scratch_;
};

TEST_F(FatDbReaderTest, ReadsPagesOfEverySizeFromTheOffsetOfThePageSize) {
  for (std::uint32_t pageSize : {512u, 4096u, 8192u}) {
    std::vector<CacheRecord> first{recordNumber(1), recordNumber(2)};
    std::vector<CacheRecord> second{recordNumber(3)};
    Bytes file = testing::fatDbFile(pageSize, 3, {pageOf(pageSize, first), Bytes(pageSize, 0), pageOf(pageSize, second)});
    FatDbReader reader;
    ASSERT_EQ(reader.open(write(file)), FatDbOpen::Ok) << pageSize;
    EXPECT_EQ(reader.header().pageSize, pageSize);
    EXPECT_EQ(reader.header().keyCount, 3u);
    Events read = readAll(reader);
    std::vector<CacheRecord> expected{recordNumber(1), recordNumber(2), recordNumber(3)};
    EXPECT_EQ(read.records, expected) << pageSize;
    EXPECT_EQ(read.events.back(), FatDbEvent::Finished);
  }
}

TEST_F(FatDbReaderTest, BadRecordIsSkippedAndTheNextPairRead) {
  FatDbPageBuilder builder(4096);
  CacheRecord tooLong = recordNumber(1, 512);  // URL length 513 with its zero
  ASSERT_TRUE(builder.add(testing::netscapeKey(tooLong.url), testing::netscapeData(tooLong)));
  ASSERT_TRUE(builder.add(testing::netscapeKey(recordNumber(2).url), testing::netscapeData(recordNumber(2))));
  FatDbReader reader;
  ASSERT_EQ(reader.open(write(testing::fatDbFile(4096, 2, {builder.bytes()}))), FatDbOpen::Ok);
  Events read = readAll(reader);
  EXPECT_EQ(read.events, (std::vector<FatDbEvent>{FatDbEvent::BadRecord, FatDbEvent::Record, FatDbEvent::Closed,
                                                   FatDbEvent::Finished}));
  EXPECT_EQ(read.records, std::vector<CacheRecord>{recordNumber(2)});
}

TEST_F(FatDbReaderTest, PagesStatingTooManyPairs) {
  FatDbPageBuilder crowded(4096);
  crowded.setEntryCount(512);  // 256 pairs
  std::vector<Bytes> pages{pageOf(4096, {recordNumber(1)}), crowded.bytes(), pageOf(4096, {recordNumber(2)})};
  FatDbReader reader;
  ASSERT_EQ(reader.open(write(testing::fatDbFile(4096, 2, pages))), FatDbOpen::Ok);
  Events read = readAll(reader);
  EXPECT_EQ(read.events, (std::vector<FatDbEvent>{FatDbEvent::Record, FatDbEvent::BadBlock, FatDbEvent::Record,
                                                   FatDbEvent::Closed, FatDbEvent::Finished}));

  struct Case {
    std::uint32_t pageSize;
    std::uint16_t entries;
    FatDbOpen open;
  } firstPages[] = {{16384, 8190, FatDbOpen::Ok},            // 4095 pairs fit a 16384-byte page
                    {16384, 8192, FatDbOpen::BadFirstBlock},  // 4096 pairs do not
                    {4096, 4096, FatDbOpen::BadFirstBlock},   // 2048 pairs cannot fit 4096 bytes
                    {4096, 2044, FatDbOpen::Ok}};             // 1022 pairs just fit
  for (const auto& c : firstPages) {
    FatDbPageBuilder first(c.pageSize);
    first.setEntryCount(c.entries);
    FatDbReader opened;
    EXPECT_EQ(opened.open(write(testing::fatDbFile(c.pageSize, 0, {first.bytes()}))), c.open)
        << c.pageSize << " " << c.entries;
    if (c.open == FatDbOpen::Ok) {
      Events read = readAll(opened);  // every offset 0: bad records, no crash
      EXPECT_TRUE(read.records.empty());
    }
  }
}

TEST_F(FatDbReaderTest, ShortPagesEndTheFile) {
  Bytes file = testing::fatDbFile(4096, 1, {pageOf(4096, {recordNumber(1)}), pageOf(4096, {recordNumber(2)})});
  file.resize(file.size() - 1);
  FatDbReader reader;
  ASSERT_EQ(reader.open(write(file)), FatDbOpen::Ok);
  Events read = readAll(reader);
  EXPECT_EQ(read.events, (std::vector<FatDbEvent>{FatDbEvent::Record, FatDbEvent::ShortPage, FatDbEvent::Finished}));

  // A header with no data page after it: an empty cache.
  FatDbReader empty;
  ASSERT_EQ(empty.open(write(testing::fatDbHeader(4096, 0))), FatDbOpen::Ok);
  EXPECT_EQ(readAll(empty).events, (std::vector<FatDbEvent>{FatDbEvent::Closed, FatDbEvent::Finished}));
}

TEST_F(FatDbReaderTest, OpenFailures) {
  FatDbReader reader;
  EXPECT_EQ(reader.open(scratch_.Path("absent.db")), FatDbOpen::CannotOpen);
  Bytes header = testing::fatDbHeader(4096, 0);
  header.resize(59);
  EXPECT_EQ(reader.open(write(header)), FatDbOpen::BadHeader);
  header.resize(60);  // a file shorter than a page still has its header fields
  EXPECT_EQ(reader.open(write(header)), FatDbOpen::Ok);
  EXPECT_EQ(reader.open(write(testing::fatDbHeader(4096, 16385))), FatDbOpen::BadHeader);
  EXPECT_FALSE(reader.isOpen());
}

}  // namespace
}  // namespace ferret::readers
