// The windows layer under Wine: command routing with enable and check updates for menu
// items and toolbar buttons, the recent-file list, closing documents, the bars' state.
#include <windows.h>
#include <commctrl.h>

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "framework/dialog.h"
#include "framework/doc_template.h"
#include "framework/mdi_child.h"
#include "framework/mdi_frame.h"
#include "framework/scoped_handles.h"
#include "framework/tests/scratch_directory.h"
#include "framework/toolbar.h"
#include "framework/view.h"
#include "framework/win_app.h"
#include "res/resource.h"

namespace {

// SetUp clears the log, and each test compares it with the order it expects.
std::vector<std::string> gLog;  // which target ran which command

// Handles Search and Copy, and answers for Dump selected through the flag its last idle step sets.
class TestDocument : public CDocument {
 public:
  bool searchEnabled = true;
  // Idle steps of long work still to run; the last one enables Dump selected, as a search
  // enables it by selecting its matches.
  int stepsLeft = 0;
  bool dumpSelectedEnabled = false;
  // The answer to "save changes?" before a close: false keeps the document open.
  bool letClose = true;
  int closeQuestions = 0;
  // Counts each close question and answers it with letClose.
  bool SaveModified() override {
    ++closeQuestions;
    return letClose;
  }
  // Returns true while steps remain. With 3 steps the calls return true, true, and then false
  // after enabling Dump selected. With 1 step the first call enables it.
  bool IdleStep() override {
    if (stepsLeft == 0) return false;
    if (--stepsLeft > 0) return true;
    dumpSelectedEnabled = true;
    return false;
  }
  bool OnCommand(unsigned id) override {
    // Returning false passes the command on along the route.
    if (id != ID_SEARCH && id != ID_EDIT_COPY) return false;
    gLog.push_back("document " + std::to_string(id));
    return true;
  }
  bool OnUpdateCommand(unsigned id, CCmdUI& ui) override {
    if (id == ID_DUMP_SELECTED) {
      ui.Enable(dumpSelectedEnabled);
      return true;
    }
    // Ids this document does not answer stay open for later targets; an id nobody answers is
    // disabled.
    if (id != ID_SEARCH && id != ID_EDIT_COPY) return false;
    ui.Enable(searchEnabled);
    return true;
  }
};

// Handles Copy, and a group of filter commands from ID_LIST_PAGES to ID_LIST_ALL of which only one
// is checked.
class TestView : public CView {
 public:
  bool copyEnabled = false;
  int filter = 0;
  bool OnCommand(unsigned id) override {
    if (id == ID_EDIT_COPY) {
      gLog.push_back("view copy");
      return true;
    }
    if (id >= ID_LIST_PAGES && id <= ID_LIST_ALL) {
      // The filter is the offset from ID_LIST_PAGES. The toolbar test shows that 1 is
      // ID_LIST_IMAGES.
      filter = static_cast<int>(id - ID_LIST_PAGES);
      return true;
    }
    return false;
  }
  bool OnUpdateCommand(unsigned id, CCmdUI& ui) override {
    if (id == ID_EDIT_COPY) {
      ui.Enable(copyEnabled);
      return true;
    }
    if (id >= ID_LIST_PAGES && id <= ID_LIST_ALL) {
      ui.SetCheck(static_cast<int>(id - ID_LIST_PAGES) == filter);
      return true;
    }
    return false;
  }
};

class TestApp : public CWinApp {
 public:
  std::vector<std::pair<DWORD, UINT>> help;
  // Records help requests instead of showing help.
  void ShowHelp(DWORD data, UINT command) override { help.emplace_back(data, command); }
  bool OnCommand(unsigned id) override {
    if (id == ID_SETTINGS) {
      gLog.push_back("application settings");
      return true;
    }
    // The base class handles the other application commands, such as opening files.
    return CWinApp::OnCommand(id);
  }
  bool OnUpdateCommand(unsigned id, CCmdUI& ui) override {
    if (id == ID_SETTINGS) {
      ui.Enable(true);
      return true;
    }
    return CWinApp::OnUpdateCommand(id, ui);
  }
};

class FrameworkTest : public testing::Test {
 protected:
  // Builds a main frame with a toolbar and a status bar, gives it to the application and registers
  // the dump type's template.
  void SetUp() override {
    gLog.clear();
    // The profile lives in the scratch folder, which the profile tests read back.
    app.m_strProfileName = scratch.Path("FERRET.INI");
    auto frame = std::make_unique<CMDIFrameWnd>();
    RECT place{40, 40, 700, 500};
    ASSERT_TRUE(frame->LoadFrame(IDR_MAINFRAME, 0, place));
    ASSERT_TRUE(frame->CreateToolBar(IDR_TOOLBAR_NETSCAPE));
    ASSERT_TRUE(
        frame->CreateStatusBar({0, ID_INDICATOR_CAPS, ID_INDICATOR_NUM, ID_INDICATOR_SCRL}));
    ShowWindow(*frame, SW_SHOW);
    main = frame.get();
    // The application now owns the frame; `main` only points at it.
    app.SetMainFrame(std::move(frame));
    // The template makes each document, child frame and view through these factories.
    dumpType = &app.AddDocTemplate(std::make_unique<CMultiDocTemplate>(
        IDR_DUMPTYPE, [] { return std::make_unique<TestDocument>(); },
        [] { return std::make_unique<CMDIChildWnd>(); },
        [] { return std::make_unique<TestView>(); }));
  }
  void TearDown() override {
    app.DestroyMainFrame();
    // The main frame's end posted WM_QUIT; the next test's frame must not see it.
    MSG quit;
    while (PeekMessageA(&quit, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE)) {
    }
  }

