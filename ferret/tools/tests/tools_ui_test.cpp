// The Win32 side of the tools under Wine: the real Search dialog through the asking seam, the
// program's dump documents opening and creating dumps with their windows, and the web archive
// command of a cache's menu.
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <thread>

#include "base/settings_store.h"
#include "dump/dump_doc.h"
#include "entries/index_file.h"
#include "entries/index_view.h"
#include "entries/notifications.h"
#include "framework/command_ids.h"
#include "framework/doc_template.h"
#include "framework/mdi_child.h"
#include "framework/mdi_frame.h"
#include "framework/scripted_prompt.h"
#include "framework/tests/scratch_directory.h"
#include "framework/tests/scripted_modal_runner.h"
#include "framework/win_app.h"
#include "readers/index_formats.h"
#include "res/resource.h"
#include "shell/win32_prompt.h"
#include "testsupport/program_under_test.h"
#include "tools/app_dump_documents.h"
#include "tools/document_commands.h"
#include "tools/search_dlg.h"
#include "tools/tests/warc_reading.h"
#include "tools/warc_format.h"
#include "tools/web_archive_export.h"

namespace {

// The real dialog runs through CWin32Prompt. The queued callback receives its window, records the
// controls as they were filled from the request, changes the words and two check boxes, and
// presses OK. Match case is left alone, so it keeps the request's true.
TEST(SearchDialog, ShowsTheSettingsAndReturnsTheChoice) {
  CScriptedModalRunner runner;
  CWin32Prompt prompt;
  SearchRequest seen;
  runner.Queue([&](HWND dialog) {
    seen.words = ControlText(dialog, IDC_SEARCH_WORDS);
    seen.allWords = IsDlgButtonChecked(dialog, IDC_SEARCH_ALL) == BST_CHECKED;
    seen.matchCase = IsDlgButtonChecked(dialog, IDC_SEARCH_CASE) == BST_CHECKED;
    seen.wholeWord = IsDlgButtonChecked(dialog, IDC_SEARCH_WHOLE) == BST_CHECKED;
    SetControlText(dialog, IDC_SEARCH_WORDS, "ferret cache");
    CheckDlgButton(dialog, IDC_SEARCH_ALL, BST_UNCHECKED);
    CheckDlgButton(dialog, IDC_SEARCH_WHOLE, BST_CHECKED);
    PressButton(dialog, IDOK);
  });
  const std::optional<SearchRequest> answer = prompt.AskSearch({"old words", true, true, false});
  EXPECT_EQ(runner.Captions(), std::vector<std::string>{"Search"});
  EXPECT_EQ(seen.words, "old words");
  EXPECT_TRUE(seen.allWords);
  EXPECT_TRUE(seen.matchCase);
  EXPECT_FALSE(seen.wholeWord);
  ASSERT_TRUE(answer.has_value());
  EXPECT_EQ(answer->words, "ferret cache");
  EXPECT_FALSE(answer->allWords);
  EXPECT_TRUE(answer->matchCase);
  EXPECT_TRUE(answer->wholeWord);

  // Cancel gives no request at all.
  runner.Queue([](HWND dialog) { PressButton(dialog, IDCANCEL); });
  EXPECT_FALSE(prompt.AskSearch({}).has_value());
}

class TestApp : public CWinApp {
 public:
  // Help requests do nothing in these tests.
  void ShowHelp(DWORD, UINT) override {}
};

// The application with its main frame shown, over a profile in a scratch folder, as the
// program sets them up; taken down with the profile at the end of the scope.
struct FramedApp {
  // scratch is declared first, so it outlives the app that uses its settings file.
  ScratchDirectory scratch;
  TestApp app;
  CMDIFrameWnd* main = nullptr;

  // Points the settings at a fresh INI in the scratch folder, so each test starts without stored
  // choices. If the frame cannot load, main stays null and each test's ASSERT_NE on it stops the
  // test.
  FramedApp() {
    Settings().SetFile(scratch.Path("FERRET.INI"));
    app.m_strProfileName = scratch.Path("FERRET.INI");
    auto frame = std::make_unique<CMDIFrameWnd>();
    RECT place{20, 20, 800, 600};
    if (!frame->LoadFrame(IDR_MAINFRAME, 0, place)) {
      ADD_FAILURE() << "the main frame was not created";
      return;
    }
    ShowWindow(*frame, SW_SHOW);
    main = frame.get();
    app.SetMainFrame(std::move(frame));
  }

