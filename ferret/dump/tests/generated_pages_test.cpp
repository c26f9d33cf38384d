/*
 * Checks the HTML the dump writes for its own pages against exact expected strings: the
 * missing-page messages, the creation line, wrapping of long text, thumbnail boxes for images, the
 * page index, the pieces of an image index page, and file URLs for images. Times are built with
 * LocalTime, so the expected text is in local wall-clock time.
 */
#include "dump/generated_pages.h"

#include <gtest/gtest.h>

#include <ctime>

namespace {

// Builds a time_t from local wall-clock fields; a tm_isdst of -1 lets mktime decide whether
// daylight saving applies, so the given hour is kept in any season.
std::time_t LocalTime(int year, int month, int day, int hour, int minute) {
  std::tm tm{};
  tm.tm_year = year - 1900;
  tm.tm_mon = month - 1;
  tm.tm_mday = day;
  tm.tm_hour = hour;
  tm.tm_min = minute;
  tm.tm_isdst = -1;
  return std::mktime(&tm);
}

// The link and frame kinds differ only in the sentence inside the H4.
TEST(GeneratedPages, MissingPagesHoldExactlyTheirMessage) {
  EXPECT_EQ(MissingPageText(MissingPageKind::kLink),
            "<html><title>Cache Ferret Missing Page</title><body><center><h3>Message from Cache "
            "Ferret</h3><h4>"
            "The link you requested is not available - select Back to return to original page"
            "</h4></center></body></html>");
  EXPECT_EQ(MissingPageText(MissingPageKind::kFrame),
            "<html><title>Cache Ferret Missing Page</title><body><center><h3>Message from Cache "
            "Ferret</h3><h4>"
            "The page to be displayed in this frame is not available</h4></center></body></html>");
}

// Hour 23 is written as 11 PM, and days and minutes are padded to two digits (02, 05).
TEST(GeneratedPages, CreationLineNamesDayMonthAndTwelveHourTime) {
  EXPECT_EQ(CreationLine(LocalTime(1998, 6, 24, 10, 15)),
            "<H3>Created on Wednesday 24 June 1998 at 10:15 AM</H3><HR SIZE=4><P>\n");
  EXPECT_EQ(CreationLine(LocalTime(2001, 12, 2, 23, 5)),
            "<H3>Created on Sunday 02 December 2001 at 11:05 PM</H3><HR SIZE=4><P>\n");
}

// One wrapping case: the text, the most characters per line, where a break may go, and the
// expected HTML.
struct WrapCase {
  const char* text;
  std::size_t width;
  WrapAt at;
  const char* out;
};

class WrapTable : public testing::TestWithParam<WrapCase> {};

// The output starts with text already in it, so the case checks that wrapped text is appended and
// the earlier content is left alone.
TEST_P(WrapTable, Wraps) {
  std::string out = "before ";
  AppendWrappedForPage(out, GetParam().text, GetParam().width, GetParam().at);
  EXPECT_EQ(out, std::string("before ") + GetParam().out);
}

// Blank breaks keep the blank at the end of the first line, and a word longer than the width is
// cut at the width. Slash breaks fall after '/' or '\'. Width counts characters before HTML
// encoding: "R&D <b> " is eight characters, so the break follows it even though the encoded text
// is longer. Text that fits, including text of exactly the width, gets no <BR>.
INSTANTIATE_TEST_SUITE_P(
    Table, WrapTable,
    testing::Values(WrapCase{"short", 10, WrapAt::kBlanks, "short"},
                    WrapCase{"exactly10!", 10, WrapAt::kBlanks, "exactly10!"},
                    WrapCase{"the quick brown fox", 10, WrapAt::kBlanks, "the quick <BR>brown fox"},
                    WrapCase{"abcdefghijklmnop", 10, WrapAt::kBlanks, "abcdefghij<BR>klmnop"},
                    WrapCase{"http://h.com/dir/file.htm", 10, WrapAt::kSlashes,
                             "http://<BR>h.com/dir/<BR>file.htm"},
                    WrapCase{"a\\b\\cdefghijkl", 6, WrapAt::kSlashes, "a\\b\\<BR>cdefgh<BR>ijkl"},
                    WrapCase{"R&D <b> and more", 8, WrapAt::kBlanks,
                             "R&amp;D &lt;b&gt; <BR>and more"},
                    WrapCase{"", 10, WrapAt::kBlanks, ""}));

struct BoxCase {
  int w, h;
  CThumbnailBox box;
};

// A picture that fits is kept at its size, and a larger one is scaled so its longer side is 50. A
// size of zero or below gives a full 50 by 50 box. The spaces centre the picture: for 100x50 the
// height is 24, which leaves (50 - 24) / 2 = 13 above and below.
TEST(GeneratedPages, ThumbnailsFillAFiftyPixelBox) {
  const BoxCase cases[] = {
      {100, 50, {50, 24, 0, 13}},  // s = 25, cleared to 24
      {31, 31, {32, 32, 9, 9}},    // odd sizes show one pixel larger
      {50, 50, {50, 50, 0, 0}},   {10, 40, {10, 40, 20, 5}},  {50, 100, {24, 50, 13, 0}},
      {200, 200, {50, 50, 0, 0}}, {-1, -1, {50, 50, 0, 0}},   {0, 20, {50, 50, 0, 0}},
      {32767, 1, {50, 0, 0, 25}}, {1, 32767, {0, 50, 25, 0}},
  };
  for (const BoxCase& c : cases) {
    const CThumbnailBox box = ThumbnailBox(c.w, c.h);
    EXPECT_EQ(box.width, c.box.width) << c.w << "x" << c.h;
    EXPECT_EQ(box.height, c.box.height) << c.w << "x" << c.h;
    EXPECT_EQ(box.hspace, c.box.hspace) << c.w << "x" << c.h;
    EXPECT_EQ(box.vspace, c.box.vspace) << c.w << "x" << c.h;
    // In every case the width plus its two side spaces comes to 50 or 51 pixels, whatever the
    // input size.
    EXPECT_EQ(box.width + 2 * box.hspace >= 50 && box.width + 2 * box.hspace <= 51, true);
  }
}

// Titles and URLs are HTML-encoded (< becomes &lt;, a quote becomes &quot;), while the quote in
// the HREF file name is percent-encoded as %22.
TEST(GeneratedPages, WebPageIndexListsPagesWithEncodedCacheText) {
  const std::string page =
      WebPageIndexText("C:\\DUMP\\MYDUMP.IDX", LocalTime(1998, 6, 24, 10, 15),
                       {{"PAGE.HTM", "A <script>alert(1)</script> page", "http://h.com/a\"b/x.htm"},
                        {"X\"Y.HTM", "Plain", "http://h.com/"}});
  EXPECT_EQ(page,
            "<TITLE>Cache Ferret - Dump Index</TITLE>\n<BODY BGCOLOR=#C0C0C0>\n<CENTER><H1>Cache "
            "Ferret - List of "
            "pages in dump</H1>\n<H3>C:\\DUMP\\MYDUMP.IDX</H3>\n"
            "<H3>Created on Wednesday 24 June 1998 at 10:15 AM</H3><HR SIZE=4><P>\n"
            "The following pages have been extracted from your browser cache and  are "
            "available\t\t\t\t\t\t\t\t\t  "
            "for viewing offline. The links in the title column will load the "
            "off-line\t\t\t\t\t\t\t\t\t  copy of the "
            "page.<P><HR SIZE=4><P>\n\t\t\t\t\t\t\t\t\t  <TABLE BORDER=1 "
            "CELLPADDING=3>\n\t\t\t\t\t\t\t\t\t  "
            "<TR><TH>Title</TH><TH>Original Location</TH></TR>\n"
            "<TR><TD><A HREF=\"PAGE.HTM\">A &lt;script&gt;alert(1)&lt;/script&gt; page"
            "<TD>http://h.com/a&quot;b/x.htm</TD></TR>\n"
            "<TR><TD><A HREF=\"X%22Y.HTM\">Plain<TD>http://h.com/</TD></TR>\n"
            "</TABLE><P><HR SIZE=4><P><H5>Created by Cache Ferret 2.00</H5></CENTER></BODY>\r\n");
}

TEST(GeneratedPages, ImagePagePieces) {
  const std::time_t when = LocalTime(1998, 6, 24, 10, 15);
  EXPECT_EQ(ImagePageHeader("GIF", false, "C:\\D\\X.IDX", when),
            "<TITLE>Cache Ferret - GIF Image Index</TITLE>\n<BODY "
            "BGCOLOR=#C0C0C0>\n<CENTER><H1>Cache Ferret - List "
            "of GIF images in dump</H1>\n<H3>C:\\D\\X.IDX</H3>\n<H3>Created on Wednesday 24 June "
            "1998 at 10:15 "
            "AM</H3><HR SIZE=4><P>\nThe following images have been extracted from your browser "
            "cache and are "
            "available\t\t\t\t\t\t\t\t\t  for viewing offline.<BR> Click on an image to view it "
            "full size."
            "<P><HR SIZE=4><P><TABLE border=5 cellpadding=1><TR>\n");
  // The thumbnail attributes are the ones ThumbnailBox gives for 100x50, and the real size is
  // shown beside the name.
  EXPECT_EQ(ImagePageCell("LOGO.GIF", 100, 50, "LOGO.GIF", "http://h.com/images/logo.gif"),
            "<TD><TABLE BORDER=0 CELLPADDING=3><TR><TD ROWSPAN=2 WIDTH=\"80\"><A "
            "HREF=\"LOGO.GIF\"><IMG align=middle "
            "SRC=\"LOGO.GIF\" HEIGHT=24 WIDTH=50 VSPACE=13 "
            "HSPACE=0></A></TD><TD>LOGO.GIF</TD></TR><TR><TD>(100 x "
            "50)</TD></TR></TABLE><TABLE BORDER=0><TR><TD><FONT "
            "SIZE=-2>http://h.com/images/logo.gif</TD></TR>"
            "</TABLE></TD>\r\n");
  // The first argument names the previous page and the second the next one; an empty name leaves
  // its link out.
  EXPECT_EQ(ImagePageFooter("", "MYDUMPG0.HTM"),
            "</TR></TABLE><P><A HREF=\"MYDUMPG0.HTM\">Next page of images</A><P><HR "
            "SIZE=4><P><H5>Created by Cache "
            "Ferret 2.00</H5></CENTER></BODY>\r\n");
  EXPECT_EQ(ImagePageFooter("MYDUMPG.HTM", ""),
            "</TR></TABLE><P><A HREF=\"MYDUMPG.HTM\">Previous page of images</A> <P><HR "
            "SIZE=4><P><H5>Created by "
            "Cache Ferret 2.00</H5></CENTER></BODY>\r\n");
}

// The drive colon becomes '|' and backslashes become '/'. '#', '%', '?' and '"' are
// percent-encoded so they stay part of the path, while a blank is kept as it is.
TEST(GeneratedPages, FileUrlsKeepEveryByteOfThePath) {
  EXPECT_EQ(FileUrlForPage("C:\\CACHE\\A B.GIF"), "file:///C|/CACHE/A B.GIF");
  EXPECT_EQ(FileUrlForPage("C:\\x#1\\50%\\q?\"r.gif"), "file:///C|/x%231/50%25/q%3F%22r.gif");
  EXPECT_EQ(EnlargedViewText("C:\\CACHE\\PIC.GIF", 125, 62),
            "<IMG SRC=\"file:///C|/CACHE/PIC.GIF\" WIDTH=125 HEIGHT=62>");
}

}  // namespace
