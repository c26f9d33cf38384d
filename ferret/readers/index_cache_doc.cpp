/*
 * Opens a grab-cache index by taking the index's folder as the cache directory, setting the title,
 * checking the magic and then adding every entry read. It returns true in all cases. A file that
 * cannot be opened or has the wrong magic only logs an error, and no entries are added.
 */
#include "readers/index_cache_doc.h"

#include "base/journal.h"
#include "entries/index_file.h"
#include "framework/string_routines.h"

bool CIndexCacheDoc::OnOpenDocument(const std::string& path) {
  const std::string directory = DirectoryOfPath(path);
  SetCacheDirectory(directory);
  SetTitle(kGrabCacheTitle);
  CIndexFileReader reader;
  if (!reader.Open(path)) {
    Journal().Log(CJournal::kError, "Unable to open grab cache index %s", path.c_str());
    return true;
  }
  std::string magic;
  if (!reader.ReadMagic(magic) || magic != kGrabCacheIndexMagic) {
    Journal().Log(CJournal::kError, "%s is not a recognised CF dump", path.c_str());
    return true;
  }
  // Each entry is built with the directory and the index path, and its ownership is moved into the
  // document by AddEntry.
  reader.ReadEntries(directory, path,
                     [this](std::unique_ptr<CCacheEntry> entry) { AddEntry(std::move(entry)); });
  return true;
}
