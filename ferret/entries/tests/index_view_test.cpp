// The entry list under Wine: filters, sort orders, cell texts, Find, Copy, Remove selected
// and Remove site through the real dialog, the progress dialog, and the settings the list
// keeps.
#include <windows.h>
#include <commctrl.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "base/settings_store.h"
#include "dump/dump_doc.h"
#include "entries/cache_doc.h"
#include "entries/cache_entry.h"
#include "entries/index_view.h"
#include "entries/list_font.h"
#include "entries/notifications.h"
#include "framework/command_ids.h"
#include "framework/doc_template.h"
#include "framework/file_system.h"
#include "framework/mdi_child.h"
#include "framework/mdi_frame.h"
#include "framework/scripted_prompt.h"
#include "framework/tests/scratch_directory.h"
#include "framework/tests/scripted_modal_runner.h"
#include "framework/win_app.h"
#include "res/resource.h"
#include "shell/win32_prompt.h"

namespace {

// A cache whose reader adds one entry per step from a list given by the test.
class CScriptedCacheDoc : public CCacheDoc {
 public:
  // Filled in by the test after the document is created and before OnOpenDocument runs. LoadStep
  // adds these URLs in order.
  std::vector<std::string> urls;
  // Starts a load and sets the expected count to the number of URLs. Entries come later, one per
  // LoadStep call, so the progress dialog is already showing while entries arrive.
  bool OnOpenDocument(const std::string&) override {
    BeginLoading();
    Progress().m_nExpected = static_cast<std::uint32_t>(urls.size());
    return true;
  }
  // Each call adds the next URL and reports progress. The call after the last URL ends loading.
  // With three URLs, four calls take the document back to idle.
  void LoadStep() override {
    if (m_nNext == urls.size()) {
      EndLoading();
      return;
    }
    // Type "4" makes each entry a page, so the default page filter lists all of them. The local
    // file is empty.
    AddEntry(std::make_unique<CCacheEntry>(urls[m_nNext++], "4", "", 100000u, 100000u, 10u));
    Progress().m_nDone = static_cast<std::uint32_t>(m_nNext);
    Progress().m_nFileCount = static_cast<std::uint32_t>(m_nNext);
    SendProgress();
  }

 private:
  // Index of the next URL to add. It equals urls.size() once every entry is added.
  std::size_t m_nNext = 0;
};

// The program's real dialogs, with message boxes answered from a script.
class CRealDialogsScriptedMessages : public CWin32Prompt {
 public:
  // Only Message is overridden, so Remove site and other dialogs run as the real CWin32Prompt
  // shows them, while message boxes take their answers from the script.
  explicit CRealDialogsScriptedMessages(CScriptedPrompt& script) : m_script(script) {}
  PromptAnswer Message(const std::string& text, PromptButtons buttons, PromptIcon icon,
                       const std::string& caption) override {
    return m_script.Message(text, buttons, icon, caption);
  }

 private:
  CScriptedPrompt& m_script;
};

class TestApp : public CWinApp {
 public:
  // A no-op, so a help request during a test opens nothing.
  void ShowHelp(DWORD, UINT) override {}
};

class IndexViewTest : public testing::Test {
 protected:
  // The settings file lives in the scratch directory, so each test starts with no stored widths,
  // sort column, font or confirmation setting from an earlier test.
  void SetUp() override {
    Settings().SetFile(scratch.Path("FERRET.INI"));
    app.m_strProfileName = scratch.Path("FERRET.INI");
    auto frame = std::make_unique<CMDIFrameWnd>();
    RECT place{20, 20, 900, 700};
    ASSERT_TRUE(frame->LoadFrame(IDR_MAINFRAME, 0, place));
    ASSERT_TRUE(
        frame->CreateStatusBar({0, ID_INDICATOR_CAPS, ID_INDICATOR_NUM, ID_INDICATOR_SCRL}));
    ShowWindow(*frame, SW_SHOW);
    main = frame.get();
    app.SetMainFrame(std::move(frame));
    auto childFrame = [] { return std::make_unique<CMDIChildWnd>(); };
    auto indexView = [] { return std::make_unique<CIndexView>(); };
    // Both templates create a CIndexView in an MDI child. Dumps and the scripted cache share the
    // same list code.
    dumpType = &app.AddDocTemplate(std::make_unique<CMultiDocTemplate>(
        IDR_DUMPTYPE, [] { return std::make_unique<CDumpDoc>(); }, childFrame, indexView));
    cacheType = &app.AddDocTemplate(std::make_unique<CMultiDocTemplate>(
        IDR_NETSCAPE2TYPE, [] { return std::make_unique<CScriptedCacheDoc>(); }, childFrame,
        indexView));
  }
  void TearDown() override {
    app.DestroyMainFrame();
    // The main frame's end posted WM_QUIT; the next test's frame must not see it.
    MSG quit;
    while (PeekMessageA(&quit, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE)) {
    }
  }

