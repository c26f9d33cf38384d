// The codes documents send their views through UpdateAllViews, and the object each carries.
#pragma once

namespace notify {

inline constexpr int kRebuildList = 0;          // none
inline constexpr int kOpenLoadingProgress = 1;  // none: "Loading cache"
inline constexpr int kOpenDumpingProgress = 2;  // none: "Dumping cache"
inline constexpr int kProgress = 3;             // CProgressInfo, throttled
inline constexpr int kProgressFinal = 4;        // CProgressInfo: "Completed", button "OK"
inline constexpr int kCloseProgress = 5;        // none
inline constexpr int kDeleteItem = 6;           // CCacheEntry
inline constexpr int kDeselectAll = 8;          // none
inline constexpr int kInsertItem = 9;           // CCacheEntry, at the top when it passes the filter
inline constexpr int kOpenRelinkProgress = 10;  // none: "Relinking dump"
inline constexpr int kOpenSearchProgress = 11;  // none: "Searching documents", "Matches:"
inline constexpr int kSelectItem = 12;          // CCacheEntry
inline constexpr int kSelectAndShowItem = 13;   // CCacheEntry, scrolled into view
inline constexpr int kOpenSizingProgress = 14;  // none: "Sizing images", "Images:"
inline constexpr int kOpenArchiveProgress = 15;  // none: "Writing web archive", "Records:"

}  // namespace notify
