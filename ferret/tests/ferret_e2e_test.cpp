// Starts the real ferret.exe, waits for its main frame and closes it.
#include <gtest/gtest.h>

#include "program_under_test.h"

namespace {

std::string gProgram;

TEST(FerretProgram, OpensItsMainFrameAndClosesCleanly) {
  testsupport::ProgramUnderTest ferret(testsupport::windowsPath(gProgram), "");
  ASSERT_TRUE(ferret.started()) << gProgram;
  HWND main = ferret.waitForWindow("CacheFerret", 30000, /*prefix=*/true);
  ASSERT_NE(main, nullptr) << "no window captioned CacheFerret";
  PostMessageA(main, WM_CLOSE, 0, 0);
  EXPECT_EQ(ferret.waitForExit(30000), 0);
}

}  // namespace

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  if (argc < 2) {
    fprintf(stderr, "usage: ferret_e2e_test PATH-OF-FERRET.EXE\n");
    return 2;
  }
  gProgram = argv[1];
  return RUN_ALL_TESTS();
}
