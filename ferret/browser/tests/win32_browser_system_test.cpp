// The lookups against a real registry and real ini files: each test writes one browser's
// configuration into the system (the test prefix under Wine) and takes it away again.
#include "browser/win32_browser_system.h"

#include <windows.h>

#include <gtest/gtest.h>

#include "base/settings_store.h"
#include "browser/browser.h"
#include "browser/tests/system_configuration.h"
#include "framework/scripted_prompt.h"
#include "framework/tests/scratch_directory.h"

namespace {

// A program's file name is appended to this key, and the key's unnamed value holds the program's
// full path.
const std::string kAppPaths = "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\App Paths\\";
const std::string kNetscape = "Software\\Netscape\\Netscape Navigator\\";

// Members are destroyed in reverse order, so config deletes its files and registry values before
// the scratch directory goes. The scripted prompt is installed for the fixture's lifetime.
class Win32BrowserSystemTest : public testing::Test {
 protected:
  Win32BrowserSystemTest() { Settings().SetFile(scratch.Path("FERRET.INI")); }
  ~Win32BrowserSystemTest() override { Settings().SetFile(""); }

  // Skips the test when the system keeps the machine keys from this user.
  void RequireRegistry(HKEY root, const std::string& key, const std::string& name,
                       const std::string& value) {
    if (!config.SetRegistry(root, key, name, value))
      GTEST_SKIP() << "cannot write the registry key " << key;
  }
  // SystemConfiguration::WriteFile refuses a path that already exists, so a file the host really
  // has is never written over or deleted at cleanup; the test skips instead.
  void RequireFile(const std::string& path, const std::string& text) {
    if (!config.WriteFile(path, text)) GTEST_SKIP() << "cannot write " << path << " afresh";
  }

  ScratchDirectory scratch;
  SystemConfiguration config;
  CWin32BrowserSystem system;
  CScriptedPrompt prompt;
  CScopedPrompt installed{prompt};
};

// The Netscape 3 lookup chain: App Paths names the program, Users\CurrentUser names the profile
// "ann", and Users\ann\DirRoot names the profile folder. Init then derives the cache, bookmark and
// history paths from that folder.
TEST_F(Win32BrowserSystemTest, Netscape3UserProfileFromTheRegistry) {
  const std::string root = scratch.Directory() + "ann";
  CreateDirectoryA(root.c_str(), nullptr);
  CreateDirectoryA((root + "\\cache").c_str(), nullptr);
  RequireFile(root + "\\cache\\fat.db", "");
  RequireFile(scratch.Path("netscape.exe"), "MZ");
  RequireRegistry(HKEY_LOCAL_MACHINE, kAppPaths + "Netscape.exe", "", scratch.Path("netscape.exe"));
  RequireRegistry(HKEY_LOCAL_MACHINE, kNetscape + "Users", "CurrentUser", "ann");
  RequireRegistry(HKEY_LOCAL_MACHINE, kNetscape + "Users\\ann", "DirRoot", root);

  std::unique_ptr<CBrowser> browser = CreateBrowser(kBrowserNetscape, system);
  browser->Init();
  EXPECT_EQ(Settings().Get(settings::kExePath), scratch.Path("netscape.exe"));
  EXPECT_EQ(Settings().Get(settings::kCacheFile), root + "\\cache\\fat.db");
  EXPECT_EQ(Settings().Get(settings::kBookmarkFile), root + "\\bookmark.htm");
  EXPECT_EQ(Settings().Get(settings::kHistoryFile), root + "\\netscape.hst");
  // Found through the registry, the browser is the 32-bit one.
  EXPECT_FALSE(static_cast<CNetscapeBrowser&>(*browser).Is16Bit());
}

// Netscape 2: the [netscape] ini entry of WIN.INI names NETSCAPE.INI, whose [Cache] and [Bookmark
// List] sections give the two paths checked below.
TEST_F(Win32BrowserSystemTest, Netscape2IniFileNamedInWinIni) {
  const std::string ini = scratch.Path("NETSCAPE.INI");
  RequireFile(ini, "[Cache]\r\nCache Dir=" + scratch.Directory() +
                       "CACHE\r\n[Bookmark List]\r\nFile Location=C:\\NS\\BOOKMARK.HTM\r\n");
  RequireFile(scratch.Path("netscape.exe"), "MZ");
  CreateDirectoryA(scratch.Path("CACHE").c_str(), nullptr);
  RequireFile(scratch.Path("CACHE\\fat."), "");
  if (!config.SetWinIni("netscape", "ini", ini)) GTEST_SKIP() << "cannot write WIN.INI";

  CNetscapeBrowser browser(system);
  EXPECT_EQ(browser.GetIniPath(), ini);
  // When the host has a 32-bit Netscape registered, the 16-bit expectations cannot hold, so the
  // test skips rather than fails.
  if (browser.IsInstalled() && !browser.Is16Bit())
    GTEST_SKIP() << "a 32-bit Netscape is registered on this system";
  EXPECT_TRUE(browser.Is16Bit());
  std::string path;
  bool cacheInterface = false;
  EXPECT_TRUE(browser.GetCacheFile(path, cacheInterface));
  EXPECT_EQ(path, scratch.Path("CACHE\\fat."));
  EXPECT_TRUE(browser.GetBookmarkFile(path));
  EXPECT_EQ(path, "C:\\NS\\BOOKMARK.HTM");
}

// Both ini files are written into the real Windows directory; if either already exists there, the
// test skips instead of replacing it.
TEST_F(Win32BrowserSystemTest, OperaAndMosaicIniFilesInTheWindowsDirectory) {
  const std::string windows = WindowsDirectory();
  RequireFile(windows + "\\opera.ini",
              "[USER PREFS]\r\nOPERA DIRECTORY=" + scratch.Directory() + "OPERA\r\n");
  RequireFile(windows + "\\mosaic.ini",
              "[Document Caching]\r\nCache Directory=C:\\MOSAIC\\CACHE\\\r\n"
              "[Main]\r\nGlobal Histroy File=C:\\MOSAIC\\HIST.HTM\r\n");
  CreateDirectoryA(scratch.Path("OPERA").c_str(), nullptr);
  RequireFile(scratch.Path("OPERA\\opera.exe"), "MZ");

  std::unique_ptr<CBrowser> opera = CreateBrowser(kBrowserOpera, system);
  EXPECT_TRUE(opera->IsInstalled());
  std::string path;
  bool cacheInterface = true;
  EXPECT_TRUE(opera->GetCacheFile(path, cacheInterface));
  // The Opera cache path is OPERA DIRECTORY plus CACHE\DCACHE.URL. cacheInterface started as true,
  // so the false that follows shows it was set.
  EXPECT_EQ(path, scratch.Directory() + "OPERA\\CACHE\\DCACHE.URL");
  EXPECT_FALSE(cacheInterface);

  std::unique_ptr<CBrowser> mosaic = CreateBrowser(kBrowserMosaic, system);
  EXPECT_TRUE(mosaic->GetCacheFile(path, cacheInterface));
  // The Mosaic cache path is the Cache Directory value with mosaic.csh appended. The history comes
  // from the key spelled "Global Histroy File", as written in the ini above.
  EXPECT_EQ(path, "C:\\MOSAIC\\CACHE\\mosaic.csh");
  EXPECT_TRUE(mosaic->GetHistoryFile(path));
  EXPECT_EQ(path, "C:\\MOSAIC\\HIST.HTM");
  EXPECT_FALSE(mosaic->GetBookmarkFile(path));
}

TEST_F(Win32BrowserSystemTest, ExplorerFromTheRegistry) {
  RequireFile(scratch.Path("IEXPLORE.EXE"), "MZ");
  RequireRegistry(HKEY_LOCAL_MACHINE, kAppPaths + "IEXPLORE.EXE", "", scratch.Path("IEXPLORE.EXE"));
  std::unique_ptr<CBrowser> explorer = CreateBrowser(kBrowserExplorer, system);
  EXPECT_TRUE(explorer->IsInstalled());
  // The stale value shows that GetCacheFile overwrites the path; Explorer answers with an empty
  // path and cacheInterface true.
  std::string path = "stale";
  bool cacheInterface = false;
  EXPECT_TRUE(explorer->GetCacheFile(path, cacheInterface));
  EXPECT_EQ(path, "");
  EXPECT_TRUE(cacheInterface);
}

}  // namespace

