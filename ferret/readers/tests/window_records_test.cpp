/*
 * Tests the single-record decoders DecodeMosaicRecord and DecodeOperaRecord, and
 * SecondsOfMosaicDate, on bytes from the test builders. Each decoder is given a view bounded by
 * the vector's size and a start offset: 40, past the Mosaic header, or 2, past the Opera version.
 * The tests check the decoded fields, record lengths and statuses, and how a Mosaic local date
 * becomes seconds. They also check which marks end the records and which malformed or truncated
 * records count as bad data.
 */
#include "readers/window_records.h"

#include <gtest/gtest.h>

#include "readers/tests/cache_index_builders.h"
#include "readers/tests/utc_clock.h"

namespace ferret::readers {
namespace {

using testing::Bytes;
using testing::MosaicDate;
using testing::MosaicIndexBuilder;
using testing::OperaIndexBuilder;

class WindowRecords : public ::testing::Test {
 protected:
  // UTC as local time makes the Mosaic date counts below the same on every machine.
  void SetUp() override { testing::UseUtcAsLocalTime(); }
};

// The view's bound is the vector's size, so a shortened vector acts as a file cut at that byte.
WindowRecord DecodeMosaic(const Bytes& bytes, std::size_t at) {
  return DecodeMosaicRecord(BoundedBytes(bytes.data(), bytes.size()), at);
}
WindowRecord DecodeOpera(const Bytes& bytes, std::size_t at) {
  return DecodeOperaRecord(BoundedBytes(bytes.data(), bytes.size()), at);
}

TEST_F(WindowRecords, MosaicDatesAreLocalTimesAndYearZeroIsNone) {
  // The year byte counts from 1900: 94 is 1994 and 127 is 2027. The month-day order of 1, 2, 70
  // gives 2 Jan 1970, one day of 86400 seconds. Year 0 and every year before 1970 give 0.
  EXPECT_EQ(SecondsOfMosaicDate(11, 15, 94, 8, 12, 31), 784887151u);
  EXPECT_EQ(SecondsOfMosaicDate(12, 31, 127, 23, 59, 59), 1830297599u);  // the largest year byte
  EXPECT_EQ(SecondsOfMosaicDate(1, 2, 70, 0, 0, 0), 86400u);
  EXPECT_EQ(SecondsOfMosaicDate(11, 15, 0, 8, 12, 31), 0u);
  EXPECT_EQ(SecondsOfMosaicDate(6, 1, -10, 0, 0, 0), 0u);  // 1890: before the clock starts
  EXPECT_EQ(SecondsOfMosaicDate(6, 1, 69, 0, 0, 0), 0u);
}

TEST_F(WindowRecords, MosaicRecordReadsItsFields) {
  CacheRecord record{
      "http://www.ncsa.uiuc.edu/", "text/html", "C:\\MOSAIC\\CACHE\\00000001.htm", 0, 0, 777};
  Bytes bytes = MosaicIndexBuilder().Record(record, MosaicDate{11, 15, 94, 8, 12, 31}).Content();
  WindowRecord read = DecodeMosaic(bytes, 40);
  ASSERT_EQ(read.outcome, RecordOutcome::kRead);
  record.modified = 784887151;
  EXPECT_EQ(read.record.ToRecord(), record);
  // The decoded length equals the builder's size for the record and every byte after the header,
  // so the reader can step straight to the next record.
  EXPECT_EQ(read.length, MosaicIndexBuilder::RecordSize(record));
  EXPECT_EQ(read.length, bytes.size() - 40);
}

TEST_F(WindowRecords, MosaicEndsAndBadData) {
  const CacheRecord good{"http://a/", "text/html", "C:\\f.htm", 0, 0, 1};
  struct Case {
    const char* what;
    Bytes bytes;
    RecordOutcome outcome;
  } cases[] = {
      {"mark 2 ends", MosaicIndexBuilder().Byte(2).Record(good).Content(), RecordOutcome::kEnd},
      {"nothing held", MosaicIndexBuilder().Content(), RecordOutcome::kEnd},
      {"URL without its zero",
       MosaicIndexBuilder().RawRecord(3, "abc", 2, "f", 2, "t", {}, 1).Content(),
       RecordOutcome::kBad},
      {"URL length 0", MosaicIndexBuilder().RawRecord(0, "", 2, "f", 2, "t", {}, 1).Content(),
       RecordOutcome::kBad},
      {"URL length past the data",
       MosaicIndexBuilder().RawRecord(5000, std::string("a\0", 2), 2, "f", 2, "t", {}, 1).Content(),
       RecordOutcome::kBad},
      {"URL length overflowing",
       MosaicIndexBuilder()
           .RawRecord(0xFFFFFFFFu, std::string("a\0", 2), 2, "f", 2, "t", {}, 1)
           .Content(),
       RecordOutcome::kBad},
      {"file without its zero",
       MosaicIndexBuilder()
           .RawRecord(2, std::string("a\0", 2), 1, "f", 2, std::string("t\0", 2), {}, 1)
           .Content(),
       RecordOutcome::kBad},
      {"type without its zero",
       MosaicIndexBuilder()
           .RawRecord(2, std::string("a\0", 2), 2, std::string("f\0", 2), 1, "t", {}, 1)
           .Content(),
       RecordOutcome::kBad},
  };
  for (const auto& c : cases) EXPECT_EQ(DecodeMosaic(c.bytes, 40).outcome, c.outcome) << c.what;

  // A record cut anywhere is bad data; whole, it is read.
  Bytes whole = MosaicIndexBuilder().Record(good, MosaicDate{1, 1, 99, 0, 0, 0}).Content();
  // The cut starts at 41 because a cut at 40 holds nothing and answers kEnd.
  for (std::size_t cut = 41; cut < whole.size(); ++cut) {
    Bytes exact(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(cut));
    EXPECT_EQ(DecodeMosaic(exact, 40).outcome, RecordOutcome::kBad) << "cut at " << cut;
  }
  EXPECT_EQ(DecodeMosaic(whole, 40).outcome, RecordOutcome::kRead);
}

TEST_F(WindowRecords, OperaRecordReadsItsFieldsAndStatus) {
  CacheRecord record{"http://www.opera.com/", "text/html", "opr00001.htm", 0, 912345678, 4242};
  Bytes bytes = OperaIndexBuilder(1013).Record(record, 2).Record(record, 1).Content();
  WindowRecord first = DecodeOpera(bytes, 2);
  ASSERT_EQ(first.outcome, RecordOutcome::kRead);
  EXPECT_EQ(first.record.ToRecord(), record);
  EXPECT_EQ(first.status, 2);
  EXPECT_EQ(first.length, OperaIndexBuilder::RecordSize(record, "Tue, 15 Nov 1994 08:12:31 GMT"));
  // The second record starts at 2 plus the first's length. Both lengths together with the version
  // cover the file exactly.
  WindowRecord second = DecodeOpera(bytes, 2 + first.length);
  ASSERT_EQ(second.outcome, RecordOutcome::kRead);
  EXPECT_EQ(second.status, 1);
  EXPECT_EQ(2 + first.length + second.length, bytes.size());
}

TEST_F(WindowRecords, OperaEndsAndBadData) {
  const CacheRecord good{"http://b/x", "image/gif", "opr0002.gif", 0, 1, 2};
  struct Case {
    const char* what;
    Bytes bytes;
    RecordOutcome outcome;
  } cases[] = {
      {"URL length 5 ends", OperaIndexBuilder(1013).RawUrlLength(5, "http:").Record(good).Content(),
       RecordOutcome::kEnd},
      {"URL length 0 ends", OperaIndexBuilder(1013).RawUrlLength(0, "").Content(),
       RecordOutcome::kEnd},
      {"nothing held", OperaIndexBuilder(1013).Content(), RecordOutcome::kEnd},
      {"one byte held", Bytes{0x03, 0xF5, 0x00}, RecordOutcome::kBad},
      {"URL past the data", OperaIndexBuilder(1013).RawUrlLength(60000, "http://c/").Content(),
       RecordOutcome::kBad},
  };
  for (const auto& c : cases) EXPECT_EQ(DecodeOpera(c.bytes, 2).outcome, c.outcome) << c.what;

  Bytes whole = OperaIndexBuilder(1013).Record(good).Content();
  // The cut starts at 3 because a cut at 2 holds only the version and answers kEnd.
  for (std::size_t cut = 3; cut < whole.size(); ++cut) {
    Bytes exact(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(cut));
    EXPECT_EQ(DecodeOpera(exact, 2).outcome, RecordOutcome::kBad) << "cut at " << cut;
  }
  EXPECT_EQ(DecodeOpera(whole, 2).outcome, RecordOutcome::kRead);
}

}  // namespace
}  // namespace ferret::readers
