/*
 * Opens the Netscape 2/3 hash file through FatDbReader and turns each Step's key/data pair into a
 * cache entry. Each failed open result is mapped to its own message. Progress is counted in pages:
 * the expected count is the file length divided by the header's page size, and the done count is
 * the number of pages the reader has read. A kFinished step frees the reader and ends loading; bad
 * pages and bad records are journalled and skipped.
 */
#include "readers/netscape2_doc.h"

#include "base/journal.h"
#include "framework/string_routines.h"
#include "readers/reader_messages.h"

using ferret::readers::FatDbEvent;
using ferret::readers::FatDbOpen;
using ferret::readers::FatDbReader;

CNetscape2Doc::CNetscape2Doc() = default;
CNetscape2Doc::~CNetscape2Doc() = default;

bool CNetscape2Doc::OnOpenDocument(const std::string& path) {
  auto reader = std::make_unique<FatDbReader>();
  FatDbOpen opened = reader->Open(path);
  // The stated key count is journalled whenever the reader could read it, even if the open then
  // fails.
  if (auto keys = reader->StatedKeyCount()) {
    Journal().Log(CJournal::kInfo, "Fat states there are %d records", static_cast<int>(*keys));
  }
  const char* failure = nullptr;
  // Each failure picks a message format with one %s for the path; kOk leaves failure null.
  switch (opened) {
    case FatDbOpen::kOk:
      break;
    case FatDbOpen::kCannotOpen:
      failure = "Unable to open Netscape cache file %s";
      break;
    case FatDbOpen::kBadHeader:
      failure = "Bad header in Netscape 2.0 cache %s";
      break;
    case FatDbOpen::kBadFirstBlock:
      failure = "Bad block in Netscape 2.0 cache %s";
      break;
  }
  if (failure) {
    JournalAndShow(CJournal::kError, FormatText(failure, path.c_str()));
    return false;
  }
  // Example: an 8192-byte file with 1024-byte pages expects 8.
  Progress().m_nExpected =
      static_cast<std::uint32_t>(reader->FileLength() / reader->Header().pageSize);
  m_reader = std::move(reader);
  BeginLoading(path);
  OpenSavedCacheIndex("Netscap2");
  return true;
}

void CNetscape2Doc::LoadStep() {
  // Covers a step taken with no reader; kFinished ends loading by itself.
  if (!m_reader) {
    EndLoading();
    ReleaseRememberedEntries();
    return;
  }
  auto step = m_reader->Step();
  // Updated before the event is looked at, so progress moves on over bad pages and bad records
  // too.
  Progress().m_nDone = m_reader->PagesRead();
  switch (step.event) {
    case FatDbEvent::kFinished:
      m_reader.reset();  // the page buffer goes with it
      EndLoading();
      ReleaseRememberedEntries();
      return;
    case FatDbEvent::kClosed:
      return;
    // A short page and a bad block share one INFO line, and the next step carries on.
    case FatDbEvent::kShortPage:
    case FatDbEvent::kBadBlock:
      Journal().Log(CJournal::kInfo, "Bad block in Netscape 2.0 cache");
      return;
    case FatDbEvent::kBadRecord:
      Journal().Log(CJournal::kError, "Bad record in Netscape cache");
      return;
    case FatDbEvent::kRecord:
      break;
  }
  const auto& record = step.record;
  // The record's file name is relative, so the cache directory is put in front of it. A URL that
  // is already present is not added again.
  if (!FindEntry(record.url, 0)) {
    AddCacheEntry(record.url, record.contentType,
                  GetCacheDirectory() + std::string(record.localFile), record.modified,
                  record.accessed, record.size);
  }
  SendProgress();
}

void CNetscape2Doc::SetTitle(const std::string&) { CCacheDoc::SetTitle("Netscape cache"); }
