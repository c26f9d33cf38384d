// Starts the real ferret.exe under Wine with a scratch profile: it opens a dump given on its
// command line, lists its entries, and writes its window settings when it closes. The
// profile lives in the Windows folder (FERRET.INI); the test puts its own there and gives
// the old one back afterwards.
#include <windows.h>

#include <gtest/gtest.h>

#include <commctrl.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "tests/ferret_under_test.h"
#include "testsupport/program_under_test.h"
#include "testsupport/screen_dpi.h"
#include "testsupport/window_layout.h"

namespace {

using namespace ferret_e2e;

std::string gProgram;

// A dump directory with an index of `count` entries: every third an image, the rest pages.
class ScratchDump {
 public:
  explicit ScratchDump(int count) {
    m_directory = std::filesystem::temp_directory_path() /
                  ("ferret-e2e-" + std::to_string(GetCurrentProcessId()));
    std::filesystem::create_directories(m_directory);
    std::string index = "Cache-Ferret-dump-index-format-3\r\n";
    for (int i = 0; i < count; ++i) {
      bool image = i % 3 == 2;
      char line[512];
      std::snprintf(
          line, sizeof line,
          "0\t%d\tF%06d.%s\thttp://www.example.com/dir%d/item%d.%s\t%u\t%u\t%u\t-1\t-1\t%s\r\n",
          image ? 2 : 4, i, image ? "GIF" : "HTM", i % 10, i, image ? "gif" : "htm", 900000000u + i,
          890000000u + i, 1000u + i, image ? "" : ("Page " + std::to_string(i)).c_str());
      index += line;
      if (image)
        ++m_nImages;
      else
        ++m_nPages;
    }
    WriteFile(IndexPath(), index);
  }
  ~ScratchDump() {
    std::error_code ignored;
    std::filesystem::remove_all(m_directory, ignored);
  }
  std::string Directory() const { return m_directory.string() + "\\"; }
  std::string IndexPath() const { return Directory() + "SAMPLE.IDX"; }
  int Pages() const { return m_nPages; }

