// The Netscape 2 and 3 cache index "fat.db": a Berkeley DB 1.x hash file. The header page
// gives the page size; every later page holds key/data pairs addressed by a table of
// 16-bit offsets after its 16-bit entry count. Pages are decoded in place, every read
// bounded by the page.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>

#include "readers/cache_record.h"

namespace ferret::readers {

inline constexpr std::size_t kFatDbHeaderSize = 4096;
// The header fields read end at byte 60; a file with small pages may be shorter than 4096.
inline constexpr std::size_t kFatDbHeaderFieldsSize = 60;
inline constexpr std::uint32_t kFatDbMinPageSize = 128;
inline constexpr std::uint32_t kFatDbMaxPageSize = 16384;
inline constexpr std::uint32_t kFatDbMaxKeyCount = 16384;
inline constexpr std::uint32_t kFatDbMaxUrlLength = 512;       // with its terminating zero
inline constexpr std::uint32_t kFatDbMaxFileNameLength = 255;  // with its terminating zero

struct FatDbHeader {
  std::uint32_t pageSize = 0;
  std::uint32_t keyCount = 0;
};

// The header from the first bytes of the file; nothing when the page size or the key
// count is out of range or the bytes do not reach the fields.
std::optional<FatDbHeader> ReadFatDbHeader(const unsigned char* bytes, std::size_t size);

// The number of key/data pairs that a page states (its entry count halved).
std::uint32_t FatDbStatedPairs(const unsigned char* page, std::size_t pageSize);

// The number of pairs whose offsets lie inside a page of this size.
std::uint32_t FatDbPairsThatFit(std::size_t pageSize);

// Pair `index` of a page as a record (views into the page) whose local file is the bare
// file name; nothing when any of its fields lies outside the page or breaks the limits.
std::optional<CacheRecordView> DecodeFatDbPair(const unsigned char* page, std::size_t pageSize,
                                               std::uint32_t index);

}  // namespace ferret::readers