  // A new empty dump in the scratch directory, listed in its view.
  CDumpDoc& NewDump() {
    // An empty path makes a new, unsaved dump. The path and dump directory are set afterwards, and
    // the message pump lets the new view finish creating before entries are added.
    auto* document = static_cast<CDumpDoc*>(dumpType->OpenDocumentFile(""));
    document->SetPathName(scratch.Path("TEST.IDX"), false);
    document->SetDumpDirectory(scratch.Directory());
    app.PumpUntilIdle();
    return *document;
  }
  // Adds an entry whose file exists in the dump's directory.
  CCacheEntry* Add(CDumpDoc& dump, const std::string& url, int type, const std::string& title = "",
                   std::uint32_t size = 10, std::uint32_t accessed = 100000,
                   std::uint32_t modified = 100000) {
    // Each entry gets its own real file (F1.DAT, F2.DAT, ...), so removing an entry can be checked
    // by the file disappearing.
    std::string file = scratch.Write("F" + std::to_string(++files) + ".DAT", "data");
    // The constructor takes modified before accessed, the reverse of this helper's parameters. The
    // type is passed as its number in text.
    auto entry =
        std::make_unique<CCacheEntry>(url, std::to_string(type), file, modified, accessed, size);
    entry->SetTitle(title);
    // When no title is given, the title is cleared after SetTitle, so an untitled entry's title is
    // empty whatever SetTitle does with an empty string.
    if (title.empty()) entry->m_pszTitle.clear();
    return dump.AddEntry(std::move(entry));
  }
  CIndexView& ViewOf(CDocument& document) {
    // Uses the active view of the document's first frame. Each test opens one frame per document.
    return *static_cast<CIndexView*>(app.GetFramesOf(document).front()->GetActiveView());
  }
  // The URLs of the listed items, in list order.
  static std::vector<std::string> Listed(CIndexView& view) {
    std::vector<std::string> urls;
    // Reads entries through the view in display order, so the result shows both the filter and the
    // sort.
    for (int i = 0; i < view.GetItemCount(); ++i) urls.push_back(view.GetEntry(i)->m_pszUrl);
    return urls;
  }
  static std::vector<std::string> Selected(CIndexView& view) {
    std::vector<std::string> urls;
    for (CCacheEntry* entry : view.GetSelectedEntries()) urls.push_back(entry->m_pszUrl);
    return urls;
  }
  static void Select(CIndexView& view, std::initializer_list<int> items) {
    // Clears first, so the selection is exactly the given items and an empty list means nothing is
    // selected.
    view.DeselectAll();
    for (int item : items) view.SelectItem(item, true);
  }
  // Sent to the main frame, so the command goes through the frame's routing to the active view as
  // a menu choice would.
  void Command(unsigned id) { SendMessageA(*main, WM_COMMAND, id, 0); }

  ScratchDirectory scratch;
  TestApp app;
  CScriptedPrompt prompt;
  // Puts the scripted prompt in place for each test. Tests that need real dialogs put another
  // prompt in place inside this one for their own scope.
  CScopedPrompt asking{prompt};
  CMDIFrameWnd* main = nullptr;
  CMultiDocTemplate* dumpType = nullptr;
  CMultiDocTemplate* cacheType = nullptr;
  // Counter for unique data file names across one test.
  int files = 0;
};

TEST_F(IndexViewTest, FiltersListPagesImagesOrEverythingButMissingPages) {
  CDumpDoc& dump = NewDump();
  // Adds one entry for each type 0 to 10. The expected lists below show which types each filter
  // lets through.
  for (int type = 0; type <= 10; ++type) Add(dump, "http://h/type" + std::to_string(type), type);
  dump.UpdateAllViews(nullptr, notify::kRebuildList);
  CIndexView& view = ViewOf(dump);
  auto types = [&] {
    std::vector<int> listed;
    for (int i = 0; i < view.GetItemCount(); ++i) listed.push_back(view.GetEntry(i)->m_nType);
    std::sort(listed.begin(), listed.end());
    return listed;
  };
  EXPECT_EQ(types(), (std::vector<int>{4, 6})) << "a new list shows pages";
  Command(ID_LIST_IMAGES);
  EXPECT_EQ(types(), (std::vector<int>{1, 2, 5, 10}));
  Command(ID_LIST_ALL);
  // The all filter still leaves out type 8.
  EXPECT_EQ(types(), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 9, 10}));
  // Menu check marks are set when the menu is updated, so the list menu (the third submenu) is
  // updated before its marks are read.
  main->UpdateMenuItems(GetSubMenu(GetMenu(*main), 2));
  EXPECT_TRUE(GetMenuState(GetMenu(*main), ID_LIST_ALL, MF_BYCOMMAND) & MF_CHECKED);
  EXPECT_FALSE(GetMenuState(GetMenu(*main), ID_LIST_PAGES, MF_BYCOMMAND) & MF_CHECKED);
}

