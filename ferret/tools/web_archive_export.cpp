/*
 * Turns a document's cache entries into WARC records. The free functions decide whether an entry
 * is archived, with what content type and with what date. CWebArchiveExport writes the records one
 * call at a time. Begin comes first and writes the warcinfo record; each Add either counts an
 * entry as left out or writes its resource record; Finish commits or discards. Once any write
 * fails, m_failed makes every later Add return false and Finish discard. WriteWebArchive runs the
 * whole sequence at once.
 */
#include "tools/web_archive_export.h"

#include "base/journal.h"
#include "entries/cache_entry.h"
#include "entries/content_type.h"
#include "entries/index_doc.h"

namespace {

constexpr char kSoftware[] = "Cache Ferret 1.2";

}  // namespace

bool IsWebArchiveName(std::string_view path) {
  auto endsWith = [path](std::string_view end) {
    if (path.size() < end.size()) return false;
    for (std::size_t i = 0; i < end.size(); ++i) {
      const char c = path[path.size() - end.size() + i];
      // Only the path's letters are lowered, and the endings are written in lower case, so
      // "X.WARC.GZ" matches.
      if ((c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c) != end[i]) return false;
    }
    return true;
  };
  return endsWith(".warc") || endsWith(".warc.gz");
}

bool IsArchivable(const CCacheEntry& entry) {
  if (entry.m_nType == kTypeGenerated || entry.m_nType == kTypeMissing) return false;
  const std::size_t scheme = entry.m_pszUrl.find("://");
  return scheme != std::string::npos && scheme > 0;
}

std::string ArchiveContentType(const CCacheEntry& entry) {
  const std::string text = ContentTypeText(entry.m_nType);
  return text.empty() ? "application/octet-stream" : text;
}

std::uint32_t ArchiveDate(const CCacheEntry& entry, std::uint32_t now) {
  // 0 stands for an unknown date here, so the next date is tried.
  if (entry.m_tModified != 0) return entry.m_tModified;
  if (entry.m_tAccessed != 0) return entry.m_tAccessed;
  return now;
}

bool CWebArchiveExport::Begin(const CIndexDoc& document, const std::string& path, bool compress,
                              std::uint32_t now) {
  m_path = path;
  m_now = now;
  m_counts = {};
  const std::vector<ferret::warc::Field> info = {{"software", kSoftware},
                                                 {"format", "WARC File Format 1.1"},
                                                 {"source", document.GetPathName()}};
  // False when the file cannot be created or when the warcinfo record cannot be written.
  m_failed = !(m_writer.Open(path, compress) && m_writer.WriteInfo(info, now));
  return !m_failed;
}

bool CWebArchiveExport::Add(const CCacheEntry& entry) {
  if (m_failed) return false;
  if (!IsArchivable(entry)) {
    ++m_counts.generated;
    // A left-out entry is not a failure, so the export goes on.
    return true;
  }
  if (entry.m_pszLocalFile.empty()) {
    ++m_counts.withoutFile;
    return true;
  }
  switch (m_writer.WriteResource(entry.m_pszUrl, ArchiveDate(entry, m_now),
                                 ArchiveContentType(entry), entry.m_pszLocalFile)) {
    case ferret::warc::Writer::Result::kWritten:
      ++m_counts.written;
      break;
    case ferret::warc::Writer::Result::kUnreadable:
      // An unreadable file writes nothing, so the entry counts as one without a file and the
      // archive stays usable.
      ++m_counts.withoutFile;
      break;
    case ferret::warc::Writer::Result::kFailed:
      m_failed = true;
      break;
  }
  return !m_failed;
}

bool CWebArchiveExport::Finish() {
  if (!m_failed && m_writer.Commit()) {
    Journal().Log(CJournal::kInfo,
                  "Web archive %s: %u entries written, %u generated pages and %u entries "
                  "without a file left out",
                  m_path.c_str(), m_counts.written, m_counts.generated, m_counts.withoutFile);
    return true;
  }
  // Also reached when Begin or Add failed earlier, so the temporary file is removed on every
  // failing path through Finish.
  m_writer.Discard();
  Journal().Log(CJournal::kError, "Unable to create web archive %s", m_path.c_str());
  return false;
}

bool WriteWebArchive(const CIndexDoc& document, const std::string& path, bool compress,
                     std::uint32_t now, WebArchiveCounts& counts) {
  CWebArchiveExport archive;
  bool written = archive.Begin(document, path, compress, now);
  for (const CCacheEntry* entry : document.Entries()) {
    // A failed Begin leaves `written` false, so no entry is added.
    if (!written) break;
    written = archive.Add(*entry);
  }
  if (written) {
    written = archive.Finish();
  } else {
    // Finish is skipped on failure; the archive is discarded and the error journalled here
    // instead.
    archive.Discard();
    Journal().Log(CJournal::kError, "Unable to create web archive %s", path.c_str());
  }
  // Counts are handed back whether or not the archive was written.
  counts = archive.Counts();
  return written;
}
