// One cache entry: a page, image or other file that a browser cache, a dump or the grab
// cache holds. Entries are owned by their document; the URL is the key of the document's
// index and must not change while the entry is in a document.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "framework/object.h"

// Flag bits of m_wFlags; bits 0 to 11 are always 0 and are the only ones an index file keeps.
inline constexpr std::uint16_t EF_DUMP = 0x1000;           // to be copied by the running dump
inline constexpr std::uint16_t EF_MARKED = 0x2000;         // matched the last Remove/Dump site
inline constexpr std::uint16_t EF_NAMED = 0x4000;          // a dump name is assigned
inline constexpr std::uint16_t EF_COUNTER_UNSET = 0x8000;  // unique-name counter not set up
inline constexpr std::uint16_t EF_STORED_BITS = 0x0FFF;

class CCacheEntry : public CObject {
 public:
  // An entry from a cache record: the type as text (a number when it starts with a
  // digit). Everything from the URL's last "#" on is cut off. A size or last-access date
  // of 0 is filled from the local file when it can be read.
  CCacheEntry(std::string_view url, std::string_view typeText, std::string_view localFile,
              std::uint32_t modified, std::uint32_t accessed, std::uint32_t size);
  // An entry from an index line: the type as a number, the modified date, last-access
  // date and size as unsigned decimal texts.
  CCacheEntry(std::string_view url, int type, std::string_view localFile, std::string_view modified,
              std::string_view accessed, std::string_view size);
  ~CCacheEntry() override = default;

  // Sets m_pszTitle through the set-title rule ("No title" for an empty text).
  void SetTitle(std::string_view text);
  // Sets m_nType from a type text (see ContentTypeFromText).
  void SetContentTypeFromText(std::string_view text);
  // The local file's name after its last separator; "" when there is no local file.
  std::string LocalBaseName() const;
  // Completes a zero size or last-access date from the local file's status.
  void FillFromFile();
  // The sum of the signed bytes of `text` (the dump name sum).
  static std::uint32_t NameSum(std::string_view text);

  bool HasDumpName() const { return !m_pszDumpName.empty(); }
  bool IsImageMeasured() const { return m_nWidth >= 0; }

  std::string m_pszLocalFile;  // full path of the file on disk
  std::string m_pszDumpName;   // path of the file in a dump directory; empty when absent
  std::uint32_t m_nDumpNameSum = 0;
  std::string m_pszUrl;  // without fragment; the index key
  std::string m_pszTitle;
  // The server's response header as the cache kept it (the system URL cache keeps one per
  // entry); empty when the cache kept none.
  std::string m_pszHeader;
  std::int16_t m_nType = 0;       // ContentType
  std::uint32_t m_tModified = 0;  // seconds since 1970; 0 = no date
  std::uint32_t m_tAccessed = 0;  // seconds since 1970; 0 = no date
  std::uint32_t m_nSize = 0;
  std::uint16_t m_wFlags = 0;
  std::int16_t m_nWidth = -1;  // -1 = not measured
  std::int16_t m_nHeight = -1;
  std::int32_t m_nCounterPos = 0;
  std::int32_t m_nCounterLen = 0;
};

// The URL without everything from its last "#" on.
std::string_view UrlWithoutFragment(std::string_view url);
