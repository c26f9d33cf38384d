// Add bookmark on a document with the browser in memory: the selected entries in list order,
// the question while the browser runs, and what each browser does with its bookmark file.
#include "browser/bookmarks.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "base/tests/fixed_clock.h"
#include "browser/bookmark_file.h"
#include "browser/browser.h"
#include "browser/tests/memory_browser_system.h"
#include "entries/cache_doc.h"
#include "entries/tests/document_fixtures.h"
#include "framework/file_system.h"
#include "framework/scripted_prompt.h"

namespace {

// The exact text the prompt must show when the browser is running.
constexpr const char* kQuestion =
    "Bookmarks cannot be updated whilst the Browser is running. Press OK to close Browser and "
    "update bookmarks.";
// The smallest list the Netscape edit accepts: header, opening list and closing list.
const std::string kEmptyList = "<!DOCTYPE NETSCAPE-Bookmark-file-1>\r\n<DL><p>\r\n</DL><p>\r\n";

class BookmarksTest : public testing::Test {
 protected:
  // Three entries are added, with B left unselected. The selection holds C before A, so the
  // expected file order C, A follows the view rather than the order the entries were added. The
  // bookmark file setting points at the scratch copy.
  BookmarksTest() {
    document.AddView(&view);
    document.SetHost(&host);
    a = Add("http://host/a", "Page A");
    Add("http://host/b", "Page B");
    c = Add("http://host/c", "Page C");
    view.selected = {c, a};  // the list shows C above A
    bookmarks = state.scratch.Write("bookmark.htm", kEmptyList);
    Settings().Write(settings::kBookmarkFile, bookmarks);
  }
  CCacheEntry* Add(const std::string& url, const std::string& title) {
    // Every entry shares the same data file and fields. Only the URL and title matter to these
    // tests.
    CCacheEntry* entry = document.AddEntry(
        std::make_unique<CCacheEntry>(url, 1, state.scratch.Path("F.DAT"), "1", "2", "0"));
    entry->SetTitle(title);
    return entry;
  }
  // Each browser gets the fixed clock, so its timestamps match the ones Listed builds.
  std::unique_ptr<CBrowser> Browser(int type) {
    std::unique_ptr<CBrowser> browser = CreateBrowser(type, system);
    browser->SetClock(&clock);
    return browser;
  }
  // True for exactly one deselect-all hint, which shows the selection was cleared once by the
  // call.
  bool Deselected() const {
    std::vector<int> hints = view.Hints();
    return std::count(hints.begin(), hints.end(), notify::kDeselectAll) == 1;
  }
  static std::string Listed(const std::string& url, const std::string& title) {
    return NetscapeBookmarkLine(url, title, FixedClock().Now());
  }
  // Looks for the WWW_Exit poke among the DDE transactions the memory system recorded.
  bool AskedToQuit() const {
    return std::find(system.transactions.begin(), system.transactions.end(),
                     "poke|WWW_Exit|WWW_Exit|\\0") != system.transactions.end();
  }