namespace {

// Copies this test executable into a folder whose name has a space and runs it with a filter that
// matches no test, so it only writes its XML report. With.exe sits where a command line cut at the
// space would point.
TEST(Win32BrowserSystemRunTest, StartsTheProgramAtAPathWithSpacesAndNothingElse) {
  ScratchDirectory scratch;
  char self[MAX_PATH] = "";
  GetModuleFileNameA(nullptr, self, MAX_PATH);
  const std::string folder = scratch.Directory() + "With Space";
  CreateDirectoryA(folder.c_str(), nullptr);
  const std::string program = folder + "\\child.exe";
  ASSERT_TRUE(CopyFileA(self, program.c_str(), FALSE));
  // A path cut at its space would name this file; it is no program.
  scratch.Write("With.exe", "not a program");
  const std::string report = scratch.Path("ran.xml");

  CWin32BrowserSystem system;
  // RunProgram reports 33 for a started process, so at least 32 means it started.
  EXPECT_GE(system.RunProgram(program, "--gtest_filter=None --gtest_output=xml:\"" + report + "\"",
                              folder + "\\"),
            32);
  // The child writes its report and ends; wait for it within a bound.
  for (int tries = 0; tries < 600 && GetFileAttributesA(report.c_str()) == INVALID_FILE_ATTRIBUTES;
       ++tries)
    Sleep(50);
  // The wait above gives up after 600 tries of 50 ms, about 30 seconds.
  EXPECT_NE(GetFileAttributesA(report.c_str()), INVALID_FILE_ATTRIBUTES)
      << "the program at the quoted path ran with its arguments";
  Sleep(200);  // let the child let go of its files before the folder goes

  // A missing program is reported by a number below 32 (ERROR_FILE_NOT_FOUND, 2).
  EXPECT_LT(system.RunProgram(scratch.Path("missing.exe"), "", ""), 32);
}

}  // namespace
