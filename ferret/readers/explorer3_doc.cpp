/*
 * Reads the Internet Explorer URL cache through wininet.dll, loaded at run time, in two passes
 * driven one entry per LoadStep. OnOpenDocument loads the entry points, starts an enumeration
 * whose first entry counts as one expected entry, and opens the saved index. The counting pass
 * then advances the enumeration, adding one per entry, until the system reports no more. A second
 * enumeration adds the entries to the document one per step, and the step after it fails finds no
 * handle and ends loading. Each entry arrives in one shared buffer and is checked against the
 * bytes filled before use.
 */
#include "readers/explorer3_doc.h"

#include <wininet.h>

#include <cstring>

#include "base/journal.h"
#include "readers/http_header_block.h"
#include "readers/local_time.h"
#include "readers/reader_messages.h"
#include "readers/system_cache_doc.h"

namespace {

// The system entry record's kinds that are not pages of the browser: sticky, sparse,
// cookie and history entries, and the kind 0x20000.
constexpr DWORD kRejectedEntryKinds = 0x330004;
// The enumeration's codes for "no more entries".
constexpr DWORD kNoMoreFiles = 18;
constexpr DWORD kNoMoreItems = 259;

// An entry point of `module` as the function type it has (through the generic function
// type, which every function pointer converts to and from).
template <typename Function>
Function EntryPoint(HMODULE module, const char* name) {
  // Gives null when the name is not exported; the caller checks every entry point.
  return reinterpret_cast<Function>(reinterpret_cast<void (*)()>(GetProcAddress(module, name)));
}

long HandleNumber(HANDLE handle) {
  return static_cast<long>(reinterpret_cast<std::intptr_t>(handle));
}

// A file time (UTC) as seconds since 1970, through the local time as the system keeps it.
std::uint32_t LocalSeconds(const FILETIME& utc) {
  FILETIME local;
  SYSTEMTIME time;
  // Returns 0 on a failed conversion, which a record takes as having no date.
  if (!FileTimeToLocalFileTime(&utc, &local) || !FileTimeToSystemTime(&local, &time)) return 0;
  return ferret::readers::LocalTimeToSeconds(time.wYear, time.wMonth, time.wDay, time.wHour,
                                             time.wMinute, time.wSecond);
}

// True when [text, text + length) lies inside the first `filled` bytes of `buffer`.
bool Inside(const std::uint8_t* buffer, DWORD filled, const void* text, std::size_t length) {
  auto* at = static_cast<const std::uint8_t*>(text);
  // A zero length at the very end is allowed, and the length is compared with the room left, so no
  // sum can overflow: with 100 bytes filled, 10 bytes at offset 90 fit and 11 do not.
  return at >= buffer && at <= buffer + filled &&
         length <= static_cast<std::size_t>(buffer + filled - at);
}

// A zero-terminated text the system wrote into the buffer; empty when it is absent or not
// terminated inside the bytes filled.
std::string TextInBuffer(const std::uint8_t* buffer, DWORD filled, const char* text) {
  if (!text || !Inside(buffer, filled, text, 0)) return std::string();
  std::size_t room =
      static_cast<std::size_t>(buffer + filled - reinterpret_cast<const std::uint8_t*>(text));
  std::size_t length = strnlen(text, room);
  // A text without its zero inside the filled bytes gives empty: a room of 5 holding "abcde"
  // yields length 5, which is not less than 5.
  return length < room ? std::string(text, length) : std::string();
}

}  // namespace

CExplorer3Doc::CExplorer3Doc() = default;

CExplorer3Doc::~CExplorer3Doc() = default;

const char* CExplorer3Doc::LoadLibraryFunctions() {
  // Loaded once; a second open reuses the library and its entry points.
  if (m_hWininet) return nullptr;
  m_hWininet.Reset(LoadLibraryA("wininet.dll"));
  if (!m_hWininet) return "Unable to load wininet.dll";
  m_pFindFirst = EntryPoint<FindFirstFunction>(m_hWininet.Get(), "FindFirstUrlCacheEntryA");
  m_pFindNext = EntryPoint<FindNextFunction>(m_hWininet.Get(), "FindNextUrlCacheEntryA");
  m_pCloseEnumeration = CScopedUrlCacheFind::CloserOf(m_hWininet.Get());
  m_pDelete = EntryPoint<DeleteFunction>(m_hWininet.Get(), "DeleteUrlCacheEntry");
  if (!m_pFindFirst || !m_pFindNext || !m_pCloseEnumeration || !m_pDelete)
    return "Unable to load wininet functions";
  return nullptr;
}

bool CExplorer3Doc::StartEnumeration(DWORD& filled) {
  m_buffer.assign(kEntryBufferSize, 0);
  const DWORD structSize = kEntryBufferSize;  // the record's first word, as the system is asked
  std::memcpy(m_buffer.data(), &structSize, sizeof structSize);
  // filled goes in as the buffer's size and comes back as the number of bytes the system wrote.
  filled = kEntryBufferSize;
  m_hEnumeration =
      CScopedUrlCacheFind(m_pFindFirst(nullptr, m_buffer.data(), &filled), m_pCloseEnumeration);
  return static_cast<bool>(m_hEnumeration);
}

bool CExplorer3Doc::NextEntry(DWORD& filled) {
  filled = kEntryBufferSize;
  return m_pFindNext(m_hEnumeration.Get(), m_buffer.data(), &filled) != FALSE;
}

void CExplorer3Doc::CloseEnumeration() { m_hEnumeration.Reset(); }