TEST_F(IndexViewTest, SortsByTheClickedColumnTextsAscendingNumbersDescending) {
  CDumpDoc& dump = NewDump();
  // The arguments are title, size, accessed, modified. Each column gives a different order, and
  // the titles differ in case to test case-blind sorting.
  Add(dump, "http://h/b", 4, "beta", 300, 2000, 9000);
  Add(dump, "http://h/C", 4, "Alpha", 100, 3000, 7000);
  Add(dump, "http://h/a", 4, "charlie", 200, 1000, 8000);
  dump.UpdateAllViews(nullptr, notify::kRebuildList);
  CIndexView& view = ViewOf(dump);
  EXPECT_EQ(Listed(view), (std::vector<std::string>{"http://h/a", "http://h/b", "http://h/C"}))
      << "by URL, any case";
  struct Case {
    int column;
    std::vector<std::string> order;
  };
  // Title ascending without case gives Alpha, beta, charlie. Size 300, 200, 100 gives b, a, C.
  // Accessed 3000, 2000, 1000 gives C, b, a. Modified 9000, 8000, 7000 gives b, a, C.
  const Case cases[] = {
      {1, {"http://h/C", "http://h/b", "http://h/a"}},  // title
      {2, {"http://h/b", "http://h/a", "http://h/C"}},  // size, largest first
      {3, {"http://h/C", "http://h/b", "http://h/a"}},  // accessed, newest first
      {4, {"http://h/b", "http://h/a", "http://h/C"}},  // modified, newest first
      {0, {"http://h/a", "http://h/b", "http://h/C"}},
  };
  for (const Case& c : cases) {
    // A header click is sent as the LVN_COLUMNCLICK notice the list control would send to its
    // parent frame, with iSubItem naming the column.
    NMLISTVIEW click{};
    click.hdr.hwndFrom = view;
    click.hdr.idFrom = GetDlgCtrlID(view);
    click.hdr.code = LVN_COLUMNCLICK;
    click.iItem = -1;
    click.iSubItem = c.column;
    SendMessageA(*view.GetParentFrame(), WM_NOTIFY, click.hdr.idFrom,
                 reinterpret_cast<LPARAM>(&click));
    EXPECT_EQ(view.GetSortColumn(), c.column);
    EXPECT_EQ(Listed(view), c.order) << "column " << c.column;
    // The header's arrow is on the sort column alone, pointing the way it sorts.
    HWND header = reinterpret_cast<HWND>(SendMessageA(view, LVM_GETHEADER, 0, 0));
    for (int column = 0; column < 5; ++column) {
      HDITEMA item{};
      item.mask = HDI_FORMAT;
      SendMessageA(header, HDM_GETITEMA, static_cast<WPARAM>(column),
                   reinterpret_cast<LPARAM>(&item));
      // Columns 0 and 1 (URL and title) are texts and sort up. Columns 2 to 4 are numbers and sort
      // down.
      const int expected = column != c.column ? 0 : column < 2 ? HDF_SORTUP : HDF_SORTDOWN;
      EXPECT_EQ(item.fmt & (HDF_SORTUP | HDF_SORTDOWN), expected)
          << "sorted by " << c.column << ", column " << column;
    }
  }
  // The last case left the sort on column 0. A change of filter rebuilds the list and sorts it by
  // that column again.
  Command(ID_LIST_ALL);
  EXPECT_EQ(Listed(view), cases[4].order) << "a rebuilt list keeps the sort column";

  auto* late = Add(dump, "http://h/0", 4);
  dump.UpdateAllViews(nullptr, notify::kInsertItem, late);
  EXPECT_EQ(Listed(view).front(), "http://h/0") << "an added entry goes to the top unsorted";
  auto* image = Add(dump, "http://h/pic.gif", 2);
  // The page filter rebuilds the list with the three pages plus "late". The gif inserted next is
  // refused by the filter, so the count stays at 4.
  Command(ID_LIST_PAGES);
  dump.UpdateAllViews(nullptr, notify::kInsertItem, image);
  EXPECT_EQ(view.GetItemCount(), 4) << "an added entry that the filter hides is not listed";
}

