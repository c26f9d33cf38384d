/*
 * Builds the HTML text of the pages the program writes itself: the missing-page notices, the
 * dump's web page index, the image summary pages and the enlarged image view. Text taken from
 * entries is entity-encoded where it is page text and percent-encoded through AttributeSafe or
 * FileUrlForPage where it is an attribute value. AppendWrappedForPage and CreationLine are shared
 * by the index and the image pages, and ThumbnailBox sizes each cell's image. A caller assembles
 * an image page from ImagePageHeader, then one ImagePageCell per image with kImageRowBreak before
 * each row, then ImagePageFooter.
 */
#include "dump/generated_pages.h"

#include "framework/string_routines.h"
#include "html/html_entities.h"

namespace {

constexpr const char* kCreatedBy =
    "<P><HR SIZE=4><P><H5>Created by Cache Ferret 2.00</H5></CENTER></BODY>\r\n";

bool IsBreakCharacter(char c, WrapAt at) {
  // kBlanks breaks only at a space; kSlashes breaks at a forward slash or a backslash.
  return at == WrapAt::kBlanks ? c == ' ' : (c == '/' || c == '\\');
}

// The quoted form percent-encodes only '"'; every value passed here is written between double
// quotes.
std::string Attribute(std::string_view value) { return AttributeSafe(value, true); }

}  // namespace

std::string MissingPageText(MissingPageKind kind) {
  const char* message =
      kind == MissingPageKind::kLink
          ? "The link you requested is not available - select Back to return to original page"
          : "The page to be displayed in this frame is not available";
  return std::string(
             "<html><title>Cache Ferret Missing Page</title><body><center><h3>Message from Cache "
             "Ferret</h3><h4>") +
         message + "</h4></center></body></html>";
}

void AppendWrappedForPage(std::string& out, std::string_view text, std::size_t width, WrapAt at) {
  // Every line is a run of the text: a line that grows too long ends just after its last break
  // character, or else before the character that does not fit, and the next starts there.
  std::size_t lineStart = 0;
  std::size_t lastBreak = std::string_view::npos;  // just after the line's last break character
  for (std::size_t i = 0; i < text.size(); ++i) {
    // Example, width 5, kBlanks, text "ab cdefg": at i 5 the line would hold 6 characters,
    // lastBreak is 3 (just after the space), so "ab " is written with "<BR>" and the next line
    // starts at 3; "cdefg" fits and is written after the loop.
    if (i - lineStart + 1 > width) {
      const std::size_t lineEnd = lastBreak != std::string_view::npos ? lastBreak : i;
      AppendEncodedEntities(out, text.substr(lineStart, lineEnd - lineStart));
      out += "<BR>";
      lineStart = lineEnd;
      lastBreak = std::string_view::npos;
    }
    // Tested after any break, so a break character at i still counts for the new line.
    if (IsBreakCharacter(text[i], at)) lastBreak = i + 1;
  }
  AppendEncodedEntities(out, text.substr(lineStart));
}

std::string CreationLine(std::time_t now) {
  char text[160];
  const std::tm* local = std::localtime(&now);
  // localtime gives null when the time cannot be converted, and strftime gives 0 when the text
  // does not fit the 160 bytes; either way the header is written without a date.
  if (local == nullptr ||
      std::strftime(text, sizeof text,
                    "<H3>Created on %A %d %B %Y at %I:%M %p</H3><HR SIZE=4><P>\n", local) == 0)
    return "<H3></H3><HR SIZE=4><P>\n";
  return text;
}

std::string FileUrlForPage(std::string_view path) {
  const std::string url = FileUrlOfPath(path);
  std::string out;
  out.reserve(url.size());
  // Each byte is handled once, so the "%" of an escape added here is never escaped again; a '#' in
  // a file name becomes %23, so a browser does not read the rest as a fragment.
  for (char c : url) {
    switch (c) {
      case '%':
        out += "%25";
        break;
      case '#':
        out += "%23";
        break;
      case '?':
        out += "%3F";
        break;
      case '"':
        out += "%22";
        break;
      default:
        out.push_back(c);
    }
  }
  return out;
}

std::string WebPageIndexText(std::string_view indexPath, std::time_t now,
                             const std::vector<CWebIndexRow>& rows) {
  std::string page =
      "<TITLE>Cache Ferret - Dump Index</TITLE>\n<BODY BGCOLOR=#C0C0C0>\n<CENTER><H1>Cache Ferret "
      "- List of pages in "
      "dump</H1>\n";
  page += "<H3>" + EncodeEntities(indexPath) + "</H3>\n";
  page += CreationLine(now);
  page +=
      "The following pages have been extracted from your browser cache and  are "
      "available\t\t\t\t\t\t\t\t\t  for "
      "viewing offline. The links in the title column will load the off-line\t\t\t\t\t\t\t\t\t  "
      "copy of the page.";
  page +=
      "<P><HR SIZE=4><P>\n\t\t\t\t\t\t\t\t\t  <TABLE BORDER=1 CELLPADDING=3>\n\t\t\t\t\t\t\t\t\t  "
      "<TR><TH>Title</TH><TH>Original Location</TH></TR>\n";
  // A row is about twice as long as its texts; the page is put together in place.
  std::size_t rowBytes = 0;
  // Example: three 20-byte texts estimate 64 + 2 * 60 = 184 bytes for the row; the extra 512
  // covers the closing table tags and kCreatedBy.
  for (const CWebIndexRow& row : rows)
    rowBytes += 64 + 2 * (row.fileName.size() + row.title.size() + row.url.size());
  page.reserve(page.size() + rowBytes + 512);
  for (const CWebIndexRow& row : rows) {
    page += "<TR><TD><A HREF=\"";
    AppendAttributeSafe(page, row.fileName, true);
    page += "\">";
    // Titles wrap at blanks and URLs at slashes, each at 40 characters.
    AppendWrappedForPage(page, row.title, 40, WrapAt::kBlanks);
    page += "<TD>";
    AppendWrappedForPage(page, row.url, 40, WrapAt::kSlashes);
    page += "</TD></TR>\n";
  }
  page += "</TABLE>";
  page += kCreatedBy;
  return page;
}

