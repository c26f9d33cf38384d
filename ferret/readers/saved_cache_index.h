// The saved cache index of a cache reader: "<temp folder><reader name>.cah", written when the
// cache document closes and read back when the same cache is opened again, so that
// unchanged entries take their title and image size from it instead of their files.
//
// This is the one place the readers reach the saved index through; the dump engine's own
// implementation replaces the body of OpenSavedCacheIndex when it lands.
#pragma once

#include <string>

class CCacheDoc;

// Gives `document` its saved-index path for `readerName` and fills its remembered entries
// from that file. A missing or foreign file is a journal line only; without a temporary
// folder setting the cache keeps no saved index.
void OpenSavedCacheIndex(CCacheDoc& document, const std::string& readerName);
