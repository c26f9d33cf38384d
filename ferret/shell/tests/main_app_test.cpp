// The application's start-up, opening files, commands and shutdown, in-process under Wine
// with a scratch profile; every question is answered by a script.
#include <windows.h>
#include <commctrl.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/journal.h"
#include "base/settings_store.h"
#include "browser/browser.h"
#include "browser/tests/system_configuration.h"
#include "dump/dump_doc.h"
#include "entries/index_doc.h"
#include "framework/command_ids.h"
#include "framework/doc_template.h"
#include "framework/dpi.h"
#include "framework/mdi_child.h"
#include "framework/scripted_prompt.h"
#include "framework/tests/scratch_directory.h"
#include "framework/tests/scripted_modal_runner.h"
#include "grab/grab_cache_doc.h"
#include "grab/queue_doc.h"
#include "readers/index_cache_doc.h"
#include "readers/index_formats.h"
#include "res/resource.h"
#include "shell/demonstration.h"
#include "shell/demonstration_dlg.h"
#include "shell/main_app.h"
#include "shell/show_frame.h"

namespace {

// A dump index with a header line and two tab-separated entries; WriteDump puts it in the scratch
// folder, and the tests that open it as a dump expect exactly two entries from it.
const char kDumpIndex[] =
    "Cache-Ferret-dump-index-format-3\r\n"
    "0\t4\tA.HTM\thttp://www.example.com/\t900000000\t890000000\t120\t-1\t-1\tHome\r\n"
    "0\t2\tB.GIF\thttp://www.example.com/b.gif\t900000000\t890000000\t64\t16\t16\t\r\n";

// Each test gets its own scratch folder, a scripted prompt that records every question and plays
// queued answers, and a runner for scripted modal dialogs. The application exists only after
// Start, so tests that call no Start (the Next window placement) work on settings alone.
class MainAppTest : public testing::Test {
 protected:
  // Runs whether or not the test started the application; the journal is closed in both cases
  // because a test may open it through its profile.
  void TearDown() override {
    if (app) {
      app->DestroyMainFrame();
      // Destroying the main frame can leave WM_QUIT in this thread's queue; removing every one of
      // them keeps it from ending the message pumping of a later test on the same thread.
      MSG quit;
      while (PeekMessageA(&quit, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE)) {
      }
      // The application is released only after its frame is gone and the queue is drained.
      app.reset();
    }
    // Outside the `if` so that a journal left open is closed even when no application was made.
    Journal().Close();
  }

  // Starts the application on `profile` with `commandLine`; returns InitInstance's answer.
  bool Start(const std::string& profile, const std::string& commandLine = "") {
    // The profile is written before the application exists, since InitInstance reads it through
    // m_strProfileName.
    scratch.Write("FERRET.INI", profile);
    app = std::make_unique<CMainApp>();
    app->m_strProfileName = scratch.Path("FERRET.INI");
    app->m_strCommandLine = commandLine;
    app->m_nCmdShow = SW_SHOWNORMAL;
    // False when start-up cannot go on, for example when the file named on the command line cannot
    // be opened.
    return app->InitInstance();
  }
  // A profile with a cache file, a temporary folder and a grab cache folder, so that start-up
  // asks nothing (unless `loadCacheAtStart` says to ask), then `more` sections.
  std::string QuietProfile(const std::string& more = "", int loadCacheAtStart = 2,
                           int browserType = 1) const {
    // The grab line is put first in `more`, so it falls in the [paths] section that
    // ProfileWithoutGrabFolder ends with. Anything after it stays in [paths] until `more` opens a
    // section of its own, as QuietProfile("[window]\r\nstate=3\r\n") does.
    return ProfileWithoutGrabFolder("grab=" + scratch.Directory() + "\r\n" + more, loadCacheAtStart,
                                    browserType);
  }
  std::string ProfileWithoutGrabFolder(const std::string& more = "", int loadCacheAtStart = 2,
                                       int browserType = 1) const {
    // With loadcacheatstart 2 start-up asks nothing about the cache, while 1 asks the Yes/No
    // question. Browser type 1 shows the Netscape toolbar, 2 the Opera one and 0 the Explorer one,
    // as the tests below check. The named cache file need not exist.
    return "[browser]\r\nbrowsertype=" + std::to_string(browserType) +
           "\r\ncachefile=" + scratch.Path("fat.db") +
           "\r\n[misc]\r\nloadcacheatstart=" + std::to_string(loadCacheAtStart) +
           "\r\n[paths]\r\ntemp=" + scratch.Directory() + "\r\n" + more;
  }
  // The open documents that have a window: the grab cache is open from start-up without one.
  std::vector<CDocument*> ShownDocuments() const {
    // A document counts as shown only when at least one frame shows it. That is how the grab
    // cache, open from start-up without a window, is left out.
    std::vector<CDocument*> shown;
    for (CDocument* document : app->GetOpenDocuments())
      if (app->CountFramesOf(*document) > 0) shown.push_back(document);
    return shown;
  }
  std::string WriteDump(const std::string& name) { return scratch.Write(name, kDumpIndex); }
  // Reads through the global Settings(), which use the profile the application was pointed at, so
  // values written at start-up or shutdown can be checked here.
  std::string Value(const char* section, const char* key) {
    std::string value;
    Settings().GetString(section, key, value);
    return value;
  }
  // The toolbar is identified by the resource it was built from, which follows the browser type.
  UINT ToolBarShown() { return app->GetFrame()->GetToolBar().GetResourceId(); }
  // A Netscape 1 cache of three pages in the scratch folder, named by a quiet profile.
  std::string ProfileWithCache() {
    // Three page files, M0.HTM to M2.HTM, each with a title, are indexed under this header line.
    // Loading this cache yields three entries, as the demonstration tests check.
    std::string index = "MCOM-Cache-file-allocation-table-format-1\n";
    for (int i = 0; i < 3; ++i) {
      const std::string name = "M" + std::to_string(i) + ".HTM";
      scratch.Write(name, "<title>Page " + std::to_string(i) + "</title>");
      index += "0\t900000000\t890000000\t" + name + "\thttp://www.example.com/" +
               std::to_string(i) + ".html\ttext/html\t20\n";
    }
    // The index is named "fat.", and the profile below names the same path as the browser's cache
    // file. The Browser cache command and the demonstration therefore open it.
    scratch.Write("fat.", index);
    return "[browser]\r\nbrowsertype=1\r\ncachefile=" + scratch.Path("fat.") +
           "\r\n[misc]\r\nloadcacheatstart=2\r\n[paths]\r\ntemp=" + scratch.Directory() +
           "\r\ngrab=" + scratch.Directory() + "\r\n";
  }
  // Whether the route of the main frame enables `command`, as the menu would show it.
  bool Enabled(unsigned command) {
    // Both parts are needed: a command that no handler on the route answers counts as disabled,
    // whatever m_bEnabled holds.
    CCmdUI ui(command);
    return app->GetFrame()->RouteUpdate(command, ui) && ui.m_bEnabled;
  }
  std::string DemonstrationText() {
    CDemonstrationDlg* dialog = app->GetDemonstrationDialog();
    // When there is no dialog, a sentinel string makes a text comparison fail readably instead of
    // dereferencing null.
    return dialog ? dialog->GetItemText(IDC_DEMO_TEXT) : "(no dialog)";
  }