TEST_F(IndexViewTest, CellsShowUrlsUpTo200CharactersAndNoDateBelow1000) {
  CDumpDoc& dump = NewDump();
  const std::string exact = "http://h/" + std::string(191, 'x');  // 200 characters
  const std::string longer = exact + "y";                         // 201 characters
  // Exact has accessed 999, below 1000, and modified 1000. Longer has accessed 500 and modified
  // 1000000000.
  Add(dump, exact, 4, "Exact", 1234, 999, 1000);
  Add(dump, longer, 4, "Longer", 5, 500, 1000000000);
  dump.UpdateAllViews(nullptr, notify::kRebuildList);
  CIndexView& view = ViewOf(dump);
  ASSERT_EQ(view.GetItemCount(), 2);
  EXPECT_EQ(view.GetItemText(0, 0), exact);
  // Longer sorts after its prefix. Its cell shows the first 200 characters followed by "...".
  EXPECT_EQ(view.GetItemText(1, 0), exact + "...");
  EXPECT_EQ(view.GetItemText(0, 1), "Exact");
  EXPECT_EQ(view.GetItemText(0, 2), "1234");
  EXPECT_EQ(view.GetItemText(0, 3), "") << "a date below 1000 shows nothing";
  EXPECT_FALSE(view.GetItemText(0, 4).empty()) << "1000 is a date";
  EXPECT_EQ(view.GetItemText(1, 3), "");
  // Only the length is checked, against a sample date text in the same layout.
  EXPECT_EQ(view.GetItemText(1, 4).size(), std::string("09 Sep 01 01:46").size())
      << view.GetItemText(1, 4);
}

class FindTest : public IndexViewTest {
 protected:
  // "apple" is in the URLs of items 0 and 3 and, in upper case, in the title of item 1. Cherry is
  // in the URL of item 2 only.
  CIndexView& Fill() {
    CDumpDoc& dump = NewDump();
    Add(dump, "http://h/0-apple", 4, "Fruit");
    Add(dump, "http://h/1-banana", 4, "Yellow APPLE pie");
    Add(dump, "http://h/2-cherry", 4, "Red");
    Add(dump, "http://h/3-apple-tart", 4, "Dessert");
    dump.UpdateAllViews(nullptr, notify::kRebuildList);
    return ViewOf(dump);
  }
};

TEST_F(FindTest, SearchesDownUpAndWrapsInUrlsAndTitles) {
  CIndexView& view = Fill();
  struct Case {
    std::initializer_list<int> selection;
    bool down;
    bool matchCase;
    const char* found;
  };
  const Case cases[] = {
      {{}, true, false, "http://h/0-apple"},         // nothing selected: from the first item
      {{0}, true, false, "http://h/1-banana"},       // after the first selected, title in any case
      {{0}, true, true, "http://h/3-apple-tart"},    // match case skips "APPLE"
      {{3}, true, false, "http://h/0-apple"},        // wraps from the last to the first
      {{3}, false, false, "http://h/1-banana"},      // up: the item before the last selected first
      {{0}, false, false, "http://h/3-apple-tart"},  // up from the first wraps to the last
      {{1, 3}, true, false, "http://h/3-apple-tart"},  // down after the first selected
  };
  for (const Case& c : cases) {
    Select(view, c.selection);
    // A successful search leaves exactly the found item selected, whatever was selected before.
    EXPECT_TRUE(view.SearchFor("apple", c.down, c.matchCase));
    EXPECT_EQ(Selected(view), std::vector<std::string>{c.found});
  }
  // A found string shows no message.
  EXPECT_TRUE(prompt.Questions().empty());
}

TEST_F(FindTest, NotFoundSaysSoAndKeepsTheSelection) {
  CIndexView& view = Fill();
  Select(view, {2});
  EXPECT_FALSE(view.SearchFor("kiwi", true, false));
  // The text that wasn't found is quoted in the message, and the selection is left as it was.
  EXPECT_EQ(prompt.MessageTexts(), std::vector<std::string>{"Cannot find the string 'kiwi'"});
  EXPECT_EQ(Selected(view), std::vector<std::string>{"http://h/2-cherry"});
}

TEST_F(FindTest, TheFindDialogSearchesAndCloses_FindNextRepeats) {
  CIndexView& view = Fill();
  // Find Next with no search text yet opens the find dialog instead of searching.
  Command(ID_FIND_NEXT);  // no find text yet: the dialog opens
  HWND dialog = view.GetFindDialog();
  ASSERT_NE(dialog, nullptr);
  Command(ID_EDIT_FIND);
  // A second Find shows the dialog the view already has instead of opening another one.
  EXPECT_EQ(view.GetFindDialog(), dialog) << "one find dialog per view";
  EXPECT_FALSE(IsWindowVisible(GetDlgItem(dialog, 0x410))) << "no whole-word box";  // chx1
  SetDlgItemTextA(dialog, 0x480, "cherry");                                         // edt1
  // IDOK is the dialog's Find Next button. Pumping until idle lets the view handle the find
  // request the dialog sends.
  SendMessageA(dialog, WM_COMMAND, IDOK, 0);                                        // Find Next
  app.PumpUntilIdle();
  EXPECT_EQ(Selected(view), std::vector<std::string>{"http://h/2-cherry"});
  EXPECT_EQ(view.GetFindDialog(), nullptr) << "found: the dialog closes";
  EXPECT_FALSE(IsWindow(dialog));

  Select(view, {0});
  // The search text is kept after the dialog closes. Find Next from item 0 goes down past banana
  // to cherry.
  Command(ID_FIND_NEXT);
  EXPECT_EQ(Selected(view), std::vector<std::string>{"http://h/2-cherry"})
      << "F3 repeats the last search";
}

