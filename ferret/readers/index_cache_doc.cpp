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
  std::unique_ptr<CCacheEntry> entry;
  for (;;) {
    const CIndexFileReader::Line line = reader.ReadEntry(directory, entry);
    if (line == CIndexFileReader::Line::kEnd) break;
    if (line == CIndexFileReader::Line::kEntry) {
      AddEntry(std::move(entry));
    } else {
      Journal().Log(CJournal::kError, "Bad entry in dump file %s", path.c_str());
    }
  }
  return true;
}
