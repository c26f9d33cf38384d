// Writers of every cache index format the readers take, for tests, fuzzer seeds,
// benchmarks and the sample cache. Each writes well-formed records by default and lets a
// test bend single fields to build the bad ones.
#pragma once

#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include "readers/cache_record.h"

namespace ferret::readers {
// Shows a record in test failure messages.
void PrintTo(const CacheRecord& record, std::ostream* out);
}  // namespace ferret::readers

namespace ferret::readers::testing {

using Bytes = std::vector<unsigned char>;

// `count` records with distinct URLs of 20 to `longestUrl` characters, bare local file
// names, a mix of content types, dates and sizes; the same every time.
std::vector<CacheRecord> SyntheticRecords(std::size_t count, std::size_t longestUrl);

// --- text indexes ---------------------------------------------------------------------

// The first line of a Netscape 1.x index, with its line feed.
inline constexpr const char* kNetscape1MagicLine = "MCOM-Cache-file-allocation-table-format-1\n";

// A Netscape 1.x record line (with its line feed): seven tab-separated fields.
std::string Netscape1Line(const CacheRecord& record);
// A 16-bit Internet Explorer record line: dates written 8 hours ahead, as the browser did.
std::string Explorer16Line(const CacheRecord& record);

// --- Netscape 2/3 "fat.db" ------------------------------------------------------------

// Key and data of one record as Netscape stores them in the hash file.
Bytes NetscapeKey(const std::string& url);
Bytes NetscapeData(const CacheRecord& record);  // record.localFile is the bare file name

// Hash-file pages built by hand, for records the library would never write.
class FatDbPageBuilder {
 public:
  explicit FatDbPageBuilder(std::uint32_t pageSize);
  // Adds a pair whose key and data are packed from the end of the page down, as the
  // library does; false when it does not fit.
  bool Add(const Bytes& key, const Bytes& data);
  // Adds an offset pair pointing wherever the test wants.
  void AddRawPair(std::uint16_t keyOffset, std::uint16_t dataOffset);
  void SetEntryCount(std::uint16_t count);
  const Bytes& Content() const { return page_; }

 private:
  void PutU16(std::size_t at, std::uint16_t value);
  Bytes page_;
  std::size_t pairs_ = 0;
  std::size_t freeEnd_;  // bytes from here on are used by keys and data
};

// A header page: the page size at 12 and the key count at 56 (big-endian), one page long.
Bytes FatDbHeader(std::uint32_t pageSize, std::uint32_t keyCount);
// A whole file: the header page followed by the pages.
Bytes FatDbFile(std::uint32_t pageSize, std::uint32_t keyCount, const std::vector<Bytes>& pages);

// --- NCSA Mosaic "mosaic.csh" ---------------------------------------------------------

struct MosaicDate {
  std::int8_t month = 0, day = 0, year = 0, hour = 0, minute = 0, second = 0;  // year since 1900
};

class MosaicIndexBuilder {
 public:
  MosaicIndexBuilder();  // the 40-byte header
  MosaicIndexBuilder& Record(const CacheRecord& record, MosaicDate date = {});
  // A record with its three length fields as given (texts written as they come).
  MosaicIndexBuilder& RawRecord(std::uint32_t urlLength, const std::string& url,
                                std::uint32_t fileLength, const std::string& file,
                                std::uint32_t typeLength, const std::string& type, MosaicDate date,
                                std::uint32_t size);
  MosaicIndexBuilder& Padding(std::size_t zeros);
  MosaicIndexBuilder& Byte(unsigned char value);
  const Bytes& Content() const { return bytes_; }
  // Size of the record `record` would write.
  static std::size_t RecordSize(const CacheRecord& record);

 private:
  Bytes bytes_;
};

// --- Opera "DCACHE.URL" ---------------------------------------------------------------

class OperaIndexBuilder {
 public:
  explicit OperaIndexBuilder(std::uint16_t version);
  OperaIndexBuilder& Record(const CacheRecord& record, std::uint8_t status = 2,
                            const std::string& date = "Tue, 15 Nov 1994 08:12:31 GMT");
  // A record whose URL length field says `urlLength` whatever the URL's size.
  OperaIndexBuilder& RawUrlLength(std::uint16_t urlLength, const std::string& url);
  const Bytes& Content() const { return bytes_; }
  static std::size_t RecordSize(const CacheRecord& record, const std::string& date);

 private:
  Bytes bytes_;
};

// Writes bytes or text to a file; false on failure.
bool WriteFile(const std::string& path, const Bytes& bytes);
bool WriteFile(const std::string& path, const std::string& text);

}  // namespace ferret::readers::testing
