#include "tools/web_archive_export.h"

#include "base/journal.h"
#include "entries/cache_entry.h"
#include "entries/content_type.h"
#include "entries/index_doc.h"
#include "tools/warc_writer.h"

namespace {

constexpr char kSoftware[] = "Cache Ferret 1.2";

}  // namespace

bool IsWebArchiveName(std::string_view path) {
  auto endsWith = [path](std::string_view end) {
    if (path.size() < end.size()) return false;
    for (std::size_t i = 0; i < end.size(); ++i) {
      const char c = path[path.size() - end.size() + i];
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
  if (entry.m_tModified != 0) return entry.m_tModified;
  if (entry.m_tAccessed != 0) return entry.m_tAccessed;
  return now;
}

bool WriteWebArchive(const CIndexDoc& document, const std::string& path, bool compress,
                     std::uint32_t now, WebArchiveCounts& counts) {
  counts = {};
  ferret::warc::Writer writer;
  const std::vector<ferret::warc::Field> info = {{"software", kSoftware},
                                                 {"format", "WARC File Format 1.1"},
                                                 {"source", document.GetPathName()}};
  bool written = writer.Open(path, compress) && writer.WriteInfo(info, now);
  for (const CCacheEntry* entry : document.Entries()) {
    if (!written) break;
    if (!IsArchivable(*entry)) {
      ++counts.generated;
      continue;
    }
    if (entry->m_pszLocalFile.empty()) {
      ++counts.withoutFile;
      continue;
    }
    switch (writer.WriteResource(entry->m_pszUrl, ArchiveDate(*entry, now),
                                 ArchiveContentType(*entry), entry->m_pszLocalFile)) {
      case ferret::warc::Writer::Result::kWritten:
        ++counts.written;
        break;
      case ferret::warc::Writer::Result::kUnreadable:
        ++counts.withoutFile;
        break;
      case ferret::warc::Writer::Result::kFailed:
        written = false;
        break;
    }
  }
  if (written && writer.Commit()) {
    Journal().Log(CJournal::kInfo,
                  "Web archive %s: %u entries written, %u generated pages and %u entries "
                  "without a file left out",
                  path.c_str(), counts.written, counts.generated, counts.withoutFile);
    return true;
  }
  writer.Discard();
  Journal().Log(CJournal::kError, "Unable to create web archive %s", path.c_str());
  return false;
}
