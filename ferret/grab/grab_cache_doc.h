// The grab cache: a directory of fetched documents named "M%d.MOZ" and the index "fat.sac"
// that lists them, opened like any FERRET cache. Grabbing adds to it; closing saves it.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "readers/index_cache_doc.h"

class CGrabCacheDoc : public CIndexCacheDoc {
 public:
  // The index file of the grab cache in `directory` (which ends in a separator).
  static std::string IndexPathIn(const std::string& directory);

  // Opens the grab cache in `directory` (ending in a separator): a missing or foreign
  // "fat.sac" opens an empty cache after a journal line.
  bool OpenIn(const std::string& directory);

  // A path in the cache directory, "M" and the low 16 bits of a counter started at `now` and
  // ".MOZ", that names no existing file (and is not `reserved`, a name handed out but not yet
  // written); empty when all 65536 names are taken.
  std::string NewFileName(std::int64_t now, std::string_view reserved = {}) const;
  // The modified date of the entry for `url`, 0 when the cache has none.
  std::uint32_t ModifiedDateOf(std::string_view url) const;
  // Replaces any entry for `url` (deleting its file) by the fetched document in `file`.
  void AddOrReplace(std::string_view url, const std::string& file, std::string_view contentType,
                    std::uint32_t lastModified, std::uint32_t length, std::int64_t now);
  // Writes "fat.sac"; false when it could not be written.
  bool Save();

  void OnCloseDocument() override;
};
