// Starts the real gy.exe, waits for its main window, looks at its font list and its layout at
// the screen's scaling, and closes it.
#include <windows.h>
#include <commctrl.h>

#include <gtest/gtest.h>

#include <memory>

#include "forms/tests/registry_value.h"
#include "res/resource.h"
#include "testsupport/program_under_test.h"
#include "testsupport/screen_dpi.h"
#include "testsupport/window_layout.h"
#include "testsupport/window_picture.h"

namespace {

using gy::forms::TScopedRegistryValue;
using testsupport::AtDpi;

std::string gProgram;

constexpr char kGlyphary[] = "Software\\Quillmark\\Glyphary";

// Removes, for the test's length, the window's place and size and the toolbars' places that
// an earlier run stored (in pixels of the scaling it ran at): GY starts at its designed
// lengths.
std::vector<std::unique_ptr<TScopedRegistryValue>> DesignedWindowPlace() {
  std::vector<std::unique_ptr<TScopedRegistryValue>> removed;
  auto remove = [&removed](const std::string& key, const char* name) {
    removed.push_back(
        std::make_unique<TScopedRegistryValue>(HKEY_CURRENT_USER, key, name, std::nullopt));
  };
  for (const char* name : {"Left", "Top", "Width", "Height", "FontListWidth", "Maximized"})
    remove(kGlyphary, name);
  for (const char* toolbar : {"tobTools", "tobTextTools"})
    for (const char* name : {"DockedTo", "DockRow", "DockPos", "FloatLeft", "FloatTop"})
      remove(std::string(kGlyphary) + "\\Toolbars\\" + toolbar, name);
  return removed;
}

std::string Joined(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\n";
  return text;
}

class GyProgram : public testing::Test {
 protected:
  // Starts gy.exe and waits for its main window.
  HWND Start() {
    gy = std::make_unique<testsupport::ProgramUnderTest>(testsupport::WindowsPath(gProgram), "");
    EXPECT_TRUE(gy->Started()) << gProgram;
    HWND main = gy->WaitForWindow("Glyphary", 30000);
    EXPECT_NE(main, nullptr) << "no window captioned Glyphary";
    return main;
  }
  void CloseAndExpectCleanExit(HWND main) {
    PostMessageA(main, WM_CLOSE, 0, 0);
    EXPECT_EQ(gy->WaitForExit(30000), 0);
  }

