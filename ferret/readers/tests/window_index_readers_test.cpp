#include "readers/window_index_readers.h"

#include <gtest/gtest.h>

#include <sstream>

#include "readers/tests/cache_index_builders.h"
#include "framework/tests/scratch_directory.h"
#include "readers/tests/utc_clock.h"

namespace ferret::readers {
namespace {

using testing::Bytes;
using testing::MosaicDate;
using testing::MosaicIndexBuilder;
using testing::OperaIndexBuilder;

const std::string kOperaDate = "Tue, 15 Nov 1994 08:12:31 GMT";

struct ReadAll {
  std::vector<CacheRecord> records;
  std::vector<std::uint8_t> statuses;
  RecordOutcome last = RecordOutcome::Read;
};

template <typename Reader>
ReadAll readAll(Reader& reader) {
  ReadAll result;
  for (int guard = 0; guard < 100000; ++guard) {
    WindowRecord next = reader.next();
    if (next.outcome != RecordOutcome::Read) {
      result.last = next.outcome;
      EXPECT_FALSE(reader.isOpen());
      EXPECT_EQ(reader.next().outcome, RecordOutcome::End);  // stays finished
      return result;
    }
    result.records.push_back(next.record.toRecord());
    result.statuses.push_back(next.status);
  }
  ADD_FAILURE() << "reader never ended";
  return result;
}

std::unique_ptr<std::istream> streamOf(const Bytes& bytes) {
  return std::make_unique<std::istringstream>(std::string(bytes.begin(), bytes.end()), std::ios::binary);
}

ReadAll readMosaic(const Bytes& bytes) {
  MosaicIndexReader reader;
  reader.open(streamOf(bytes));
  return readAll(reader);
}

ReadAll readOpera(const Bytes& bytes) {
  OperaIndexReader reader;
  reader.open(streamOf(bytes));
  return readAll(reader);
}

CacheRecord recordNumber(int i, std::size_t urlPadding = 0) {
  return CacheRecord{"http://site" + std::to_string(i) + ".example/" + std::string(urlPadding, 'p'), "text/html",
                     "F" + std::to_string(i) + ".HTM", 0, 0, static_cast<std::uint32_t>(i)};
}

// A record whose written size is exactly `size` bytes (at least 60 for Mosaic, 120 for
// Opera), the URL made longer to reach it.
CacheRecord shortRecord(int i) {
  return CacheRecord{"http://f/" + std::to_string(i), "t", "f", 0, 0, static_cast<std::uint32_t>(i)};
}
CacheRecord mosaicRecordOfSize(int i, std::size_t size) {
  CacheRecord record = shortRecord(i);
  record.url += std::string(size - MosaicIndexBuilder::recordSize(record), 'q');
  return record;
}
CacheRecord operaRecordOfSize(int i, std::size_t size) {
  CacheRecord record = shortRecord(i);
  record.url += std::string(size - OperaIndexBuilder::recordSize(record, kOperaDate), 'q');
  return record;
}

class WindowIndexReaders : public ::testing::Test {
 protected:
  void SetUp() override { testing::useUtcAsLocalTime(); }
  ScratchDirectory scratch_;
};

TEST_F(WindowIndexReaders, MosaicSkipsPaddingAndReadsEveryRecord) {
  MosaicIndexBuilder builder;
  builder.padding(3).record(recordNumber(1), MosaicDate{11, 15, 94, 8, 12, 31}).padding(7);
  builder.record(recordNumber(2)).record(recordNumber(3), MosaicDate{1, 1, 0, 1, 1, 1});
  ReadAll read = readMosaic(builder.bytes());
  ASSERT_EQ(read.records.size(), 3u);
  EXPECT_EQ(read.records[0].modified, 784887151u);
  EXPECT_EQ(read.records[1].modified, 0u);
  EXPECT_EQ(read.records[2].modified, 0u);  // year byte 0: no date
  for (const auto& record : read.records) EXPECT_EQ(record.accessed, 0u);
  EXPECT_EQ(read.last, RecordOutcome::End);
}

TEST_F(WindowIndexReaders, ShortFilesEndAtOnce) {
  for (std::size_t size : {0, 1, 39, 40}) {
    ReadAll read = readMosaic(Bytes(size, 1));
    EXPECT_TRUE(read.records.empty()) << size;
    EXPECT_EQ(read.last, RecordOutcome::End) << size;
  }
  for (std::size_t size : {0, 2}) {
    ReadAll read = readOpera(Bytes(size, 3));
    EXPECT_TRUE(read.records.empty()) << size;
    EXPECT_EQ(read.last, RecordOutcome::End) << size;
  }
}

TEST_F(WindowIndexReaders, OperaReadsVersionStatusAndStopsAtAShortUrl) {
  OperaIndexBuilder builder(1012);
  builder.record(recordNumber(1), 2).record(recordNumber(2), 3).rawUrlLength(5, "http:").record(recordNumber(3));
  std::string path = scratch_.Path("DCACHE.URL");
  ASSERT_TRUE(testing::writeFile(path, builder.bytes()));
  OperaIndexReader reader;
  EXPECT_FALSE(reader.open(scratch_.Path("absent.url")));
  ASSERT_TRUE(reader.open(path));
  EXPECT_EQ(reader.version(), 1012);
  ReadAll read = readAll(reader);
  ASSERT_EQ(read.records.size(), 2u);
  EXPECT_EQ(read.records[1], recordNumber(2));
  EXPECT_EQ(read.statuses, (std::vector<std::uint8_t>{2, 3}));
  EXPECT_EQ(read.last, RecordOutcome::End);
}

// Cutting a small index at every byte: no crash, and exactly the records that end before
// the cut come back.
TEST_F(WindowIndexReaders, TruncationAtEveryByteKeepsTheRecordsBeforeTheCut) {
  MosaicIndexBuilder mosaic;
  OperaIndexBuilder opera(1013);
  std::vector<std::size_t> mosaicEnds, operaEnds;
  for (int i = 0; i < 3; ++i) {
    mosaic.record(recordNumber(i)).padding(static_cast<std::size_t>(i));
    mosaicEnds.push_back(mosaic.bytes().size() - static_cast<std::size_t>(i));
    opera.record(recordNumber(i));
    operaEnds.push_back(opera.bytes().size());
  }
  auto expectedCount = [](const std::vector<std::size_t>& ends, std::size_t cut) {
    return static_cast<std::size_t>(std::count_if(ends.begin(), ends.end(), [&](std::size_t end) { return end <= cut; }));
  };
  for (std::size_t cut = 0; cut <= mosaic.bytes().size(); ++cut) {
    Bytes bytes(mosaic.bytes().begin(), mosaic.bytes().begin() + static_cast<std::ptrdiff_t>(cut));
    ReadAll read = readMosaic(bytes);
    EXPECT_EQ(read.records.size(), expectedCount(mosaicEnds, cut)) << "Mosaic cut at " << cut;
  }
  for (std::size_t cut = 0; cut <= opera.bytes().size(); ++cut) {
    Bytes bytes(opera.bytes().begin(), opera.bytes().begin() + static_cast<std::ptrdiff_t>(cut));
    ReadAll read = readOpera(bytes);
    EXPECT_EQ(read.records.size(), expectedCount(operaEnds, cut)) << "Opera cut at " << cut;
  }
}

// A record of exactly 1025 bytes is read whole wherever it starts, whatever the window
// has slid over before it.
TEST_F(WindowIndexReaders, RecordOf1025BytesIsReadAtEveryOffset) {
  const CacheRecord afterwards = recordNumber(99);
  for (std::size_t offset = 40; offset < 40 + IndexWindow::kSize + 64; ++offset) {
    // Mosaic: filler records of 60 bytes, then zeros up to the offset.
    MosaicIndexBuilder mosaic;
    int count = 0;
    while (mosaic.bytes().size() + 60 <= offset) mosaic.record(mosaicRecordOfSize(count++, 60));
    mosaic.padding(offset - mosaic.bytes().size());
    const CacheRecord wide = mosaicRecordOfSize(1000, 1025);
    mosaic.record(wide).record(afterwards);
    ReadAll read = readMosaic(mosaic.bytes());
    ASSERT_EQ(read.records.size(), static_cast<std::size_t>(count) + 2) << "Mosaic offset " << offset;
    EXPECT_EQ(read.records[static_cast<std::size_t>(count)].url, wide.url);
    EXPECT_EQ(read.last, RecordOutcome::End);
  }
  for (std::size_t offset = 2; offset < 2 + IndexWindow::kSize + 64; ++offset) {
    // Opera: filler records of 120 bytes and one of 120 to 239 bytes make up the offset.
    OperaIndexBuilder opera(1013);
    std::size_t fill = offset - 2;
    if (fill > 0 && fill < 120) continue;
    int count = 0;
    while (fill >= 240) {
      opera.record(operaRecordOfSize(count++, 120));
      fill -= 120;
    }
    if (fill > 0) opera.record(operaRecordOfSize(count++, fill));
    const CacheRecord wide = operaRecordOfSize(1000, 1025);
    opera.record(wide).record(afterwards);
    ASSERT_EQ(opera.bytes().size(), offset + 1025 + OperaIndexBuilder::recordSize(afterwards, kOperaDate));
    ReadAll read = readOpera(opera.bytes());
    ASSERT_EQ(read.records.size(), static_cast<std::size_t>(count) + 2) << "Opera offset " << offset;
    EXPECT_EQ(read.records[static_cast<std::size_t>(count)].url, wide.url);
  }
}

TEST_F(WindowIndexReaders, LongerRecordIsReadOnlyWhenTheWindowHoldsIt) {
  // At the start of the file the window holds 4094 bytes after the version.
  Bytes fits = OperaIndexBuilder(1013).record(operaRecordOfSize(1, 4000)).bytes();
  EXPECT_EQ(readOpera(fits).records.size(), 1u);
  // One longer than the window never fits.
  Bytes tooLong = OperaIndexBuilder(1013).record(operaRecordOfSize(1, 4097)).bytes();
  ReadAll read = readOpera(tooLong);
  EXPECT_TRUE(read.records.empty());
  EXPECT_EQ(read.last, RecordOutcome::Bad);
  // A record of 1100 bytes starting at window position 3071 runs past the held bytes.
  OperaIndexBuilder late(1013);
  late.record(operaRecordOfSize(1, 1500)).record(operaRecordOfSize(2, 1569)).record(operaRecordOfSize(3, 1100));
  read = readOpera(late.bytes());
  EXPECT_EQ(read.records.size(), 2u);
  EXPECT_EQ(read.last, RecordOutcome::Bad);
}

}  // namespace
}  // namespace ferret::readers
