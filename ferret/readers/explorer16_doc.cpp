#include "readers/explorer16_doc.h"

#include <string_view>

#include "framework/file_system.h"
#include "base/journal.h"
#include "readers/reader_messages.h"
#include "framework/string_routines.h"
#include "readers/text_index_records.h"

namespace {

// The first line of every index FERRET writes for its dumps begins so.
constexpr std::string_view kDumpIndexPrefix = "Cache-Ferret-dump";

}  // namespace

CExplorer16Doc::CExplorer16Doc() = default;
CExplorer16Doc::~CExplorer16Doc() = default;

bool CExplorer16Doc::OnOpenDocument(const std::string& path) {
  m_file.reset(std::fopen(path.c_str(), "rb"));
  if (!m_file) {
    JournalAndShow(CJournal::kError, FormatText("Unable to open Explorer cache file %s", path.c_str()));
    return false;
  }
  std::string firstLine;
  CLineReader(m_file.get()).ReadLine(firstLine);
  if (firstLine.starts_with(kDumpIndexPrefix)) {
    m_file.reset();
    return false;
  }
  // The first line is a record too: read it again.
  std::rewind(m_file.get());
  m_reader = std::make_unique<CLineReader>(m_file.get());
  auto status = StatPath(path);
  Progress().m_nExpected = status ? static_cast<std::uint32_t>(status->size) : 0;
  BeginLoading(path);
  OpenSavedCacheIndex("Explor16");
  return true;
}

void CExplorer16Doc::Close() {
  m_reader.reset();
  m_file.reset();
}

void CExplorer16Doc::LoadStep() {
  if (!m_reader) {
    EndLoading();
    ReleaseRememberedEntries();
    return;
  }
  std::string line;
  if (!m_reader->ReadLine(line)) {
    Close();  // the next step finishes
    return;
  }
  if (auto record = ferret::readers::Explorer16Record(line)) {
    AddCacheEntry(record->url, record->contentType, record->localFile, record->modified, record->accessed,
                  record->size);
  } else {
    Journal().Log(CJournal::kError, "Bad entry in cache file %s", GetPathName().c_str());
  }
  Progress().m_nDone = static_cast<std::uint32_t>(m_reader->Position());
  SendProgress();
}

void CExplorer16Doc::SetTitle(const std::string&) { CCacheDoc::SetTitle("Internet Explorer cache"); }