  std::unique_ptr<testsupport::ProgramUnderTest> gy;
};

TEST_F(GyProgram, OpensItsMainWindowAndClosesCleanly) {
  HWND main = Start();
  ASSERT_NE(main, nullptr);

  // The Screen view is loaded before the window shows: the font list is already filled.
  HWND fontList = FindWindowExA(main, nullptr, "SysListView32", nullptr);
  ASSERT_NE(fontList, nullptr) << "no font list in the main window";
  EXPECT_GT(SendMessageA(fontList, LVM_GETITEMCOUNT, 0, 0), 5);
  EXPECT_EQ(SendMessageA(fontList, LVM_GETSELECTEDCOUNT, 0, 0), 1);
  testsupport::SaveWindowPicture(main, "gy-main");

  CloseAndExpectCleanExit(main);
}

// The program tells the system that it scales itself, screen by screen, so that the system
// never shows it stretched.
TEST_F(GyProgram, DeclaresItselfAwareOfEachScreensDpi) {
  HWND main = nullptr;
  {
    // Wine makes every program DPI aware unless told to start programs as Windows does.
    auto asOnWindows = testsupport::ScopedDeclaredDpiAwareness();
    main = Start();
  }
  ASSERT_NE(main, nullptr);
  std::optional<int> awareness = testsupport::DpiAwarenessOf(main);
  if (!awareness) GTEST_SKIP() << "the system cannot tell a window's DPI awareness";
  EXPECT_EQ(*awareness, 2) << "0 unaware, 1 system aware, 2 per-monitor aware";
  CloseAndExpectCleanExit(main);
}

// Run at 96 DPI and, through at_dpi, at 144: the window's designed pixel sizes come out at
// the screen's scale and every control keeps its own place.
TEST_F(GyProgram, LaysItsMainWindowOutForTheScreensDpi) {
  auto designedPlace = DesignedWindowPlace();
  HWND main = Start();
  ASSERT_NE(main, nullptr);
  UINT dpi = testsupport::WindowDpiOf(main);
  if (std::optional<UINT> requested = testsupport::RequestedDpi()) {
    ASSERT_EQ(dpi, *requested) << "the program does not see the screen's scaling";
  }

  HWND statusBar = FindWindowExA(main, nullptr, STATUSCLASSNAMEA, nullptr);
  ASSERT_NE(statusBar, nullptr);
  int edges[5] = {};
  ASSERT_EQ(gy->SendWithData(statusBar, SB_GETPARTS, 5, edges), 5);
  const int designed[] = {140, 21, 100};
  for (int panel = 1; panel <= 3; ++panel)
    EXPECT_NEAR(edges[panel] - edges[panel - 1], AtDpi(designed[panel - 1], dpi), 1.0) << panel;

  EXPECT_EQ(Joined(testsupport::LayoutFaults(*gy, main)), "") << "in the Screen view";

  // The Folder view's one column starts 120 pixels wide.
  SendMessageA(main, WM_COMMAND, IDM_VIEW_FOLDER, 0);
  HWND fontList = FindWindowExA(main, nullptr, "SysListView32", nullptr);
  ASSERT_NE(fontList, nullptr);
  EXPECT_NEAR(SendMessageA(fontList, LVM_GETCOLUMNWIDTH, 0, 0), AtDpi(120, dpi), 1.0);
  EXPECT_EQ(Joined(testsupport::LayoutFaults(*gy, main)), "") << "in the Folder view";

  // Made as small as it goes, the window keeps its minimum size.
  SetWindowPos(main, nullptr, 0, 0, 1, 1, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  RECT smallest{};
  GetWindowRect(main, &smallest);
  EXPECT_NEAR(smallest.right - smallest.left, AtDpi(320, dpi), 1.0);
  EXPECT_NEAR(smallest.bottom - smallest.top, AtDpi(240, dpi), 1.0);

  CloseAndExpectCleanExit(main);
}

// F1 opens the compiled help beside the program at its contents, in the system's HTML help
// viewer (found by its window class and the help's title).
TEST_F(GyProgram, F1OpensTheHelpAtItsContents) {
  std::string folder = gProgram.substr(0, gProgram.find_last_of('/') + 1);
  if (GetFileAttributesA(testsupport::WindowsPath(folder + "gy.chm").c_str()) ==
      INVALID_FILE_ATTRIBUTES)
    GTEST_SKIP() << "gy.chm was not built (chmcmd is missing)";
  HWND main = Start();
  ASSERT_NE(main, nullptr);

  PostMessageA(main, WM_KEYDOWN, VK_F1, 0);
  HWND help = gy->WaitForWindow("Glyphary Help", 30000);
  ASSERT_NE(help, nullptr) << "no help window opened";
  char className[64] = "";
  GetClassNameA(help, className, sizeof className);
  EXPECT_STREQ(className, "HH Parent");
  testsupport::SaveWindowPicture(help, "gy-help-contents");

  PostMessageA(help, WM_CLOSE, 0, 0);
  CloseAndExpectCleanExit(main);
}

}  // namespace

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  if (argc < 2) {
    fprintf(stderr, "usage: gy_e2e_test PATH-OF-GY.EXE\n");
    return 2;
  }
  gProgram = argv[1];
  // Windows shows a DPI-unaware process the windows of an aware one scaled to 96 DPI.
  testsupport::MakeProcessDpiAware();
  return RUN_ALL_TESTS();
}
