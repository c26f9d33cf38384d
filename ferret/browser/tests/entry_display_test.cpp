// Showing entries in the browser, on a generated cache with a browser system in memory: the
// states a display goes through, the copies in the temporary dump, what the browser is asked,
// the "Next" window, followed links, and the system's default browser taking over.
#include "browser/entry_display.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "base/clock.h"
#include "base/settings_store.h"
#include "browser/browser.h"
#include "browser/tests/memory_browser_system.h"
#include "dump/temp_doc.h"
#include "dump/tests/generated_cache.h"
#include "entries/notifications.h"
#include "entries/tests/document_fixtures.h"
#include "framework/scripted_prompt.h"

namespace {

// A clock that moves only when a test adds to now, so timeouts can be stepped exactly.
class StepClock : public CClock {
 public:
  std::int64_t Now() const override { return now; }
  std::int64_t now = 1000;
};

// Records what the display asks of the windows: whether Next is shown and how often the program is
// brought to front.
class RecordingWindows : public CDisplayWindows {
 public:
  void ShowNextWindow(bool show) override { nextShown = show; }
  void BringProgramToFront() override { ++broughtToFront; }
  bool nextShown = false;
  int broughtToFront = 0;
};

class EntryDisplayTest : public testing::Test {
 protected:
  // host and view are attached to the generated document, the browser counts as running, and both
  // browser objects are handed to the display, with the temporary dump as the place where copies
  // go.
  EntryDisplayTest() : cache(12, 4, 1), temporary(tempDir.Directory()) {
    cache.document.SetHost(&host);
    cache.document.AddView(&view);
    system.browserRunning = true;
    // The explicit length keeps the zero bytes, which the character-pointer constructor would stop
    // at.
    system.replies["WWW_Activate"] = std::string("\x07\x00\x00\x00", 4);
    netscape = CreateBrowser(kBrowserNetscape, system);
    systemDefault = CreateBrowser(kBrowserSystemDefault, system);
    display.SetBrowser(netscape.get());
    display.SetSystemBrowser(systemDefault.get());
    display.SetTemporaryDump(&temporary);
  }
  CCacheEntry* Page(int i) { return cache.document.FindEntry(GeneratedCache::PageUrl(i), 0); }
  void Select(std::vector<int> pages) {
    view.selected.clear();
    for (int i : pages) view.selected.push_back(Page(i));
  }
  // The "WWW_OpenUrl" items the browser was sent.
  std::vector<std::string> Opened() const {
    std::vector<std::string> items;
    // substr(20) drops the 20-character prefix "request|WWW_OpenUrl|" and leaves only the item.
    for (const std::string& t : system.transactions)
      if (t.starts_with("request|WWW_OpenUrl|")) items.push_back(t.substr(20));
    return items;
  }
  std::string CopyOf(int page) {
    CCacheEntry* copy = temporary.FindEntry(GeneratedCache::PageUrl(page), 0);
    // A missing copy yields "(no copy)", which fails comparisons visibly instead of dereferencing
    // null.
    return copy ? copy->m_pszLocalFile : std::string("(no copy)");
  }
  static std::string OpenItem(const std::string& path, const std::string& fragment = "") {
    std::string url = path;
    for (char& c : url) {
      // The cast to unsigned char keeps tolower defined for characters above 127.
      c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
      if (c == '\\') c = '/';
      if (c == ':') c = '|';
    }
    return "\"file:///" + url + (fragment.empty() ? "" : "#" + fragment) + "\",\"\",7,\"\",";
  }
  int Steps() { return RunUntilIdle(cache.document); }

