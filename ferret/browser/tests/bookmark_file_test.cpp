// The edits of the browsers' bookmark files: where Netscape's list takes a new entry, the files
// it leaves alone, the favourites page, and the entities that keep a cached title from
// changing the page the browser parses.
#include "browser/bookmark_file.h"

#include <gtest/gtest.h>

#include "framework/file_system.h"
#include "framework/tests/scratch_directory.h"

namespace {

// A fixed time, so ADD_DATE and LAST_VISIT are predictable. The two-entries test shows it written
// into both attributes.
constexpr std::int64_t kTime = 898683300;
const std::string kHeader = "<!DOCTYPE NETSCAPE-Bookmark-file-1>\r\n";
// An existing entry in the form the edit writes, ending in "\r\r\n" like the generated lines at
// 353.
const std::string kEntry =
    "    <DT><A HREF=\"http://a/\" ADD_DATE=\"1\" LAST_VISIT=\"1\">A</A>\r\r\n";

std::string Line(const std::string& url, const std::string& title) {
  return NetscapeBookmarkLine(url, title, kTime);
}

// Each case writes a file, adds an entry, and checks that the file became `after` or kept its
// bytes. The cases pin the rules: the header matches in any case, but "</DL>" must be upper case
// and lie wholly within the last 40 bytes. In "list end cut", "</DL>" plus 36 spaces is 41 bytes,
// so the last 40 start at "/" and the end is not found. The folder case shows the entry going
// before the last "</DL>", into the outermost list.
TEST(BookmarkFileTest, NetscapeEntryGoesBeforeTheClosingListOrTheFileIsLeftAlone) {
  const std::string added = Line("http://new/", "New");
  // Forty-one spaces push the whole "</DL><p>" out of the last 40 bytes.
  const std::string padding(41, ' ');
  struct Case {
    const char* what;
    std::string before;
    BookmarkEdit edit;
    std::string after;  // for kAdded
  } cases[] = {
      {"one list", kHeader + "<DL><p>\r\n" + kEntry + "</DL><p>\r\n", BookmarkEdit::kAdded,
       kHeader + "<DL><p>\r\n" + kEntry + added + "</DL><p>\r\n"},
      {"a folder closing just before the outermost list: last of the outermost",
       kHeader + "<DL><p>\r\n<DT><H3>F</H3>\r\n<DL><p>\r\n" + kEntry + "</DL><p>\r\n</DL><p>\r\n",
       BookmarkEdit::kAdded,
       kHeader + "<DL><p>\r\n<DT><H3>F</H3>\r\n<DL><p>\r\n" + kEntry + "</DL><p>\r\n" + added +
           "</DL><p>\r\n"},
      {"blank lines after the list are kept", kHeader + "<DL><p>\r\n</DL><p>\r\n\r\n\r\n\r\n",
       BookmarkEdit::kAdded, kHeader + "<DL><p>\r\n" + added + "</DL><p>\r\n\r\n\r\n\r\n"},
      {"header in another case", "<!doctype netscape-bookmark-file-1><DL></DL>",
       BookmarkEdit::kAdded, "<!doctype netscape-bookmark-file-1><DL>" + added + "</DL>"},
      {"another header", "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 3.2//EN\">\r\n<DL></DL>\r\n",
       BookmarkEdit::kNotBookmarkList, ""},
      {"no list end within the last 40 bytes", kHeader + "<DL><p>\r\n</DL><p>" + padding,
       BookmarkEdit::kNotBookmarkList, ""},
      {"list end cut by the 40 bytes", kHeader + "<DL><p>\r\n</DL>" + std::string(36, ' '),
       BookmarkEdit::kNotBookmarkList, ""},
      {"list end in lower case", kHeader + "<dl><p>\r\n</dl><p>\r\n",
       BookmarkEdit::kNotBookmarkList, ""},
      {"shorter than the header", "<!DOCTYPE NETSCAPE-Bookmark</DL>",
       BookmarkEdit::kNotBookmarkList, ""},
      {"empty", "", BookmarkEdit::kNotBookmarkList, ""},
  };
  // Each case gets its own scratch directory, so the file count below sees only this case's file.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ScratchDirectory scratch;
    const std::string path = scratch.Write("bookmark.htm", c.before);
    EXPECT_EQ(AddNetscapeBookmark(path, "http://new/", "New", kTime), c.edit);
    EXPECT_EQ(ScratchDirectory::Read(path), c.edit == BookmarkEdit::kAdded ? c.after : c.before);
    // Whatever the outcome, the directory must hold just the bookmark file.
    EXPECT_EQ(ListFilesInDirectory(scratch.Directory()).size(), 1u) << "no file left beside it";
  }
}