  ScratchProgramState state;
  CScriptedPrompt prompt;
  CScopedPrompt installed{prompt};
  RecordingListView view;
  RecordingHost host;
  CCacheDoc document;
  MemoryBrowserSystem system;
  FixedClock clock;
  CCacheEntry* a = nullptr;
  CCacheEntry* c = nullptr;
  std::string bookmarks;
};

// With no running browser there is no question and no quit request. Both selected entries are
// written in list order, and the selection is cleared.
TEST_F(BookmarksTest, SelectedEntriesGoInListOrderWithoutAQuestionWhenTheBrowserIsNotRunning) {
  std::unique_ptr<CBrowser> netscape = Browser(kBrowserNetscape);
  AddSelectedToBookmarks(document, *netscape);
  EXPECT_TRUE(prompt.Questions().empty());
  EXPECT_FALSE(AskedToQuit());
  EXPECT_EQ(ScratchDirectory::Read(bookmarks),
            "<!DOCTYPE NETSCAPE-Bookmark-file-1>\r\n<DL><p>\r\n" +
                Listed("http://host/c", "Page C") + Listed("http://host/a", "Page A") +
                "</DL><p>\r\n");
  EXPECT_TRUE(Deselected());
}

// Cancel shows the question with OK and Cancel, leaves the file unchanged and still clears the
// selection. OK sends the quit poke, then writes the entries.
TEST_F(BookmarksTest, RunningBrowserIsClosedOnOkAndLeftAloneOnCancel) {
  system.browserRunning = true;
  std::unique_ptr<CBrowser> netscape = Browser(kBrowserNetscape);

  prompt.QueueAnswer(PromptAnswer::kCancel);
  AddSelectedToBookmarks(document, *netscape);
  ASSERT_EQ(prompt.MessageTexts(), std::vector<std::string>{kQuestion});
  EXPECT_EQ(prompt.Questions()[0].buttons, PromptButtons::kOkCancel);
  EXPECT_FALSE(AskedToQuit());
  EXPECT_EQ(ScratchDirectory::Read(bookmarks), kEmptyList);
  EXPECT_TRUE(Deselected());

  // Clearing the recorded updates lets Deselected count only the second call's hint.
  view.updates.clear();
  prompt.QueueAnswer(PromptAnswer::kOk);
  AddSelectedToBookmarks(document, *netscape);
  EXPECT_TRUE(AskedToQuit());
  EXPECT_NE(ScratchDirectory::Read(bookmarks).find(Listed("http://host/a", "Page A")),
            std::string::npos);
  EXPECT_TRUE(Deselected());
}

// An empty selection ends the call before any question or browser transaction, even with the
// browser running.
TEST_F(BookmarksTest, NothingSelectedDoesNothing) {
  system.browserRunning = true;
  view.selected.clear();
  std::unique_ptr<CBrowser> netscape = Browser(kBrowserNetscape);
  AddSelectedToBookmarks(document, *netscape);
  EXPECT_TRUE(prompt.Questions().empty());
  EXPECT_TRUE(system.transactions.empty());
  EXPECT_EQ(ScratchDirectory::Read(bookmarks), kEmptyList);
}

// Every case rewrites the same bookmark path with its `before` text and checks the result for one
// browser type.
TEST_F(BookmarksTest, EachBrowserTreatsItsBookmarkFileItsOwnWay) {
  const std::string page = "<title>Favorites</title>\r\n";
  struct Case {
    const char* what;
    int type;
    bool win32s;
    std::string before;
    std::string after;
  } cases[] = {
      {"16-bit Explorer appends to its favourites page", kBrowserExplorer, true, page,
       page + FavouriteLine("http://host/c", "Page C") + FavouriteLine("http://host/a", "Page A")},
      {"Opera keeps no bookmark file", kBrowserOpera, false, kEmptyList, kEmptyList},
      {"Mosaic's hot list is left alone", kBrowserMosaic, false, kEmptyList, kEmptyList},
      {"the system's browser has none", kBrowserSystemDefault, false, kEmptyList, kEmptyList},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Win32s makes Explorer the 16-bit one, whose bookmark file is a favourites page.
    system.SetWin32s(c.win32s);
    state.scratch.Write("bookmark.htm", c.before);
    std::unique_ptr<CBrowser> browser = Browser(c.type);
    AddSelectedToBookmarks(document, *browser);
    EXPECT_EQ(ScratchDirectory::Read(bookmarks), c.after);
  }
  // The system's browser cannot be asked to quit: no question about it.
  EXPECT_TRUE(prompt.Questions().empty());
}

// A favourites folder cannot be opened as a file. Each of the two entries adds one error line to
// the journal, the folder stays empty and the selection is still cleared.
TEST_F(BookmarksTest, ExplorersFavouritesFolderOnlyGetsAJournalLinePerEntry) {
  const std::string folder = state.scratch.Path("Favorites");
  ASSERT_TRUE(MakeDirectoryAt(folder));
  Settings().Write(settings::kBookmarkFile, folder);
  std::unique_ptr<CBrowser> explorer = Browser(kBrowserExplorer);
  AddSelectedToBookmarks(document, *explorer);
  const std::vector<std::string> lines = state.JournalLines();
  EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                          [&](const std::string& line) {
                            return line == " ERROR: Unable to open bookmark file " + folder;
                          }),
            2);
  EXPECT_TRUE(ListFilesInDirectory(folder).empty());
  EXPECT_TRUE(Deselected());
}

}  // namespace
