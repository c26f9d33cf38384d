/*
 * Gives the index cache document the grab's own operations: fresh file names, replacing the entry
 * for a URL, and writing the index, which closing does by itself when there are unsaved changes.
 */
#include "grab/grab_cache_doc.h"

#include <filesystem>

#include "base/journal.h"
#include "entries/cache_entry.h"
#include "entries/index_file.h"
#include "entries/notifications.h"
#include "framework/string_routines.h"

std::string CGrabCacheDoc::IndexPathIn(const std::string& directory) {
  return directory + "fat.sac";
}

bool CGrabCacheDoc::OpenIn(const std::string& directory) {
  const std::string path = IndexPathIn(directory);
  // The path is set first so GetPathName, used by Save and OnCloseDocument, names this index.
  SetPathName(path, false);
  return OnOpenDocument(path);
}

std::string CGrabCacheDoc::NewFileName(std::int64_t now, std::string_view reserved) const {
  // Only the low 16 bits reach the name: now = 0x12345 tries counter 0x12346 first, giving
  // "M9030.MOZ".
  std::uint32_t counter = static_cast<std::uint32_t>(now);
  for (int tries = 0; tries < 65536; ++tries) {
    ++counter;
    std::string path = FormatText("%sM%u.MOZ", GetCacheDirectory().c_str(), counter & 0xFFFFu);
    std::error_code error;
    // exists reports false on an error, so a path whose check fails is handed out.
    if (path != reserved && !std::filesystem::exists(path, error)) return path;
  }
  return {};
}

std::uint32_t CGrabCacheDoc::ModifiedDateOf(std::string_view url) const {
  const CCacheEntry* entry = FindEntry(url, 0);
  return entry != nullptr ? entry->m_tModified : 0;
}

void CGrabCacheDoc::AddOrReplace(std::string_view url, const std::string& file,
                                 std::string_view contentType, std::uint32_t lastModified,
                                 std::uint32_t length, std::int64_t now) {
  // The URL is compared again, so only an entry with exactly this URL is replaced.
  if (CCacheEntry* old = FindEntry(url, 0); old != nullptr && old->m_pszUrl == url) {
    // The old file is kept when it is the very file now being added.
    if (old->m_pszLocalFile != file) std::remove(old->m_pszLocalFile.c_str());
    // Views hear of the deletion while the entry still exists.
    UpdateAllViews(nullptr, notify::kDeleteItem, old);
    RemoveEntry(old);
  }
  if (CCacheEntry* entry = AddCacheEntry(url, contentType, file, lastModified,
                                         static_cast<std::uint32_t>(now), length))
    UpdateAllViews(nullptr, notify::kInsertItem, entry);
  // Marked modified even when AddCacheEntry returns no entry.
  SetModifiedFlag(true);
}

bool CGrabCacheDoc::Save() {
  if (!WriteIndexFile(GetPathName(), kGrabCacheIndexMagic, *this)) {
    Journal().Log(CJournal::kError, "Unable to create index file %s", GetPathName().c_str());
    return false;
  }
  SetModifiedFlag(false);
  return true;
}

void CGrabCacheDoc::OnCloseDocument() {
  // An empty path means no index was ever opened; the result of Save is not checked here.
  if (IsModified() && !GetPathName().empty()) Save();
  CIndexCacheDoc::OnCloseDocument();
}
