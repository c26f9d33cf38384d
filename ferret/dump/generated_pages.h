// The texts of the HTML pages FERRET generates: the missing pages, the web page index of a
// dump, the image summary pages and the enlarged image views.
//
// Everything taken from a cache (titles, URLs, paths, file names) is entity-encoded where it
// is page text and written attribute-safe where it is an attribute value, so no cache can
// put markup or script into a page FERRET writes.
#pragma once

#include <ctime>
#include <string>
#include <string_view>
#include <vector>

#include "dump/relinker.h"

inline constexpr const char* kMissingPageUrl = "http://!!!This Pc!!!/missing.htm";
inline constexpr const char* kMissingFramePageUrl = "http://!!!This Pc!!!/missingf.htm";
inline constexpr const char* kWebPageIndexUrl = "!!!This.Pc!!!";
inline constexpr const char* kWebPageIndexTitle = "Web page index to this dump";

// The whole missing page of `kind`, without a line end.
std::string MissingPageText(MissingPageKind kind);

// `text` wrapped into lines of at most `width` characters, each line entity-encoded, joined
// by "<BR>". A line breaks after its last blank (words) or its last slash or backslash
// (paths); a line without one breaks before the character that would make it too long.
enum class WrapAt { kBlanks, kSlashes };
void AppendWrappedForPage(std::string& out, std::string_view text, std::size_t width, WrapAt at);

// "<H3>Created on Wednesday 24 June 1998 at 10:15 AM</H3><HR SIZE=4><P>\n" in local time.
std::string CreationLine(std::time_t now);

// "file:///" and the path with "\" turned into "/" and ":" into "|"; bytes that would end
// the attribute or change what the URL names ('"', "#", "?", "%") are percent-encoded.
std::string FileUrlForPage(std::string_view path);

struct CWebIndexRow {
  std::string fileName;  // the page's file in the dump
  std::string title;
  std::string url;
};
// The web page index of the dump whose index file is `indexPath`.
std::string WebPageIndexText(std::string_view indexPath, std::time_t now,
                             const std::vector<CWebIndexRow>& rows);

// How a thumbnail of a w by h image fills a 50 by 50 box.
struct CThumbnailBox {
  int width;
  int height;
  int hspace;
  int vspace;
};
CThumbnailBox ThumbnailBox(int width, int height);

// The pieces of an image summary page: the header ("GIF" or "JPEG", in "cache" or "dump"),
// one cell per image, the footer with the links to the pages before and after (empty: none).
std::string ImagePageHeader(std::string_view typeName, bool inCache, std::string_view documentPath,
                            std::time_t now);
inline constexpr const char* kImageRowBreak = "</TR><TR>";
std::string ImagePageCell(std::string_view reference, int width, int height,
                          std::string_view fileName, std::string_view url);
std::string ImagePageFooter(std::string_view previousPage, std::string_view nextPage);

// The enlarged view page of an image shown at `width` by `height`.
std::string EnlargedViewText(std::string_view imagePath, int width, int height);