  // Opens a new test document with its frame and view.
  TestDocument* OpenDocument() {
    // An empty path opens a new document. Pumping lets its window and view become active.
    auto* document = static_cast<TestDocument*>(dumpType->OpenDocumentFile(""));
    app.PumpUntilIdle();
    return document;
  }
  TestView* ViewOf(CDocument& document) {
    return static_cast<TestView*>(app.GetFramesOf(document).front()->GetActiveView());
  }
  // The pop-up of the frame's current menu whose text is `name`.
  HMENU Popup(const char* name) {
    HMENU bar = GetMenu(*main);
    for (int i = 0; i < GetMenuItemCount(bar); ++i) {
      char text[64] = "";
      // Menu texts include their "&", so names are given as "&Edit".
      GetMenuStringA(bar, static_cast<UINT>(i), text, sizeof text, MF_BYPOSITION);
      if (std::string(text) == name) return GetSubMenu(bar, i);
    }
    return nullptr;
  }
  static bool Enabled(HMENU menu, UINT id) {
    // An item counts as disabled when it is either greyed or disabled.
    return !(GetMenuState(menu, id, MF_BYCOMMAND) & (MF_GRAYED | MF_DISABLED));
  }
  static bool Checked(HMENU menu, UINT id) {
    return GetMenuState(menu, id, MF_BYCOMMAND) & MF_CHECKED;
  }