 private:
  std::filesystem::path m_directory;
  int m_nPages = 0;
  int m_nImages = 0;
};

std::string ProfileFor(const ScratchDump& dump, bool storedPosition = true) {
  // A cache file is named and a temporary folder exists, so nothing is asked at start-up.
  return "[browser]\r\nbrowsertype=1\r\ncachefile=" + dump.Directory() +
         "fat.db\r\n[paths]\r\ntemp=" + dump.Directory() + "\r\n[window]\r\n" +
         (storedPosition ? "position=20,30,820,630\r\n" : "") + "state=1\r\n";
}

std::string Joined(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\n";
  return text;
}

// The DPI the program lays its main window out for, checked against the one the run was
// started at (through at_dpi).
UINT DpiOf(HWND main) {
  UINT dpi = testsupport::WindowDpiOf(main);
  if (std::optional<UINT> requested = testsupport::RequestedDpi()) {
    EXPECT_EQ(dpi, *requested) << "the program does not see the screen's scaling";
  }
  return dpi;
}

TEST(FerretProgram, OpensADumpFromItsCommandLineListsItAndKeepsItsWindowSettings) {
  ScratchDump dump(30);
  ScratchProfile profile(ProfileFor(dump));
  testsupport::ProgramUnderTest ferret(testsupport::WindowsPath(gProgram),
                                       "\"" + dump.IndexPath() + "\"");
  ASSERT_TRUE(ferret.Started()) << gProgram;
  HWND main = ferret.WaitForWindow("CacheFerret", 30000, /*prefix=*/true);
  ASSERT_NE(main, nullptr) << "no window captioned CacheFerret";
  ASSERT_GE(WaitForItems(main, dump.Pages(), 30000), 0) << "the list shows the dump's pages";
  EXPECT_NE(testsupport::WindowText(main).find("SAMPLE.IDX"), std::string::npos)
      << testsupport::WindowText(main);
  const UINT dpi = DpiOf(main);

  PostMessageA(main, WM_CLOSE, 0, 0);
  EXPECT_EQ(ferret.WaitForExit(30000), 0);
  EXPECT_EQ(profile.Value("window", "state"), "1");
  EXPECT_EQ(profile.Value("window", "position"), "20,30,820,630")
      << "a stored place is kept in the pixels it was taken in";
  EXPECT_EQ(profile.Value("window", "mdistate"), "3") << "document windows open maximised";
  EXPECT_NEAR(std::atoi(profile.Value("window", "entrycol0").c_str()), testsupport::AtDpi(250, dpi),
              1.0)
      << "the designed width at the screen's DPI";
  EXPECT_EQ(profile.Value("window", "sortcol"), "0");
  EXPECT_EQ(profile.Value("Recent File List", "File1"), dump.IndexPath());
  EXPECT_EQ(profile.Value("Bar State-Bar0", "Visible"), "1");
  EXPECT_FALSE(profile.Value("window", "showbarpos").empty());
}

// The program tells the system that it scales itself, screen by screen, so that the system
// never shows it stretched.
TEST(FerretProgram, DeclaresItselfAwareOfEachScreensDpi) {
  ScratchDump dump(3);
  ScratchProfile profile(ProfileFor(dump));
  std::unique_ptr<testsupport::ProgramUnderTest> ferret;
  {
    // Wine makes every program DPI aware unless told to start programs as Windows does.
    auto asOnWindows = testsupport::ScopedDeclaredDpiAwareness();
    ferret = std::make_unique<testsupport::ProgramUnderTest>(testsupport::WindowsPath(gProgram),
                                                             "\"" + dump.IndexPath() + "\"");
  }
  ASSERT_TRUE(ferret->Started());
  HWND main = ferret->WaitForWindow("CacheFerret", 30000, true);
  ASSERT_NE(main, nullptr);
  std::optional<int> awareness = testsupport::DpiAwarenessOf(main);
  PostMessageA(main, WM_CLOSE, 0, 0);
  EXPECT_EQ(ferret->WaitForExit(30000), 0);
  if (!awareness) GTEST_SKIP() << "the system cannot tell a window's DPI awareness";
  EXPECT_EQ(*awareness, 2) << "0 unaware, 1 system aware, 2 per-monitor aware";
}

// Run at 96 DPI and, through at_dpi, at 144: the lengths the design gives in pixels come out
// at the screen's scale, the pictures at the size of the set drawn for it, and every control
// keeps its own place.
TEST(FerretProgram, LaysItsMainWindowOutForTheScreensDpi) {
  ScratchDump dump(12);
  ScratchProfile profile(ProfileFor(dump, /*storedPosition=*/false));
  testsupport::ProgramUnderTest ferret(testsupport::WindowsPath(gProgram),
                                       "\"" + dump.IndexPath() + "\"");
  ASSERT_TRUE(ferret.Started());
  HWND main = ferret.WaitForWindow("CacheFerret", 30000, true);
  ASSERT_NE(main, nullptr);
  ASSERT_GE(WaitForItems(main, dump.Pages(), 30000), 0);
  const UINT dpi = DpiOf(main);
  using testsupport::AtDpi;

  // Without a stored place the frame takes the designed one, 50, 50 to 550, 350.
  RECT frame{};
  GetWindowRect(main, &frame);
  EXPECT_NEAR(frame.left, AtDpi(50, dpi), 1.0);
  EXPECT_NEAR(frame.top, AtDpi(50, dpi), 1.0);
  EXPECT_NEAR(frame.right, AtDpi(550, dpi), 1.0);
  EXPECT_NEAR(frame.bottom, AtDpi(350, dpi), 1.0);

  HWND list = FindEntryList(main);
  ASSERT_NE(list, nullptr);
  const int designedColumns[] = {250, 200, 55, 92, 92};
  for (int column = 0; column < 5; ++column)
    EXPECT_NEAR(SendMessageA(list, LVM_GETCOLUMNWIDTH, column, 0),
                AtDpi(designedColumns[column], dpi), 1.0)
        << "column " << column;

  // Pictures are drawn for 100%, 150% and 200%: the smallest set at least as large as the
  // screen's scaling is shown at its own size.
  int pictureSize = 32;
  for (int size : {24, 16})
    if (size >= AtDpi(16, dpi)) pictureSize = size;
  RECT icon{};
  icon.left = LVIR_ICON;
  ASSERT_TRUE(ferret.SendWithData(list, LVM_GETITEMRECT, 0, icon));
  EXPECT_EQ(icon.right - icon.left, pictureSize);
  HWND toolBar = FindWindowExA(main, nullptr, TOOLBARCLASSNAMEA, nullptr);
  ASSERT_NE(toolBar, nullptr);
  LRESULT button = SendMessageA(toolBar, TB_GETBUTTONSIZE, 0, 0);
  EXPECT_NEAR(LOWORD(button), pictureSize + AtDpi(7, dpi), 1.0);

  // A maximised document window hangs its frame outside the client area by design; tiled, it
  // lies inside it.
  SendMessageA(FindWindowExA(main, nullptr, "MDIClient", nullptr), WM_MDITILE, MDITILE_VERTICAL, 0);
  EXPECT_EQ(Joined(testsupport::LayoutFaults(ferret, main)), "");

  PostMessageA(main, WM_CLOSE, 0, 0);
  EXPECT_EQ(ferret.WaitForExit(30000), 0);
  EXPECT_EQ(profile.Value("window", "position"),
            std::to_string(frame.left) + "," + std::to_string(frame.top) + "," +
                std::to_string(frame.right) + "," + std::to_string(frame.bottom))
      << "the place is stored in the pixels of the screen it was taken on";
}

// The time it takes is printed for the README's figures (ctest -V); a shared machine sets
// no bound on it here.
TEST(FerretProgram, FillsTheListOfAHundredThousandEntries) {
  ScratchDump dump(100000);
  ScratchProfile profile(ProfileFor(dump) + "[journal]\r\ndebug=FALSE\r\n");
  testsupport::ProgramUnderTest ferret(testsupport::WindowsPath(gProgram),
                                       "\"" + dump.IndexPath() + "\"");
  ASSERT_TRUE(ferret.Started());
  DWORD start = GetTickCount();
  HWND main = ferret.WaitForWindow("CacheFerret", 30000, true);
  ASSERT_NE(main, nullptr);
  long waited = WaitForItems(main, dump.Pages(), 60000);
  ASSERT_GE(waited, 0);
  long total = static_cast<long>(GetTickCount() - start);
  std::printf(
      "100,000-entry dump: main frame after %ld ms, list of %d pages filled %ld ms later (%ld ms "
      "in all)\n",
      total - waited, dump.Pages(), waited, total);
  RecordProperty("fill_milliseconds", static_cast<int>(total));
  PostMessageA(main, WM_CLOSE, 0, 0);
  EXPECT_EQ(ferret.WaitForExit(30000), 0);
}

}  // namespace

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  if (argc < 2) {
    fprintf(stderr, "usage: ferret_e2e_test PATH-OF-FERRET.EXE\n");
    return 2;
  }
  gProgram = argv[1];
  // Windows shows a DPI-unaware process the windows of an aware one scaled to 96 DPI.
  testsupport::MakeProcessDpiAware();
  return RUN_ALL_TESTS();
}
