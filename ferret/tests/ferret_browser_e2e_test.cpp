// The real ferret.exe under Wine shows an entry in a running browser (the fake browser program
// registered as Netscape): Display entry asks the browser to open the page's file, the "Next"
// window appears, a link the user follows in the browser comes back and is shown from the
// cache, and End display gives the protocol back. Add bookmark asks to close the running
// browser first and writes the selected entries into its bookmark list.
#include <windows.h>

#include <commctrl.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "browser/tests/fake_browser_process.h"
#include "tests/ferret_under_test.h"
#include "testsupport/program_under_test.h"
#include "testsupport/window_picture.h"

namespace {

using namespace ferret_e2e;
using ferret_test::FakeBrowser;
using ferret_test::PumpUntil;

std::string gProgram;
std::string gFakeBrowser;

constexpr UINT kDisplayEntry = 32779;
constexpr UINT kEndDisplay = 32785;
constexpr UINT kAddBookmark = 32788;
constexpr int kMessageBoxText = 0xFFFF;

// A small dump of pages that link each other.
class DumpFolder {
 public:
  DumpFolder() {
    m_root = std::filesystem::temp_directory_path() /
             ("ferret-browser-e2e-" + std::to_string(GetCurrentProcessId()));
    std::filesystem::create_directories(m_root / "temp");
    std::string index = "Cache-Ferret-dump-index-format-3\r\n";
    for (int i = 0; i < 3; ++i) {
      const std::string name = "P" + std::to_string(i) + ".HTM";
      WriteFile(Folder() + name, "<html><title>Page " + std::to_string(i) + "</title><a href=\"P" +
                                     std::to_string((i + 1) % 3) + ".HTM\" URLHREF=\"" +
                                     Url((i + 1) % 3) + "\">next</a></html>");
      index += "0\t4\t" + name + "\t" + Url(i) + "\t900000000\t890000000\t0\t-1\t-1\tPage " +
               std::to_string(i) + "\r\n";
    }
    WriteFile(Index(), index);
  }
  ~DumpFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(m_root, ignored);
  }
  static std::string Url(int i) {
    return "http://www.example.com/docs/page" + std::to_string(i) + ".html";
  }
  std::string Folder() const { return m_root.string() + "\\"; }
  std::string Temp() const { return (m_root / "temp").string() + "\\"; }
  std::string Index() const { return Folder() + "PAGES.IDX"; }

 private:
  std::filesystem::path m_root;
};

bool OpensFile(const std::string& request, const std::string& fileName) {
  return request.starts_with("\"file:///") &&
         request.find("/" + fileName + "\",\"\",42,\"\",") != std::string::npos;
}