  // Declared before `app`, so the folder outlives the application.
  ScratchDirectory scratch;
  TestApp app;
  CMDIFrameWnd* main = nullptr;
  CMultiDocTemplate* dumpType = nullptr;
};

TEST_F(FrameworkTest, MenuItemsAreEnabledAndCheckedByTheRouteAndUnhandledOnesDisabled) {
  TestDocument* document = OpenDocument();
  ASSERT_NE(document, nullptr);
  HMENU edit = Popup("&Edit");
  ASSERT_NE(edit, nullptr) << "the dump type's menu is shown while its document is active";
  // Runs the update route over the pop-up's items, as opening the menu does.
  main->UpdateMenuItems(edit);
  EXPECT_FALSE(Enabled(edit, ID_EDIT_COPY)) << "the view disables Copy";
  EXPECT_TRUE(Enabled(edit, ID_SEARCH)) << "the document enables Search";
  EXPECT_FALSE(Enabled(edit, ID_EDIT_FIND)) << "nobody handles Find";

  ViewOf(*document)->copyEnabled = true;
  document->searchEnabled = false;
  main->UpdateMenuItems(edit);
  EXPECT_TRUE(Enabled(edit, ID_EDIT_COPY));
  EXPECT_FALSE(Enabled(edit, ID_SEARCH));

  HMENU view = Popup("&View");
  main->UpdateMenuItems(view);
  EXPECT_TRUE(Checked(view, ID_LIST_PAGES));
  EXPECT_FALSE(Checked(view, ID_LIST_ALL));
  // The command goes through the frame to the view, which sets the filter to the last of the
  // group.
  SendMessageA(*main, WM_COMMAND, ID_LIST_ALL, 0);
  main->UpdateMenuItems(view);
  EXPECT_FALSE(Checked(view, ID_LIST_PAGES));
  EXPECT_TRUE(Checked(view, ID_LIST_ALL));

  HMENU options = Popup("&Options");
  main->UpdateMenuItems(options);
  EXPECT_TRUE(Enabled(options, ID_SETTINGS)) << "the application handles Settings";
  EXPECT_TRUE(Checked(options, ID_VIEW_TOOLBAR)) << "the frame checks its visible toolbar";
}

TEST_F(FrameworkTest, CommandsGoToTheViewFirstThenTheDocumentThenTheApplication) {
  TestDocument* document = OpenDocument();
  ViewOf(*document)->copyEnabled = true;
  SendMessageA(*main, WM_COMMAND, ID_EDIT_COPY, 0);
  SendMessageA(*main, WM_COMMAND, ID_SEARCH, 0);
  SendMessageA(*main, WM_COMMAND, ID_SETTINGS, 0);
  // Each command was run by the first target on the route that handles it: view, document, then
  // application.
  EXPECT_EQ(gLog, (std::vector<std::string>{"view copy", "document " + std::to_string(ID_SEARCH),
                                            "application settings"}));
}

TEST_F(FrameworkTest, ADisabledCommandDoesNotRunEvenFromAnAccelerator) {
  TestDocument* document = OpenDocument();
  ViewOf(*document)->copyEnabled = false;
  SendMessageA(*main, WM_COMMAND, ID_EDIT_COPY, 0);
  document->searchEnabled = false;
  // A high word of 1 marks an accelerator, which still may not run a disabled command.
  SendMessageA(*main, WM_COMMAND, MAKEWPARAM(ID_SEARCH, 1), 0);  // as an accelerator sends it
  // Neither the disabled Copy nor the disabled Search ran.
  EXPECT_TRUE(gLog.empty());
}

TEST_F(FrameworkTest, ToolbarButtonsFollowTheRouteAtIdleTime) {
  TestDocument* document = OpenDocument();
  // Toolbar buttons change only in idle processing, so the test runs it directly.
  main->OnIdleUpdateCmdUI();
  CToolBar& bar = main->GetToolBar();
  EXPECT_TRUE(bar.IsButtonEnabled(ID_FILE_OPEN)) << "the application opens files";
  EXPECT_TRUE(bar.IsButtonChecked(ID_LIST_PAGES));
  EXPECT_FALSE(bar.IsButtonEnabled(ID_INFORMATION)) << "nobody handles Information here";
  // Filter 1 selects ID_LIST_IMAGES.
  ViewOf(*document)->filter = 1;
  main->OnIdleUpdateCmdUI();
  EXPECT_FALSE(bar.IsButtonChecked(ID_LIST_PAGES));
  EXPECT_TRUE(bar.IsButtonChecked(ID_LIST_IMAGES));
}

TEST_F(FrameworkTest, DisabledToolbarButtonsShowAGreyedPictureNotABlock) {
  HWND bar = main->GetToolBar();
  auto normal = reinterpret_cast<HIMAGELIST>(SendMessageA(bar, TB_GETIMAGELIST, 0, 0));
  // The toolbar keeps a second image list for disabled buttons, with one picture for each normal
  // picture.
  auto disabled = reinterpret_cast<HIMAGELIST>(SendMessageA(bar, TB_GETDISABLEDIMAGELIST, 0, 0));
  ASSERT_NE(disabled, nullptr);
  ASSERT_EQ(ImageList_GetImageCount(disabled), ImageList_GetImageCount(normal));
  // The List images picture fills its cell: greyed, it keeps its shading in several greys.
  TBBUTTONINFOA button{};
  button.cbSize = sizeof button;
  button.dwMask = TBIF_IMAGE;
  ASSERT_GE(SendMessageA(bar, TB_GETBUTTONINFOA, ID_LIST_IMAGES, reinterpret_cast<LPARAM>(&button)),
            0);
  int width = 0, height = 0;
  ASSERT_TRUE(ImageList_GetIconSize(disabled, &width, &height));
  CClientDC screen(nullptr);
  CCompatibleDC memory(screen);
  CScopedGdiObject<HBITMAP> canvas(CreateCompatibleBitmap(screen, width, height));
  CScopedSelection selected(memory, canvas.Get());
  // Pixels still showing this colour after the draw count as not covered by the picture.
  const COLORREF backdrop = RGB(255, 0, 255);
  CScopedGdiObject<HBRUSH> fill(CreateSolidBrush(backdrop));
  RECT all{0, 0, width, height};
  FillRect(memory, &all, fill.Get());
  ASSERT_TRUE(ImageList_Draw(disabled, button.iImage, memory, 0, 0, ILD_NORMAL));
  std::set<COLORREF> greys;
  bool allGrey = true;
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      COLORREF pixel = GetPixel(memory, x, y);
      if (pixel == backdrop) continue;  // transparent
      greys.insert(pixel);
      allGrey =
          allGrey && GetRValue(pixel) == GetGValue(pixel) && GetGValue(pixel) == GetBValue(pixel);
    }
  EXPECT_TRUE(allGrey);
  // At least three different greys show that the shading was kept rather than filled flat.
  EXPECT_GE(greys.size(), 3u);
}

