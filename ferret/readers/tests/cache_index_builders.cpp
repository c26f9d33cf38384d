/*
 * Builds byte images of the cache indexes the readers take, for tests. It makes text lines for
 * Netscape 1 and 16-bit Explorer; keys, data, pages and headers of the Netscape 2 hash file; and
 * whole Mosaic and Opera indexes. SyntheticRecords makes the same set of records on every run to
 * feed them, and WriteFile puts the result on disk. Builders return themselves, so records, raw
 * pieces and padding can be chained in file order.
 */
#include "readers/tests/cache_index_builders.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <ostream>

namespace ferret::readers::testing {

namespace {

// Added to both dates in Explorer16Line.
constexpr std::uint32_t kExplorer16DateShift = 28800;

// Each helper appends an integer in the byte order its name says. For example, AppendU16be writes
// 0x1234 as 12 34, and AppendU32le writes 1 as 01 00 00 00.
void AppendU16be(Bytes& out, std::uint16_t v) {
  out.push_back(static_cast<unsigned char>(v >> 8));
  out.push_back(static_cast<unsigned char>(v));
}
void AppendU32le(Bytes& out, std::uint32_t v) {
  for (int shift = 0; shift < 32; shift += 8) out.push_back(static_cast<unsigned char>(v >> shift));
}
void AppendU32be(Bytes& out, std::uint32_t v) {
  for (int shift = 24; shift >= 0; shift -= 8)
    out.push_back(static_cast<unsigned char>(v >> shift));
}
void AppendText(Bytes& out, const std::string& text) {
  out.insert(out.end(), text.begin(), text.end());
}
void AppendZeros(Bytes& out, std::size_t count) { out.insert(out.end(), count, 0); }
// Overwrites four bytes from `at`, big-endian; the buffer must already be long enough.
void PutU32be(Bytes& out, std::size_t at, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) out[at + i] = static_cast<unsigned char>(v >> (24 - 8 * i));
}

}  // namespace

// A linear congruential state starting at 12345 gives the same records on every run.
std::vector<CacheRecord> SyntheticRecords(std::size_t count, std::size_t longestUrl) {
  static const char* const kTypes[] = {"text/html", "image/gif", "image/jpeg", "text/plain",
                                       "application/octet-stream"};
  static const char* const kExtensions[] = {"HTM", "GIF", "JPG", "TXT", "BIN"};
  std::vector<CacheRecord> records;
  records.reserve(count);
  std::uint32_t state = 12345;
  for (std::size_t i = 0; i < count; ++i) {
    state = state * 1103515245u + 12345u;
    // The kind cycles through five type and extension pairs. For example, record 7 is image/jpeg
    // with a .JPG name.
    const std::size_t kind = i % 5;
    std::string url =
        "http://www" + std::to_string(i % 37) + ".example.com/d" + std::to_string(i) + "/";
    // The base URL is padded, never cut. With longestUrl 100, wanted lies between 20 and 100, and
    // a 27-character base is left as it is whenever wanted is below 27.
    const std::size_t wanted = 20 + (state >> 8) % (longestUrl > 20 ? longestUrl - 19 : 1);
    while (url.size() < wanted) url += static_cast<char>('a' + url.size() % 26);
    char name[16];
    // For example, record 26 is named "M000001A.GIF".
    std::snprintf(name, sizeof name, "M%07X.%s", static_cast<unsigned>(i), kExtensions[kind]);
    // The dates rise by 97 and 89 seconds per record from fixed bases; the size stays below
    // 200000.
    records.push_back(
        CacheRecord{url, kTypes[kind], name, 820000000u + static_cast<std::uint32_t>(i) * 97u,
                    830000000u + static_cast<std::uint32_t>(i) * 89u, (state >> 4) % 200000u});
  }
  return records;
}

// Tab-separated fields: a leading 0, modified, accessed, file, URL, type and size.
std::string Netscape1Line(const CacheRecord& r) {
  return "0\t" + std::to_string(r.modified) + "\t" + std::to_string(r.accessed) + "\t" +
         r.localFile + "\t" + r.url + "\t" + r.contentType + "\t" + std::to_string(r.size) + "\n";
}

// The dates are shifted; the leading 1 and the two 0 fields are constants.
std::string Explorer16Line(const CacheRecord& r) {
  return "1\t" + r.url + "\t" + std::to_string(r.size) + "\t" +
         std::to_string(r.modified + kExplorer16DateShift) + "\t0\t" +
         std::to_string(r.accessed + kExplorer16DateShift) + "\t" + r.contentType + "\t" +
         r.localFile + "\t0\n";
}

Bytes NetscapeKey(const std::string& url) {
  Bytes key;
  AppendU32le(key, static_cast<std::uint32_t>(url.size() + 9));
  AppendU32le(key, static_cast<std::uint32_t>(url.size() + 1));
  AppendText(key, url);
  key.push_back(0);
  return key;
}

