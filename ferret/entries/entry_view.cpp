/*
 * Implements the entry list's portable rules: which types each filter mode shows, the icon of a
 * type, each column's cell text, the sort comparison for each column and the find match. Cell
 * texts and comparisons read the same fields, URL, title, size and the two dates, so a column
 * sorts by what it shows. An unknown column gives an empty text and compares equal.
 */
#include "entries/entry_view.h"

#include <ctime>

#include "entries/cache_entry.h"
#include "entries/content_type.h"
#include "framework/string_routines.h"

namespace {

constexpr std::size_t kMaxUrlCell = 200;
constexpr std::uint32_t kFirstDate = 1000;

std::string DateText(std::uint32_t seconds) {
  // Any value below 1000 counts as no date, so 0 shows an empty cell; a time localtime cannot
  // convert also gives an empty text.
  if (seconds < kFirstDate) return {};
  std::time_t time = static_cast<std::time_t>(seconds);
  const std::tm* local = std::localtime(&time);
  if (!local) return {};
  char text[64];
  std::size_t length = std::strftime(text, sizeof text, "%d %b %y %H:%M", local);
  return std::string(text, length);
}

int CompareNoCase(std::string_view a, std::string_view b) {
  std::size_t common = a.size() < b.size() ? a.size() : b.size();
  for (std::size_t i = 0; i < common; ++i) {
    unsigned char x = static_cast<unsigned char>(LowerAscii(a[i]));
    unsigned char y = static_cast<unsigned char>(LowerAscii(b[i]));
    if (x != y) return x < y ? -1 : 1;
  }
  // When one text is a prefix of the other, the shorter comes first: "abc" sorts before "abcd".
  return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

// Larger numbers come first.
int CompareDescending(std::uint32_t a, std::uint32_t b) { return a == b ? 0 : (a > b ? -1 : 1); }

}  // namespace

bool PassesFilter(int filterMode, int type) {
  switch (filterMode) {
    case kListPages:
      return type == kTypeHtml || type == kTypeGenerated;
    case kListImages:
      return type == kTypeJpeg || type == kTypeGif || type == kTypeXbm || type == kTypeBitmap;
    default:
      return type != kTypeMissing;
  }
}

int EntryIconIndex(int type) {
  // Indexed by type number; a type outside 0 to 10 gets the generic file icon 3.
  static const int kIcons[kContentTypeCount] = {3, 2, 1, 3, 0, 4, 0, 3, 0, 5, 6};
  return (type >= 0 && type < kContentTypeCount) ? kIcons[type] : 3;
}

std::string EntryCellText(const CCacheEntry& entry, int column) {
  switch (column) {
    case 0:
      if (entry.m_pszUrl.size() <= kMaxUrlCell) return entry.m_pszUrl;
      // A 250-character URL shows as its first 200 characters followed by "...", 203 characters in
      // all.
      return entry.m_pszUrl.substr(0, kMaxUrlCell) + "...";
    case 1:
      return entry.m_pszTitle;
    case 2:
      return FormatText("%lu", static_cast<unsigned long>(entry.m_nSize));
    case 3:
      return DateText(entry.m_tAccessed);
    case 4:
      return DateText(entry.m_tModified);
  }
  return {};
}

int CompareEntriesForColumn(const CCacheEntry& a, const CCacheEntry& b, int column) {
  switch (column) {
    case 0:
      return CompareNoCase(a.m_pszUrl, b.m_pszUrl);
    case 1:
      return CompareNoCase(a.m_pszTitle, b.m_pszTitle);
    case 2:
      // Descending: a 5000-byte entry comes before a 300-byte one, because CompareDescending
      // returns -1 when the first value is larger.
      return CompareDescending(a.m_nSize, b.m_nSize);
    case 3:
      return CompareDescending(a.m_tAccessed, b.m_tAccessed);
    case 4:
      return CompareDescending(a.m_tModified, b.m_tModified);
  }
  return 0;
}

bool EntryMatchesFindText(const CCacheEntry& entry, std::string_view text, bool matchCase) {
  if (matchCase) {
    return entry.m_pszUrl.find(text) != std::string::npos ||
           entry.m_pszTitle.find(text) != std::string::npos;
  }
  return FindNoCase(entry.m_pszUrl, text) != std::string_view::npos ||
         FindNoCase(entry.m_pszTitle, text) != std::string_view::npos;
}