// Each entry goes before the closing list, so the second lands after the first. Both lines carry
// kTime twice.
TEST(BookmarkFileTest, TwoNetscapeEntriesFollowEachOtherWithTheTimeTwice) {
  ScratchDirectory scratch;
  const std::string path = scratch.Write("bookmark.htm", kHeader + "<DL><p>\r\n</DL><p>\r\n");
  ASSERT_EQ(AddNetscapeBookmark(path, "http://one/", "One", kTime), BookmarkEdit::kAdded);
  ASSERT_EQ(AddNetscapeBookmark(path, "http://two/", "Two", kTime), BookmarkEdit::kAdded);
  EXPECT_EQ(ScratchDirectory::Read(path),
            kHeader + "<DL><p>\r\n" +
                "    <DT><A HREF=\"http://one/\" ADD_DATE=\"898683300\" LAST_VISIT=\"898683300\">"
                "One</A>\r\r\n"
                "    <DT><A HREF=\"http://two/\" ADD_DATE=\"898683300\" LAST_VISIT=\"898683300\">"
                "Two</A>\r\r\n"
                "</DL><p>\r\n");
}

// A missing file is reported and not created. A directory path is rejected by both edits and left
// empty. A favourites page in a missing folder cannot be made.
TEST(BookmarkFileTest, FilesThatCannotBeOpenedAreNeitherMadeNorChanged) {
  ScratchDirectory scratch;
  const std::string missing = scratch.Path("bookmark.htm");
  EXPECT_EQ(AddNetscapeBookmark(missing, "http://a/", "A", kTime), BookmarkEdit::kCannotOpen);
  EXPECT_FALSE(StatPath(missing));
  // The 32-bit Explorer's favourites are a folder of shortcuts.
  const std::string folder = scratch.Path("Favorites");
  ASSERT_TRUE(MakeDirectoryAt(folder));
  EXPECT_EQ(AddNetscapeBookmark(folder, "http://a/", "A", kTime), BookmarkEdit::kCannotOpen);
  EXPECT_EQ(AppendFavourite(folder, "http://a/", "A"), BookmarkEdit::kCannotOpen);
  EXPECT_TRUE(PathIsDirectory(folder));
  EXPECT_TRUE(ListFilesInDirectory(folder).empty());
  EXPECT_EQ(AppendFavourite(scratch.Path("no folder/FAVORITE.HTM"), "http://a/", "A"),
            BookmarkEdit::kCannotOpen);
}

// Lines are appended at the end of the page. Unlike the Netscape edit, a missing page is created
// and holds only the new line.
TEST(BookmarkFileTest, FavouritesPageGetsALineAtItsEndAndIsMadeWhenMissing) {
  ScratchDirectory scratch;
  const std::string page = scratch.Write("FAVORITE.HTM", "<title>Favorites</title>\r\n");
  ASSERT_EQ(AppendFavourite(page, "http://one/", "One"), BookmarkEdit::kAdded);
  ASSERT_EQ(AppendFavourite(page, "http://two/", "Two"), BookmarkEdit::kAdded);
  EXPECT_EQ(ScratchDirectory::Read(page),
            "<title>Favorites</title>\r\n<a HREF=\"http://one/\">One</a><br>\r\n"
            "<a HREF=\"http://two/\">Two</a><br>\r\n");

  const std::string fresh = scratch.Path("NEW.HTM");
  ASSERT_EQ(AppendFavourite(fresh, "http://one/", "One"), BookmarkEdit::kAdded);
  EXPECT_EQ(ScratchDirectory::Read(fresh), "<a HREF=\"http://one/\">One</a><br>\r\n");
}

// In the URL only the quote becomes &quot;, while &, < and > stay as they are. In the title &, <,
// > and " are all escaped, so neither can close the tag or add elements.
TEST(BookmarkFileTest, TitlesAndUrlsCannotAddMarkup) {
  // A cached page's title or a crafted URL that would close the tag and add its own.
  const std::string url = "http://x/?a=\"><script>&b=<i>";
  const std::string title = "Tom & Jerry <script>alert(\"1\")</script>";
  EXPECT_EQ(Line(url, title),
            "    <DT><A HREF=\"http://x/?a=&quot;><script>&b=<i>\" ADD_DATE=\"898683300\" "
            "LAST_VISIT=\"898683300\">Tom &amp; Jerry &lt;script&gt;alert(&quot;1&quot;)&lt;/"
            "script&gt;</A>\r\r\n");
  EXPECT_EQ(FavouriteLine(url, title),
            "<a HREF=\"http://x/?a=&quot;><script>&b=<i>\">Tom &amp; Jerry &lt;script&gt;alert("
            "&quot;1&quot;)&lt;/script&gt;</a><br>\r\n");
}

}  // namespace
