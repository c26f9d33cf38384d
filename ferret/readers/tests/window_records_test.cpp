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
  void SetUp() override { testing::useUtcAsLocalTime(); }
};

WindowRecord decodeMosaic(const Bytes& bytes, std::size_t at) {
  return decodeMosaicRecord(BoundedBytes(bytes.data(), bytes.size()), at);
}
WindowRecord decodeOpera(const Bytes& bytes, std::size_t at) {
  return decodeOperaRecord(BoundedBytes(bytes.data(), bytes.size()), at);
}

TEST_F(WindowRecords, MosaicDatesAreLocalTimesAndYearZeroIsNone) {
  EXPECT_EQ(mosaicDate(11, 15, 94, 8, 12, 31), 784887151u);
  EXPECT_EQ(mosaicDate(12, 31, 127, 23, 59, 59), 1830297599u);  // the largest year byte
  EXPECT_EQ(mosaicDate(1, 2, 70, 0, 0, 0), 86400u);
  EXPECT_EQ(mosaicDate(11, 15, 0, 8, 12, 31), 0u);
  EXPECT_EQ(mosaicDate(6, 1, -10, 0, 0, 0), 0u);  // 1890: before the clock starts
  EXPECT_EQ(mosaicDate(6, 1, 69, 0, 0, 0), 0u);
}

TEST_F(WindowRecords, MosaicRecordReadsItsFields) {
  CacheRecord record{
      "http://www.ncsa.uiuc.edu/", "text/html", "C:\\MOSAIC\\CACHE\\00000001.htm", 0, 0, 777};
  Bytes bytes = MosaicIndexBuilder().record(record, MosaicDate{11, 15, 94, 8, 12, 31}).bytes();
  WindowRecord read = decodeMosaic(bytes, 40);
  ASSERT_EQ(read.outcome, RecordOutcome::Read);
  record.modified = 784887151;
  EXPECT_EQ(read.record.toRecord(), record);
  EXPECT_EQ(read.length, MosaicIndexBuilder::recordSize(record));
  EXPECT_EQ(read.length, bytes.size() - 40);
}

TEST_F(WindowRecords, MosaicEndsAndBadData) {
  const CacheRecord good{"http://a/", "text/html", "C:\\f.htm", 0, 0, 1};
  struct Case {
    const char* what;
    Bytes bytes;
    RecordOutcome outcome;
  } cases[] = {
      {"mark 2 ends", MosaicIndexBuilder().byte(2).record(good).bytes(), RecordOutcome::End},
      {"nothing held", MosaicIndexBuilder().bytes(), RecordOutcome::End},
      {"URL without its zero",
       MosaicIndexBuilder().rawRecord(3, "abc", 2, "f", 2, "t", {}, 1).bytes(), RecordOutcome::Bad},
      {"URL length 0", MosaicIndexBuilder().rawRecord(0, "", 2, "f", 2, "t", {}, 1).bytes(),
       RecordOutcome::Bad},
      {"URL length past the data",
       MosaicIndexBuilder().rawRecord(5000, std::string("a\0", 2), 2, "f", 2, "t", {}, 1).bytes(),
       RecordOutcome::Bad},
      {"URL length overflowing",
       MosaicIndexBuilder()
           .rawRecord(0xFFFFFFFFu, std::string("a\0", 2), 2, "f", 2, "t", {}, 1)
           .bytes(),
       RecordOutcome::Bad},
      {"file without its zero",
       MosaicIndexBuilder()
           .rawRecord(2, std::string("a\0", 2), 1, "f", 2, std::string("t\0", 2), {}, 1)
           .bytes(),
       RecordOutcome::Bad},
      {"type without its zero",
       MosaicIndexBuilder()
           .rawRecord(2, std::string("a\0", 2), 2, std::string("f\0", 2), 1, "t", {}, 1)
           .bytes(),
       RecordOutcome::Bad},
  };
  for (const auto& c : cases) EXPECT_EQ(decodeMosaic(c.bytes, 40).outcome, c.outcome) << c.what;

  // A record cut anywhere is bad data; whole, it is read.
  Bytes whole = MosaicIndexBuilder().record(good, MosaicDate{1, 1, 99, 0, 0, 0}).bytes();
  for (std::size_t cut = 41; cut < whole.size(); ++cut) {
    Bytes exact(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(cut));
    EXPECT_EQ(decodeMosaic(exact, 40).outcome, RecordOutcome::Bad) << "cut at " << cut;
  }
  EXPECT_EQ(decodeMosaic(whole, 40).outcome, RecordOutcome::Read);
}

TEST_F(WindowRecords, OperaRecordReadsItsFieldsAndStatus) {
  CacheRecord record{"http://www.opera.com/", "text/html", "opr00001.htm", 0, 912345678, 4242};
  Bytes bytes = OperaIndexBuilder(1013).record(record, 2).record(record, 1).bytes();
  WindowRecord first = decodeOpera(bytes, 2);
  ASSERT_EQ(first.outcome, RecordOutcome::Read);
  EXPECT_EQ(first.record.toRecord(), record);
  EXPECT_EQ(first.status, 2);
  EXPECT_EQ(first.length, OperaIndexBuilder::recordSize(record, "Tue, 15 Nov 1994 08:12:31 GMT"));
  WindowRecord second = decodeOpera(bytes, 2 + first.length);
  ASSERT_EQ(second.outcome, RecordOutcome::Read);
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
      {"URL length 5 ends", OperaIndexBuilder(1013).rawUrlLength(5, "http:").record(good).bytes(),
       RecordOutcome::End},
      {"URL length 0 ends", OperaIndexBuilder(1013).rawUrlLength(0, "").bytes(),
       RecordOutcome::End},
      {"nothing held", OperaIndexBuilder(1013).bytes(), RecordOutcome::End},
      {"one byte held", Bytes{0x03, 0xF5, 0x00}, RecordOutcome::Bad},
      {"URL past the data", OperaIndexBuilder(1013).rawUrlLength(60000, "http://c/").bytes(),
       RecordOutcome::Bad},
  };
  for (const auto& c : cases) EXPECT_EQ(decodeOpera(c.bytes, 2).outcome, c.outcome) << c.what;

  Bytes whole = OperaIndexBuilder(1013).record(good).bytes();
  for (std::size_t cut = 3; cut < whole.size(); ++cut) {
    Bytes exact(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(cut));
    EXPECT_EQ(decodeOpera(exact, 2).outcome, RecordOutcome::Bad) << "cut at " << cut;
  }
  EXPECT_EQ(decodeOpera(whole, 2).outcome, RecordOutcome::Read);
}

}  // namespace
}  // namespace ferret::readers
