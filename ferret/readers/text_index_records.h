// The text cache indexes: Netscape 1.x "fat." and the 16-bit Internet Explorer "MAIN.IDX".
// Each line is one record whose fields are separated by runs of control characters.
#pragma once

#include <optional>
#include <string_view>

#include "readers/cache_record.h"

namespace ferret::readers {

inline constexpr std::string_view kNetscape1Magic = "MCOM-Cache-file-allocation-table-format-1";

// A Netscape 1.x record (modified, accessed, local file, URL, ..., type, size);
// nothing when the line has fewer than 7 fields.
std::optional<CacheRecord> Netscape1Record(std::string_view line);

// A 16-bit Internet Explorer record (URL, size, modified, accessed, type, local file);
// nothing when the line has fewer than 8 fields. Dates are stored 8 hours ahead.
std::optional<CacheRecord> Explorer16Record(std::string_view line);

}  // namespace ferret::readers
