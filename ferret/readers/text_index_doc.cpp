/*
 * CTextIndexDoc opens the text index and reads its first line through a CLineReader, then lets the
 * subclass decide what that line is. A refused file is closed and the open fails. A first line
 * that is a record makes the file rewind with a fresh reader, so the line is parsed again in
 * LoadStep. Each LoadStep then parses one line and updates progress by byte position.
 */
#include "readers/text_index_doc.h"

#include "base/journal.h"
#include "framework/file_system.h"
#include "framework/string_routines.h"
#include "readers/reader_messages.h"

CTextIndexDoc::CTextIndexDoc() = default;
CTextIndexDoc::~CTextIndexDoc() = default;

bool CTextIndexDoc::OnOpenDocument(const std::string& path) {
  m_file.reset(std::fopen(path.c_str(), "rb"));
  if (!m_file) {
    JournalAndShow(CJournal::kError, FormatText(OpenFailureFormat(), path.c_str()));
    return false;
  }
  m_reader = std::make_unique<CLineReader>(m_file.get());
  std::string firstLine;
  m_reader->ReadLine(firstLine);
  switch (JudgeFirstLine(firstLine, path)) {
    case FirstLine::kRefused:
      Close();
      return false;
    case FirstLine::kRecord:
      // Read it again as the first record.
      std::rewind(m_file.get());
      m_reader = std::make_unique<CLineReader>(m_file.get());
      break;
    case FirstLine::kHeader:
      break;
  }
  std::optional<FileStatus> status = StatPath(path);
  // Progress is measured in bytes, so a file whose size cannot be read starts with an expected
  // total of 0.
  Progress().m_nExpected = status ? static_cast<std::uint32_t>(status->size) : 0;
  BeginLoading(path);
  if (const char* name = SavedIndexName()) OpenSavedCacheIndex(name);
  return true;
}

void CTextIndexDoc::Close() {
  m_reader.reset();
  m_file.reset();
}

void CTextIndexDoc::LoadStep() {
  // No reader is left after the end of the file or a refused open. This step finishes loading and
  // releases the entries remembered during the load.
  if (!m_reader) {
    EndLoading();
    ReleaseRememberedEntries();
    return;
  }
  std::string line;
  if (!m_reader->ReadLine(line)) {
    Close();  // the next step ends loading
    return;
  }
  if (std::optional<ferret::readers::CacheRecord> record = ParseRecord(line)) {
    AddCacheEntry(record->url, record->contentType, record->localFile, record->modified,
                  record->accessed, record->size);
  } else {
    Journal().Log(CJournal::kError, "Bad entry in cache file %s", GetPathName().c_str());
  }
  // Progress is the reader's byte position, so a line that fails to parse still advances it.
  Progress().m_nDone = static_cast<std::uint32_t>(m_reader->Position());
  SendProgress();
}
