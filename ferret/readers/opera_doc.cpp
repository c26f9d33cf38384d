/*
 * Reads Opera's index through OperaIndexReader, one record per step. Progress is in bytes: the
 * expected count is the file length, and each record's length is added to the done count. Only
 * records whose status is kOperaStatusCached become entries. Their local file is joined to the
 * cache directory or used as it stands, depending on the index version.
 */
#include "readers/opera_doc.h"

#include "base/journal.h"
#include "framework/string_routines.h"
#include "readers/reader_messages.h"
#include "readers/window_records.h"

using ferret::readers::kOperaNameOnlyVersion;
using ferret::readers::kOperaStatusCached;
using ferret::readers::OperaIndexReader;
using ferret::readers::RecordOutcome;

COperaDoc::COperaDoc() = default;
COperaDoc::~COperaDoc() = default;

bool COperaDoc::OnOpenDocument(const std::string& path) {
  auto reader = std::make_unique<OperaIndexReader>();
  if (!reader->Open(path)) {
    JournalAndShow(CJournal::kError,
                   FormatText("Unable to open Opera cache file %s", path.c_str()));
    return false;
  }
  // The version is journalled as soon as the open succeeds, before any record is read.
  Journal().Log(CJournal::kInfo, "Cacheversion is %d", static_cast<int>(reader->Version()));
  Progress().m_nExpected = static_cast<std::uint32_t>(reader->FileLength());
  m_reader = std::move(reader);
  BeginLoading(path);
  OpenSavedCacheIndex("Opera");
  return true;
}

void COperaDoc::LoadStep() {
  // The finishing branch, reached once the reader has closed or when there was never a reader.
  if (!m_reader || !m_reader->IsOpen()) {
    m_reader.reset();  // the window goes with it
    EndLoading();
    ReleaseRememberedEntries();
    return;
  }
  auto next = m_reader->Next();
  if (next.outcome == RecordOutcome::kBad) {
    ReportBadIndexData("Opera");
    return;
  }
  if (next.outcome == RecordOutcome::kEnd) return;  // the next step finishes
  // Summed from record lengths rather than read from the file offset, so records skipped for their
  // status or for a known URL still count.
  Progress().m_nDone += static_cast<std::uint32_t>(next.length);
  const auto& record = next.record;
  // Records with any other status, and URLs that are already present, add no entry.
  if (next.status == kOperaStatusCached && !FindEntry(record.url, 0)) {
    // From version 1013 on the index names each file in its own folder; before, it gave
    // full paths.
    std::string localFile = m_reader->Version() >= kOperaNameOnlyVersion
                                ? GetCacheDirectory() + std::string(record.localFile)
                                : std::string(record.localFile);
    // No modified time is passed here; 0 goes in that place.
    AddCacheEntry(record.url, record.contentType, localFile, 0, record.accessed, record.size);
  }
  SendProgress();
}

void COperaDoc::SetTitle(const std::string&) { CCacheDoc::SetTitle("Opera cache"); }