TEST_F(FrameworkTest, ToolbarButtonsFollowWhatLongWorkChangedWhenItEnds) {
  CToolBar& bar = main->GetToolBar();
  // Work of one idle step and work of several steps.
  for (int steps : {1, 3}) {
    TestDocument* document = OpenDocument();
    // A fresh document starts with Dump selected disabled.
    EXPECT_FALSE(bar.IsButtonEnabled(ID_DUMP_SELECTED));
    document->stepsLeft = steps;
    PostMessageA(*main, WM_NULL, 0, 0);  // an input that starts idle processing again
    app.PumpUntilIdle();
    // The button follows the last step's change once the idle work ends.
    EXPECT_TRUE(bar.IsButtonEnabled(ID_DUMP_SELECTED)) << steps << " steps";
    document->OnCloseDocument();
    // Pumping lets the deferred close finish, so the next round starts with no documents.
    app.PumpUntilIdle();
  }
}

TEST_F(FrameworkTest, TheWindowMenuNamesANewWindowByItsDocumentsTitle) {
  TestDocument* first = OpenDocument();
  first->SetTitle("FIRST.IDX");
  // A document whose title is set after its window exists, as a dump's is.
  auto* second = static_cast<TestDocument*>(dumpType->OpenDocumentFile(""));
  second->SetTitle("SECOND.IDX");
  HMENU window = Popup("&Window");
  ASSERT_NE(window, nullptr);
  std::vector<std::string> listed;
  // Window-menu items for child windows start at kFirstMdiChild; there is one item for each of the
  // two documents.
  for (UINT id = CMDIFrameWnd::kFirstMdiChild; id < CMDIFrameWnd::kFirstMdiChild + 2; ++id) {
    char text[128] = "";
    GetMenuStringA(window, id, text, sizeof text, MF_BYCOMMAND);
    listed.push_back(text);
  }
  EXPECT_EQ(listed, (std::vector<std::string>{"&1 FIRST.IDX", "&2 SECOND.IDX"}));
}