TEST(FerretShowsEntries, InTheBrowserAndFollowsItsLinksBackIntoTheCache) {
  if (gFakeBrowser.empty()) GTEST_SKIP() << "the fake browser's path is not given";
  DumpFolder folder;
  FakeBrowser browser(gFakeBrowser, "NETSCAPE", folder.Temp() + "browser.log");
  ASSERT_TRUE(browser.Ready());
  ScratchProfile profile("[browser]\r\nbrowsertype=1\r\nexepath=" + folder.Folder() +
                         "netscape.exe\r\ncachefile=" + folder.Folder() +
                         "fat.db\r\n[paths]\r\ntemp=" + folder.Temp() +
                         "\r\n[misc]\r\nloadcacheatstart=2\r\n");
  testsupport::ProgramUnderTest ferret(testsupport::WindowsPath(gProgram),
                                       "\"" + folder.Index() + "\"");
  ASSERT_TRUE(ferret.Started()) << gProgram;
  HWND main = ferret.WaitForWindow("CacheFerret", 30000, true);
  ASSERT_NE(main, nullptr);
  ASSERT_GE(WaitForItems(main, 3, 30000), 0);

  // Select the first page of the list and display it.
  HWND list = FindEntryList(main);
  ASSERT_NE(list, nullptr);
  LVITEMA item{};
  item.stateMask = LVIS_SELECTED | LVIS_FOCUSED;
  item.state = LVIS_SELECTED | LVIS_FOCUSED;
  ASSERT_TRUE(ferret.SendWithData(list, LVM_SETITEMSTATE, 0, item));
  PostMessageA(main, WM_COMMAND, kDisplayEntry, 0);
  ASSERT_TRUE(PumpUntil([&] { return browser.OpenRequests().size() == 1; }))
      << testing::PrintToString(browser.Received());
  // A dump's entry is shown from the dump's own file.
  EXPECT_TRUE(OpensFile(browser.OpenRequests()[0], "p0.htm")) << browser.OpenRequests()[0];
  const std::vector<std::string> received = browser.Received();
  EXPECT_EQ(std::count(received.begin(), received.end(),
                       "request|WWW_RegisterProtocol|\"CACHEFERRET\",\"http\""),
            1);
  HWND next = ferret.WaitForWindow("Next", 10000);
  EXPECT_NE(next, nullptr) << "the Next window is shown";
  if (next) testsupport::SaveWindowPicture(next, "ferret-next-window");

  // The user follows the page's link in the browser: FERRET shows that page from its dump.
  ASSERT_TRUE(browser.Control("follow:\"" + DumpFolder::Url(2) + "\",\"\",42,"));
  ASSERT_TRUE(PumpUntil([&] { return browser.OpenRequests().size() == 2; }))
      << testing::PrintToString(browser.Received());
  EXPECT_TRUE(OpensFile(browser.OpenRequests()[1], "p2.htm")) << browser.OpenRequests()[1];
  // A URL that is not an entry of the shown document is answered and otherwise ignored.
  ASSERT_TRUE(browser.Control("follow:\"file:///c:/windows/win.ini\",\"\",42,"));
  ASSERT_TRUE(PumpUntil([&] {
    const std::vector<std::string> lines = browser.Received();
    return std::count(lines.begin(), lines.end(), "followed|1\\0") == 2;
  }));

  PostMessageA(main, WM_COMMAND, kEndDisplay, 0);
  ASSERT_TRUE(PumpUntil([&] {
    const std::vector<std::string> lines = browser.Received();
    return !lines.empty() &&
           lines.back() == "request|WWW_UnRegisterProtocol|\"CACHEFERRET\",\"http\"";
  })) << testing::PrintToString(browser.Received());
  EXPECT_EQ(browser.OpenRequests().size(), 2u);

  PostMessageA(main, WM_CLOSE, 0, 0);
  EXPECT_EQ(ferret.WaitForExit(30000), 0);
}

// Selects the items `items` of the entry list (and only those).
void SelectItems(const testsupport::ProgramUnderTest& ferret, HWND list, std::vector<int> items) {
  LVITEMA none{};
  none.stateMask = LVIS_SELECTED;
  ferret.SendWithData(list, LVM_SETITEMSTATE, static_cast<WPARAM>(-1), none);
  for (int index : items) {
    LVITEMA item{};
    item.stateMask = LVIS_SELECTED | LVIS_FOCUSED;
    item.state = LVIS_SELECTED | LVIS_FOCUSED;
    ferret.SendWithData(list, LVM_SETITEMSTATE, static_cast<WPARAM>(index), item);
  }
}

// The bookmark lines of a Netscape bookmark list.
std::vector<std::string> BookmarkLines(const std::string& text) {
  std::vector<std::string> lines;
  for (std::size_t at = text.find("<DT><A HREF=\""); at != std::string::npos;
       at = text.find("<DT><A HREF=\"", at + 1))
    lines.push_back(text.substr(at, text.find('\n', at) - at));
  return lines;
}