bool CExplorer3Doc::OnOpenDocument(const std::string&) {
  const char* error = LoadLibraryFunctions();
  DWORD filled = 0;
  if (!error) {
    Progress().m_nExpected = 0;
    if (StartEnumeration(filled)) {
      // The first entry, already in the buffer, counts as one, and each later NextEntry adds one,
      // so three entries give 3.
      Progress().m_nExpected = 1;
      BeginLoading();
      Journal().Log(CJournal::kInfo, "After startloading is %ld",
                    HandleNumber(m_hEnumeration.Get()));
      OpenSavedCacheIndex("Explore3");
      Journal().Log(CJournal::kInfo, "After ReadOurCache handle is %ld",
                    HandleNumber(m_hEnumeration.Get()));
      m_nPhase = kCounting;
      return true;
    }
  }
  JournalAndShow(CJournal::kError,
                 std::string("Unable to open Explorer cache - ") + (error ? error : ""));
  return false;
}

void CExplorer3Doc::LoadStep() {
  DWORD filled = 0;
  if (m_nPhase == kCounting) {
    if (NextEntry(filled)) {
      // The entry just read is not used; this pass only counts.
      Progress().m_nExpected += 1;
      return;
    }
    // Either "no more" code ends the pass quietly; any other failure is journaled, and the pass
    // ends the same way.
    DWORD code = GetLastError();
    if (code != kNoMoreFiles && code != kNoMoreItems) {
      Journal().Log(CJournal::kError, "Error %d on counting cache", static_cast<int>(code));
    }
    Journal().Log(CJournal::kInfo, "After counting handle is %ld",
                  HandleNumber(m_hEnumeration.Get()));
    CloseEnumeration();
    Journal().Log(CJournal::kInfo, "Found %d entries in cache",
                  static_cast<int>(Progress().m_nExpected));
    m_nPhase = kReading;
    if (!StartEnumeration(filled)) return;  // the next step finishes
    // With too few bytes for a full record, the first entry is skipped and reading goes on with
    // the next step.
    if (filled < sizeof(INTERNET_CACHE_ENTRY_INFOA)) return;
    AddSystemEntry(filled);
    return;
  }

  // The handle is reset when the reading pass ends or could not start, so this step finishes
  // loading.
  if (!m_hEnumeration) {
    EndLoading();
    ReleaseRememberedEntries();
    return;
  }
  if (!NextEntry(filled)) {
    DWORD code = GetLastError();
    if (code != kNoMoreFiles && code != kNoMoreItems) {
      Journal().Log(CJournal::kError, "Error %d on reading cache", static_cast<int>(code));
    }
    CloseEnumeration();
    // The buffer is needed only while entries are read; it is freed here and reassigned by any
    // later StartEnumeration.
    m_buffer.clear();
    m_buffer.shrink_to_fit();
    return;
  }
  AddSystemEntry(filled);
}

void CExplorer3Doc::AddSystemEntry(DWORD filled) {
  const std::uint8_t* buffer = m_buffer.data();
  // filled comes back from the system, so it is checked against the buffer before the record is
  // copied out.
  if (filled > m_buffer.size() || filled < sizeof(INTERNET_CACHE_ENTRY_INFOA)) return;
  INTERNET_CACHE_ENTRY_INFOA info;
  // The record is copied into a typed object, but its string pointers still point into m_buffer,
  // so each is checked with Inside or TextInBuffer.
  std::memcpy(&info, buffer, sizeof info);
  const std::string url = TextInBuffer(buffer, filled, info.lpszSourceUrlName);

  // An entry whose type has any of the rejected bits set is journaled and skipped.
  if (info.CacheEntryType & kRejectedEntryKinds) {
    Journal().Log(CJournal::kInfo, "Cache entry %s rejected", url.c_str());
    return;
  }
  const bool hasHeader = info.lpHeaderInfo != nullptr;
  if (hasHeader && !Inside(buffer, filled, info.lpHeaderInfo, info.dwHeaderInfoSize)) {
    Journal().Log(CJournal::kError, "Bad cache Api entry %s", url.c_str());
    return;
  }
  // This value is kept when there is no header or the header names no Content-Type.
  std::string contentType = "text/plain";
  if (hasHeader) {
    std::string_view header(info.lpHeaderInfo, info.dwHeaderInfoSize);
    if (auto value = HttpHeaderValue(header, "Content-Type")) contentType = *value;
  }
  CCacheEntry* entry = AddCacheEntry(
      url, contentType, TextInBuffer(buffer, filled, info.lpszLocalFileName),
      LocalSeconds(info.LastModifiedTime), LocalSeconds(info.LastAccessTime), info.dwSizeLow);
  // The raw header is stored only when an entry was made.
  if (entry && hasHeader) entry->m_pszHeader.assign(info.lpHeaderInfo, info.dwHeaderInfoSize);
  // Counted even when AddCacheEntry gave no entry; rejected and malformed entries are not counted.
  Progress().m_nDone += 1;
  SendProgress();
}

void CExplorer3Doc::SetTitle(const std::string&) { CCacheDoc::SetTitle("Internet Explorer cache"); }

bool CExplorer3Doc::RemoveEntryFile(CCacheEntry& entry) {
  // Null when the library never loaded, and then nothing is deleted.
  if (!m_pDelete) return false;
  return m_pDelete(entry.m_pszUrl.c_str()) != FALSE;
}

namespace {

std::unique_ptr<CIndexDoc> MakeExplorer3Doc() { return std::make_unique<CExplorer3Doc>(); }

}  // namespace

// The factory for this document; builds without Windows define the same pointer as null.
std::unique_ptr<CIndexDoc> (*const kMakeExplorer3Doc)() = &MakeExplorer3Doc;