  // Declared first, so it is destroyed last, after the application that may still hold files in
  // it.
  ScratchDirectory scratch;
  CScriptedPrompt prompt;
  // Installs `prompt` as the one that answers questions for the fixture's lifetime. It is
  // constructed after `prompt` and destroyed before it, following the member order.
  CScopedPrompt asking{prompt};
  CScriptedModalRunner runner;
  // Declared last, so it is destroyed first, while the prompt, the runner and the scratch folder
  // still exist.
  std::unique_ptr<CMainApp> app;
};

TEST_F(MainAppTest, AFreshProfileStartsWithNetscapeAndSaysWhatIsMissing) {
  // Windows and Wine register an Internet Explorer: for this test it names a missing program.
  SystemConfiguration config;
  // The App Paths entry is pointed at a file that does not exist, so browser detection finds
  // nothing. Without write rights to machine keys the test is skipped rather than failed.
  if (!config.SetRegistry(HKEY_LOCAL_MACHINE,
                          "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\App Paths\\IEXPLORE.EXE",
                          "", scratch.Path("NOWHERE\\IEXPLORE.EXE")))
    GTEST_SKIP() << "cannot hide the system's Internet Explorer (no rights to the machine keys)";
  // With an empty profile every setting is missing, and start-up asks its five questions in the
  // order checked below.
  ASSERT_TRUE(Start(""));
  EXPECT_EQ(app->GetDocTemplates().size(), IndexFormats().size());  // one type per index format
  std::vector<UINT> order;
  for (const auto& type : app->GetDocTemplates()) order.push_back(type->GetResourceId());
  // Only the first nine document types are compared. The size check above ties the count to the
  // index formats.
  order.resize(9);
  EXPECT_EQ(order, (std::vector<UINT>{129, 134, 131, 138, 139, 130, 132, 137, 141}));
  EXPECT_EQ(Value("browser", "browsertype"), "1") << "no browser found: Netscape is written";
  EXPECT_EQ(ToolBarShown(), static_cast<UINT>(IDR_TOOLBAR_NETSCAPE));
  ASSERT_EQ(prompt.Questions().size(), 5u);
  EXPECT_EQ(prompt.Questions()[0].text,
            "Please specify a directory in which Cache Ferret can place temporary files");
  EXPECT_EQ(
      prompt.Questions()[1].text,
      "Certain functions may not be available as you have not specified a temporary directory");
  EXPECT_EQ(prompt.Questions()[2].text, "Select Directory");
  EXPECT_EQ(prompt.Questions()[3].text, "Unable to create or open grab cache index");
  EXPECT_EQ(prompt.Questions()[4].text,
            "Cache Ferret is unable to determine the location of the cache directory. Use the "
            "options dialog to set "
            "it manually");
  // No grab folder was chosen, so the grab cache index was not opened and no document is open.
  EXPECT_TRUE(app->GetOpenDocuments().empty()) << "no grab cache without its folder";
  EXPECT_FALSE(app->GetFrame()->GetShowFrame() == nullptr);
  EXPECT_FALSE(IsWindowVisible(*app->GetFrame()->GetShowFrame()))
      << "the Next window starts hidden";
}

TEST_F(MainAppTest, TheOpenDialogListsEveryDocumentTypesFilter) {
  ASSERT_TRUE(Start(QuietProfile()));
  // The file dialog is cancelled, so nothing opens and only the request it was given is examined.
  prompt.QueueChoice(std::nullopt);
  SendMessageA(*app->GetFrame(), WM_COMMAND, cmd::kFileOpen, 0);
  ASSERT_EQ(prompt.Questions().size(), 1u);
  const FileDialogRequest& asked = prompt.Questions()[0].file;
  // There is one description|pattern pair per document type in registration order, then All Files,
  // and the list ends with the double bar the filter format needs.
  EXPECT_EQ(
      asked.filter,
      "Cache Ferret dump (*.idx)|*.idx|Netscape 1 cache (fat.)|*.|Netscape cache (fat.db)|*.db|"
      "Opera cache (*.url)|*.url|Mosaic cache (*.csh)|*.csh|Internet Explorer cache (*.cif)|*.cif|"
      "Internet Explorer cache (*.ndx)|*.ndx|Cache Ferret queue (*.qdx)|*.qdx|"
      "Cache Ferret grab cache (fat.sac)|*.sac|All Files (*.*)|*.*||");
  EXPECT_TRUE(asked.fileMustExist);
}

TEST_F(MainAppTest, WithACacheFileItAsksBeforeLoadingIt) {
  // The answer is queued before Start because the question is asked during InitInstance;
  // loadcacheatstart 1 makes start-up ask.
  prompt.QueueAnswer(PromptAnswer::kNo);
  ASSERT_TRUE(Start(QuietProfile("", 1)));
  EXPECT_EQ(
      prompt.MessageTexts(),
      std::vector<std::string>{"Do you wish to examine the information in the browser cache?"});
  EXPECT_EQ(prompt.Questions()[0].buttons, PromptButtons::kYesNo);
  EXPECT_TRUE(ShownDocuments().empty());
}

TEST_F(MainAppTest, TheCommandLineOpensItsDocumentAndTheGrabFlagPostsGrabPages) {
  const std::string dump = WriteDump("CMDLINE.IDX");
  // The Yes is queued as a tripwire. If start-up asked about the cache, this answer would open it
  // and the empty-questions check would fail.
  prompt.QueueAnswer(PromptAnswer::kYes);  // nothing must ask: a command line skips the cache
  ASSERT_TRUE(Start(QuietProfile("", 1), "\"" + dump + "\" /grab"));
  EXPECT_TRUE(prompt.Questions().empty());
  ASSERT_EQ(ShownDocuments().size(), 1u);
  auto* opened = dynamic_cast<CDumpDoc*>(ShownDocuments().front());
  ASSERT_NE(opened, nullptr);
  EXPECT_EQ(opened->GetEntryCount(), 2u);
  MSG message;
  // PM_NOREMOVE only looks, so the /grab flag is seen as a posted command without being run.
  EXPECT_TRUE(PeekMessageA(&message, *app->GetFrame(), WM_COMMAND, WM_COMMAND, PM_NOREMOVE));
  EXPECT_EQ(LOWORD(message.wParam), cmd::kGrabPages);
}

TEST_F(MainAppTest, ACommandLineThatCannotBeOpenedEndsTheStart) {
  // A file named on the command line that cannot be opened makes InitInstance return false. The
  // message names the full path.
  EXPECT_FALSE(Start(QuietProfile(), "\"" + scratch.Path("MISSING.IDX") + "\""));
  EXPECT_EQ(prompt.MessageTexts(),
            std::vector<std::string>{"Unable to open dump index " + scratch.Path("MISSING.IDX")});
}

TEST_F(MainAppTest, OpeningTheSameFileAgainActivatesItsDocument) {
  ASSERT_TRUE(Start(QuietProfile()));
  const std::string dump = WriteDump("TWICE.IDX");
  CDocument* first = app->OpenDocumentFile(dump);
  ASSERT_NE(first, nullptr);
  std::string otherCase = dump;
  // The path is lowercased, with the cast to unsigned char that tolower needs for bytes above 127.
  // Reopening under another case must find the open document, with no second child window.
  for (char& c : otherCase) c = static_cast<char>(tolower(static_cast<unsigned char>(c)));
  EXPECT_EQ(app->OpenDocumentFile(otherCase), first);
  EXPECT_EQ(app->GetFrame()->GetChildren().size(), 1u);
  // The recent file list keeps the spelling of the first open, not the lowercased one.
  EXPECT_EQ(app->GetRecentFileList().GetPaths().front(), dump);
}

TEST_F(MainAppTest, NamesChooseTheDocumentTypeAndAFailedTypeFallsBackToTheExtension) {
  ASSERT_TRUE(Start(QuietProfile()));
  // "MAIN.IDX" belongs to the 16-bit Explorer type; without its reader the extension decides.
  CDocument* document = app->OpenDocumentFile(WriteDump("MAIN.IDX"));
  EXPECT_NE(dynamic_cast<CDumpDoc*>(document), nullptr);
  // The "fat." name picks the Netscape 1 type; without its reader the file is tried as a dump and
  // refused.
  EXPECT_EQ(app->OpenDocumentFile(scratch.Write("fat.", "not a cache")), nullptr);
  ASSERT_FALSE(prompt.MessageTexts().empty())
      << "a Netscape 1 name without its reader is tried as a dump";
  // rfind(x, 0) == 0 is a starts-with test: the message begins with the file's path.
  EXPECT_EQ(prompt.MessageTexts().back().rfind(scratch.Path("fat"), 0), 0u);
  EXPECT_NE(prompt.MessageTexts().back().find(" is not a recognised CF dump"), std::string::npos);

  // A type found by extension is tried once; a type without a document class is refused.
  prompt.Clear();
  // Exactly one message shows that the type chosen by the .db extension was tried once and nothing
  // else was tried after it.
  EXPECT_EQ(app->OpenDocumentFile(scratch.Write("bad.db", "short")), nullptr);
  EXPECT_EQ(prompt.MessageTexts(),
            std::vector<std::string>{"Bad header in Netscape 2.0 cache " + scratch.Path("bad.db")});
  // A queue file opens as a queue, a foreign one as an empty queue.
  prompt.Clear();
  // An empty .QDX file still opens as a queue, with no entries and no message.
  auto* queue = dynamic_cast<CQueueDoc*>(app->OpenDocumentFile(scratch.Write("QUEUE.QDX", "")));
  ASSERT_NE(queue, nullptr);
  EXPECT_EQ(queue->Queue().Count(), 0u);
  EXPECT_TRUE(prompt.MessageTexts().empty());
  // The grab cache's own index shows the grab cache; another folder's is a document of its own.
  CGrabCacheDoc* grabCache = app->GetGrabCache();
  ASSERT_NE(grabCache, nullptr);
  // The uppercase name still matches the grab cache's own index. Opening it returns the existing
  // document and gives it one window.
  EXPECT_EQ(app->OpenDocumentFile(scratch.Path("FAT.SAC")), grabCache);
  EXPECT_EQ(app->CountFramesOf(*grabCache), 1);
  CreateDirectoryA(scratch.Path("other").c_str(), nullptr);
  // A header-only index in another folder opens as a separate grab cache document.
  scratch.Write("other\\fat.sac", "Cache-Ferret-cache-index-format-2\r\n");
  CDocument* other = app->OpenDocumentFile(scratch.Path("other\\fat.sac"));
  EXPECT_NE(dynamic_cast<CGrabCacheDoc*>(other), nullptr);
  EXPECT_NE(other, grabCache);
}

TEST_F(MainAppTest, FileNewMakesAnEmptyQueue) {
  ASSERT_TRUE(Start(QuietProfile()));
  // File New makes a queue that has never been saved (IsNew) and holds no entries.
  SendMessageA(*app->GetFrame(), WM_COMMAND, cmd::kFileNew, 0);
  ASSERT_EQ(ShownDocuments().size(), 1u);
  auto* queue = dynamic_cast<CQueueDoc*>(ShownDocuments().front());
  ASSERT_NE(queue, nullptr);
  EXPECT_TRUE(queue->IsNew());
  EXPECT_EQ(queue->Queue().Count(), 0u);
}

TEST_F(MainAppTest, TheGrabCacheOpensAtStartUpInItsFolderAndLivesUntilExit) {
  // Without a "grab" folder the user chooses one at start-up; it is kept as the "grab" path.
  const std::string folder = scratch.Path("grab\\");
  // The folder path ends in a backslash, so "fat.sac" is appended without a separator; the grab
  // index is written into the folder before start-up.
  CreateDirectoryA(folder.c_str(), nullptr);
  scratch.Write(
      "grab\\fat.sac",
      "Cache-Ferret-cache-index-format-2\r\n"
      "0\t4\tM1.MOZ\thttp://www.example.com/\t900000000\t890000000\t120\t-1\t-1\tHome\r\n");
  // This answers the Select Directory question, which start-up asks because the profile has no
  // grab path.
  prompt.QueueChoice(folder);
  ASSERT_TRUE(Start(ProfileWithoutGrabFolder()));
  ASSERT_EQ(prompt.Questions().size(), 1u);
  EXPECT_EQ(prompt.Questions()[0].text, "Select Directory");
  CGrabCacheDoc* cache = app->GetGrabCache();
  ASSERT_NE(cache, nullptr);
  EXPECT_EQ(cache->GetPathName(), folder + "fat.sac");
  EXPECT_EQ(Settings().Get(settings::kGrabPath), folder);
  EXPECT_EQ(cache->GetEntryCount(), 1u);
  EXPECT_TRUE(ShownDocuments().empty()) << "the grab cache starts without a window";

  // The Grab cache command gives it a window listing its entries; closing the window leaves
  // the document open, and the command makes a new window.
  SendMessageA(*app->GetFrame(), WM_COMMAND, cmd::kGrabCache, 0);
  std::vector<CMDIChildWnd*> frames = app->GetFramesOf(*cache);
  ASSERT_EQ(frames.size(), 1u);
  // The entry list may be a list view inside the active view or the view itself, so both are
  // tried.
  HWND list = FindWindowExA(*frames[0]->GetActiveView(), nullptr, WC_LISTVIEWA, nullptr);
  if (!list) list = *frames[0]->GetActiveView();
  EXPECT_EQ(SendMessageA(list, LVM_GETITEMCOUNT, 0, 0), 1);
  SendMessageA(*frames[0], WM_CLOSE, 0, 0);
  // After an idle pass the closed window is gone, while the document stays the application's grab
  // cache.
  app->OnIdle(0);
  EXPECT_TRUE(app->GetFramesOf(*cache).empty());
  EXPECT_EQ(app->GetGrabCache(), cache);
  SendMessageA(*app->GetFrame(), WM_COMMAND, cmd::kGrabCache, 0);
  EXPECT_EQ(app->GetFramesOf(*cache).size(), 1u);

  // A change is written when the program ends.
  cache->AddOrReplace("http://www.example.com/new.html", scratch.Write("grab\\M2.MOZ", "new"),
                      "text/html", 890000000, 3, 900000000);
  // Destroying the frame and running ExitInstance writes the grab index, which is then read back
  // from the folder.
  app->DestroyMainFrame();
  app->ExitInstance();
  std::string index = ScratchDirectory::Read(folder + "fat.sac");
  EXPECT_NE(index.find("http://www.example.com/new.html\t"), std::string::npos) << index;
}

TEST_F(MainAppTest, BrowserCacheSaysWhenItsLocationIsUnknown) {
  // The placeholder cache file keeps start-up from asking. The setting is emptied afterwards and
  // the start-up questions are cleared, so only the command's message is compared.
  ASSERT_TRUE(Start("[misc]\r\nloadcacheatstart=2\r\n[browser]\r\ncachefile=x\r\n[paths]\r\ntemp=" +
                    scratch.Directory() + "\r\n"));
  Settings().Write(settings::kCacheFile, "");
  prompt.Clear();
  SendMessageA(*app->GetFrame(), WM_COMMAND, cmd::kBrowserCache, 0);
  EXPECT_EQ(prompt.MessageTexts(),
            std::vector<std::string>{
                "Location of cache file unknown. Please specify through the Options dialog"});
}

TEST_F(MainAppTest, TheToolbarFollowsTheBrowserTypeAlsoWhenTheSettingsChangeIt) {
  ASSERT_TRUE(Start(QuietProfile("", 2, 2)));
  EXPECT_EQ(ToolBarShown(), static_cast<UINT>(IDR_TOOLBAR_OPERA));
  // The scripted settings sheet goes to page 3, picks the first entry of the active-browser list
  // and presses OK.
  runner.Queue([](HWND sheet) {
    SendMessageA(sheet, PSM_SETCURSEL, 3, 0);
    HWND page = reinterpret_cast<HWND>(SendMessageA(sheet, PSM_GETCURRENTPAGEHWND, 0, 0));
    SendMessageA(GetDlgItem(page, IDC_ACTIVE_BROWSER), CB_SETCURSEL, 0, 0);  // Internet Explorer
    SendMessageA(sheet, PSM_PRESSBUTTON, PSBTN_OK, 0);
  });
  ASSERT_NE(app->GetBrowser(), nullptr);
  EXPECT_EQ(app->GetBrowser()->GetName(), "Opera");
  SendMessageA(*app->GetFrame(), WM_COMMAND, cmd::kSettings, 0);
  // The change is written as browser type 0, and the toolbar and the browser object follow it.
  EXPECT_EQ(Value("browser", "browsertype"), "0");
  EXPECT_EQ(ToolBarShown(), static_cast<UINT>(IDR_TOOLBAR_EXPLORER));
  EXPECT_EQ(app->GetBrowser()->GetName(), "Explorer") << "a new type replaces the browser object";
  EXPECT_EQ(CMainFrame::ToolBarResourceFor(3), static_cast<UINT>(IDR_TOOLBAR_MOSAIC));
  EXPECT_EQ(CMainFrame::ToolBarResourceFor(1), static_cast<UINT>(IDR_TOOLBAR_NETSCAPE));
  // A type outside the known ones, as -1 is here, gives the Netscape toolbar.
  EXPECT_EQ(CMainFrame::ToolBarResourceFor(-1), static_cast<UINT>(IDR_TOOLBAR_NETSCAPE));
}

TEST_F(MainAppTest, AnUnsetBrowserIsDetectedAndTheChosenOneFillsThePaths) {
  // Netscape registered in the registry and Opera named by its ini file: the user is asked.
  SystemConfiguration config;
  // Opera is found through opera.ini in the Windows folder and Netscape through its App Paths
  // entry. The test is skipped when either cannot be written.
  const std::string operaDirectory = scratch.Directory() + "OPERA";
  CreateDirectoryA(operaDirectory.c_str(), nullptr);
  scratch.Write("OPERA\\opera.exe", "MZ");
  scratch.Write("netscape.exe", "MZ");
  if (!config.WriteFile(WindowsDirectory() + "\\opera.ini",
                        "[USER PREFS]\r\nOPERA DIRECTORY=" + operaDirectory + "\r\n") ||
      !config.SetRegistry(HKEY_LOCAL_MACHINE,
                          "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\App Paths\\Netscape.exe",
                          "", scratch.Path("netscape.exe")))
    GTEST_SKIP() << "cannot write a browser configuration into this system";
  std::vector<std::string> offered;
  // The chooser's list is recorded before Opera is selected by its exact text and the dialog is
  // confirmed.
  runner.Queue([&](HWND dialog) {
    HWND list = GetDlgItem(dialog, IDC_BROWSER_LIST);
    for (LRESULT i = 0; i < SendMessageA(list, CB_GETCOUNT, 0, 0); ++i) {
      char text[64] = "";
      SendMessageA(list, CB_GETLBTEXT, i, reinterpret_cast<LPARAM>(text));
      offered.push_back(text);
    }
    SendMessageA(list, CB_SETCURSEL,
                 SendMessageA(list, CB_FINDSTRINGEXACT, -1, reinterpret_cast<LPARAM>("Opera")), 0);
    SendMessageA(dialog, WM_COMMAND, IDOK, 0);
  });
  // The profile has no [browser] section, so start-up detects browsers and asks which one to use.
  ASSERT_TRUE(Start("[misc]\r\nloadcacheatstart=2\r\n[paths]\r\ntemp=" + scratch.Directory() +
                    "\r\ngrab=" + scratch.Directory() + "\r\n"));
  EXPECT_EQ(runner.Captions(), std::vector<std::string>{"Select default browser"});
  EXPECT_NE(std::find(offered.begin(), offered.end(), "Netscape Navigator"), offered.end());
  EXPECT_NE(std::find(offered.begin(), offered.end(), "Opera"), offered.end());
  EXPECT_EQ(Value("browser", "browsertype"), "2");
  EXPECT_EQ(ToolBarShown(), static_cast<UINT>(IDR_TOOLBAR_OPERA));
  EXPECT_EQ(app->GetBrowser()->GetName(), "Opera");
  // Choosing Opera fills the program path and the cache file, both derived from the directory
  // named in opera.ini.
  EXPECT_EQ(Value("browser", "exepath"), operaDirectory + "\\opera.exe");
  EXPECT_EQ(Value("browser", "cachefile"), operaDirectory + "\\CACHE\\DCACHE.URL");
  EXPECT_TRUE(prompt.MessageTexts().empty()) << "a cache file is known: nothing to say";
}

TEST_F(MainAppTest, ClosingWhileMaximisedKeepsTheLastNormalRectangle) {
  // The stored position lies off the screen and is applied unchanged; state=1 is a normal window.
  ASSERT_TRUE(Start(QuietProfile("[window]\r\nposition=-2000,-1500,-1400,-1100\r\nstate=1\r\n")));
  RECT placed;
  GetWindowRect(*app->GetFrame(), &placed);
  EXPECT_EQ(placed.left, -2000) << "a position off the screen is used as stored";
  EXPECT_EQ(placed.top, -1500);
  // The window is moved to 30,40 with a size of 640x480, so its normal rectangle is 30,40,670,520.
  // Maximising must not replace that rectangle.
  MoveWindow(*app->GetFrame(), 30, 40, 640, 480, TRUE);
  ShowWindow(*app->GetFrame(), SW_MAXIMIZE);
  app->OpenDocumentFile(WriteDump("CLOSE.IDX"));
  SendMessageA(*app->GetFrame(), WM_CLOSE, 0, 0);
  // A maximised frame is stored as state 3, while the position written is the last normal
  // rectangle, as left,top,right,bottom.
  EXPECT_EQ(Value("window", "state"), "3");
  EXPECT_EQ(Value("window", "position"), "30,40,670,520");
  EXPECT_EQ(Value("window", "mdistate"), "3");
  EXPECT_FALSE(Value("window", "showbarpos").empty());
  // Only the grab cache, which the application keeps until it ends, is still open.
  EXPECT_EQ(app->GetOpenDocuments(), std::vector<CDocument*>{app->GetGrabCache()});
}

TEST_F(MainAppTest, AStoredMaximisedStateStartsMaximised) {
  // state=3 makes the frame start maximised.
  ASSERT_TRUE(Start(QuietProfile("[window]\r\nstate=3\r\n")));
  EXPECT_TRUE(IsZoomed(*app->GetFrame()));
}

TEST_F(MainAppTest, TheNextWindowStaysOnTheScreen) {
  // No application is started: PlaceFromSettings reads the profile directly through Settings().
  Settings().SetFile(scratch.Path("FERRET.INI"));
  // A stored place is kept in the pixels it was taken in; the designed place and the margin
  // to the screen's far edges follow the screen's DPI.
  const struct {
    const char* stored;
    UINT dpi;
    POINT expected;
  } cases[] = {
      {"-30,-5,100,100", 96, {0, 0}},
      {"5000,700,5100,800", 96, {770, 570}},
      {"200,4000,300,4100", 96, {200, 570}},
      {"", 96, {50, 50}},
      {"200,4000,300,4100", 144, {200, 555}},
      {"300,200,400,300", 144, {300, 200}},
      {"", 144, {75, 75}},
  };
  for (const auto& c : cases) {
    // The profile is rewritten for each case before it is read.
    scratch.Write("FERRET.INI", std::string("[window]\r\nshowbarpos=") + c.stored + "\r\n");
    POINT place = CShowFrame::PlaceFromSettings(800, 600, c.dpi);
    EXPECT_EQ(place.x, c.expected.x) << c.stored << " at " << c.dpi;
    EXPECT_EQ(place.y, c.expected.y) << c.stored << " at " << c.dpi;
  }
}

int FontHeight(HWND window) {
  LOGFONTA shape{};
  GetObjectA(reinterpret_cast<HFONT>(SendMessageA(window, WM_GETFONT, 0, 0)), sizeof shape, &shape);
  // Font heights are often stored as negative character heights, so the absolute value is
  // compared.
  return std::abs(shape.lfHeight);
}

int ImageSize(HIMAGELIST images) {
  int width = 0, height = 0;
  // Only the width is returned; the image lists compared here are checked by that alone.
  ImageList_GetIconSize(images, &width, &height);
  return width;
}

// Moved to a screen of another scaling, the frame takes the place the system suggests and
// lays itself out for the new DPI: what it holds in pixels keeps its size on the screen, its
// pictures come from the set drawn for the new scaling. The system's message is sent here,
// as Wine never sends it.
TEST_F(MainAppTest, MovedToAScreenOfAnotherScalingTheFrameIsLaidOutAgain) {
  // A stored width of 300 for column 0 is kept as stored, while column 1 gets its designed 200
  // scaled to the DPI.
  ASSERT_TRUE(Start(QuietProfile("[window]\r\nentrycol0=300\r\n")));
  ASSERT_NE(app->OpenDocumentFile(WriteDump("SCALED.IDX")), nullptr);
  HWND frame = *app->GetFrame();
  ASSERT_EQ(app->GetFrame()->GetChildren().size(), 1u);
  HWND list = *app->GetFrame()->GetChildren().front()->GetActiveView();
  HWND toolBar = app->GetFrame()->GetToolBar();
  HWND statusBar = app->GetFrame()->GetStatusBar();
  const UINT before = GetWindowDpi(frame);
  // The new DPI is one and a half times the old one, for example 96 to 144.
  const UINT after = before * 3 / 2;
  ASSERT_EQ(SendMessageA(list, LVM_GETCOLUMNWIDTH, 0, 0), 300) << "a stored width is kept";
  EXPECT_EQ(SendMessageA(list, LVM_GETCOLUMNWIDTH, 1, 0), ScaleToDpi(before, 200));
  const int listFont = FontHeight(list);
  const int statusFont = FontHeight(statusBar);

  // Sending the DPI message by hand with a suggested 900x700 rectangle stands in for the message a
  // real screen change would send.
  RECT suggested{30, 40, 30 + 900, 40 + 700};
  SendMessageA(frame, kDpiChangedMessage, MAKEWPARAM(after, after),
               reinterpret_cast<LPARAM>(&suggested));

  RECT window{};
  GetWindowRect(frame, &window);
  EXPECT_TRUE(EqualRect(&window, &suggested));
  EXPECT_EQ(GetWindowDpi(list), after);
  // Column 0 scales from 300 to 450. A tolerance of 1 allows for rounding in the scaled values and
  // fonts.
  EXPECT_NEAR(SendMessageA(list, LVM_GETCOLUMNWIDTH, 0, 0), 450, 1.0);
  EXPECT_NEAR(SendMessageA(list, LVM_GETCOLUMNWIDTH, 1, 0), ScaleToDpi(after, 200), 1.0);
  EXPECT_NEAR(FontHeight(list), listFont * 1.5, 1.0);
  EXPECT_NEAR(FontHeight(statusBar), statusFont * 1.5, 1.0);
  // Images come from the art set for the new DPI. Toolbar buttons are the image length plus 7
  // pixels scaled to that DPI, on both axes.
  const ArtSet& art = ArtSetFor(after);
  EXPECT_EQ(
      ImageSize(reinterpret_cast<HIMAGELIST>(SendMessageA(list, LVM_GETIMAGELIST, LVSIL_SMALL, 0))),
      art.Length(16));
  EXPECT_EQ(ImageSize(reinterpret_cast<HIMAGELIST>(SendMessageA(toolBar, TB_GETIMAGELIST, 0, 0))),
            art.Length(16));
  LRESULT button = SendMessageA(toolBar, TB_GETBUTTONSIZE, 0, 0);
  EXPECT_EQ(LOWORD(button), art.Length(16) + ScaleToDpi(after, 7));
  EXPECT_EQ(HIWORD(button), art.Length(15) + ScaleToDpi(after, 7));

  // The document windows lie between the bars, which take their new heights.
  RECT bar{}, client{}, status{};
  GetWindowRect(toolBar, &bar);
  GetWindowRect(app->GetFrame()->GetClient(), &client);
  GetWindowRect(statusBar, &status);
  // The client area lies exactly between the toolbar and the status bar after they take their new
  // heights.
  EXPECT_EQ(client.top, bar.bottom);
  EXPECT_EQ(client.bottom, status.top);
  EXPECT_GE(bar.bottom - bar.top, HIWORD(button));

  // The floating Next window does the same with its one button.
  HWND next = *app->GetFrame()->GetShowFrame();
  // The Next window gets its own DPI message and keeps the suggested top-left corner.
  RECT nextSuggested{100, 120, 200, 220};
  SendMessageA(next, kDpiChangedMessage, MAKEWPARAM(after, after),
               reinterpret_cast<LPARAM>(&nextSuggested));
  HWND nextButton = FindWindowExA(next, nullptr, TOOLBARCLASSNAMEA, nullptr);
  ASSERT_NE(nextButton, nullptr);
  // Its single button uses the 32-pixel art plus the same scaled padding.
  EXPECT_EQ(LOWORD(SendMessageA(nextButton, TB_GETBUTTONSIZE, 0, 0)),
            art.Length(32) + ScaleToDpi(after, 7));
  RECT nextWindow{}, nextArea{}, nextBar{};
  GetWindowRect(next, &nextWindow);
  GetClientRect(next, &nextArea);
  GetClientRect(nextButton, &nextBar);
  EXPECT_EQ(nextWindow.left, 100);
  EXPECT_EQ(nextWindow.top, 120);
  // The frame is worked out for the new DPI, which this window does not really have here: the
  // client area is checked to hold the whole button.
  EXPECT_GE(nextBar.right, art.Length(32) + ScaleToDpi(after, 7));
  EXPECT_GE(nextArea.right, nextBar.right) << "the window holds its button";
  EXPECT_GE(nextArea.bottom, nextBar.bottom) << "the window holds its button";
}

TEST_F(MainAppTest, TheJournalStartsWithTheVersionLineWhenTheTraceIsOn) {
  const std::string journal = scratch.Path("journal.txt");
  // The trace setting and the journal file are both given in the profile, so the journal opens at
  // start-up.
  ASSERT_TRUE(Start(QuietProfile("[journal]\r\ndebug=TRUE\r\nfile=" + journal + "\r\n")));
  EXPECT_TRUE(Journal().IsOpen());
  EXPECT_TRUE(Journal().DebugOutput());
  // The journal is closed before it is read back, so everything written to it is in the file.
  Journal().Close();
  const std::string text = ScratchDirectory::Read(journal);
  EXPECT_NE(text.find(" INFO: Cache Ferret version 1.2 built Jun 24 1998\r\n"), std::string::npos)
      << text;
}

TEST_F(MainAppTest, TheAboutBoxShowsTheVersionResource) {
  ASSERT_TRUE(Start(QuietProfile()));
  // These fields come from the version resource read at start-up.
  EXPECT_EQ(app->m_strProductName, "Cache Ferret");
  EXPECT_EQ(app->m_strProductVersion, "1.2");
  EXPECT_EQ(app->m_strInternalName, "Cache Ferret");
  std::vector<std::string> shown;
  LOGFONTA productFont{};
  // The scripted About box records its three texts and the product line's font, then presses OK.
  runner.Queue([&](HWND about) {
    for (int id : {IDC_ABOUT_PRODUCT, IDC_ABOUT_VERSION, IDC_ABOUT_COPYRIGHT})
      shown.push_back(ControlText(about, id));
    HFONT font = reinterpret_cast<HFONT>(
        SendMessageA(GetDlgItem(about, IDC_ABOUT_PRODUCT), WM_GETFONT, 0, 0));
    GetObjectA(font, sizeof productFont, &productFont);
    PressButton(about, IDOK);
  });
  SendMessageA(*app->GetFrame(), WM_COMMAND, cmd::kAbout, 0);
  EXPECT_EQ(runner.Captions(), std::vector<std::string>{"About Cache Ferret"});
  EXPECT_EQ(shown,
            (std::vector<std::string>{"Cache Ferret", "Version: 1.2", app->m_strLegalCopyright}));
  EXPECT_EQ(productFont.lfWeight, FW_BOLD);
}

TEST_F(MainAppTest, TheDemonstrationWaitsForTheCacheToLoadAndACancelledLoadEndsIt) {
  ASSERT_TRUE(Start(ProfileWithCache()));
  HWND main = *app->GetFrame();
  ASSERT_TRUE(ShownDocuments().empty());
  // Starting the demonstration shows its dialog with the first text and disables its own command.
  SendMessageA(main, WM_COMMAND, cmd::kDemonstration, 0);
  ASSERT_NE(app->GetDemonstrationDialog(), nullptr);
  HWND dialog = app->GetDemonstrationDialog()->GetSafeHwnd();
  EXPECT_TRUE(IsWindowVisible(dialog));
  EXPECT_EQ(DemonstrationText(), CDemonstration::Text(0));
  EXPECT_FALSE(Enabled(cmd::kDemonstration)) << "disabled while the demonstration runs";

  // Two Continue steps open the browser cache and start it loading.
  SendMessageA(main, WM_COMMAND, cmd::kDemoContinue, 0);
  SendMessageA(main, WM_COMMAND, cmd::kDemoContinue, 0);
  // The browser's cache opened and loads; the text that announced it waits with Continue greyed.
  ASSERT_EQ(ShownDocuments().size(), 1u);
  auto* cache = dynamic_cast<CIndexDoc*>(ShownDocuments()[0]);
  ASSERT_NE(cache, nullptr);
  EXPECT_EQ(cache->GetPathName(), scratch.Path("fat."));
  ASSERT_EQ(cache->GetState(), CIndexDoc::kLoading);
  EXPECT_EQ(DemonstrationText(), CDemonstration::Text(1));
  // While the cache loads, the dialog waits with Continue disabled.
  EXPECT_FALSE(IsWindowEnabled(GetDlgItem(dialog, ID_DEMO_CONTINUE)));

  // The progress dialog's Cancel closes the cache and ends the demonstration.
  SendMessageA(main, WM_COMMAND, cmd::kProgressCancel, 0);
  app->PumpUntilIdle();
  EXPECT_FALSE(app->IsDemonstrationRunning());
  EXPECT_EQ(app->GetDemonstrationDialog(), nullptr);
  EXPECT_FALSE(IsWindow(dialog));
  EXPECT_TRUE(ShownDocuments().empty()) << "the cancelled load closed the cache";
  EXPECT_TRUE(Enabled(cmd::kDemonstration)) << "enabled again";
}

TEST_F(MainAppTest, TheEndOfLoadingMovesTheDemonstrationOnAndItsCancelButtonEndsIt) {
  ASSERT_TRUE(Start(ProfileWithCache()));
  HWND main = *app->GetFrame();
  SendMessageA(main, WM_COMMAND, cmd::kDemonstration, 0);
  SendMessageA(main, WM_COMMAND, cmd::kDemoContinue, 0);
  SendMessageA(main, WM_COMMAND, cmd::kDemoContinue, 0);
  // Pumping lets the load finish, which moves the demonstration on to its third text.
  app->PumpUntilIdle();
  EXPECT_EQ(DemonstrationText(), CDemonstration::Text(2));
  ASSERT_EQ(ShownDocuments().size(), 1u);
  auto* cache = dynamic_cast<CIndexDoc*>(ShownDocuments()[0]);
  ASSERT_NE(cache, nullptr);
  EXPECT_EQ(cache->GetState(), CIndexDoc::kIdle);
  EXPECT_EQ(cache->GetEntryCount(), 3u);
  // The main frame is enabled again once the progress dialog has closed at the end of loading.
  EXPECT_TRUE(IsWindowEnabled(main)) << "loading's end closed the progress dialog";

  // The dialog's own button; the cache stays open.
  HWND dialog = app->GetDemonstrationDialog()->GetSafeHwnd();
  // The dialog's own Cancel ends the demonstration but leaves the loaded cache open.
  SendMessageA(GetDlgItem(dialog, ID_DEMO_CANCEL), BM_CLICK, 0, 0);
  app->PumpUntilIdle();
  EXPECT_FALSE(app->IsDemonstrationRunning());
  EXPECT_FALSE(IsWindow(dialog));
  EXPECT_EQ(ShownDocuments().size(), 1u);
  EXPECT_TRUE(Enabled(cmd::kDemonstration));

  // Started again, the exit closes it.
  SendMessageA(main, WM_COMMAND, cmd::kDemonstration, 0);
  ASSERT_NE(app->GetDemonstrationDialog(), nullptr);
  dialog = app->GetDemonstrationDialog()->GetSafeHwnd();
  // ExitInstance also ends a running demonstration and destroys its dialog.
  app->ExitInstance();
  EXPECT_FALSE(IsWindow(dialog));
  EXPECT_FALSE(app->IsDemonstrationRunning());
}

TEST_F(MainAppTest, CommandsOfLaterFeaturesAreListedButDisabled) {
  ASSERT_TRUE(Start(QuietProfile()));
  // A dump is opened so that the commands that need an open document have one.
  app->OpenDocumentFile(WriteDump("MENU.IDX"));
  HMENU bar = GetMenu(*app->GetFrame());
  // Menu states are set only by the update pass, so every popup, nested ones included, is updated
  // before states are read.
  std::function<void(HMENU)> update = [&](HMENU menu) {
    app->GetFrame()->UpdateMenuItems(menu);
    for (int i = 0; i < GetMenuItemCount(menu); ++i)
      if (HMENU popup = GetSubMenu(menu, i)) update(popup);
  };
  for (int i = 0; i < GetMenuItemCount(bar); ++i) update(GetSubMenu(bar, i));
  auto enabled = [&](UINT id) {
    // GetMenuState returns -1 for an id that is not in the menu, so that case is reported before
    // the grayed bit is tested.
    UINT state = GetMenuState(bar, id, MF_BYCOMMAND);
    EXPECT_NE(state, static_cast<UINT>(-1)) << "command " << id << " is in the menu";
    return !(state & MF_GRAYED);
  };
  for (UINT id : {ID_DISPLAY_ENTRY, ID_REVISIT_ENTRY}) EXPECT_FALSE(enabled(id)) << id;
  // Dumping, relinking, searching and exporting a dump are there.
  for (UINT id :
       {ID_DEMONSTRATION, ID_FILE_OPEN, ID_FILE_NEW, ID_GRAB_CACHE, ID_FILE_CLOSE, ID_INFORMATION,
        ID_SETTINGS, ID_LIST_FONT, ID_APP_ABOUT, ID_LIST_ALL, ID_EDIT_FIND, ID_REMOVE_SITE,
        ID_SEARCH, ID_FILE_SAVE, ID_DUMP_SITE, ID_RELINK, ID_EXPORT})
    EXPECT_TRUE(enabled(id)) << id;
  // Dumping the selected entries needs a selection, and none has been made.
  EXPECT_FALSE(enabled(ID_DUMP_SELECTED)) << "nothing is selected";
}

}  // namespace
