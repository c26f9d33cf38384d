#include "browser/bookmark_file.h"

#include <cstdio>
#include <memory>
#include <optional>
#include <string_view>

#include "framework/atomic_file.h"
#include "framework/file_system.h"
#include "framework/string_routines.h"

namespace {

constexpr std::string_view kBookmarkHeader = "<!DOCTYPE NETSCAPE-Bookmark-file-1>";
constexpr std::string_view kListEnd = "</DL>";
// How far from the end of the file the closing "</DL>" is looked for.
constexpr std::size_t kListEndWindow = 40;

struct FileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};

// `text` as the content of an element: the markup characters as entities.
std::string ElementText(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    switch (c) {
      case '&':
        out += "&amp;";
        break;
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      case '"':
        out += "&quot;";
        break;
      default:
        out += c;
    }
  }
  return out;
}

// `url` inside a quoted attribute: only a quote would end it early.
std::string QuotedAttribute(std::string_view url) {
  std::string out;
  out.reserve(url.size());
  for (char c : url) {
    if (c == '"')
      out += "&quot;";
    else
      out += c;
  }
  return out;
}

// The whole content of the existing file at `path`, read through a handle opened for reading
// and writing, so a file the user may not change counts as not opened.
std::optional<std::string> ReadEditableFile(const std::string& path) {
  if (PathIsDirectory(path)) return std::nullopt;
  std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path.c_str(), "r+b"));
  if (!file) return std::nullopt;
  std::string content;
  char buffer[8192];
  while (std::size_t read = std::fread(buffer, 1, sizeof buffer, file.get()))
    content.append(buffer, read);
  if (std::ferror(file.get())) return std::nullopt;
  return content;
}

}  // namespace

std::string NetscapeBookmarkLine(const std::string& url, const std::string& title,
                                 std::int64_t time) {
  const std::string when = std::to_string(time);
  return "    <DT><A HREF=\"" + QuotedAttribute(url) + "\" ADD_DATE=\"" + when +
         "\" LAST_VISIT=\"" + when + "\">" + ElementText(title) + "</A>\r\r\n";
}

std::string FavouriteLine(const std::string& url, const std::string& title) {
  return "<a HREF=\"" + QuotedAttribute(url) + "\">" + ElementText(title) + "</a><br>\r\n";
}

BookmarkEdit AddNetscapeBookmark(const std::string& path, const std::string& url,
                                 const std::string& title, std::int64_t time) {
  std::optional<std::string> content = ReadEditableFile(path);
  if (!content) return BookmarkEdit::kCannotOpen;
  if (content->size() < kBookmarkHeader.size() ||
      !EqualsNoCase(std::string_view(*content).substr(0, kBookmarkHeader.size()), kBookmarkHeader))
    return BookmarkEdit::kNotBookmarkList;
  // The outermost list closes last: nested lists close before it, possibly within the window.
  const std::size_t windowStart =
      content->size() > kListEndWindow ? content->size() - kListEndWindow : 0;
  const std::size_t listEnd = content->rfind(kListEnd);
  if (listEnd == std::string::npos || listEnd < windowStart) return BookmarkEdit::kNotBookmarkList;
  content->insert(listEnd, NetscapeBookmarkLine(url, title, time));
  return WriteFileAtomically(path, *content) ? BookmarkEdit::kAdded : BookmarkEdit::kCannotWrite;
}

BookmarkEdit AppendFavourite(const std::string& path, const std::string& url,
                             const std::string& title) {
  std::string content;
  const bool exists = StatPath(path).has_value();
  if (exists) {
    std::optional<std::string> existing = ReadEditableFile(path);
    if (!existing) return BookmarkEdit::kCannotOpen;
    content = std::move(*existing);
  }
  content += FavouriteLine(url, title);
  if (WriteFileAtomically(path, content)) return BookmarkEdit::kAdded;
  // A page that was not there and cannot be made (its folder is missing) could not be opened.
  return exists ? BookmarkEdit::kCannotWrite : BookmarkEdit::kCannotOpen;
}
