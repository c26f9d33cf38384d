// The system's default browser: pages and pictures of the temporary dump and web addresses go
// to the shell; anything the shell would run instead of show never does.
#include <gtest/gtest.h>

#include "base/journal.h"
#include "base/settings_store.h"
#include "browser/browser.h"
#include "browser/tests/memory_browser_system.h"
#include "framework/tests/scratch_directory.h"

namespace {

// Points the settings at an INI in a scratch directory for each test and clears that file name on
// teardown, so no test touches the real settings file.
class SystemBrowserTest : public testing::Test {
 protected:
  SystemBrowserTest() { Settings().SetFile(scratch.Path("FERRET.INI")); }
  ~SystemBrowserTest() override { Settings().SetFile(""); }

  ScratchDirectory scratch;
  // Records what the browser asks of the system (the paths opened and the DDE transactions), so no
  // real shell is used.
  MemoryBrowserSystem system;
};

TEST_F(SystemBrowserTest, OpensOnlyPagesPicturesAndWebAddresses) {
  auto browser = CreateBrowser(kBrowserSystemDefault, system);
  ASSERT_FALSE(browser->SpeaksDde());
  EXPECT_TRUE(browser->IsRunning());
  // Web addresses go through Revisit and local files through ShowFile. The folder named ferret.htm
  // shows that the file's own extension decides, not a dot elsewhere in the path.
  struct Case {
    const char* target;
    bool revisit;
    bool opened;
  } cases[] = {
      {"C:\\Temp\\ferret\\INDEX.HTM", false, true},
      {"C:\\Temp\\ferret\\pic.Jpeg", false, true},
      {"C:\\Temp\\ferret\\SETUP.EXE", false, false},
      {"C:\\Temp\\ferret.htm\\RUN.BAT", false, false},
      {"C:\\Temp\\ferret\\NOEXT", false, false},
      {"http://example.com/a.html", true, true},
      {"HTTPS://example.com/", true, true},
      {"file:///c:/windows/calc.exe", true, false},
      {"C:\\Windows\\calc.exe", true, false},
  };
  std::vector<std::string> expected;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.target);
    const bool answer = c.revisit ? browser->Revisit(c.target) : browser->ShowFile(c.target, "x");
    EXPECT_EQ(answer, c.opened);
    // The targets are collected in case order, so system.opened must match both which targets were
    // opened and their order.
    if (c.opened) expected.push_back(c.target);
  }
  EXPECT_EQ(system.opened, expected);
  EXPECT_TRUE(system.transactions.empty()) << "no DDE with the system's browser";
}

TEST_F(SystemBrowserTest, MosaicPagesOpenThroughTheSystemWhenNoMosaicIsRegistered) {
  auto browser = CreateBrowser(kBrowserMosaic, system);
  // ShowFile answers false for Mosaic, yet the page still reached the system.
  EXPECT_FALSE(browser->ShowFile("C:\\T\\A.HTM", "top")) << "Mosaic never answers";
  EXPECT_EQ(system.opened, std::vector<std::string>{"C:\\T\\A.HTM"});
  // Nor does a program the shell would run.
  browser->ShowFile("C:\\T\\SETUP.EXE", "");
  // The count stays at 1: SETUP.EXE was not passed on.
  EXPECT_EQ(system.opened.size(), 1u);
}

}  // namespace
