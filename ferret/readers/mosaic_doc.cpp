/*
 * Opens the Mosaic index through MosaicIndexReader; after that, each LoadStep takes one record and
 * adds it as a cache entry. Progress is counted in bytes: the expected count is the file length,
 * and the done count is the file offset after each record. Loading ends on the step after the
 * reader has closed. That step frees the reader and releases the entries remembered from the saved
 * cache index.
 */
#include "readers/mosaic_doc.h"

#include "base/journal.h"
#include "framework/string_routines.h"
#include "readers/reader_messages.h"

using ferret::readers::MosaicIndexReader;
using ferret::readers::RecordOutcome;

CMosaicDoc::CMosaicDoc() = default;
CMosaicDoc::~CMosaicDoc() = default;

bool CMosaicDoc::OnOpenDocument(const std::string& path) {
  auto reader = std::make_unique<MosaicIndexReader>();
  if (!reader->Open(path)) {
    JournalAndShow(CJournal::kError,
                   FormatText("Unable to open Mosaic cache file %s", path.c_str()));
    return false;
  }
  Progress().m_nExpected = static_cast<std::uint32_t>(reader->FileLength());
  m_reader = std::move(reader);
  BeginLoading(path);
  OpenSavedCacheIndex("Mosaic");
  return true;
}

void CMosaicDoc::LoadStep() {
  // The finishing branch, reached once the reader has closed or when there was never a reader.
  if (!m_reader || !m_reader->IsOpen()) {
    m_reader.reset();  // the window goes with it
    EndLoading();
    ReleaseRememberedEntries();
    return;
  }
  auto next = m_reader->Next();
  // A bad record is reported with a message box, and nothing is added on this step.
  if (next.outcome == RecordOutcome::kBad) {
    ReportBadIndexData("Mosaic");
    return;
  }
  if (next.outcome == RecordOutcome::kEnd) return;  // the next step finishes
  // The steps done follow the records through the file.
  Progress().m_nDone = static_cast<std::uint32_t>(m_reader->FileOffset());
  const auto& record = next.record;
  // A URL that is already found keeps its first entry, and later records for it are dropped.
  // Mosaic records carry no access time here, so 0 goes in that place.
  if (!FindEntry(record.url, 0)) {
    AddCacheEntry(record.url, record.contentType, record.localFile, record.modified, 0,
                  record.size);
  }
  SendProgress();
}

void CMosaicDoc::SetTitle(const std::string&) { CCacheDoc::SetTitle("NCSA Mosaic cache"); }