  // The frame is destroyed first. Any WM_QUIT still queued is then removed, so a later message
  // loop on this thread does not end at once. Finally the settings are detached from the scratch
  // INI.
  ~FramedApp() {
    app.DestroyMainFrame();
    MSG quit;
    while (PeekMessageA(&quit, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE)) {
    }
    Settings().SetFile("");
  }

  // Registers a document type whose factories make a dump document, an MDI child frame and a list
  // view for each opened dump.
  CMultiDocTemplate& AddDumpType() {
    return app.AddDocTemplate(std::make_unique<CMultiDocTemplate>(
        IDR_DUMPTYPE, [] { return std::make_unique<CDumpDoc>(); },
        [] { return std::make_unique<CMDIChildWnd>(); },
        [] { return std::make_unique<CIndexView>(); }));
  }
};

// The program's document commands, handling the list's commands for the length of a scope.
class InstalledCommands {
 public:
  // m_commands is declared before m_pPrevious, so it exists when its address is installed; the
  // destructor puts the earlier handler back.
  explicit InstalledCommands(CAppDumpDocuments& documents)
      : m_commands(documents), m_pPrevious(SetIndexCommandHandler(&m_commands)) {}
  ~InstalledCommands() { SetIndexCommandHandler(m_pPrevious); }

 private:
  CDocumentCommands m_commands;
  CIndexCommandHandler* m_pPrevious;
};

TEST(AppDumpDocuments, OpensAndCreatesDumpsWithTheirWindows) {
  FramedApp framed;
  ASSERT_NE(framed.main, nullptr);
  ScratchDirectory& scratch = framed.scratch;
  CMultiDocTemplate& dumpType = framed.AddDumpType();
  CAppDumpDocuments documents(&dumpType, nullptr, "C:\\FERRET\\");

  CDumpDoc* created = documents.NewDump(scratch.Path("NEW.IDX"));
  ASSERT_NE(created, nullptr);
  EXPECT_EQ(created->GetPathName(), scratch.Path("NEW.IDX"));
  EXPECT_EQ(created->GetDumpDirectory(), scratch.Directory());
  EXPECT_FALSE(created->GetViews().empty()) << "a new dump gets its window";

  // A file holding just the dump magic and a line end is enough to open as a dump.
  scratch.Write("OLD.IDX", std::string(kDumpIndexMagic3) + "\r\n");
  CDumpDoc* opened = documents.OpenDump(scratch.Path("OLD.IDX"));
  ASSERT_NE(opened, nullptr);
  // A path that differs only in case finds the dump already open rather than opening another.
  EXPECT_EQ(documents.OpenDump(scratch.Path("old.idx")), opened) << "the one already open";
  scratch.Write("BAD.IDX", "not a dump\r\n");
  EXPECT_EQ(documents.OpenDump(scratch.Path("BAD.IDX")), nullptr);
  EXPECT_EQ(documents.TemporaryDump(), nullptr);
  EXPECT_EQ(documents.ProgramDirectory(), "C:\\FERRET\\");
}

// The program's real dialogs, with message boxes answered from a script.
class CRealDialogsScriptedMessages : public CWin32Prompt {
 public:
  // Only Message is redirected to the script; every other question still shows the real dialog.
  explicit CRealDialogsScriptedMessages(CScriptedPrompt& script) : m_script(script) {}
  PromptAnswer Message(const std::string& text, PromptButtons buttons, PromptIcon icon,
                       const std::string& caption) override {
    return m_script.Message(text, buttons, icon, caption);
  }