// Little-endian fields: a constant word, 1, modified, accessed, 0 and size. Then come five zero
// bytes, the file name with a length that counts its zero, 17 zeros, two counted strings, a zero
// word, a counted "x", another zero word, and the content type ended by a zero.
Bytes NetscapeData(const CacheRecord& r) {
  Bytes data;
  AppendU32le(data, 0x1EADB00Fu);
  AppendU32le(data, 1);
  AppendU32le(data, r.modified);
  AppendU32le(data, r.accessed);
  AppendU32le(data, 0);
  AppendU32le(data, r.size);
  AppendZeros(data, 5);
  AppendU32le(data, static_cast<std::uint32_t>(r.localFile.size() + 1));
  AppendText(data, r.localFile);
  data.push_back(0);
  AppendZeros(data, 17);
  // These lengths count no terminator, unlike the file name's length.
  for (const std::string field : {"", "iso-8859-1"}) {
    AppendU32le(data, static_cast<std::uint32_t>(field.size()));
    AppendText(data, field);
  }
  AppendU32le(data, 0);
  const std::string third = "x";
  AppendU32le(data, static_cast<std::uint32_t>(third.size()));
  AppendText(data, third);
  AppendU32le(data, 0);
  AppendText(data, r.contentType);
  data.push_back(0);
  return data;
}

// A page starts all zero, with its free space ending at the page end; pairs are packed downward
// from there.
FatDbPageBuilder::FatDbPageBuilder(std::uint32_t pageSize)
    : page_(pageSize, 0), freeEnd_(pageSize) {}

// Values inside a page are little-endian, unlike the big-endian header words.
void FatDbPageBuilder::PutU16(std::size_t at, std::uint16_t value) {
  page_[at] = static_cast<unsigned char>(value);
  page_[at + 1] = static_cast<unsigned char>(value >> 8);
}

// Refuses a pair that would reach the offset table, which is a 2-byte count and then 4 bytes per
// pair. For example, on an empty 1024-byte page the table would end at 6, so the key and data may
// take up to 1018 bytes.
bool FatDbPageBuilder::Add(const Bytes& key, const Bytes& data) {
  const std::size_t tableEnd = 2 + 4 * (pairs_ + 1);
  if (key.size() + data.size() + tableEnd > freeEnd_) return false;
  // The key sits right below the free end and the data right below the key; the free end then
  // moves down to the data.
  const std::size_t keyAt = freeEnd_ - key.size();
  const std::size_t dataAt = keyAt - data.size();
  std::copy(key.begin(), key.end(), page_.begin() + static_cast<std::ptrdiff_t>(keyAt));
  std::copy(data.begin(), data.end(), page_.begin() + static_cast<std::ptrdiff_t>(dataAt));
  freeEnd_ = dataAt;
  AddRawPair(static_cast<std::uint16_t>(keyAt), static_cast<std::uint16_t>(dataAt));
  return true;
}

// The count word at offset 0 is twice the number of pairs: after three pairs it reads 6.
void FatDbPageBuilder::AddRawPair(std::uint16_t keyOffset, std::uint16_t dataOffset) {
  PutU16(2 + 4 * pairs_, keyOffset);
  PutU16(4 + 4 * pairs_, dataOffset);
  ++pairs_;
  SetEntryCount(static_cast<std::uint16_t>(2 * pairs_));
}

void FatDbPageBuilder::SetEntryCount(std::uint16_t count) { PutU16(0, count); }

// Zero-filled to 64 bytes, or to one page when pages are larger. The words at 4, 8, 12 and 56 hold
// 2, 1234, the page size and the key count.
Bytes FatDbHeader(std::uint32_t pageSize, std::uint32_t keyCount) {
  Bytes header(std::max<std::uint32_t>(pageSize, 64), 0);
  PutU32be(header, 0, 0x061561);  // the hash file's magic number
  PutU32be(header, 4, 2);
  PutU32be(header, 8, 1234);
  PutU32be(header, 12, pageSize);
  PutU32be(header, 56, keyCount);
  return header;
}

// Pages are appended after the header just as given. With 512-byte pages the first page starts at
// 512, but with 32-byte pages it starts at 64.
Bytes FatDbFile(std::uint32_t pageSize, std::uint32_t keyCount, const std::vector<Bytes>& pages) {
  Bytes file = FatDbHeader(pageSize, keyCount);
  for (const Bytes& page : pages) file.insert(file.end(), page.begin(), page.end());
  return file;
}

// A 40-byte header: the banner text followed by zeros.
MosaicIndexBuilder::MosaicIndexBuilder() : bytes_(40, 0) {
  const std::string banner = "NCSA Mosaic cache index";
  std::copy(banner.begin(), banner.end(), bytes_.begin());
}

MosaicIndexBuilder& MosaicIndexBuilder::Record(const CacheRecord& r, MosaicDate date) {
  return RawRecord(static_cast<std::uint32_t>(r.url.size() + 1), r.url + '\0',
                   static_cast<std::uint32_t>(r.localFile.size() + 1), r.localFile + '\0',
                   static_cast<std::uint32_t>(r.contentType.size() + 1), r.contentType + '\0', date,
                   r.size);
}