  // Declaration order matters. host and view outlive cache, whose document holds them; tempDir is
  // built before temporary, which takes its directory; clock and windows are built before display,
  // which is given both.
  ScratchProgramState state;
  CScriptedPrompt prompt;
  CScopedPrompt installed{prompt};
  RecordingHost host;
  RecordingListView view;
  GeneratedCache cache;
  ScratchDirectory tempDir;
  CTempDoc temporary;
  MemoryBrowserSystem system;
  std::unique_ptr<CBrowser> netscape;
  std::unique_ptr<CBrowser> systemDefault;
  StepClock clock;
  RecordingWindows windows;
  CEntryDisplay display{windows, clock};
};

// Start moves to checking, and the steps reach shown with Next visible and page 2's copy opened.
// Each Next shows the following selected page. The Next after the last page ends the display:
// idle, Next hidden, the program brought to front once, the status text cleared, and a
// deselect-all hint.
TEST_F(EntryDisplayTest, ThreeEntriesAreCopiedAndShownInTurnAndAFourthNextEnds) {
  Select({2, 5, 7});
  display.Start(cache.document, false);
  EXPECT_EQ(cache.document.GetState(), CIndexDoc::kCheckingForBrowser);
  Steps();
  EXPECT_EQ(cache.document.GetState(), CIndexDoc::kShownInBrowser);
  EXPECT_TRUE(windows.nextShown);
  EXPECT_EQ(Opened(), std::vector<std::string>{OpenItem(CopyOf(2))});
  EXPECT_NE(CopyOf(2).find(tempDir.Directory()), std::string::npos) << "shown from the copy";
  EXPECT_NE(std::find(host.statusTexts.begin(), host.statusTexts.end(),
                      "Displaying page " + GeneratedCache::PageUrl(2)),
            host.statusTexts.end());

  display.Next();
  Steps();
  display.Next();
  Steps();
  EXPECT_EQ(Opened(), (std::vector<std::string>{OpenItem(CopyOf(2)), OpenItem(CopyOf(5)),
                                                OpenItem(CopyOf(7))}));
  EXPECT_EQ(windows.broughtToFront, 0);
  display.Next();
  EXPECT_EQ(cache.document.GetState(), CIndexDoc::kIdle);
  EXPECT_FALSE(windows.nextShown);
  EXPECT_EQ(windows.broughtToFront, 1);
  EXPECT_FALSE(display.IsShowing());
  EXPECT_EQ(host.statusTexts.back(), "") << "the status bar back to its idle text";
  const std::vector<int> hints = view.Hints();
  EXPECT_EQ(hints.back(), notify::kDeselectAll);
  // The protocol was registered for the shown pages and is given back at the end.
  EXPECT_EQ(system.transactions.back(), "request|WWW_UnRegisterProtocol|\"CACHEFERRET\",\"http\"");
}

TEST_F(EntryDisplayTest, AFollowedLinkShowsThatCachedEntryAndNothingElse) {
  Select({1});
  display.Start(cache.document, false);
  Steps();
  ASSERT_EQ(Opened().size(), 1u);
  const std::size_t tempEntries = temporary.GetEntryCount();
  // A file outside the document, a relative path and an uncached URL each name no cached entry, so
  // nothing is opened or copied.
  for (const char* foreign :
       {"file:///c:/windows/win.ini", "..\\..\\FERRET.INI", "http://not.cached.example/x.html"})
    display.ShowUrl(foreign);
  Steps();
  EXPECT_EQ(Opened().size(), 1u) << "a URL outside the shown document names nothing";
  EXPECT_EQ(temporary.GetEntryCount(), tempEntries);

  // The fragment of a cached page's URL is kept and carried into the item.
  display.ShowUrl(GeneratedCache::PageUrl(4) + "#top");
  Steps();
  ASSERT_EQ(Opened().size(), 2u);
  EXPECT_EQ(Opened()[1], OpenItem(CopyOf(4), "top"));
  EXPECT_EQ(cache.document.GetState(), CIndexDoc::kShownInBrowser);

  // Showing the same page again replaces its copy.
  display.ShowUrl(GeneratedCache::PageUrl(4));
  Steps();
  EXPECT_EQ(
      std::count_if(temporary.Entries().begin(), temporary.Entries().end(),
                    [](const CCacheEntry* e) { return e->m_pszUrl == GeneratedCache::PageUrl(4); }),
      1);
  EXPECT_EQ(Opened().back(), OpenItem(CopyOf(4)));
}

// Revisit opens the network URL with the tab and window 7 and puts nothing into the temporary
// dump.
TEST_F(EntryDisplayTest, RevisitAsksForTheNetworkAddressAndCopiesNothing) {
  Select({3});
  display.Start(cache.document, true);
  Steps();
  EXPECT_EQ(Opened(),
            std::vector<std::string>{"\"" + GeneratedCache::PageUrl(3) + "\t\",\"\",7,\"\","});
  EXPECT_EQ(temporary.GetEntryCount(), 0u);
}

// Each IdleStep moves one state: checking finds no browser, then starting runs it once, then
// waiting. The journal reports 31 secs after kStartSeconds plus one, so kStartSeconds is 30: the
// wait still holds at 1030, gives up at 1031, and hands the copy to the system browser.
TEST_F(EntryDisplayTest, ABrowserThatDoesNotAnswerInTimeHandsOverToTheSystemBrowser) {
  system.browserRunning = false;
  Select({6});
  display.Start(cache.document, false);
  cache.document.IdleStep();  // checking: not running
  EXPECT_EQ(cache.document.GetState(), CIndexDoc::kStartingBrowser);
  EXPECT_EQ(host.statusTexts.back(), "Loading Netscape");
  cache.document.IdleStep();  // started
  ASSERT_EQ(system.runs.size(), 1u);
  EXPECT_EQ(cache.document.GetState(), CIndexDoc::kWaitingForBrowser);
  clock.now += CEntryDisplay::kStartSeconds;
  cache.document.IdleStep();
  EXPECT_EQ(cache.document.GetState(), CIndexDoc::kWaitingForBrowser) << "30 seconds to answer";
  clock.now += 1;
  Steps();
  EXPECT_TRUE(state.JournalHas(" INFO: Unable to talk to Netscape after 31 secs"));
  EXPECT_EQ(system.opened, std::vector<std::string>{CopyOf(6)});
  EXPECT_EQ(cache.document.GetState(), CIndexDoc::kShownInBrowser);
  EXPECT_TRUE(windows.nextShown);
}

TEST_F(EntryDisplayTest, ABrowserThatCannotStartIsReportedWhenNothingElseCanShowThePage) {
  system.browserRunning = false;
  // When the run fails and there is no system browser, the display ends idle with one message.
  // Once the system browser is set back, the same start opens the copy through it.
  system.runResult = 2;
  display.SetSystemBrowser(nullptr);
  Select({6});
  display.Start(cache.document, false);
  Steps();
  EXPECT_EQ(cache.document.GetState(), CIndexDoc::kIdle);
  EXPECT_FALSE(display.IsShowing());
  EXPECT_EQ(prompt.MessageTexts(), std::vector<std::string>{"Unable to start browser"});

  // With the system's browser there, it shows the copy instead.
  display.SetSystemBrowser(systemDefault.get());
  display.Start(cache.document, false);
  Steps();
  EXPECT_EQ(system.opened, std::vector<std::string>{CopyOf(6)});
}

// The registry says Netscape autoloads a network home page. The first step, with the browser
// running, pokes WWW_Exit and moves to starting, and the restart's arguments end in start.htm.
TEST_F(EntryDisplayTest, ANetscapeOnANetworkHomePageIsRestartedOnTheStartPage) {
  system.SetRegistry(RegistryRoot::kCurrentUser, "Software\\Netscape\\Netscape Navigator\\main",
                     "Autoload Home Page", "yes");
  system.SetRegistry(RegistryRoot::kCurrentUser, "Software\\Netscape\\Netscape Navigator\\main",
                     "Home Page", "http://home.netscape.com/");
  system.SetRegistry(RegistryRoot::kLocalMachine,
                     "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\App Paths\\Netscape.exe", "",
                     "C:\\NS\\netscape.exe");
  system.AddFile("C:\\NS\\netscape.exe");
  // Assigning destroys the previous Netscape object, so the display must be given the new one
  // right away.
  netscape = CreateBrowser(kBrowserNetscape, system);  // a 32-bit Netscape
  display.SetBrowser(netscape.get());
  Select({1});
  display.Start(cache.document, false);
  cache.document.IdleStep();
  EXPECT_NE(std::find(system.transactions.begin(), system.transactions.end(),
                      "poke|WWW_Exit|WWW_Exit|\\0"),
            system.transactions.end());
  EXPECT_EQ(cache.document.GetState(), CIndexDoc::kStartingBrowser);
  cache.document.IdleStep();
  ASSERT_EQ(system.runs.size(), 1u);
  EXPECT_TRUE(system.runs[0].arguments.ends_with("start.htm"));
}

// The system browser is given copies to open and no DDE is sent, so no followed link can come
// back. Instead, page 0's copy links to page 1's copy by its local base name.
TEST_F(EntryDisplayTest, TheSystemBrowserShowsCopiesWithoutAnyDde) {
  display.SetBrowser(systemDefault.get());
  Select({0, 8});
  display.Start(cache.document, false);
  Steps();
  display.Next();
  Steps();
  EXPECT_EQ(system.opened, (std::vector<std::string>{CopyOf(0), CopyOf(8)}));
  EXPECT_TRUE(system.transactions.empty());
  // No followed link comes back: the copy links the pages it links to as copies beside it.
  const CCacheEntry* linked = temporary.FindEntry(GeneratedCache::PageUrl(1), 0);
  ASSERT_NE(linked, nullptr) << "the linked page is copied too";
  const std::string copy = ScratchDirectory::Read(CopyOf(0));
  EXPECT_NE(copy.find("href=\"" + linked->LocalBaseName() + "#top\""), std::string::npos) << copy;
  EXPECT_NE(ScratchDirectory::Read(linked->m_pszLocalFile).find("<h1>Page 1</h1>"),
            std::string::npos);
}

TEST_F(EntryDisplayTest, GeneratedPagesAndTheBrowserLeavingEndTheDisplay) {
  Select({2});
  display.Start(cache.document, false);
  Steps();
  const std::size_t copies = temporary.GetEntryCount();
  CCacheEntry* page = temporary.FindEntry(GeneratedCache::PageUrl(2), 0);
  // An entry that is already in the temporary dump is shown from its own file, without making a
  // new copy.
  display.ShowPages(cache.document, {page});
  Steps();
  EXPECT_EQ(temporary.GetEntryCount(), copies) << "a generated page is shown as it is";
  EXPECT_EQ(Opened().back(), OpenItem(page->m_pszLocalFile));

  // Once the browser is gone the display ends, and the protocol counts as unregistered without
  // anything being sent to the browser.
  display.BrowserGone();
  EXPECT_FALSE(display.IsShowing());
  EXPECT_EQ(cache.document.GetState(), CIndexDoc::kIdle);
  EXPECT_FALSE(netscape->IsProtocolRegistered());
  EXPECT_EQ(system.transactions.back().find("UnRegister"), std::string::npos)
      << "a browser that went is not asked anything";
}

}  // namespace