TEST_F(FrameworkTest, ADocumentThatKeepsItsChangesStopsItsCloseAndTheProgramsEnd) {
  TestDocument* document = OpenDocument();
  document->letClose = false;
  // Close asks SaveModified, and the false answer keeps the document.
  SendMessageA(*main, WM_COMMAND, ID_FILE_CLOSE, 0);
  app.PumpUntilIdle();
  EXPECT_EQ(app.GetOpenDocuments().size(), 1u) << "Close asked and was refused";
  // Closing the main window asks again, and the refusal keeps the program running.
  SendMessageA(*main, WM_CLOSE, 0, 0);
  app.PumpUntilIdle();
  EXPECT_TRUE(IsWindow(*main)) << "the program stays while a document is kept";
  // One question for each close attempt.
  EXPECT_EQ(document->closeQuestions, 2);
  document->letClose = true;
  SendMessageA(*main, WM_COMMAND, ID_FILE_CLOSE, 0);
  app.PumpUntilIdle();
  EXPECT_TRUE(app.GetOpenDocuments().empty());
}

TEST_F(FrameworkTest, WithoutDocumentsTheMainMenuShowsAndOnlyAvailableCommandsAreEnabled) {
  HMENU file = Popup("&File");
  ASSERT_NE(file, nullptr);
  main->UpdateMenuItems(file);
  EXPECT_TRUE(Enabled(file, ID_FILE_OPEN));
  EXPECT_TRUE(Enabled(file, ID_APP_EXIT));
  EXPECT_FALSE(Enabled(file, ID_FILE_NEW)) << "no document type can create a new grab queue here";
  EXPECT_FALSE(Enabled(file, ID_GRAB_CACHE));
  char text[64] = "";
  // With an empty recent-file list the first item keeps its placeholder text and stays disabled.
  GetMenuStringA(file, ID_FILE_MRU_FILE1, text, sizeof text, MF_BYCOMMAND);
  EXPECT_STREQ(text, "Recent File");
  EXPECT_FALSE(Enabled(file, ID_FILE_MRU_FILE1));
}

TEST_F(FrameworkTest, TheOpenFilterListsEachTypesFilterOnceAlsoWhenTypesShareTheirResources) {
  auto factory = [] { return std::make_unique<TestDocument>(); };
  auto frame = [] { return std::make_unique<CMDIChildWnd>(); };
  auto view = [] { return std::make_unique<TestView>(); };
  app.AddDocTemplate(std::make_unique<CMultiDocTemplate>(IDR_NETSCAPE2TYPE, factory, frame, view));
  // The dump type is now registered twice. The filter lists the types once each, in the order they
  // were first added, and ends with All Files and "||".
  app.AddDocTemplate(std::make_unique<CMultiDocTemplate>(IDR_DUMPTYPE, factory, frame, view));
  EXPECT_EQ(app.BuildOpenFilter(),
            "Cache Ferret dump (*.idx)|*.idx|Netscape cache (fat.db)|*.db|All Files (*.*)|*.*||");
}

TEST_F(FrameworkTest, RecentFilesShowInTheFileMenuAndLiveInTheProfile) {
  app.AddToRecentFileList("C:\\Dumps\\first.idx");
  // The newest path is listed first.
  app.AddToRecentFileList("C:\\Dumps\\second.idx");
  HMENU file = Popup("&File");
  main->UpdateMenuItems(file);
  char text[128] = "";
  GetMenuStringA(file, ID_FILE_MRU_FILE1, text, sizeof text, MF_BYCOMMAND);
  EXPECT_STREQ(text, "&1 C:\\Dumps\\second.idx");
  GetMenuStringA(file, ID_FILE_MRU_FILE1 + 1, text, sizeof text, MF_BYCOMMAND);
  EXPECT_STREQ(text, "&2 C:\\Dumps\\first.idx");
  EXPECT_TRUE(Enabled(file, ID_FILE_MRU_FILE1 + 1));

  // Writes the list under [Recent File List] with keys File1, File2, and so on.
  app.SaveStdProfileSettings();
  std::string profile = ScratchDirectory::Read(scratch.Path("FERRET.INI"));
  EXPECT_NE(profile.find("[Recent File List]"), std::string::npos) << profile;
  EXPECT_NE(profile.find("File1=C:\\Dumps\\second.idx"), std::string::npos) << profile;
  EXPECT_NE(profile.find("File2=C:\\Dumps\\first.idx"), std::string::npos) << profile;
  app.GetRecentFileList().Clear();
  // The cleared list is read back from the profile, limited to four entries.
  app.LoadStdProfileSettings(4);
  EXPECT_EQ(app.GetRecentFileList().GetPaths(),
            (std::vector<std::string>{"C:\\Dumps\\second.idx", "C:\\Dumps\\first.idx"}));
}