MosaicIndexBuilder& MosaicIndexBuilder::RawRecord(std::uint32_t urlLength, const std::string& url,
                                                  std::uint32_t fileLength, const std::string& file,
                                                  std::uint32_t typeLength, const std::string& type,
                                                  MosaicDate date, std::uint32_t size) {
  // Byte 1 starts each record. It is followed by three counted strings, a zero word, the six date
  // bytes in the order shown, another zero word and the size.
  bytes_.push_back(1);
  AppendU32le(bytes_, urlLength);
  AppendText(bytes_, url);
  AppendU32le(bytes_, fileLength);
  AppendText(bytes_, file);
  AppendU32le(bytes_, typeLength);
  AppendText(bytes_, type);
  AppendU32le(bytes_, 0);
  for (std::int8_t b : {date.month, date.day, date.year, date.hour, date.minute, date.second}) {
    bytes_.push_back(static_cast<unsigned char>(b));
  }
  AppendU32le(bytes_, 0);
  AppendU32le(bytes_, size);
  return *this;
}

MosaicIndexBuilder& MosaicIndexBuilder::Padding(std::size_t zeros) {
  AppendZeros(bytes_, zeros);
  return *this;
}

MosaicIndexBuilder& MosaicIndexBuilder::Byte(unsigned char value) {
  bytes_.push_back(value);
  return *this;
}

// The fixed part is 31 bytes: 1 start byte, three 4-byte lengths, 4 zeros, 6 date bytes, 4 zeros
// and the 4-byte size. Each string and its zero are added to that.
std::size_t MosaicIndexBuilder::RecordSize(const CacheRecord& r) {
  return 31 + r.url.size() + 1 + r.localFile.size() + 1 + r.contentType.size() + 1;
}

// The index opens with its version as a big-endian 16-bit word.
OperaIndexBuilder::OperaIndexBuilder(std::uint16_t version) { AppendU16be(bytes_, version); }

// Each of the six strings follows a big-endian 16-bit length and has no terminator. After them
// come fixed fields, the accessed time, the size, the status byte and a counted "en".
OperaIndexBuilder& OperaIndexBuilder::Record(const CacheRecord& r, std::uint8_t status,
                                             const std::string& date) {
  const std::string texts[] = {r.url, "HTTP/1.0 200 OK", r.localFile,
                               date,  r.contentType,     "no-cache"};
  for (const std::string& text : texts) {
    AppendU16be(bytes_, static_cast<std::uint16_t>(text.size()));
    AppendText(bytes_, text);
  }
  AppendU32be(bytes_, 0);
  AppendU16be(bytes_, 0);
  AppendU32be(bytes_, r.accessed);
  AppendZeros(bytes_, 6);
  AppendU32be(bytes_, r.size);
  AppendU32be(bytes_, 0);
  bytes_.push_back(status);
  bytes_.push_back(0);
  const std::string last = "en";
  AppendU16be(bytes_, static_cast<std::uint16_t>(last.size()));
  AppendText(bytes_, last);
  return *this;
}

// The length and the text need not agree, so a broken URL field can be written.
OperaIndexBuilder& OperaIndexBuilder::RawUrlLength(std::uint16_t urlLength,
                                                   const std::string& url) {
  AppendU16be(bytes_, urlLength);
  AppendText(bytes_, url);
  return *this;
}

// The fixed part is 40 bytes: six 2-byte lengths, then 4+2+4+6+4+4 bytes, the status and zero
// bytes, and the length of "en". To that are added the strings, with 15 for the status line, 8 for
// "no-cache" and 2 for "en".
std::size_t OperaIndexBuilder::RecordSize(const CacheRecord& r, const std::string& date) {
  return 40 + r.url.size() + 15 + r.localFile.size() + date.size() + r.contentType.size() + 8 + 2;
}

}  // namespace ferret::readers::testing

namespace ferret::readers {

// Lets gtest print all six fields of a CacheRecord when an expectation fails.
void PrintTo(const CacheRecord& r, std::ostream* out) {
  *out << "{url \"" << r.url << "\", type \"" << r.contentType << "\", file \"" << r.localFile
       << "\", modified " << r.modified << ", accessed " << r.accessed << ", size " << r.size
       << "}";
}

}  // namespace ferret::readers

namespace ferret::readers::testing {

bool WriteFile(const std::string& path, const Bytes& bytes) {
  // A fresh file rather than a truncated one: some file systems flush a truncated file to
  // disk when it is closed, which makes tests that rewrite one file thousands of times slow.
  std::remove(path.c_str());
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
  // Only the stream's state is reported: false if opening or writing failed.
  return static_cast<bool>(out);
}

bool WriteFile(const std::string& path, const std::string& text) {
  // Written byte for byte; the binary mode leaves line endings as they are.
  return WriteFile(path, Bytes(text.begin(), text.end()));
}

}  // namespace ferret::readers::testing
