/*
 * Builds cache entries either from reader records, with the type given as text and the numbers as
 * values, or from saved-index fields, with the type as a number and the numbers as text. In both
 * cases the URL loses its fragment, and a size or access time of 0 is filled in from the local
 * file. NameSum adds up a string's characters as signed values.
 */
#include "entries/cache_entry.h"

#include "entries/content_type.h"
#include "entries/entry_title.h"
#include "framework/file_system.h"
#include "framework/string_routines.h"

std::string_view UrlWithoutFragment(std::string_view url) {
  // Only the last '#' counts: "a/b.htm#top" gives "a/b.htm", and a URL without '#' is returned
  // unchanged.
  std::size_t hash = url.rfind('#');
  return hash == std::string_view::npos ? url : url.substr(0, hash);
}

CCacheEntry::CCacheEntry(std::string_view url, std::string_view typeText,
                         std::string_view localFile, std::uint32_t modified, std::uint32_t accessed,
                         std::uint32_t size)
    : m_pszLocalFile(localFile),
      m_pszUrl(UrlWithoutFragment(url)),
      m_nType(static_cast<std::int16_t>(ContentTypeFromText(typeText))),
      m_tModified(modified),
      m_tAccessed(accessed),
      m_nSize(size) {
  FillFromFile();
}

CCacheEntry::CCacheEntry(std::string_view url, int type, std::string_view localFile,
                         std::string_view modified, std::string_view accessed,
                         std::string_view size)
    : m_pszLocalFile(localFile),
      m_pszUrl(UrlWithoutFragment(url)),
      m_nType(static_cast<std::int16_t>(ContentTypeFromNumber(type))),
      m_tModified(ParseUnsigned32(modified)),
      m_tAccessed(ParseUnsigned32(accessed)),
      m_nSize(ParseUnsigned32(size)) {
  FillFromFile();
}

void CCacheEntry::SetTitle(std::string_view text) { m_pszTitle = NormaliseTitle(text); }

void CCacheEntry::SetContentTypeFromText(std::string_view text) {
  m_nType = static_cast<std::int16_t>(ContentTypeFromText(text));
}

std::string CCacheEntry::LocalBaseName() const { return BaseNameOfPath(m_pszLocalFile); }

void CCacheEntry::FillFromFile() {
  // The file is looked at only when a value is 0; a missing file or a directory leaves the zeros,
  // and a file size beyond 32 bits is truncated.
  if (m_nSize != 0 && m_tAccessed != 0) return;
  std::optional<FileStatus> status = StatPath(m_pszLocalFile);
  if (!status || status->isDirectory) return;
  if (m_nSize == 0) m_nSize = static_cast<std::uint32_t>(status->size);
  if (m_tAccessed == 0) m_tAccessed = static_cast<std::uint32_t>(status->lastAccess);
}

std::uint32_t CCacheEntry::NameSum(std::string_view text) {
  std::uint32_t sum = 0;
  for (char c : text)
    sum += static_cast<std::uint32_t>(static_cast<std::int32_t>(static_cast<signed char>(c)));
  return sum;
}
