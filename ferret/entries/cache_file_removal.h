// Deleting an entry's file for the Remove commands of a cache.
//
// A reader lists the folder of its index file and builds every local file from that folder
// and a name found in the listing, so a cache's files all lie directly in that folder,
// whatever path the index stated (older Opera and Mosaic indexes store full paths). The
// removal holds to the same rule: it deletes a file only when it lies directly in the cache
// directory, so no path from an index ever makes a Remove command delete a file elsewhere.
#pragma once

#include <string>

class CCacheEntry;

// True when `path` names a file directly inside `directory` (which ends with a separator):
// the same folder, compared without regard to case or separator, and a plain file name.
bool IsFileDirectlyInside(const std::string& path, const std::string& directory);

// Deletes the entry's local file when it lies directly inside `cacheDirectory`; otherwise
// refuses with a journal line. True when the file was deleted.
bool RemoveCacheFileInside(const CCacheEntry& entry, const std::string& cacheDirectory);