TEST_F(FrameworkTest, ClosingADocumentHappensAfterItsCommandAndTakesItsFrame) {
  TestDocument* document = OpenDocument();
  ASSERT_EQ(app.CountFramesOf(*document), 1);
  // The close is deferred until ProcessPendingCloses runs.
  document->OnCloseDocument();
  EXPECT_EQ(app.GetOpenDocuments().size(), 1u)
      << "the close waits until the current message is done";
  app.ProcessPendingCloses();
  EXPECT_TRUE(app.GetOpenDocuments().empty());
  EXPECT_TRUE(main->GetChildren().empty());
  app.PumpUntilIdle();
  // With the last document gone, the main frame's own menu, which has Options but no Edit, is
  // shown again.
  EXPECT_NE(Popup("&Options"), nullptr);
  EXPECT_EQ(Popup("&Edit"), nullptr) << "the main menu is back";
}

TEST_F(FrameworkTest, ClosingTheLastWindowOfADocumentClosesTheDocument) {
  TestDocument* document = OpenDocument();
  // Closing the document's only frame closes the document once the messages are pumped.
  SendMessageA(*app.GetFramesOf(*document).front(), WM_CLOSE, 0, 0);
  app.PumpUntilIdle();
  EXPECT_TRUE(app.GetOpenDocuments().empty());
}

TEST_F(FrameworkTest, TheBarsKeepTheirSideAndVisibilityInTheProfile) {
  main->DockToolBar(CToolBar::DockSide::kLeft);
  main->ShowControlBar(CMDIFrameWnd::kStatusBarId, false);
  // The state is written under the sections "Bar State-Summary" and "Bar State-Bar0".
  main->SaveBarState("Bar State");
  std::string profile = ScratchDirectory::Read(scratch.Path("FERRET.INI"));
  EXPECT_NE(profile.find("[Bar State-Summary]"), std::string::npos) << profile;
  EXPECT_NE(profile.find("[Bar State-Bar0]"), std::string::npos) << profile;

  // The state is changed before loading, so the load has to restore it.
  main->DockToolBar(CToolBar::DockSide::kTop);
  main->ShowControlBar(CMDIFrameWnd::kStatusBarId, true);
  main->LoadBarState("Bar State");
  EXPECT_EQ(main->GetToolBar().GetDockSide(), CToolBar::DockSide::kLeft);
  EXPECT_FALSE(main->IsControlBarVisible(CMDIFrameWnd::kStatusBarId));
  // A vertical bar stands at the left of the client window.
  RECT bar, client;
  GetWindowRect(main->GetToolBar(), &bar);
  GetWindowRect(main->GetClient(), &client);
  // A toolbar docked on the left ends at or before the client window's left edge.
  EXPECT_LE(bar.right, client.left);
  EXPECT_GT(bar.bottom - bar.top, bar.right - bar.left);
}

TEST_F(FrameworkTest, ToolTipsAndFlyByHelpComeFromTheCommandStrings) {
  // Imitates the tooltip request a toolbar button sends to its frame.
  NMTTDISPINFOA tip{};
  tip.hdr.hwndFrom = main->GetToolBar();
  tip.hdr.idFrom = ID_FILE_OPEN;
  tip.hdr.code = TTN_GETDISPINFOA;
  SendMessageA(*main, WM_NOTIFY, 0, reinterpret_cast<LPARAM>(&tip));
  EXPECT_STREQ(tip.lpszText, "Open");
  SendMessageA(*main, WM_MENUSELECT, MAKEWPARAM(ID_FILE_OPEN, MF_STRING),
               reinterpret_cast<LPARAM>(GetMenu(*main)));
  EXPECT_EQ(main->GetMessageText(), "Open a cache, dump or grab queue");
  // A 0xFFFF flag with no menu means the menu was closed, which brings back the idle message.
  SendMessageA(*main, WM_MENUSELECT, MAKEWPARAM(0, 0xFFFF), 0);
  EXPECT_EQ(main->GetMessageText(), "Ready");
}

