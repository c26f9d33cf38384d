// Starts the real gy.exe, waits for its main window, looks at its font list and closes it.
#include <gtest/gtest.h>

#include "testsupport/program_under_test.h"

#include <commctrl.h>

namespace {

std::string gProgram;

TEST(GyProgram, OpensItsMainWindowAndClosesCleanly) {
  testsupport::ProgramUnderTest gy(testsupport::windowsPath(gProgram), "");
  ASSERT_TRUE(gy.started()) << gProgram;
  HWND main = gy.waitForWindow("Glyphary", 30000);
  ASSERT_NE(main, nullptr) << "no window captioned Glyphary";

  // The Screen view is loaded before the window shows: the font list is already filled.
  HWND fontList = FindWindowExA(main, nullptr, "SysListView32", nullptr);
  ASSERT_NE(fontList, nullptr) << "no font list in the main window";
  EXPECT_GT(SendMessageA(fontList, LVM_GETITEMCOUNT, 0, 0), 5);
  EXPECT_EQ(SendMessageA(fontList, LVM_GETSELECTEDCOUNT, 0, 0), 1);

  PostMessageA(main, WM_CLOSE, 0, 0);
  EXPECT_EQ(gy.waitForExit(30000), 0);
}

}  // namespace

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  if (argc < 2) {
    fprintf(stderr, "usage: gy_e2e_test PATH-OF-GY.EXE\n");
    return 2;
  }
  gProgram = argv[1];
  return RUN_ALL_TESTS();
}