TEST_F(IndexViewTest, CopyPutsTheSelectedUrlsOnTheClipboardOnePerLine) {
  CDumpDoc& dump = NewDump();
  Add(dump, "http://h/a", 4);
  Add(dump, "http://h/bb", 4);
  Add(dump, "http://h/ccc", 4);
  Add(dump, "http://h/dddd", 4);
  dump.UpdateAllViews(nullptr, notify::kRebuildList);
  CIndexView& view = ViewOf(dump);
  // The edit menu (the second submenu) is updated so the Copy item's grayed state shows the
  // current selection.
  main->UpdateMenuItems(GetSubMenu(GetMenu(*main), 1));
  EXPECT_TRUE(GetMenuState(GetMenu(*main), ID_EDIT_COPY, MF_BYCOMMAND) & MF_GRAYED)
      << "nothing selected";
  // Selected out of order. The clipboard text follows list order (a, ccc, dddd).
  Select(view, {3, 0, 2});
  Command(ID_EDIT_COPY);
  ASSERT_TRUE(OpenClipboard(nullptr));
  HANDLE data = GetClipboardData(CF_TEXT);
  std::string text = data ? static_cast<const char*>(GlobalLock(data)) : "";
  if (data) GlobalUnlock(data);
  CloseClipboard();
  EXPECT_EQ(text, "http://h/a\r\nhttp://h/ccc\r\nhttp://h/dddd");
  // 10, 12 and 13 characters for the three URLs plus two CRLF pairs, with no line break after the
  // last URL.
  EXPECT_EQ(text.size(), 10u + 12u + 13u + 4u);
  EXPECT_TRUE(view.GetSelectedEntries().empty()) << "Copy deselects";
}

TEST_F(IndexViewTest, RemoveSelectedAsksUnlessConfirmationIsOff) {
  CDumpDoc& dump = NewDump();
  for (const char* url : {"http://h/keep", "http://h/one", "http://h/two"}) Add(dump, url, 4);
  dump.UpdateAllViews(nullptr, notify::kRebuildList);
  CIndexView& view = ViewOf(dump);
  // The path is taken before removal, since the entry no longer exists afterwards.
  const std::string firstFile = dump.FindEntry("http://h/one", 0)->m_pszLocalFile;

  Select(view, {1, 2});
  // The confirmation names the number of selected entries. No leaves all three items listed.
  prompt.QueueAnswer(PromptAnswer::kNo);
  Command(ID_REMOVE_SELECTED);
  EXPECT_EQ(
      prompt.MessageTexts(),
      std::vector<std::string>{"Are you sure you wish to remove these 2 entries from this dump?"});
  EXPECT_EQ(view.GetItemCount(), 3);

  prompt.Clear();
  prompt.QueueAnswer(PromptAnswer::kYes);
  Command(ID_REMOVE_SELECTED);
  EXPECT_EQ(prompt.MessageTexts().size(), 1u);
  EXPECT_EQ(Listed(view), std::vector<std::string>{"http://h/keep"});
  EXPECT_EQ(dump.GetEntryCount(), 1u);
  EXPECT_FALSE(PathIsFile(firstFile)) << "the entry's file is deleted";

  prompt.Clear();
  // With the confirmation setting off, Remove selected deletes without asking. Nothing is queued
  // on the prompt, so any question would show up in Questions().
  Settings().Write(settings::kConfirmRemoves, false);
  Add(dump, "http://h/three", 4);
  dump.UpdateAllViews(nullptr, notify::kRebuildList);
  Select(view, {1});
  Command(ID_REMOVE_SELECTED);
  EXPECT_TRUE(prompt.Questions().empty());
  EXPECT_EQ(Listed(view), std::vector<std::string>{"http://h/keep"});
}

