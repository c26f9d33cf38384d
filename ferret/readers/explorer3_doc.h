// CExplorer3Doc: the cache of Internet Explorer 3 and later, which has no index file of
// its own: the entries are enumerated through the system's URL cache in "wininet.dll",
// loaded when the document first opens. Loading counts the entries in a first pass (so
// the progress knows the total) and reads them in a second. Windows only.
#pragma once

#include <windows.h>

#include <cstdint>
#include <string>
#include <vector>

#include "entries/cache_doc.h"
#include "framework/scoped_handles.h"

class CExplorer3Doc : public CCacheDoc {
 public:
  CExplorer3Doc();
  ~CExplorer3Doc() override;

  // Starts enumerating the system cache; the path is a placeholder and not used.
  bool OnOpenDocument(const std::string& path) override;
  void LoadStep() override;
  // The title is always "Internet Explorer cache".
  void SetTitle(const std::string& title) override;
  // Asks the system cache to delete the entry by its URL.
  bool RemoveEntryFile(CCacheEntry& entry) override;

  static constexpr DWORD kEntryBufferSize = 4096;

 private:
  using FindFirstFunction = HANDLE(WINAPI*)(LPCSTR, void*, LPDWORD);
  using FindNextFunction = BOOL(WINAPI*)(HANDLE, void*, LPDWORD);
  using DeleteFunction = BOOL(WINAPI*)(LPCSTR);

  enum Phase { kCounting = 1, kReading = 2 };

  // Loads the library and its entry points; the error text, or nothing.
  const char* LoadLibraryFunctions();
  // Starts an enumeration into the buffer; false when the system has no entry to give.
  bool StartEnumeration(DWORD& filled);
  bool NextEntry(DWORD& filled);
  void CloseEnumeration();
  void AddSystemEntry(DWORD filled);

  // Declared first, so the enumeration below is closed before the library that closes it goes.
  CScopedModule m_hWininet;
  FindFirstFunction m_pFindFirst = nullptr;
  FindNextFunction m_pFindNext = nullptr;
  CScopedUrlCacheFind::Closer m_pCloseEnumeration = nullptr;
  DeleteFunction m_pDelete = nullptr;
  CScopedUrlCacheFind m_hEnumeration;
  std::vector<std::uint8_t> m_buffer;  // the system's entry record and its strings
  Phase m_nPhase = kCounting;
};
