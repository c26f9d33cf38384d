/*
 * Checks DetectBrowser against systems with different browsers installed. Install puts Explorer,
 * Netscape and Mosaic under App Paths with their programs present, and places Opera through the
 * directory in opera.ini. With none found the result is -1, and with one found its type is
 * returned without asking. Types are 0 Explorer, 1 Netscape, 2 Opera and 3 Mosaic. With several,
 * the chooser receives their names in sorted order and its answer is returned. No answer, or an
 * answer that was not offered, gives -1.
 */
#include "browser/browser_detection.h"

#include <gtest/gtest.h>

#include "base/journal.h"
#include "base/settings_store.h"
#include "browser/tests/memory_browser_system.h"
#include "framework/tests/scratch_directory.h"

namespace {

const std::string kAppPaths = "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\App Paths\\";

// Installs each named browser in `system`: its program registered and present.
void Install(MemoryBrowserSystem& system, const std::string& browsers) {
  // Registers the program under App Paths and adds its file, so the path can also be checked as
  // existing.
  auto program = [&](const std::string& key, const std::string& path) {
    system.SetRegistry(RegistryRoot::kLocalMachine, kAppPaths + key, "", path);
    system.AddFile(path);
  };
  if (browsers.find('E') != std::string::npos) program("IEXPLORE.EXE", "C:\\IE\\IEXPLORE.EXE");
  if (browsers.find('N') != std::string::npos) program("Netscape.exe", "C:\\NS\\netscape.exe");
  if (browsers.find('M') != std::string::npos) program("mosaic.exe", "C:\\MOSAIC\\MOSAIC.EXE");
  if (browsers.find('O') != std::string::npos) {
    system.SetProfile("opera.ini", "USER PREFS", "OPERA DIRECTORY", "C:\\OPERA");
    system.AddFile("C:\\OPERA\\opera.exe");
  }
}

TEST(BrowserDetectionTest, OffersTheBrowsersFoundAndTakesTheChoice) {
  ScratchDirectory scratch;
  // Settings are pointed at a scratch file for the test and reset at the end.
  Settings().SetFile(scratch.Path("FERRET.INI"));
  struct Case {
    const char* installed;  // E Explorer, N Netscape, O Opera, M Mosaic
    std::optional<int> answer;
    std::vector<std::string> offered;  // empty: no dialog
    int expected;
  };
  const Case cases[] = {
      {"", std::nullopt, {}, -1},
      {"O", std::nullopt, {}, 2},
      {"M", std::nullopt, {}, 3},
      {"E", std::nullopt, {}, 0},
      {"N", std::nullopt, {}, 1},
      {"NO", 2, {"Netscape Navigator", "Opera"}, 2},
      {"NO", 1, {"Netscape Navigator", "Opera"}, 1},
      {"NO", std::nullopt, {"Netscape Navigator", "Opera"}, -1},
      {"ENOM", 3, {"Internet Explorer", "NCSA Mosiac", "Netscape Navigator", "Opera"}, 3},
      {"EM", 0, {"Internet Explorer", "NCSA Mosiac"}, 0},
      {"EM", 9, {"Internet Explorer", "NCSA Mosiac"}, -1},
  };
  // A fresh system per case keeps one case's installs from showing in the next.
  for (const Case& c : cases) {
    MemoryBrowserSystem system;
    Install(system, c.installed);
    std::vector<std::string> offered;
    bool asked = false;
    int type = DetectBrowser(system, [&](const std::vector<BrowserChoice>& choices) {
      asked = true;
      for (const BrowserChoice& choice : choices) offered.push_back(choice.text);
      return c.answer;
    });
    EXPECT_EQ(type, c.expected) << c.installed;
    EXPECT_EQ(asked, !c.offered.empty()) << c.installed;
    EXPECT_EQ(offered, c.offered) << c.installed;
  }
  Settings().SetFile("");
}

}  // namespace
