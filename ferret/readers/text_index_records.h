// The text cache indexes: Netscape 1.x "fat." and the 16-bit Internet Explorer "MAIN.IDX".
// Each line is one record whose fields are separated by runs of control characters.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "cache_record.h"

namespace ferret::readers {

inline constexpr std::string_view kNetscape1Magic = "MCOM-Cache-file-allocation-table-format-1";

// The fields of a line: runs of characters from code 32 up (spaces belong to a field).
std::vector<std::string_view> splitAtControlCharacters(std::string_view line);

// Leading decimal digits as an unsigned 32-bit number: 0 without digits, the largest
// number when the digits overflow it.
std::uint32_t parseUnsignedDecimal(std::string_view text);

// A Netscape 1.x record (modified, accessed, local file, URL, ..., type, size);
// nothing when the line has fewer than 7 fields.
std::optional<CacheRecord> netscape1Record(std::string_view line);

// A 16-bit Internet Explorer record (URL, size, modified, accessed, type, local file);
// nothing when the line has fewer than 8 fields. Dates are stored 8 hours ahead.
std::optional<CacheRecord> explorer16Record(std::string_view line);

}  // namespace ferret::readers