TEST_F(IndexViewTest, RemoveSiteTakesTheHostExactlyAndTheDirectoryWithItsSlash) {
  // Message boxes stay scripted, but the Remove site dialog is the real one, driven by the modal
  // runner.
  CRealDialogsScriptedMessages dialogs(prompt);
  CScopedPrompt asking(dialogs);
  CScriptedModalRunner runner;
  Settings().Write(settings::kConfirmRemoves, false);
  CDumpDoc& dump = NewDump();
  for (const char* url : {"http://www.site.com/d/a.htm", "http://www.site.com/d/sub/b.htm",
                          "http://www.site.com/dx/c.htm", "http://WWW.SITE.COM/d/e.htm",
                          "http://www.site.com/f.htm", "http://other.com/d/g.htm"})
    Add(dump, url, 4);
  dump.UpdateAllViews(nullptr, notify::kRebuildList);
  CIndexView& view = ViewOf(dump);
  // Item 0 in URL order is the other.com entry, since "o" sorts before "w". This is the host the
  // dialog starts with.
  Select(view, {0});

  std::string preset;
  // The queued function runs once the modal dialog is up. It reads the preset text, enters a host
  // with a directory, and presses OK.
  runner.Queue([&](HWND dialog) {
    preset = ControlText(dialog, IDC_SITE_NAME);
    SetControlText(dialog, IDC_SITE_NAME, "www.site.com/d");
    PressButton(dialog, IDOK);
  });
  Command(ID_REMOVE_SITE);
  EXPECT_EQ(runner.Captions(), std::vector<std::string>{"Remove site"});
  EXPECT_EQ(preset, "other.com") << "the first selected entry's host";
  std::vector<std::string> left = Listed(view);
  std::sort(left.begin(), left.end());
  EXPECT_EQ(left, (std::vector<std::string>{
                      "http://WWW.SITE.COM/d/e.htm", "http://other.com/d/g.htm",
                      "http://www.site.com/dx/c.htm", "http://www.site.com/f.htm"}));
  EXPECT_TRUE(prompt.Questions().empty()) << "with confirmation off nothing is asked";
  // The status bar shows "Ready" again after the removal.
  EXPECT_EQ(main->GetMessageText(), "Ready") << "the status bar is back to its idle text";
}

TEST_F(IndexViewTest, RemoveSiteWithConfirmationAsksWithTheNoteAndNoKeepsEverything) {
  CRealDialogsScriptedMessages dialogs(prompt);
  CScopedPrompt asking(dialogs);
  CScriptedModalRunner runner;
  CDumpDoc& dump = NewDump();
  Add(dump, "http://www.site.com/a.htm", 4);
  Add(dump, "http://www.site.com/b.gif", 2);
  Add(dump, "http://other.com/c.htm", 4);
  dump.UpdateAllViews(nullptr, notify::kRebuildList);
  CIndexView& view = ViewOf(dump);
  runner.Queue([](HWND dialog) {
    SetControlText(dialog, IDC_SITE_NAME, "http://www.site.com");
    PressButton(dialog, IDOK);
  });
  prompt.QueueAnswer(PromptAnswer::kNo);
  Command(ID_REMOVE_SITE);
  EXPECT_EQ(prompt.MessageTexts(),
            std::vector<std::string>{
                "Are you sure you wish to remove these 2 entries from this dump?\r\n"
                "Note that not all the entries to be deleted may be visible in the listing."});
  EXPECT_EQ(dump.GetEntryCount(), 3u) << "No keeps every entry";
  EXPECT_TRUE(view.GetSelectedEntries().empty()) << "the marks and the selection are cleared";
  // Entries are marked with EF_MARKED while a site removal is pending. No clears every mark, so a
  // later removal doesn't pick up stale marks.
  for (CCacheEntry* entry : dump.Entries()) EXPECT_FALSE(entry->m_wFlags & EF_MARKED);

  prompt.Clear();
  runner.Queue([](HWND dialog) {
    SetControlText(dialog, IDC_SITE_NAME, "nowhere.example");
    PressButton(dialog, IDOK);
  });
  Command(ID_REMOVE_SITE);
  // When no entry matches, this message is shown instead of a confirmation.
  EXPECT_EQ(prompt.MessageTexts(), std::vector<std::string>{"There are no entries for this site"});

  prompt.Clear();
  runner.Queue([](HWND dialog) { PressButton(dialog, IDCANCEL); });
  Command(ID_REMOVE_SITE);
  EXPECT_TRUE(prompt.Questions().empty()) << "Cancel in the dialog asks nothing more";
  EXPECT_EQ(dump.GetEntryCount(), 3u);
}

TEST_F(IndexViewTest, InformationShowsTheSourceAndTheCounters) {
  // The real prompt is in place with nothing scripted, so the Information dialog comes up through
  // the modal runner.
  CWin32Prompt real;
  CScopedPrompt asking(real);
  CScriptedModalRunner runner;
  CDumpDoc& dump = NewDump();
  Add(dump, "http://h/p1", 4, "", 100);
  Add(dump, "http://h/p2", 4, "", 200);
  Add(dump, "http://h/i.gif", 2, "", 300);
  Add(dump, "http://h/b.bmp", 10, "", 400);
  std::vector<std::string> shown;
  runner.Queue([&](HWND dialog) {
    for (int id :
         {IDC_INFO_SOURCE, IDC_INFO_PAGES, IDC_INFO_IMAGES, IDC_INFO_OTHERS, IDC_INFO_SIZE})
      shown.push_back(ControlText(dialog, id));
    PressButton(dialog, IDOK);
  });
  Command(ID_INFORMATION);
  EXPECT_EQ(runner.Captions(), std::vector<std::string>{"Information"});
  // Type 4 counts as a page, type 2 as an image, and type 10 as an other file. The size is
  // 100+200+300+400 = 1000.
  EXPECT_EQ(shown, (std::vector<std::string>{scratch.Path("TEST.IDX"), "2", "1", "1", "1000"}))
      << "a bitmap counts as an other file";
}