 private:
  CScriptedPrompt& m_script;
};

TEST(SearchCommand, RunsStepByStepAndSelectsTheMatchingPagesInTheList) {
  CScriptedPrompt script;
  CRealDialogsScriptedMessages dialogs(script);
  CScopedPrompt asking(dialogs);
  CScriptedModalRunner runner;
  FramedApp framed;
  ASSERT_NE(framed.main, nullptr);
  ScratchDirectory& scratch = framed.scratch;
  TestApp& app = framed.app;
  CMDIFrameWnd* main = framed.main;
  CMultiDocTemplate& dumpType = framed.AddDumpType();
  CAppDumpDocuments documents(&dumpType, nullptr, scratch.Directory());
  InstalledCommands commands(documents);

  // An untitled dump is given a path and four pages by hand; the fourth mentions ferret only
  // inside a link's href.
  auto* dump = static_cast<CDumpDoc*>(dumpType.OpenDocumentFile(""));
  ASSERT_NE(dump, nullptr);
  dump->SetPath(scratch.Path("SEARCH.IDX"));
  const char* texts[] = {"<p>A ferret in the garden", "<p>Nothing here",
                         "<p>Ferrets <b>and</b> cats", "<a href=ferret.htm>link</a>"};
  for (int i = 0; i < 4; ++i) {
    const std::string file = scratch.Write("P" + std::to_string(i) + ".HTM", texts[i]);
    dump->AddEntry(
        std::make_unique<CCacheEntry>("http://h/p" + std::to_string(i), "4", file, 1, 1, 1));
  }
  // Rebuilding and pumping puts the four pages in the list before the search starts.
  dump->UpdateAllViews(nullptr, notify::kRebuildList);
  app.PumpUntilIdle();
  auto& view = *static_cast<CIndexView*>(app.GetFramesOf(*dump).front()->GetActiveView());

  runner.Queue([](HWND dialog) {
    SetControlText(dialog, IDC_SEARCH_WORDS, "ferret");
    PressButton(dialog, IDOK);
  });
  // The dialog runs modally inside SendMessage, so on return the search has started but not
  // stepped; PumpUntilIdle supplies the steps.
  SendMessageA(*main, WM_COMMAND, cmd::kSearch, 0);
  EXPECT_EQ(runner.Captions(), std::vector<std::string>{"Search"});
  EXPECT_EQ(dump->GetState(), CIndexDoc::kSearching);
  app.PumpUntilIdle();
  EXPECT_EQ(dump->GetState(), CIndexDoc::kIdle);
  std::vector<std::string> selected;
  for (CCacheEntry* entry : view.GetSelectedEntries()) selected.push_back(entry->m_pszUrl);
  std::sort(selected.begin(), selected.end());
  // p2 matches through "Ferrets", so the options left at their fresh values allow a match inside a
  // longer word of another case. p3's word sits only in a tag.
  EXPECT_EQ(selected, (std::vector<std::string>{"http://h/p0", "http://h/p2"}));
  EXPECT_TRUE(IsWindowEnabled(*main)) << "the progress dialog is closed";
  EXPECT_TRUE(script.MessageTexts().empty());

  runner.Queue([](HWND dialog) {
    SetControlText(dialog, IDC_SEARCH_WORDS, "weasel");
    PressButton(dialog, IDOK);
  });
  SendMessageA(*main, WM_COMMAND, cmd::kSearch, 0);
  app.PumpUntilIdle();
  EXPECT_EQ(
      script.MessageTexts(),
      std::vector<std::string>{"Sorry, there are no documents that match the specified words"});
  // The no-match search still cleared the earlier selection.
  EXPECT_TRUE(view.GetSelectedEntries().empty());
}

// The id of the menu bar item whose text is `text`, searched through every drop-down.
UINT MenuItemId(HMENU menu, const std::string& text) {
  // Searches depth-first over the menu and its drop-downs and returns the first item whose full
  // label, ampersands included, equals text, or 0 when none does. Labels longer than the buffer
  // are cut to 127 characters.
  for (int i = 0, count = GetMenuItemCount(menu); i < count; ++i) {
    if (HMENU sub = GetSubMenu(menu, i)) {
      if (UINT id = MenuItemId(sub, text)) return id;
      continue;
    }
    char label[128] = {};
    GetMenuStringA(menu, static_cast<UINT>(i), label, sizeof label, MF_BYPOSITION);
    if (text == label) return GetMenuItemID(menu, i);
  }
  return 0;
}

// The sample cache in its window, written as a web archive by the command of its menu: the
// save dialog answered through the asking seam, the archive read back against the cache's
// files; an export cancelled on its progress dialog leaves no file.
TEST(WebArchiveCommand, WritesTheSampleCacheAndACancelledExportLeavesNoFile) {
  CScriptedPrompt script;
  CScopedPrompt asking(script);
  FramedApp framed;
  ASSERT_NE(framed.main, nullptr);
  ScratchDirectory& scratch = framed.scratch;
  TestApp& app = framed.app;
  CMDIFrameWnd* main = framed.main;
  const std::string sample =
      testsupport::WindowsPath(PROJECT_SOURCE_DIR "/samples/netscape-cache/fat.db");
  // The reader format is chosen by FindIndexFormat from the sample file itself, and the template
  // builds documents of that format.
  const CIndexFormat* format = FindIndexFormat(sample);
  ASSERT_NE(format, nullptr);
  CMultiDocTemplate& cacheType = app.AddDocTemplate(std::make_unique<CMultiDocTemplate>(
      format->documentType, [format] { return format->make(); },
      [] { return std::make_unique<CMDIChildWnd>(); },
      [] { return std::make_unique<CIndexView>(); }));
  CMultiDocTemplate& dumpType = framed.AddDumpType();
  CAppDumpDocuments documents(&dumpType, nullptr, scratch.Directory());
  InstalledCommands commands(documents);

  auto* cache = static_cast<CIndexDoc*>(cacheType.OpenDocumentFile(sample));
  ASSERT_NE(cache, nullptr);
  // Loading runs in idle steps, so the cache is ready only once pumping leaves it idle.
  app.PumpUntilIdle();
  ASSERT_EQ(cache->GetState(), CIndexDoc::kIdle);
  // The command id is looked up by its menu label, which proves the cache's menu offers it.
  const UINT command = MenuItemId(GetMenu(*main), "Export web &archive...");
  ASSERT_EQ(command, static_cast<UINT>(ID_EXPORT_WEB_ARCHIVE)) << "the cache's menu has it";

  // The .warc.gz name gives a gzip archive, inflated member by member before its records are
  // parsed.
  const std::string archive = scratch.Path("sample.warc.gz");
  script.QueueChoice(archive);
  SendMessageA(*main, WM_COMMAND, command, 0);
  ASSERT_EQ(script.Questions().size(), 1u);
  EXPECT_EQ(script.Questions()[0].kind, CScriptedPrompt::Kind::kSaveFile);
  EXPECT_EQ(script.Questions()[0].file.defaultExtension, "warc.gz");
  EXPECT_EQ(cache->GetState(), CIndexDoc::kWritingWebArchive);
  app.PumpUntilIdle();
  EXPECT_EQ(cache->GetState(), CIndexDoc::kIdle);
  EXPECT_TRUE(script.MessageTexts().empty());

  int members = 0;
  const auto records = ferret::warc_reading::Records(
      ferret::warc_reading::Inflated(ScratchDirectory::Read(archive), members));
  ASSERT_FALSE(records.empty());
  EXPECT_EQ(records[0].fields.at("WARC-Type"), "warcinfo");
  std::map<std::string, std::string> blocks;
  // Blocks are keyed by target URI, skipping the warcinfo record at index 0.
  for (std::size_t i = 1; i < records.size(); ++i)
    blocks[records[i].fields.at("WARC-Target-URI")] = records[i].block;
  std::size_t expected = 0;
  for (const CCacheEntry* entry : cache->Entries()) {
    // Only archivable entries are expected, each with a block equal to its local file's bytes.
    if (!IsArchivable(*entry)) continue;
    ++expected;
    const auto block = blocks.find(ferret::warc::TargetUri(entry->m_pszUrl));
    ASSERT_NE(block, blocks.end()) << entry->m_pszUrl;
    EXPECT_EQ(block->second, ScratchDirectory::Read(entry->m_pszLocalFile)) << entry->m_pszUrl;
  }
  EXPECT_GE(expected, 31u) << "the sample's pages at least";
  EXPECT_EQ(blocks.size(), expected);
  // There are no extra records: one warcinfo record plus one per archivable entry.
  EXPECT_EQ(records.size(), expected + 1);

  const std::string cancelled = scratch.Path("cancelled.warc");
  script.QueueChoice(cancelled);
  SendMessageA(*main, WM_COMMAND, command, 0);
  // Two idle turns start the export before the progress dialog's button cancels it.
  app.OnIdle(0);
  app.OnIdle(1);
  ASSERT_EQ(cache->GetState(), CIndexDoc::kWritingWebArchive);
  const HWND progress = FindWindowA(nullptr, "Writing web archive");
  ASSERT_NE(progress, nullptr);
  SendMessageA(progress, WM_COMMAND, IDC_PROGRESS_BUTTON, 0);
  app.PumpUntilIdle();
  EXPECT_EQ(cache->GetState(), CIndexDoc::kIdle);
  std::vector<std::string> left;
  for (const auto& file : std::filesystem::directory_iterator(scratch.Directory()))
    left.push_back(file.path().filename().string());
  std::sort(left.begin(), left.end());
  // Only the settings file and the first archive remain; the cancelled .warc left nothing behind.
  EXPECT_EQ(left, (std::vector<std::string>{"FERRET.INI", "sample.warc.gz"}));
}

// Ends the message loop when the search it watches closes its progress dialog.
class CQuitWhenSearchEnds : public CViewObserver {
 public:
  // Posting quit on close-progress ends app.Run just as the search finishes.
  void OnUpdate(CViewObserver*, int hint, CObject*) override {
    if (hint == notify::kCloseProgress) PostQuitMessage(0);
  }
};

TEST(MessageLoop, ACommandThatStartsWorkGetsItsIdleStepsWithoutFurtherInput) {
  CScriptedPrompt script;
  CRealDialogsScriptedMessages dialogs(script);
  CScopedPrompt asking(dialogs);
  CScriptedModalRunner runner;
  FramedApp framed;
  ASSERT_NE(framed.main, nullptr);
  ScratchDirectory& scratch = framed.scratch;
  TestApp& app = framed.app;
  CMDIFrameWnd* main = framed.main;
  CMultiDocTemplate& dumpType = framed.AddDumpType();
  CAppDumpDocuments documents(&dumpType, nullptr, scratch.Directory());
  InstalledCommands commands(documents);
  auto* dump = static_cast<CDumpDoc*>(dumpType.OpenDocumentFile(""));
  dump->SetPath(scratch.Path("LOOP.IDX"));
  // Twenty pages, all containing the searched word.
  for (int i = 0; i < 20; ++i)
    dump->AddEntry(std::make_unique<CCacheEntry>(
        "http://h/p" + std::to_string(i), "4",
        scratch.Write("P" + std::to_string(i) + ".HTM", "<p>word"), 1, 1, 1));
  app.PumpUntilIdle();
  CQuitWhenSearchEnds watcher;
  dump->AddView(&watcher);
  runner.Queue([](HWND dialog) {
    SetControlText(dialog, IDC_SEARCH_WORDS, "word");
    PressButton(dialog, IDOK);
  });
  // A safety net: should the loop stall waiting for input, a timer ends it (and its message
  // would be the input that lets the search go on).
  static bool safetyNetFired;
  safetyNetFired = false;
  // The flag is static because only a captureless lambda converts to a TIMERPROC. The 30-second
  // timer fires only if the loop sits waiting for input.
  const UINT_PTR timer = SetTimer(nullptr, 0, 30000, [](HWND, UINT, UINT_PTR, DWORD) {
    safetyNetFired = true;
    PostQuitMessage(1);
  });
  // The loop has gone quiet after a repaint when the command arrives, as when a user clicks.
  InvalidateRect(*main, nullptr, TRUE);
  const HWND target = *main;
  // The command comes from another thread after 300 ms, once the loop is already waiting, as a
  // click would.
  std::thread user([target] {
    Sleep(300);
    PostMessageA(target, WM_COMMAND, cmd::kSearch, 0);
  });
  // Run returns on the first WM_QUIT: from the watcher if the search ran on idle steps alone, or
  // from the safety timer otherwise.
  app.Run();
  user.join();
  KillTimer(nullptr, timer);
  // The watcher is detached before it goes out of scope.
  dump->RemoveView(&watcher);
  EXPECT_EQ(dump->GetState(), CIndexDoc::kIdle);
  EXPECT_FALSE(safetyNetFired) << "the search ran on idle time alone";
}

}  // namespace
