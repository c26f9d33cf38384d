// The Win32 side of the tools under Wine: the real Search dialog through the asking seam, and
// the program's dump documents opening and creating dumps with their windows.
#include <windows.h>

#include <gtest/gtest.h>

#include "app_dump_documents.h"
#include "doc_template.h"
#include "dump_doc.h"
#include "index_file.h"
#include "index_view.h"
#include "mdi_child.h"
#include "mdi_frame.h"
#include "resource.h"
#include "scratch_directory.h"
#include "scripted_modal_runner.h"
#include "search_dlg.h"
#include "settings_store.h"
#include "win32_prompt.h"
#include "win_app.h"

namespace {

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

  runner.Queue([](HWND dialog) { PressButton(dialog, IDCANCEL); });
  EXPECT_FALSE(prompt.AskSearch({}).has_value());
}

class TestApp : public CWinApp {
 public:
  void ShowHelp(DWORD, UINT) override {}
};

TEST(AppDumpDocuments, OpensAndCreatesDumpsWithTheirWindows) {
  ScratchDirectory scratch;
  Settings().SetFile(scratch.Path("FERRET.INI"));
  TestApp app;
  app.m_strProfileName = scratch.Path("FERRET.INI");
  auto frame = std::make_unique<CMDIFrameWnd>();
  RECT place{20, 20, 800, 600};
  ASSERT_TRUE(frame->LoadFrame(IDR_MAINFRAME, 0, place));
  app.SetMainFrame(std::move(frame));
  CMultiDocTemplate& dumpType = app.AddDocTemplate(std::make_unique<CMultiDocTemplate>(
      IDR_DUMPTYPE, [] { return std::make_unique<CDumpDoc>(); }, [] { return std::make_unique<CMDIChildWnd>(); },
      [] { return std::make_unique<CIndexView>(); }));
  CAppDumpDocuments documents(&dumpType, nullptr, "C:\\FERRET\\");

  CDumpDoc* created = documents.NewDump(scratch.Path("NEW.IDX"));
  ASSERT_NE(created, nullptr);
  EXPECT_EQ(created->GetPathName(), scratch.Path("NEW.IDX"));
  EXPECT_EQ(created->GetDumpDirectory(), scratch.Directory());
  EXPECT_FALSE(created->GetViews().empty()) << "a new dump gets its window";

  scratch.Write("OLD.IDX", std::string(kDumpIndexMagic3) + "\r\n");
  CDumpDoc* opened = documents.OpenDump(scratch.Path("OLD.IDX"));
  ASSERT_NE(opened, nullptr);
  EXPECT_EQ(documents.OpenDump(scratch.Path("old.idx")), opened) << "the one already open";
  scratch.Write("BAD.IDX", "not a dump\r\n");
  EXPECT_EQ(documents.OpenDump(scratch.Path("BAD.IDX")), nullptr);
  EXPECT_EQ(documents.TemporaryDump(), nullptr);
  EXPECT_EQ(documents.ProgramDirectory(), "C:\\FERRET\\");
  app.DestroyMainFrame();
  MSG quit;
  while (PeekMessageA(&quit, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE)) {
  }
  Settings().SetFile("");
}

}  // namespace
