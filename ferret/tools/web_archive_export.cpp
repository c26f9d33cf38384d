#include "tools/web_archive_export.h"

#include "base/journal.h"
#include "entries/cache_entry.h"
#include "entries/content_type.h"
#include "entries/index_doc.h"

namespace {

constexpr char kSoftware[] = "Cache Ferret 1.2";

}  // namespace

bool IsWebArchiveName(std::string_view path) {
  return ferret::warc::EndsWithNoCase(path, ".warc") ||
         ferret::warc::EndsWithNoCase(path, ".warc.gz");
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
  if (entry.m_tModified != 0) return entry.m_tModified;
  if (entry.m_tAccessed != 0) return entry.m_tAccessed;
  return now;
}

bool CWebArchiveExport::Begin(const CIndexDoc& document, const std::string& path, bool compress,
                              std::uint32_t now) {
  m_path = path;
  m_now = now;
  m_counts = {};
  // The source: what kind of cache or dump it is (the document's title names the browser) and
  // its path.
  std::vector<ferret::warc::Field> info = {{"software", kSoftware},
                                           {"format", "WARC File Format 1.1"}};
  if (!document.GetTitle().empty()) info.push_back({"description", document.GetTitle()});
  info.push_back({"source", document.GetPathName()});
  m_failed = !(m_writer.Open(path, compress) && m_writer.WriteInfo(info, now));
  return !m_failed;
}

bool CWebArchiveExport::Add(const CCacheEntry& entry) {
  if (m_failed) return false;
  if (!IsArchivable(entry)) {
    ++m_counts.generated;
    return true;
  }
  if (entry.m_pszLocalFile.empty()) {
    ++m_counts.withoutFile;
    return true;
  }
  const std::uint32_t date = ArchiveDate(entry, m_now);
  const std::string httpHeader = ferret::warc::HttpResponseHeader(entry.m_pszHeader);
  const auto result =
      httpHeader.empty()
          ? m_writer.WriteResource(entry.m_pszUrl, date, ArchiveContentType(entry),
                                   entry.m_pszLocalFile)
          : m_writer.WriteResponse(entry.m_pszUrl, date, httpHeader, entry.m_pszLocalFile);
  switch (result) {
    case ferret::warc::Writer::Result::kWritten:
      ++m_counts.written;
      break;
    case ferret::warc::Writer::Result::kUnreadable:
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
  m_writer.Discard();
  Journal().Log(CJournal::kError, "Unable to create web archive %s", m_path.c_str());
  return false;
}

bool WriteWebArchive(const CIndexDoc& document, const std::string& path, bool compress,
                     std::uint32_t now, WebArchiveCounts& counts) {
  CWebArchiveExport archive;
  if (archive.Begin(document, path, compress, now)) {
    for (const CCacheEntry* entry : document.Entries())
      if (!archive.Add(*entry)) break;
  }
  const bool written = archive.Finish();
  counts = archive.Counts();
  return written;
}
