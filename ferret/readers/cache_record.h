// One record of a browser's cache index, in neutral form: what a reader hands to its
// document to become an entry.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace ferret::readers {

struct CacheRecord {
  std::string url;
  std::string contentType;
  std::string localFile;       // as the index states it: a name, a relative or a full path
  std::uint32_t modified = 0;  // seconds since 1970; 0 = no date
  std::uint32_t accessed = 0;
  std::uint32_t size = 0;

  bool operator==(const CacheRecord&) const = default;
};

// The same as views into the bytes a reader holds, valid until the reader moves on; the
// binary readers hand these out so that reading a record allocates nothing.
struct CacheRecordView {
  std::string_view url;
  std::string_view contentType;
  std::string_view localFile;
  std::uint32_t modified = 0;
  std::uint32_t accessed = 0;
  std::uint32_t size = 0;

  CacheRecord ToRecord() const {
    return CacheRecord{std::string(url),
                       std::string(contentType),
                       std::string(localFile),
                       modified,
                       accessed,
                       size};
  }
};

}  // namespace ferret::readers