TEST_F(IndexViewTest, LoadingShowsTheProgressDialogUntilItsOkButton) {
  auto* cache = static_cast<CScriptedCacheDoc*>(cacheType->OpenDocumentFile(""));
  ASSERT_NE(cache, nullptr);
  cache->urls = {"http://h/1", "http://h/2", "http://h/3"};
  // Called directly on the empty document created above to start a scripted load of three URLs.
  cache->OnOpenDocument("");
  CIndexView& view = ViewOf(*cache);
  CProgressDlg& progress = view.GetProgressDialog();
  ASSERT_TRUE(progress.IsOpen());
  char caption[64] = "";
  GetWindowTextA(progress, caption, sizeof caption);
  EXPECT_STREQ(caption, "Loading cache");
  // The dialog is modal to the main frame, which stays disabled until the dialog closes.
  EXPECT_FALSE(IsWindowEnabled(*main)) << "the main frame waits while the dialog shows";
  EXPECT_EQ(ControlText(progress, IDC_PROGRESS_BUTTON), "Cancel");

  // Pumping runs LoadStep until loading ends: three steps add entries and a fourth ends the load.
  app.PumpUntilIdle();
  EXPECT_EQ(cache->GetState(), CIndexDoc::kIdle);
  EXPECT_EQ(view.GetItemCount(), 3) << "the list is rebuilt when loading ends";
  EXPECT_TRUE(progress.IsCompleted());
  EXPECT_EQ(ControlText(progress, IDC_PROGRESS_STATUS), "Completed");
  EXPECT_EQ(ControlText(progress, IDC_PROGRESS_COUNT), "3");
  EXPECT_EQ(ControlText(progress, IDC_PROGRESS_PERCENT), "100%");
  EXPECT_EQ(ControlText(progress, IDC_PROGRESS_BUTTON), "OK");

  // Once the load has completed, the button reads OK. Pressing it closes the dialog and enables
  // the main frame again.
  PressButton(progress, IDC_PROGRESS_BUTTON);
  EXPECT_FALSE(progress.IsOpen());
  EXPECT_TRUE(IsWindowEnabled(*main));
  EXPECT_EQ(app.GetOpenDocuments().size(), 1u) << "OK keeps the cache open";
}

TEST_F(IndexViewTest, CancellingALoadClosesTheCache) {
  auto* cache = static_cast<CScriptedCacheDoc*>(cacheType->OpenDocumentFile(""));
  cache->urls = {"http://h/1", "http://h/2"};
  cache->OnOpenDocument("");
  CProgressDlg& progress = ViewOf(*cache).GetProgressDialog();
  // The load hasn't been pumped, so the button still reads Cancel. Pressing it cancels the load
  // and asks for the cache to close.
  PressButton(progress, IDC_PROGRESS_BUTTON);
  // The close is carried out here, when pending closes are processed, and not during the button
  // press.
  app.ProcessPendingCloses();
  EXPECT_TRUE(app.GetOpenDocuments().empty());
  EXPECT_TRUE(IsWindowEnabled(*main));
}

TEST_F(IndexViewTest, ProgressUpdatesAreThrottledTo251Milliseconds) {
  // A dialog made directly with a callback that does nothing, so throttling is tested without a
  // document.
  CProgressDlg progress([](unsigned) {});
  DWORD now = 5000;
  // The clock is injected so the test sets the time between updates exactly.
  progress.m_tickCount = [&] { return now; };
  ASSERT_TRUE(progress.Open(*main, "Dumping cache", ""));
  EXPECT_EQ(ControlText(progress, IDC_PROGRESS_STAT_LABEL), "Total Size:");
  CProgressInfo info;
  info.m_nExpected = 10;
  info.m_nDone = 4;
  info.m_nFileCount = 4;
  info.m_nTotalSize = 4096;
  info.m_strStatus = "http://h/4";
  // The first update is shown: 4 of 10 makes 40%, and the dumping caption labels the second
  // statistic as total size.
  EXPECT_TRUE(progress.Update(info));
  EXPECT_EQ(ControlText(progress, IDC_PROGRESS_PERCENT), "40%");
  EXPECT_EQ(ControlText(progress, IDC_PROGRESS_STAT), "4096");
  info.m_nDone = 5;
  now += 250;
  // An update 250 ms after the last shown one returns false and changes nothing on screen.
  EXPECT_FALSE(progress.Update(info));
  EXPECT_EQ(ControlText(progress, IDC_PROGRESS_PERCENT), "40%");
  now += 1;
  // One more millisecond (251 in all) lets the update through, showing 5 of 10 as 50%.
  EXPECT_TRUE(progress.Update(info));
  EXPECT_EQ(ControlText(progress, IDC_PROGRESS_PERCENT), "50%");
  info.m_nDone = 10;
  // Complete shows the final figures without waiting for the throttle.
  progress.Complete(info);
  EXPECT_EQ(ControlText(progress, IDC_PROGRESS_PERCENT), "100%");
  progress.Close();
}

