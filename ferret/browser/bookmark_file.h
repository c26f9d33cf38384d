// Adding a bookmark to a browser's own file: Netscape Navigator's HTML bookmark list and the
// 16-bit Internet Explorer's favourites page. Both are pages the browser parses again, and the
// URL and title come from a cache, so both are written with HTML's entities where the page's
// markup would otherwise take them. The user's file is never left half written: the edited
// file replaces the old one only once it is complete.
#pragma once

#include <cstdint>
#include <string>

enum class BookmarkEdit {
  kAdded,
  kCannotOpen,       // missing, a folder, or not writable: nothing changed
  kNotBookmarkList,  // another kind of file, or no "</DL>" at its end: left untouched
  kCannotWrite,      // the edited file could not be written: the old one is unchanged
};

// The bookmark list's entry for `url` and `title`, added and last visited at `time` (seconds
// since 1970); it ends with two carriage returns and a line feed.
std::string NetscapeBookmarkLine(const std::string& url, const std::string& title,
                                 std::int64_t time);
// The favourites page's line for `url` and `title`.
std::string FavouriteLine(const std::string& url, const std::string& title);

// Puts the entry as the last of the outermost list of the bookmark list at `path`: just before
// the last "</DL>" among the file's last 40 bytes. A file that does not start with the bookmark
// list's header, or has no "</DL>" there, is left as it is.
BookmarkEdit AddNetscapeBookmark(const std::string& path, const std::string& url,
                                 const std::string& title, std::int64_t time);
// Appends the line to the favourites page at `path`, which is made when missing.
BookmarkEdit AppendFavourite(const std::string& path, const std::string& url,
                             const std::string& title);
