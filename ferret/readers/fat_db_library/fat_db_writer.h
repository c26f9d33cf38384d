// Writes Netscape 2/3 cache indexes ("fat.db") with the real Berkeley DB 1.85 library, and
// iterates them with it. Host-only test tooling.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "readers/cache_record.h"

namespace ferret::readers::tools {

// Creates `path` as a hash file of the page size holding one pair per record (the local
// file as a bare name); false with a reason in `error` when the library fails.
bool WriteNetscapeFatDb(const std::string& path, std::uint32_t pageSize,
                        const std::vector<CacheRecord>& records, std::string& error);

// Visits every key/data pair of a hash file through the library's dbopen and seq; the
// number of pairs, or -1 when the file cannot be opened.
long ForEachLibraryPair(
    const std::string& path,
    const std::function<void(const unsigned char* key, std::size_t keySize,
                             const unsigned char* data, std::size_t dataSize)>& visit);

}  // namespace ferret::readers::tools
