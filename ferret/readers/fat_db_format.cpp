#include "readers/fat_db_format.h"

#include "readers/bounded_bytes.h"

namespace ferret::readers {

namespace {

// Offsets inside a data record; the variable fields follow the file name.
constexpr std::size_t kModifiedAt = 8;
constexpr std::size_t kAccessedAt = 12;
constexpr std::size_t kSizeAt = 20;
constexpr std::size_t kFileNameLengthAt = 29;
constexpr std::size_t kFileNameAt = 33;
constexpr std::size_t kAfterFileName = 17;  // unread bytes between the name and the first length

// Skips one length-prefixed field at `at`; the position after it, or nothing.
std::optional<std::size_t> SkipCountedField(const BoundedBytes& bytes, std::size_t at) {
  auto length = bytes.U32le(at);
  if (!length) return std::nullopt;
  std::size_t end = at + 4;
  if (!bytes.Holds(end, *length)) return std::nullopt;
  return end + *length;
}

}  // namespace

std::optional<FatDbHeader> ReadFatDbHeader(const unsigned char* bytes, std::size_t size) {
  BoundedBytes header(bytes, size);
  auto pageSize = header.U32be(12);
  auto keyCount = header.U32be(56);
  if (!pageSize || !keyCount) return std::nullopt;
  if (*pageSize < kFatDbMinPageSize || *pageSize > kFatDbMaxPageSize) return std::nullopt;
  if (*keyCount > kFatDbMaxKeyCount) return std::nullopt;
  return FatDbHeader{*pageSize, *keyCount};
}

std::uint32_t FatDbStatedPairs(const unsigned char* page, std::size_t pageSize) {
  auto count = BoundedBytes(page, pageSize).U16le(0);
  return count ? *count / 2u : 0u;
}

std::uint32_t FatDbPairsThatFit(std::size_t pageSize) {
  return pageSize < 2 ? 0 : static_cast<std::uint32_t>((pageSize - 2) / 4);
}

std::optional<CacheRecordView> DecodeFatDbPair(const unsigned char* pageBytes, std::size_t pageSize,
                                               std::uint32_t index) {
  BoundedBytes page(pageBytes, pageSize);
  auto keyAt = page.U16le(2 + 4 * std::size_t{index});
  auto dataAt = page.U16le(4 + 4 * std::size_t{index});
  if (!keyAt || !dataAt || *keyAt >= pageSize || *dataAt >= pageSize) return std::nullopt;

  // Key: 4 unread bytes, the URL length with its zero, the URL.
  auto urlLength = page.U32le(*keyAt + 4u);
  if (!urlLength || *urlLength < 1 || *urlLength > kFatDbMaxUrlLength) return std::nullopt;
  const std::size_t urlAt = *keyAt + 8u;
  auto urlEnd = page.ByteAt(urlAt + *urlLength - 1);
  if (!urlEnd || *urlEnd != 0) return std::nullopt;

  // Data: dates, size, the file name and three counted fields before the content type.
  BoundedBytes data(pageBytes + *dataAt, pageSize - *dataAt);
  auto nameLength = data.U32le(kFileNameLengthAt);
  if (!nameLength || *nameLength > kFatDbMaxFileNameLength) return std::nullopt;
  auto nameEnd = data.ByteAt(kFileNameAt - 1 + *nameLength);
  if (!nameEnd || *nameEnd != 0) return std::nullopt;

  const std::size_t firstAt = kFileNameAt + *nameLength + kAfterFileName;
  auto afterFirst = SkipCountedField(data, firstAt);
  auto afterSecond = afterFirst ? SkipCountedField(data, *afterFirst) : std::nullopt;
  auto afterThird = afterSecond ? SkipCountedField(data, *afterSecond + 4)
                                : std::nullopt;  // 4 unread bytes first
  auto contentType =
      afterThird ? data.ZeroTerminatedText(*afterThird + 4) : std::nullopt;  // 4 unread bytes first
  if (!contentType) return std::nullopt;

  CacheRecordView record;
  record.url = *page.Text(urlAt, *urlLength);
  record.localFile = *data.Text(kFileNameAt, *nameLength);
  record.modified = *data.U32le(kModifiedAt);
  record.accessed = *data.U32le(kAccessedAt);
  record.size = *data.U32le(kSizeAt);
  record.contentType = *contentType;
  return record;
}

}  // namespace ferret::readers