CThumbnailBox ThumbnailBox(int w, int h) {
  // An image of unknown or non-positive size takes the whole box with no spacing.
  if (w < 1 || h < 1) return {50, 50, 0, 0};
  // A small image keeps its size, centred; the two margins are equal, so an odd size grows by one:
  // w 31 gives hspace 9 and width 32.
  if (w <= 50 && h <= 50) {
    const int hspace = (50 - w) / 2;
    const int vspace = (50 - h) / 2;
    return {50 - 2 * hspace, 50 - 2 * vspace, hspace, vspace};
  }
  if (w > h) {
    // The longer side becomes 50 and the shorter is scaled in 1/256 steps and made even: w 200, h
    // 100 gives 25600 / 1024 = 25, then 24, vspace 13, box {50, 24, 0, 13}.
    const int scaled = ((h * 256) / ((w * 256) / 50)) & ~1;
    const int vspace = (50 - scaled) / 2;
    return {50, 50 - 2 * vspace, 0, vspace};
  }
  const int scaled = ((w * 256) / ((h * 256) / 50)) & ~1;
  const int hspace = (50 - scaled) / 2;
  return {50 - 2 * hspace, 50, hspace, 0};
}

std::string ImagePageHeader(std::string_view typeName, bool inCache, std::string_view documentPath,
                            std::time_t now) {
  const std::string type(typeName);
  std::string page =
      "<TITLE>Cache Ferret - " + type +
      " Image Index</TITLE>\n<BODY BGCOLOR=#C0C0C0>\n<CENTER><H1>Cache Ferret - List of " + type +
      " images in " + (inCache ? "cache" : "dump") + "</H1>\n";
  page += "<H3>" + EncodeEntities(documentPath) + "</H3>\n";
  page += CreationLine(now);
  page +=
      "The following images have been extracted from your browser cache and are "
      "available\t\t\t\t\t\t\t\t\t  for "
      "viewing offline.<BR> Click on an image to view it full size.";
  // The header ends inside an open table row; cells and row breaks follow it.
  page += "<P><HR SIZE=4><P><TABLE border=5 cellpadding=1><TR>\n";
  return page;
}

std::string ImagePageCell(std::string_view reference, int width, int height,
                          std::string_view fileName, std::string_view url) {
  // A summary page holds thousands of cells: they are put together piece by piece, without
  // a format string to interpret for each.
  const CThumbnailBox box = ThumbnailBox(width, height);
  // Encoded once and used for both the link and the image source.
  const std::string ref = Attribute(reference);
  const auto number = [](int value) { return std::to_string(value); };
  std::string cell = "<TD><TABLE BORDER=0 CELLPADDING=3><TR><TD ROWSPAN=2 WIDTH=\"80\"><A HREF=\"";
  cell += ref;
  cell += "\"><IMG align=middle SRC=\"";
  cell += ref;
  cell += "\" HEIGHT=" + number(box.height) + " WIDTH=" + number(box.width) +
          " VSPACE=" + number(box.vspace) + " HSPACE=" + number(box.hspace) + "></A></TD><TD>";
  AppendEncodedEntities(cell, fileName);
  // The image's own size is shown, not the thumbnail's.
  cell += "</TD></TR><TR><TD>(" + number(width) + " x " + number(height) + ")</TD></TR>";
  cell += "</TABLE><TABLE BORDER=0><TR><TD><FONT SIZE=-2>";
  AppendWrappedForPage(cell, url, 60, WrapAt::kSlashes);
  cell += "</TD></TR></TABLE></TD>\r\n";
  return cell;
}

std::string ImagePageFooter(std::string_view previousPage, std::string_view nextPage) {
  std::string page = "</TR></TABLE><P>";
  // An empty name means no such page, so the first page gets no Previous link and the last no Next
  // link.
  if (!previousPage.empty())
    page += "<A HREF=\"" + Attribute(previousPage) + "\">Previous page of images</A> ";
  if (!nextPage.empty()) page += "<A HREF=\"" + Attribute(nextPage) + "\">Next page of images</A>";
  page += kCreatedBy;
  return page;
}

std::string EnlargedViewText(std::string_view imagePath, int width, int height) {
  return FormatText("<IMG SRC=\"%s\" WIDTH=%d HEIGHT=%d>", FileUrlForPage(imagePath).c_str(), width,
                    height);
}
