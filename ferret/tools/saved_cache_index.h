// The saved cache index: when a browser cache closes, its entries (with the titles and image
// sizes FERRET worked out) are written to "<temp><reader name>.cah"; when the same cache opens
// again, unchanged entries take their title and size from it instead of reading their files.
#pragma once

#include <string>

class CCacheDoc;

// The saved index's path for a reader: the "temp" directory of the settings, the reader's
// name and ".cah".
std::string SavedCacheIndexPath(const std::string& readerName);

// Called by a cache reader when it starts loading: sets the document's saved-index path and
// remembers the entries of the file, each under its URL with the cache directory in front of
// its file name. A missing or foreign file is journalled ("Unable to open cache cache %s",
// "%s is not a recognised CF cache") and the cache loads without remembered entries.
void OpenSavedCacheIndex(CCacheDoc& cache, const std::string& readerName);
