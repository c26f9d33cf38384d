// A cache whose entries are listed in an index file of FERRET's index format, read in one
// go: the grab cache's "fat.sac" (magic "Cache-Ferret-cache-index-format-2", the entries'
// files in the index's directory). A missing or foreign index opens as an empty cache after a
// journal line; bad lines are journalled and skipped.
#pragma once

#include "entries/cache_doc.h"

inline constexpr const char* kGrabCacheIndexMagic = "Cache-Ferret-cache-index-format-2";
inline constexpr const char* kGrabCacheTitle = "Cache Ferret grab cache";

class CIndexCacheDoc : public CCacheDoc {
 public:
  bool OnOpenDocument(const std::string& path) override;
};
