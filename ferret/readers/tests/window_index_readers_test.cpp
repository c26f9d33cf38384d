/*
 * Tests MosaicIndexReader and OperaIndexReader over indexes made by the test builders, given as
 * in-memory streams or as files. ReadAll calls Next until the outcome is something other than
 * kRead. It keeps each record and status, then checks that the reader has closed and keeps
 * answering kEnd. The cases cover padding and missing dates, files too short to hold a record, the
 * Opera version and statuses, truncation at every byte, and a 1025-byte record at every offset
 * around one window length. A final case covers records as long as the window or longer.
 */
#include "readers/window_index_readers.h"

#include <gtest/gtest.h>

#include <sstream>

#include "framework/tests/scratch_directory.h"
#include "readers/tests/cache_index_builders.h"
#include "readers/tests/utc_clock.h"

namespace ferret::readers {
namespace {

using testing::Bytes;
using testing::MosaicDate;
using testing::MosaicIndexBuilder;
using testing::OperaIndexBuilder;

// This is the date text passed to OperaIndexBuilder::RecordSize to work out a record's written
// size. The exact-size assertion in the 1025-byte test holds only if it matches what the builder
// writes.
const std::string kOperaDate = "Tue, 15 Nov 1994 08:12:31 GMT";

// Holds the decoded records and their statuses index for index, plus the outcome that stopped
// reading (kEnd or kBad).
struct RecordsRead {
  std::vector<CacheRecord> records;
  std::vector<std::uint8_t> statuses;
  RecordOutcome last = RecordOutcome::kRead;
};

template <typename Reader>
RecordsRead ReadAll(Reader& reader) {
  RecordsRead result;
  // The bound turns a reader that never finishes into a test failure instead of a hang.
  for (int guard = 0; guard < 100000; ++guard) {
    WindowRecord next = reader.Next();
    if (next.outcome != RecordOutcome::kRead) {
      result.last = next.outcome;
      EXPECT_FALSE(reader.IsOpen());
      // A second call after the end must still answer kEnd, even when the first non-read outcome
      // was kBad.
      EXPECT_EQ(reader.Next().outcome, RecordOutcome::kEnd);  // stays finished
      return result;
    }
    result.records.push_back(next.record.ToRecord());
    result.statuses.push_back(next.status);
  }
  ADD_FAILURE() << "reader never ended";
  return result;
}

std::unique_ptr<std::istream> StreamOf(const Bytes& bytes) {
  return std::make_unique<std::istringstream>(std::string(bytes.begin(), bytes.end()),
                                              std::ios::binary);
}

RecordsRead ReadMosaic(const Bytes& bytes) {
  MosaicIndexReader reader;
  reader.Open(StreamOf(bytes));
  return ReadAll(reader);
}

RecordsRead ReadOpera(const Bytes& bytes) {
  OperaIndexReader reader;
  reader.Open(StreamOf(bytes));
  return ReadAll(reader);
}

// Gives each i its own URL, file name and size, so records compare unequal and can be told apart
// by index.
CacheRecord RecordNumber(int i, std::size_t urlPadding = 0) {
  return CacheRecord{"http://site" + std::to_string(i) + ".example/" + std::string(urlPadding, 'p'),
                     "text/html",
                     "F" + std::to_string(i) + ".HTM",
                     0,
                     0,
                     static_cast<std::uint32_t>(i)};
}

// A record whose written size is exactly `size` bytes (at least 60 for Mosaic, 120 for
// Opera), the URL made longer to reach it.
CacheRecord ShortRecord(int i) {
  return CacheRecord{"http://f/" + std::to_string(i), "t", "f", 0, 0,
                     static_cast<std::uint32_t>(i)};
}
// Appends as many 'q' characters to the URL as the wanted size exceeds the short record's written
// size. Each URL character adds one written byte. A size below the short record's size would wrap
// the unsigned subtraction.
CacheRecord MosaicRecordOfSize(int i, std::size_t size) {
  CacheRecord record = ShortRecord(i);
  record.url += std::string(size - MosaicIndexBuilder::RecordSize(record), 'q');
  return record;
}
CacheRecord OperaRecordOfSize(int i, std::size_t size) {
  CacheRecord record = ShortRecord(i);
  record.url += std::string(size - OperaIndexBuilder::RecordSize(record, kOperaDate), 'q');
  return record;
}

class WindowIndexReaders : public ::testing::Test {
 protected:
  void SetUp() override { testing::UseUtcAsLocalTime(); }
  // Scratch directory for the tests that open real files by path.
  ScratchDirectory scratch_;
};

TEST_F(WindowIndexReaders, MosaicSkipsPaddingAndReadsEveryRecord) {
  MosaicIndexBuilder builder;
  // Three zero bytes follow the header and seven follow record 1. Record 2 has no date, and record
  // 3 has year byte 0. Both give modified 0, and a Mosaic record never carries an access time.
  builder.Padding(3).Record(RecordNumber(1), MosaicDate{11, 15, 94, 8, 12, 31}).Padding(7);
  builder.Record(RecordNumber(2)).Record(RecordNumber(3), MosaicDate{1, 1, 0, 1, 1, 1});
  RecordsRead read = ReadMosaic(builder.Content());
  ASSERT_EQ(read.records.size(), 3u);
  EXPECT_EQ(read.records[0].modified, 784887151u);
  EXPECT_EQ(read.records[1].modified, 0u);
  EXPECT_EQ(read.records[2].modified, 0u);  // year byte 0: no date
  for (const auto& record : read.records) EXPECT_EQ(record.accessed, 0u);
  EXPECT_EQ(read.last, RecordOutcome::kEnd);
}

TEST_F(WindowIndexReaders, ShortFilesEndAtOnce) {
  // Mosaic files of 0 to 40 bytes hold at most the 40-byte header. Opera files of 0 or 2 bytes
  // hold at most the version. Each ends with no records.
  for (std::size_t size : {0, 1, 39, 40}) {
    RecordsRead read = ReadMosaic(Bytes(size, 1));
    EXPECT_TRUE(read.records.empty()) << size;
    EXPECT_EQ(read.last, RecordOutcome::kEnd) << size;
  }
  for (std::size_t size : {0, 2}) {
    RecordsRead read = ReadOpera(Bytes(size, 3));
    EXPECT_TRUE(read.records.empty()) << size;
    EXPECT_EQ(read.last, RecordOutcome::kEnd) << size;
  }
}

// Statuses come back in record order. The length-5 URL "http:" ends the records, so record 3 is
// never returned.
TEST_F(WindowIndexReaders, OperaReadsVersionStatusAndStopsAtAShortUrl) {
  OperaIndexBuilder builder(1012);
  builder.Record(RecordNumber(1), 2)
      .Record(RecordNumber(2), 3)
      .RawUrlLength(5, "http:")
      .Record(RecordNumber(3));
  std::string path = scratch_.Path("DCACHE.URL");
  ASSERT_TRUE(testing::WriteFile(path, builder.Content()));
  OperaIndexReader reader;
  // A failed open of a missing file leaves the same reader usable for the next open.
  EXPECT_FALSE(reader.Open(scratch_.Path("absent.url")));
  ASSERT_TRUE(reader.Open(path));
  EXPECT_EQ(reader.Version(), 1012);
  RecordsRead read = ReadAll(reader);
  ASSERT_EQ(read.records.size(), 2u);
  EXPECT_EQ(read.records[1], RecordNumber(2));
  EXPECT_EQ(read.statuses, (std::vector<std::uint8_t>{2, 3}));
  EXPECT_EQ(read.last, RecordOutcome::kEnd);
}

// Cutting a small index at every byte: no crash, and exactly the records that end before
// the cut come back.
TEST_F(WindowIndexReaders, TruncationAtEveryByteKeepsTheRecordsBeforeTheCut) {
  MosaicIndexBuilder mosaic;
  OperaIndexBuilder opera(1013);
  std::vector<std::size_t> mosaicEnds, operaEnds;
  for (int i = 0; i < 3; ++i) {
    mosaic.Record(RecordNumber(i)).Padding(static_cast<std::size_t>(i));
    // Zeros follow record i, i of them, so record i ends i bytes before the content built so far.
    mosaicEnds.push_back(mosaic.Content().size() - static_cast<std::size_t>(i));
    opera.Record(RecordNumber(i));
    operaEnds.push_back(opera.Content().size());
  }
  // The count of records whose last byte lies at or before the cut. A record ending exactly at the
  // cut is whole and must be read.
  auto expectedCount = [](const std::vector<std::size_t>& ends, std::size_t cut) {
    return static_cast<std::size_t>(
        std::count_if(ends.begin(), ends.end(), [&](std::size_t end) { return end <= cut; }));
  };
  for (std::size_t cut = 0; cut <= mosaic.Content().size(); ++cut) {
    Bytes bytes(mosaic.Content().begin(),
                mosaic.Content().begin() + static_cast<std::ptrdiff_t>(cut));
    RecordsRead read = ReadMosaic(bytes);
    EXPECT_EQ(read.records.size(), expectedCount(mosaicEnds, cut)) << "Mosaic cut at " << cut;
  }
  for (std::size_t cut = 0; cut <= opera.Content().size(); ++cut) {
    Bytes bytes(opera.Content().begin(),
                opera.Content().begin() + static_cast<std::ptrdiff_t>(cut));
    RecordsRead read = ReadOpera(bytes);
    EXPECT_EQ(read.records.size(), expectedCount(operaEnds, cut)) << "Opera cut at " << cut;
  }
}

// A record of exactly 1025 bytes is read whole wherever it starts, whatever the window
// has slid over before it.
TEST_F(WindowIndexReaders, RecordOf1025BytesIsReadAtEveryOffset) {
  const CacheRecord afterwards = RecordNumber(99);
  // Mosaic offsets start after its 40-byte header. Stepping through kSize + 64 offsets places the
  // wide record at every window position and past the point where the window must slide.
  for (std::size_t offset = 40; offset < 40 + IndexWindow::kSize + 64; ++offset) {
    // Mosaic: filler records of 60 bytes, then zeros up to the offset.
    MosaicIndexBuilder mosaic;
    int count = 0;
    while (mosaic.Content().size() + 60 <= offset) mosaic.Record(MosaicRecordOfSize(count++, 60));
    mosaic.Padding(offset - mosaic.Content().size());
    const CacheRecord wide = MosaicRecordOfSize(1000, 1025);
    mosaic.Record(wide).Record(afterwards);
    RecordsRead read = ReadMosaic(mosaic.Content());
    ASSERT_EQ(read.records.size(), static_cast<std::size_t>(count) + 2)
        << "Mosaic offset " << offset;
    EXPECT_EQ(read.records[static_cast<std::size_t>(count)].url, wide.url);
    EXPECT_EQ(read.last, RecordOutcome::kEnd);
  }
  for (std::size_t offset = 2; offset < 2 + IndexWindow::kSize + 64; ++offset) {
    // Opera: filler records of 120 bytes and one of 120 to 239 bytes make up the offset.
    OperaIndexBuilder opera(1013);
    std::size_t fill = offset - 2;
    // The Opera reader skips no zeros, and no Opera record is shorter than 120 bytes. A fill of 1
    // to 119 bytes cannot be built, so those offsets are skipped.
    if (fill > 0 && fill < 120) continue;
    int count = 0;
    // Spends 120-byte records while at least 240 bytes remain, leaving 120 to 239 bytes for one
    // last filler. For example, a fill of 250 becomes 120 + 130, giving count 2.
    while (fill >= 240) {
      opera.Record(OperaRecordOfSize(count++, 120));
      fill -= 120;
    }
    if (fill > 0) opera.Record(OperaRecordOfSize(count++, fill));
    const CacheRecord wide = OperaRecordOfSize(1000, 1025);
    opera.Record(wide).Record(afterwards);
    // Confirms that the wide record starts exactly at the offset and nothing extra was written.
    ASSERT_EQ(opera.Content().size(),
              offset + 1025 + OperaIndexBuilder::RecordSize(afterwards, kOperaDate));
    RecordsRead read = ReadOpera(opera.Content());
    ASSERT_EQ(read.records.size(), static_cast<std::size_t>(count) + 2)
        << "Opera offset " << offset;
    EXPECT_EQ(read.records[static_cast<std::size_t>(count)].url, wide.url);
  }
}

TEST_F(WindowIndexReaders, LongerRecordIsReadOnlyWhenTheWindowHoldsIt) {
  // At the start of the file the window holds 4094 bytes after the version.
  Bytes fits = OperaIndexBuilder(1013).Record(OperaRecordOfSize(1, 4000)).Content();
  EXPECT_EQ(ReadOpera(fits).records.size(), 1u);
  // One longer than the window never fits.
  Bytes tooLong = OperaIndexBuilder(1013).Record(OperaRecordOfSize(1, 4097)).Content();
  RecordsRead read = ReadOpera(tooLong);
  EXPECT_TRUE(read.records.empty());
  EXPECT_EQ(read.last, RecordOutcome::kBad);
  // A record of 1100 bytes starting at window position 3071 runs past the held bytes.
  OperaIndexBuilder late(1013);
  // Record 3 starts at 2 + 1500 + 1569 = 3071 and would end at 4171, beyond the 4096 bytes held
  // (4094 after the version). The first two records are read, then the third is bad.
  late.Record(OperaRecordOfSize(1, 1500))
      .Record(OperaRecordOfSize(2, 1569))
      .Record(OperaRecordOfSize(3, 1100));
  read = ReadOpera(late.Content());
  EXPECT_EQ(read.records.size(), 2u);
  EXPECT_EQ(read.last, RecordOutcome::kBad);
}

}  // namespace
}  // namespace ferret::readers