TEST(FerretAddsBookmarks, AfterClosingTheRunningBrowserOnlyWhenTheUserAgrees) {
  if (gFakeBrowser.empty()) GTEST_SKIP() << "the fake browser's path is not given";
  DumpFolder folder;
  const std::string bookmarks = folder.Folder() + "bookmark.htm";
  const std::string emptyList = "<!DOCTYPE NETSCAPE-Bookmark-file-1>\r\n<DL><p>\r\n</DL><p>\r\n";
  WriteFile(bookmarks, emptyList);
  FakeBrowser browser(gFakeBrowser, "NETSCAPE", folder.Temp() + "browser.log");
  ASSERT_TRUE(browser.Ready());
  ScratchProfile profile(
      "[browser]\r\nbrowsertype=1\r\nexepath=" + folder.Folder() +
      "netscape.exe\r\ncachefile=" + folder.Folder() + "fat.db\r\nbookmarkfile=" + bookmarks +
      "\r\n[paths]\r\ntemp=" + folder.Temp() + "\r\n[misc]\r\nloadcacheatstart=2\r\n");
  testsupport::ProgramUnderTest ferret(testsupport::WindowsPath(gProgram),
                                       "\"" + folder.Index() + "\"");
  ASSERT_TRUE(ferret.Started()) << gProgram;
  HWND main = ferret.WaitForWindow("CacheFerret", 30000, true);
  ASSERT_NE(main, nullptr);
  ASSERT_GE(WaitForItems(main, 3, 30000), 0);
  HWND list = FindEntryList(main);
  ASSERT_NE(list, nullptr);
  auto selectedCount = [&] { return SendMessageA(list, LVM_GETSELECTEDCOUNT, 0, 0); };
  // The question the running browser raises, answered with `button`.
  auto answerQuestion = [&](int button) {
    HWND box = ferret.WaitForWindow("CacheFerret", 30000);
    if (!box) return std::string("(no question)");
    char text[256] = "";
    GetDlgItemTextA(box, kMessageBoxText, text, sizeof text);
    PostMessageA(box, WM_COMMAND, MAKEWPARAM(button, BN_CLICKED),
                 reinterpret_cast<LPARAM>(GetDlgItem(box, button)));
    return std::string(text);
  };
  const std::string question =
      "Bookmarks cannot be updated whilst the Browser is running. Press OK to close Browser and "
      "update bookmarks.";
  auto askedToQuit = [&] {
    for (const std::string& line : browser.Received())
      if (line.starts_with("poke|WWW_Exit|")) return true;
    return false;
  };

  // Cancel: the browser stays, the file is untouched, the selection goes.
  SelectItems(ferret, list, {0, 2});
  ASSERT_EQ(selectedCount(), 2);
  PostMessageA(main, WM_COMMAND, kAddBookmark, 0);
  EXPECT_EQ(answerQuestion(IDCANCEL), question);
  ASSERT_TRUE(PumpUntil([&] { return selectedCount() == 0; })) << "the selection is cleared";
  EXPECT_FALSE(askedToQuit());
  EXPECT_EQ(ReadFile(bookmarks), emptyList);

  // OK: the browser is asked to quit, then both entries go before the list's end.
  SelectItems(ferret, list, {0, 2});
  PostMessageA(main, WM_COMMAND, kAddBookmark, 0);
  EXPECT_EQ(answerQuestion(IDOK), question);
  ASSERT_TRUE(PumpUntil([&] { return BookmarkLines(ReadFile(bookmarks)).size() == 2; }))
      << ReadFile(bookmarks);
  EXPECT_TRUE(askedToQuit()) << testing::PrintToString(browser.Received());
  const std::vector<std::string> lines = BookmarkLines(ReadFile(bookmarks));
  EXPECT_NE(lines[0], lines[1]);
  for (const std::string& line : lines) {
    EXPECT_NE(line.find("\">Page "), std::string::npos) << line;
    EXPECT_TRUE(line.ends_with("</A>\r\r")) << line;
  }
  EXPECT_TRUE(ReadFile(bookmarks).ends_with("</A>\r\r\n</DL><p>\r\n"));
  EXPECT_TRUE(PumpUntil([&] { return selectedCount() == 0; }));
  EXPECT_GE(browser.WaitForExit(), 0) << "the browser quit";

  PostMessageA(main, WM_CLOSE, 0, 0);
  EXPECT_EQ(ferret.WaitForExit(30000), 0);
}

}  // namespace

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  if (argc > 1) gProgram = argv[1];
  if (argc > 2) gFakeBrowser = argv[2];
  return RUN_ALL_TESTS();
}
