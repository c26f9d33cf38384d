// What an entry document asks of its list views, and the list's portable rules: the
// filters, the item icons, the cell texts, the sort order and the find match.
#pragma once

#include <string>
#include <string_view>
#include <vector>

class CCacheEntry;

// Filter modes of an entry list.
inline constexpr int kListPages = 0;   // types 4 and 6
inline constexpr int kListImages = 1;  // types 1, 2, 5 and 10
inline constexpr int kListAll = 2;     // every type but 8

// Implemented by the entry list view next to CViewObserver; the document finds it among
// its views.
class CEntryView {
 public:
  virtual ~CEntryView() = default;
  // The entries of the selected items, in list order.
  virtual std::vector<CCacheEntry*> GetSelectedEntries() const = 0;
  virtual int GetFilterMode() const = 0;
};

bool PassesFilter(int filterMode, int type);
// Icon of an item: 0 browser, 1 GIF, 2 JPEG, 3 generic file, 4 X bitmap, 5 sound, 6 bitmap.
int EntryIconIndex(int type);

// Columns: 0 "Url", 1 "Title", 2 "Size", 3 "Accessed", 4 "Modified".
inline constexpr int kEntryColumns = 5;
// The text of a cell: the URL (over 200 characters: the first 200 and "..."), the title,
// the size as "%lu", the dates as "%d %b %y %H:%M" in local time ("" below 1000).
std::string EntryCellText(const CCacheEntry& entry, int column);
// The list order for a sort column: URL or title ascending without regard to case; size
// and dates descending. Negative when `a` comes first.
int CompareEntriesForColumn(const CCacheEntry& a, const CCacheEntry& b, int column);
// Find: the text occurs in the URL or the title (without match case, in any case).
bool EntryMatchesFindText(const CCacheEntry& entry, std::string_view text, bool matchCase);
