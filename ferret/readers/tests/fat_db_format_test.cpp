/*
 * Tests the page-level decoding of the Netscape fat.db hash file, apart from any file reading. It
 * covers header limits, how many pairs a page states and can hold, and the decoding of one
 * key/data pair into a CacheRecord. Pages come from FatDbPageBuilder, or from PackedPage, which
 * puts one pair flush against the page's end so that any overlong length runs past it. Single
 * fields are then bent to check that each one is rejected and that nothing is read outside the
 * buffer.
 */
#include "readers/fat_db_format.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "readers/tests/cache_index_builders.h"

namespace ferret::readers {
namespace {

using testing::Bytes;
using testing::FatDbPageBuilder;
using testing::NetscapeData;
using testing::NetscapeKey;

// Every test that needs a valid record starts from this one. The 12-character bare file name fixes
// the offsets used in RejectsBrokenFields.
CacheRecord SampleRecord(const std::string& url = "http://www.example.com/index.html") {
  return CacheRecord{url, "text/html", "M0A1B2C3.HTM", 840000000, 850000000, 5120};
}

// Returns nullopt when DecodeFatDbPair rejects the pair, so results compare directly against an
// expected record or against nullopt.
std::optional<CacheRecord> DecodeOnly(const Bytes& page, std::uint32_t index = 0) {
  auto view = DecodeFatDbPair(page.data(), page.size(), index);
  if (!view) return std::nullopt;
  return view->ToRecord();
}

// Pair fields are little-endian, unlike the big-endian header fields written by hand in the header
// test.
void PutU32le(Bytes& bytes, std::size_t at, std::uint32_t value) {
  for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<unsigned char>(value >> (8 * i));
}

// A page holding one pair packed against its end: the data last (its final fields are the
// page's last bytes) or the key last.
Bytes PackedPage(std::uint32_t pageSize, const Bytes& key, const Bytes& data, bool keyLast) {
  FatDbPageBuilder builder(pageSize);
  const Bytes& last = keyLast ? key : data;
  const Bytes& first = keyLast ? data : key;
  // The last part ends exactly at the page's end, and the first part sits right before it. For
  // example, a 60-byte last part in a 512-byte page starts at 452.
  std::size_t lastAt = pageSize - last.size();
  std::size_t firstAt = lastAt - first.size();
  std::size_t keyAt = keyLast ? lastAt : firstAt;
  std::size_t dataAt = keyLast ? firstAt : lastAt;
  // Only the offsets go through the builder. The key and data bytes are then copied into a copy of
  // its page at those offsets.
  builder.AddRawPair(static_cast<std::uint16_t>(keyAt), static_cast<std::uint16_t>(dataAt));
  Bytes page = builder.Content();
  std::copy(key.begin(), key.end(), page.begin() + static_cast<std::ptrdiff_t>(keyAt));
  std::copy(data.begin(), data.end(), page.begin() + static_cast<std::ptrdiff_t>(dataAt));
  return page;
}

TEST(FatDbHeader, AcceptsPageSizesAndKeyCountsInRange) {
  struct Case {
    std::uint32_t pageSize, keyCount;
    bool accepted;
  } cases[] = {{4096, 10, true}, {128, 0, true},         {16384, 16384, true},
               {127, 1, false},  {16385, 1, false},      {4096, 16385, false},
               {0, 0, false},    {0xFFFFFFFFu, 1, false}};
  for (const auto& c : cases) {
    // The header is built valid and only its big-endian page size at bytes 12 to 15 is
    // overwritten, so each case varies one value. Per these cases, accepted page sizes run from
    // 128 to 16384 and key counts go up to 16384.
    Bytes header = testing::FatDbHeader(4096, c.keyCount);
    header[12] = static_cast<unsigned char>(c.pageSize >> 24);
    header[13] = static_cast<unsigned char>(c.pageSize >> 16);
    header[14] = static_cast<unsigned char>(c.pageSize >> 8);
    header[15] = static_cast<unsigned char>(c.pageSize);
    auto parsed = ReadFatDbHeader(header.data(), header.size());
    EXPECT_EQ(parsed.has_value(), c.accepted) << c.pageSize << " " << c.keyCount;
    if (parsed) {
      EXPECT_EQ(parsed->pageSize, c.pageSize);
      EXPECT_EQ(parsed->keyCount, c.keyCount);
    }
  }
  Bytes header = testing::FatDbHeader(4096, 1);
  // The key count is read from bytes 56 to 59, so 60 bytes is the least a header may have.
  EXPECT_FALSE(ReadFatDbHeader(header.data(), 59).has_value());
  EXPECT_TRUE(ReadFatDbHeader(header.data(), 60).has_value());
}

TEST(FatDbPage, StatedPairsAreHalfTheEntryCount) {
  FatDbPageBuilder builder(512);
  for (std::uint16_t count : {0, 1, 2, 7, 65535}) {
    builder.SetEntryCount(count);
    // The stated count is half the 16-bit entry count, rounded down: 7 gives 3, and 65535 gives
    // 32767.
    EXPECT_EQ(FatDbStatedPairs(builder.Content().data(), 512), count / 2u);
  }
  // Both expectations equal (size − 2) / 4 rounded down: 510 / 4 gives 127, and 128 / 4 gives 32.
  EXPECT_EQ(FatDbPairsThatFit(512), 127u);
  EXPECT_EQ(FatDbPairsThatFit(130), 32u);
}

TEST(FatDbPair, DecodesEveryPairOfAPackedPage) {
  FatDbPageBuilder builder(4096);
  std::vector<CacheRecord> records;
  for (int i = 0; i < 12; ++i) {
    CacheRecord record = SampleRecord("http://www.example.com/page" + std::to_string(i) + ".html");
    record.localFile = "M" + std::to_string(1000 + i) + ".HTM";
    record.size = 100u * static_cast<std::uint32_t>(i);
    records.push_back(record);
    ASSERT_TRUE(builder.Add(NetscapeKey(record.url), NetscapeData(record)));
  }
  // Each Add raises the entry count by two, so twelve pairs state 12. Pairs decode in the order
  // they were added.
  ASSERT_EQ(FatDbStatedPairs(builder.Content().data(), 4096), 12u);
  for (std::uint32_t i = 0; i < 12; ++i) EXPECT_EQ(DecodeOnly(builder.Content(), i), records[i]);
}

TEST(FatDbPair, LimitsOfUrlAndFileNameLengths) {
  struct Case {
    std::size_t urlCharacters, nameCharacters;
    bool decoded;
  } cases[] = {{0, 8, true},     // URL length 1: the zero alone
               {511, 8, true},   // URL length 512
               {512, 8, false},  // URL length 513
               {20, 254, true},  // name length 255
               {20, 255, false}};
  // Both length fields count their terminating zero. So 511 characters (length 512) is the longest
  // URL accepted, and 254 (length 255) the longest name. An empty URL still has length 1.
  for (const auto& c : cases) {
    CacheRecord record = SampleRecord(std::string(c.urlCharacters, 'u'));
    record.localFile = std::string(c.nameCharacters, 'n');
    FatDbPageBuilder builder(4096);
    ASSERT_TRUE(builder.Add(NetscapeKey(record.url), NetscapeData(record)));
    auto decoded = DecodeOnly(builder.Content());
    EXPECT_EQ(decoded.has_value(), c.decoded) << c.urlCharacters << " " << c.nameCharacters;
    if (decoded) {
      EXPECT_EQ(*decoded, record);
    }
  }
}

TEST(FatDbPair, RejectsBrokenFields) {
  const CacheRecord record = SampleRecord();
  const Bytes key = NetscapeKey(record.url);
  const Bytes data = NetscapeData(record);
  // The name's 4-byte length field sits at byte 29 of the data, and the name text begins at 33.
  const std::size_t nameLengthAt = 29;
  // Past the name text and its zero come 17 more bytes before the bent field. For the 12-character
  // name that is 33 + 12 + 1 + 17 = 63.
  const std::size_t firstFieldAt = 33 + record.localFile.size() + 1 + 17;
  struct Case {
    const char* what;
    // Puts the bent part at the page's end, so a length grown too long runs off the page instead
    // of into the other part.
    bool keyLast;
    void (*bend)(Bytes& key, Bytes& data, std::size_t nameLengthAt, std::size_t firstFieldAt);
  } cases[] = {
      {"URL length 0", true, [](Bytes& k, Bytes&, std::size_t, std::size_t) { PutU32le(k, 4, 0); }},
      {"URL without its zero", true,
       [](Bytes& k, Bytes&, std::size_t, std::size_t) { k.back() = 'x'; }},
      {"URL length past the page", true,
       [](Bytes& k, Bytes&, std::size_t, std::size_t) { PutU32le(k, 4, 500); }},
      {"name without its zero", false,
       [](Bytes&, Bytes& d, std::size_t at, std::size_t) { d[at + 4 + d[at] - 1] = 'x'; }},
      {"name length huge", false,
       [](Bytes&, Bytes& d, std::size_t at, std::size_t) { PutU32le(d, at, 0xFFFFFFF0u); }},
      {"first field past the page", false,
       [](Bytes&, Bytes& d, std::size_t, std::size_t at) { PutU32le(d, at, 0x7FFFFFFFu); }},
      {"first field overflowing", false,
       [](Bytes&, Bytes& d, std::size_t, std::size_t at) { PutU32le(d, at, 0xFFFFFFFFu); }},
      {"content type without a zero", false,
       [](Bytes&, Bytes& d, std::size_t, std::size_t) { d.back() = 'x'; }},
  };
  // Both unbent layouts decode, so each failure below comes from its bend alone.
  ASSERT_TRUE(DecodeOnly(PackedPage(512, key, data, true)).has_value());
  ASSERT_TRUE(DecodeOnly(PackedPage(512, key, data, false)).has_value());
  for (const auto& c : cases) {
    Bytes k = key, d = data;
    // For "name without its zero", d[29] is the low byte of the name length (13 here), so d[29 + 4
    // + 12] is the name's zero that gets overwritten.
    c.bend(k, d, nameLengthAt, firstFieldAt);
    EXPECT_FALSE(DecodeOnly(PackedPage(512, k, d, c.keyLast)).has_value()) << c.what;
  }
}

TEST(FatDbPair, RejectsOffsetsOutsideThePage) {
  FatDbPageBuilder builder(512);
  // An offset equal to the page size points one past its last byte, and 0xFFFF lies beyond any
  // 512-byte page.
  builder.AddRawPair(512, 100);
  builder.AddRawPair(100, 512);
  builder.AddRawPair(0xFFFF, 0xFFFF);
  for (std::uint32_t i = 0; i < 3; ++i)
    EXPECT_FALSE(DecodeOnly(builder.Content(), i).has_value()) << i;
  // Pair index whose offsets are not in the page at all.
  EXPECT_FALSE(DecodeFatDbPair(builder.Content().data(), 10, 2).has_value());
}

// Every cut of a page whose record runs to its last byte: the record is read only from
// the whole page, and no cut reads outside the bytes it has.
TEST(FatDbPair, CutPagesNeverReadPastTheirEnd) {
  const CacheRecord record = SampleRecord();
  const Bytes key = NetscapeKey(record.url);
  const Bytes data = NetscapeData(record);
  for (bool keyLast : {true, false}) {
    Bytes page = PackedPage(512, key, data, keyLast);
    for (std::size_t cut = 0; cut <= page.size(); ++cut) {
      Bytes exact(page.begin(), page.begin() + static_cast<std::ptrdiff_t>(cut));
      auto decoded = DecodeOnly(exact);
      // Only the whole page holds the record's last bytes. Every shorter prefix, the empty one
      // included, must be rejected rather than read past its end.
      if (cut == page.size()) {
        EXPECT_EQ(decoded, record);
      } else {
        EXPECT_FALSE(decoded.has_value()) << "cut at " << cut;
      }
    }
  }
}

}  // namespace
}  // namespace ferret::readers