TEST_F(IndexViewTest, SearchAndSizingProgressNameTheirSecondStatistic) {
  CDumpDoc& dump = NewDump();
  CIndexView& view = ViewOf(dump);
  // Each open notice reopens the view's progress dialog with its own caption and statistic label.
  dump.UpdateAllViews(nullptr, notify::kOpenSearchProgress);
  EXPECT_EQ(ControlText(view.GetProgressDialog(), IDC_PROGRESS_STAT_LABEL), "Matches:");
  dump.UpdateAllViews(nullptr, notify::kOpenSizingProgress);
  EXPECT_EQ(ControlText(view.GetProgressDialog(), IDC_PROGRESS_STAT_LABEL), "Images:");
  char caption[64] = "";
  GetWindowTextA(view.GetProgressDialog(), caption, sizeof caption);
  EXPECT_STREQ(caption, "Sizing images");
  dump.UpdateAllViews(nullptr, notify::kCloseProgress);
  EXPECT_FALSE(view.GetProgressDialog().IsOpen());
}

TEST_F(IndexViewTest, ColumnWidthsAndSortColumnAreKeptWhenTheListCloses) {
  CDumpDoc& dump = NewDump();
  CIndexView& view = ViewOf(dump);
  // Before any width is stored, the URL column is 250 wide and the size column 55.
  EXPECT_EQ(view.GetColumnWidth(0), 250);
  EXPECT_EQ(view.GetColumnWidth(2), 55);
  view.SetColumnWidth(1, 321);
  view.SortByColumn(3);
  // Closing the document goes through ProcessPendingCloses. The view stores its widths and sort
  // column as it is destroyed.
  dump.OnCloseDocument();
  app.ProcessPendingCloses();
  int width = 0;
  // Widths are stored under "window" as entrycol plus the column index. Column 4, never resized,
  // stores its default of 92.
  Settings().GetInt("window", "entrycol1", width);
  EXPECT_EQ(width, 321);
  Settings().GetInt("window", "entrycol4", width);
  EXPECT_EQ(width, 92);
  EXPECT_EQ(Settings().Get(settings::kSortColumn), 3);

  // A new dump's view reads the stored width and sort column back.
  CDumpDoc& again = NewDump();
  EXPECT_EQ(ViewOf(again).GetColumnWidth(1), 321);
  EXPECT_EQ(ViewOf(again).GetSortColumn(), 3);
}

TEST_F(IndexViewTest, WithoutAStoredFontTheFontDialogStartsOnTheFontTheListShows) {
  CIndexView& view = ViewOf(NewDump());
  LOGFONTA used{};
  ASSERT_NE(
      GetObjectA(reinterpret_cast<HFONT>(SendMessageA(view, WM_GETFONT, 0, 0)), sizeof used, &used),
      0);
  // With no list font stored, the initial settings give the face and height the list really shows.
  // The face is a real font name, not the dialog alias.
  ListFontSettings initial = InitialListFont();
  EXPECT_STREQ(initial.font.lfFaceName, used.lfFaceName);
  EXPECT_EQ(initial.font.lfHeight, used.lfHeight);
  EXPECT_STRNE(initial.font.lfFaceName, "MS Shell Dlg") << "an alias, not a face";
  EXPECT_EQ(initial.colour, GetSysColor(COLOR_WINDOWTEXT));
}

TEST_F(IndexViewTest, TheListFontAndColourComeFromTheProfile) {
  LOGFONTA font{};
  font.lfHeight = -19;
  font.lfWeight = FW_BOLD;
  lstrcpyA(font.lfFaceName, "Tahoma");
  // The font and colour are written to the profile and read back before any view exists. A view
  // made afterwards uses them for its text.
  WriteListFont(font, RGB(10, 20, 30));
  std::optional<ListFontSettings> stored = ReadListFont();
  ASSERT_TRUE(stored);
  EXPECT_STREQ(stored->font.lfFaceName, "Tahoma");
  EXPECT_EQ(stored->font.lfHeight, -19);
  EXPECT_EQ(stored->font.lfWeight, FW_BOLD);
  EXPECT_EQ(stored->colour, RGB(10, 20, 30));

  CDumpDoc& dump = NewDump();
  CIndexView& view = ViewOf(dump);
  EXPECT_EQ(static_cast<COLORREF>(SendMessageA(view, LVM_GETTEXTCOLOR, 0, 0)), RGB(10, 20, 30));
  LOGFONTA used{};
  GetObjectA(reinterpret_cast<HFONT>(SendMessageA(view, WM_GETFONT, 0, 0)), sizeof used, &used);
  EXPECT_STREQ(used.lfFaceName, "Tahoma");
  EXPECT_EQ(used.lfHeight, -19);
}

}  // namespace
