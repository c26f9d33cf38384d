/*
 * Reads a reader's saved cache index into the document's remembered entries. The document is given
 * the path before the file is opened, so it has that path even when reading fails. A missing file
 * or a wrong magic ends reading with one ERROR journal line.
 */
#include "saved_cache_index.h"

#include <memory>

#include "cache_doc.h"
#include "index_file.h"
#include "journal.h"
#include "settings_store.h"
#include "string_routines.h"

void OpenSavedCacheIndex(CCacheDoc& document, const std::string& readerName) {
  std::string folder = Settings().Get(settings::kTempPath);
  // Without a temporary folder the path would be relative to whatever the current folder is.
  if (folder.empty()) return;
  // The folder is joined directly to the name, so it needs its own trailing separator. For
  // example, "C:\Temp\" and "Opera" give "C:\Temp\Opera.cah".
  const std::string path = folder + readerName + ".cah";
  document.SetSavedIndexPath(path);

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
  std::unique_ptr<CCacheEntry> entry;
  // Reads lines against the document's cache directory until kEnd. An entry line moves its new
  // entry into the document; any other line is journalled, and reading goes on.
  for (auto line = reader.ReadEntry(document.GetCacheDirectory(), entry); line != CIndexFileReader::Line::kEnd;
       line = reader.ReadEntry(document.GetCacheDirectory(), entry)) {
    if (line == CIndexFileReader::Line::kEntry) {
      document.RememberEntry(std::move(entry));
    } else {
      // The message names the document's own path, not the saved index path.
      Journal().Log(CJournal::kError, "Bad entry in dump file %s", document.GetPathName().c_str());
    }
  }
}
