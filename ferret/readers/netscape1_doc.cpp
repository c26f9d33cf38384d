#include "readers/netscape1_doc.h"

#include "framework/file_system.h"
#include "base/journal.h"
#include "readers/reader_messages.h"
#include "framework/string_routines.h"
#include "readers/text_index_records.h"

CNetscape1Doc::CNetscape1Doc() = default;
CNetscape1Doc::~CNetscape1Doc() = default;

bool CNetscape1Doc::OnOpenDocument(const std::string& path) {
  m_file.reset(std::fopen(path.c_str(), "rb"));
  if (!m_file) {
    JournalAndShow(CJournal::kError, FormatText("Unable to open cache index %s", path.c_str()));
    return false;
  }
  m_reader = std::make_unique<CLineReader>(m_file.get());
  std::string firstLine;
  if (!m_reader->ReadLine(firstLine) || firstLine != ferret::readers::kNetscape1Magic) {
    m_reader.reset();
    m_file.reset();
    JournalAndShow(CJournal::kError, FormatText("%s is not a recognised Netscape cache", path.c_str()));
    return false;
  }
  auto status = StatPath(path);
  Progress().m_nExpected = status ? static_cast<std::uint32_t>(status->size) : 0;
  BeginLoading(path);
  return true;
}

void CNetscape1Doc::LoadStep() {
  std::string line;
  if (!m_reader || !m_reader->ReadLine(line)) {
    m_reader.reset();
    m_file.reset();
    EndLoading();
    return;
  }
  if (auto record = ferret::readers::Netscape1Record(line)) {
    AddCacheEntry(record->url, record->contentType, record->localFile, record->modified, record->accessed,
                  record->size);
  } else {
    Journal().Log(CJournal::kError, "Bad entry in cache file %s", GetPathName().c_str());
  }
  Progress().m_nDone = static_cast<std::uint32_t>(m_reader->Position());
  SendProgress();
}

void CNetscape1Doc::SetTitle(const std::string&) { CCacheDoc::SetTitle("Netscape 1.xx cache"); }