TEST_F(FrameworkTest, HelpShowsTheTopicOfTheActiveDocumentType) {
  OpenDocument();
  SendMessageA(*main, WM_COMMAND, ID_HELP, 0);
  ASSERT_EQ(app.help.size(), 1u);
  // The topic is 0x20000 plus the resource id of the active document's type, shown with
  // HELP_CONTEXT.
  EXPECT_EQ(app.help[0].first, 0x20000u + IDR_DUMPTYPE);
  EXPECT_EQ(app.help[0].second, static_cast<UINT>(HELP_CONTEXT));
}

// A modeless dialog whose buttons' commands are recorded.
class RecordingDialog : public CDialog {
 public:
  explicit RecordingDialog(UINT templateId) : CDialog(templateId) {}
  std::vector<UINT> commands;
  bool OnCommand(UINT id, UINT code, HWND control) override {
    // Records only button clicks, yet reports every command as handled.
    if (code == BN_CLICKED) commands.push_back(id);
    (void)control;
    return true;
  }
};

TEST_F(FrameworkTest, AModelessDialogGetsItsKeysFromTheMessageLoop) {
  RecordingDialog dialog(IDD_GRAB_PROGRESS);
  ASSERT_TRUE(dialog.Create(*main));
  // Enter and Esc give the dialog's OK and Cancel commands, as in a modal dialog.
  HWND button = dialog.Item(IDC_GRAB_STOP);
  for (WPARAM key : {VK_RETURN, VK_ESCAPE}) {
    PostMessageA(button, WM_KEYDOWN, key, 0);
    // 0xC0000001 is a repeat count of 1 with the previous-state and transition bits set, as in a
    // real key release.
    PostMessageA(button, WM_KEYUP, key, 0xC0000001);
  }
  app.PumpUntilIdle();
  EXPECT_EQ(dialog.commands, (std::vector<UINT>{IDOK, IDCANCEL}));
}

TEST(ToolbarResource, ParsesTheButtonListAndRejectsShortOrForeignBytes) {
  const std::uint8_t bytes[] = {1, 0, 16, 0, 15, 0, 3, 0, 0x01, 0xE1, 0, 0, 0x0A, 0x80};
  ToolbarResource layout;
  // A complete button list parses; the 0 in the list below is a separator.
  ASSERT_TRUE(ParseToolbarResource(bytes, sizeof bytes, layout));
  EXPECT_EQ(layout.buttonWidth, 16);
  EXPECT_EQ(layout.buttonHeight, 15);
  EXPECT_EQ(layout.items, (std::vector<UINT>{57601, 0, 32778}));
  // Four bytes end inside the header and are rejected too.
  EXPECT_FALSE(ParseToolbarResource(bytes, sizeof bytes - 1, layout))
      << "the count promises more items";
  EXPECT_FALSE(ParseToolbarResource(bytes, 4, layout));

  const std::uint8_t wide[] = {32, 0, 0, 0, 32, 0, 0, 0, 1, 0, 0, 0, 0x27, 0x80, 0, 0};
  // A second accepted layout, which is also rejected when one byte short.
  ASSERT_TRUE(ParseToolbarResource(wide, sizeof wide, layout));
  EXPECT_EQ(layout.buttonWidth, 32);
  EXPECT_EQ(layout.items, (std::vector<UINT>{32807}));
  EXPECT_FALSE(ParseToolbarResource(wide, sizeof wide - 1, layout));
  const std::uint8_t huge[] = {16, 0, 0, 0, 15, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF};
  EXPECT_FALSE(ParseToolbarResource(huge, sizeof huge, layout)) << "a count beyond the bytes";
}

}  // namespace
