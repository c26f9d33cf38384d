/*
 * Reads a cache's saved index into its document. The path comes from the temp setting and the
 * reader name, and it is stored on the document even when the file cannot be opened. Each entry
 * line the reader parses is handed to the document to remember. Reading stops only at the end
 * marker; lines the reader rejects are journalled and skipped.
 */
#include "tools/saved_cache_index.h"

#include "entries/cache_doc.h"
#include "entries/index_file.h"
#include "framework/string_routines.h"
#include "shell/journal.h"
#include "shell/settings_store.h"

std::string SavedCacheIndexPath(const std::string& readerName) {
  return Settings().Get(settings::kTempPath) + readerName + ".cah";
}

void OpenSavedCacheIndex(CCacheDoc& cache, const std::string& readerName) {
  const std::string path = SavedCacheIndexPath(readerName);
  cache.SetSavedIndexPath(path);
  CIndexFileReader reader(CIndexFileReader::kSavedCacheLineSize);
  if (!reader.Open(path)) {
    Journal().Log(CJournal::kError, "Unable to open cache cache %s", path.c_str());
    return;
  }
  std::string magic;
  if (!reader.ReadMagic(magic) || magic != kSavedCacheIndexMagic) {
    Journal().Log(CJournal::kError, "%s is not a recognised CF cache", path.c_str());
    return;
  }
  // Entries are resolved against the cache's own directory or, when none is set, against the
  // directory of the document's path.
  std::string directory = cache.GetCacheDirectory();
  if (directory.empty()) directory = DirectoryOfPath(cache.GetPathName());
  std::unique_ptr<CCacheEntry> entry;
  for (;;) {
    const CIndexFileReader::Line line = reader.ReadEntry(directory, entry);
    if (line == CIndexFileReader::Line::kEnd) break;
    if (line == CIndexFileReader::Line::kEntry) {
      cache.RememberEntry(std::move(entry));
    } else {
      Journal().Log(CJournal::kError, "Bad entry in dump file %s", cache.GetPathName().c_str());
    }
  }
}
