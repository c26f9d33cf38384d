/*
 * Keeps the queue's entries as separate heap objects, so references from At and Append stay valid
 * while entries are appended, and reads and writes them as tab-separated lines after a magic line.
 * Reading skips bad lines and carries on; writing leaves out every entry IsKept rejects.
 */
#include "grab/grab_queue.h"

#include <cstdio>

#include "base/journal.h"
#include "entries/line_reader.h"
#include "entries/word_splitter.h"
#include "framework/atomic_file.h"
#include "framework/string_routines.h"

const char* FollowModeText(int mode) {
  static constexpr const char* kTexts[] = {"All links", "Don't follow links", "Local links only",
                                           "One level only", "This directory & below"};
  // Out-of-range modes give "" instead of indexing past the table.
  return mode >= 0 && mode < 5 ? kTexts[mode] : "";
}

const char* LoadModeText(int mode) {
  static constexpr const char* kTexts[] = {"Always load", "Load if changed", "Load once only"};
  return mode >= 0 && mode < 3 ? kTexts[mode] : "";
}

bool CQueueEntry::IsKept() const {
  // A waiting entry is always kept; a finished found link (depth 1) is dropped, while a finished
  // user entry with "Load if changed" is kept.
  return m_nStatus == kQueueWaiting || (m_nDepth == 0 && m_nLoad != kLoadOnce);
}

const CQueueEntry* CGrabQueue::Find(std::string_view url) const {
  for (const auto& entry : m_entries)
    if (entry->m_strUrl == url) return entry.get();
  return nullptr;
}

CQueueEntry& CGrabQueue::Append(CQueueEntry entry) {
  m_entries.push_back(std::make_unique<CQueueEntry>(std::move(entry)));
  return *m_entries.back();
}

void CGrabQueue::Remove(std::size_t index) {
  // An index past the end is ignored.
  if (index < m_entries.size()) m_entries.erase(m_entries.begin() + static_cast<long>(index));
}

void CGrabQueue::Read(const std::string& path) {
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (file == nullptr) {
    Journal().Log(CJournal::kError, "Unable to open queue index %s", path.c_str());
    return;
  }
  // Closes the file on every return below.
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> owner(file, &std::fclose);
  CLineReader reader(file);
  std::string line;
  if (!reader.ReadLine(line) || line != kQueueIndexMagic) {
    Journal().Log(CJournal::kError, "%s is not a recognised CF queue index", path.c_str());
    return;
  }
  while (reader.ReadLine(line)) {
    CWordSplitter fields(line, CWordSplitter::Mode::kControlsOnly);
    // A short line is skipped; the lines after it are still read.
    if (fields.Count() < 5) {
      Journal().Log(CJournal::kError, "Bad entry in queue file %s", path.c_str());
      continue;
    }
    // Status and depth are not stored, so every entry read is a waiting depth-0 entry.
    CQueueEntry entry;
    entry.m_strUrl = std::string(fields.WordOrEmpty(0));
    entry.m_nFollow = ParseSigned32(fields.WordOrEmpty(1));
    entry.m_nLoad = ParseSigned32(fields.WordOrEmpty(2));
    entry.m_strStatus = std::string(fields.WordOrEmpty(3));
    entry.m_tStatus = ParseUnsigned32(fields.WordOrEmpty(4));
    // The root field is optional: without it the entry's own URL is its root.
    entry.m_strRootUrl = std::string(fields.Word(5).value_or(fields.WordOrEmpty(0)));
    Append(std::move(entry));
  }
}

bool CGrabQueue::Write(const std::string& path) const {
  std::string text = kQueueIndexMagic;
  text += "\r\n";
  for (const auto& entry : m_entries) {
    if (!entry->IsKept()) continue;
    // Fields in the order Read expects: URL, follow, load, status text, status time, root.
    text += FormatText("%s\t%d\t%d\t%s\t%lu\t%s\r\n", entry->m_strUrl.c_str(), entry->m_nFollow,
                       entry->m_nLoad, entry->m_strStatus.c_str(),
                       static_cast<unsigned long>(entry->m_tStatus), entry->m_strRootUrl.c_str());
  }
  return WriteFileAtomically(path, text);
}

std::optional<std::string> NormaliseQueueUrl(std::string_view text) {
  std::string url(text);
  std::size_t scheme = url.find("://");
  if (scheme == std::string::npos) {
    url.insert(0, "http://");
    scheme = 4;
  }
  // No "/" after the "://" means a bare host.
  if (url.find('/', scheme + 3) == std::string::npos) url += '/';
  if (!StartsWithNoCase(url, "http://")) return std::nullopt;
  return url;
}
