/*
 * Checks how each browser class finds its program, cache index, bookmark file and history file in
 * a MemoryBrowserSystem's registry, ini profiles and files. It also covers the journal lines and
 * questions those lookups produce, how Init stores its results, which class CreateBrowser picks,
 * and how Start runs the stored program. The fixture points settings at a scratch ini file and
 * opens a journal that flushes on every write, so JournalHas can read it at once. The destructor
 * closes the journal and resets settings. Lookup calls the four getters in a fixed order and
 * records each path and found flag.
 */
#include "browser/browser.h"

#include <gtest/gtest.h>

#include "base/journal.h"
#include "base/settings_store.h"
#include "browser/tests/memory_browser_system.h"
#include "framework/scripted_prompt.h"
#include "framework/tests/scratch_directory.h"

namespace {

constexpr RegistryRoot kMachine = RegistryRoot::kLocalMachine;
constexpr RegistryRoot kUser = RegistryRoot::kCurrentUser;
// The registry key under which programs register their full paths.
const std::string kAppPaths = "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\App Paths\\";
// The key prefix under which Netscape keeps its settings.
const std::string kNetscape = "Software\\Netscape\\Netscape Navigator\\";

class BrowserLookupsTest : public testing::Test {
 protected:
  // Flushing on every write puts each journal line on disk before JournalHas reads the file.
  BrowserLookupsTest() {
    Settings().SetFile(scratch.Path("FERRET.INI"));
    Journal().SetFlushOnWrite(true);
    Journal().Open(scratch.Path("journal.txt"));
  }
  ~BrowserLookupsTest() override {
    Journal().Close();
    Journal().SetFlushOnWrite(false);
    Settings().SetFile("");
  }
  // The message must be followed by CRLF, so it has to end a journal line, not merely appear
  // inside one.
  bool JournalHas(const std::string& message) {
    return ScratchDirectory::Read(scratch.Path("journal.txt")).find(message + "\r\n") !=
           std::string::npos;
  }
  // Returns "(missing)" when the key is absent, which tells a value written empty apart from one
  // never written.
  static std::string Stored(const char* key) {
    std::string value = "(missing)";
    Settings().GetString("browser", key, value);
    return value;
  }
  struct Paths {
    std::string exe, cache, bookmark, history;
    // Lookup sets every field. Paths{} value-initialises them anyway.
    bool exeFound, cacheFound, bookmarkFound, historyFound, cacheInterface = false;
  };
  static Paths Lookup(CBrowser& browser) {
    Paths paths{};
    paths.exeFound = browser.GetExePath(paths.exe);
    paths.cacheFound = browser.GetCacheFile(paths.cache, paths.cacheInterface);
    paths.bookmarkFound = browser.GetBookmarkFile(paths.bookmark);
    paths.historyFound = browser.GetHistoryFile(paths.history);
    return paths;
  }

  ScratchDirectory scratch;
  MemoryBrowserSystem system;
  CScriptedPrompt prompt;
  CScopedPrompt installed{prompt};
};

// A full program path in App Paths is kept as it is. A bare directory gets "\netscape.exe"
// appended. An empty or missing value reports not found and leaves the path empty.
TEST_F(BrowserLookupsTest, NetscapeProgramFromAppPaths) {
  struct Case {
    const char* appPath;  // nullptr: no value
    const char* expected;
    bool found;
  };
  const Case cases[] = {
      {"C:\\Program Files\\Netscape\\Program\\netscape.exe",
       "C:\\Program Files\\Netscape\\Program\\netscape.exe", true},
      {"C:\\NETSCAPE\\NETSCAPE.EXE", "C:\\NETSCAPE\\NETSCAPE.EXE", true},
      {"C:\\Netscape", "C:\\Netscape\\netscape.exe", true},
      {"", "", false},
      {nullptr, "", false},
  };
  for (const Case& c : cases) {
    MemoryBrowserSystem local;
    if (c.appPath) local.SetRegistry(kMachine, kAppPaths + "Netscape.exe", "", c.appPath);
    CNetscapeBrowser browser(local);
    std::string path;
    EXPECT_EQ(browser.GetExePath(path), c.found) << (c.appPath ? c.appPath : "(none)");
    EXPECT_EQ(path, c.expected);
  }
}

// The [netscape] ini value in win.ini wins when set. Otherwise the path comes from NetscapeMarkup:
// the text after the second comma with its extension replaced by ".ini". For example, "
// C:\NETSCAPE\NETSCAPE.EXE" gives " C:\NETSCAPE\NETSCAPE.ini". Only one comma, or no dot, gives an
// empty path.
TEST_F(BrowserLookupsTest, NetscapeIniFromWinIni) {
  struct Case {
    const char* ini;
    const char* markup;
    const char* expected;
  };
  const Case cases[] = {
      {"C:\\NS\\NETSCAPE.INI", "x,y,C:\\OTHER\\N.EXE", "C:\\NS\\NETSCAPE.INI"},
      // The text after the second comma is kept as it is, a leading space too.
      {"", "Netscape Markup,0, C:\\NETSCAPE\\NETSCAPE.EXE", " C:\\NETSCAPE\\NETSCAPE.ini"},
      {"", "only,one comma", ""},
      {"", "a,b,C:\\NO_DOT\\NETSCAPE", ""},
  };
  for (const Case& c : cases) {
    MemoryBrowserSystem local;
    local.SetProfile(CBrowserSystem::kWinIni, "netscape", "ini", c.ini);
    local.SetProfile(CBrowserSystem::kWinIni, "embedding", "NetscapeMarkup", c.markup);
    EXPECT_EQ(CNetscapeBrowser(local).GetIniPath(), c.expected) << c.markup;
  }
  // Only the first case, where the ini path came straight from win.ini, journals where it was
  // found.
  EXPECT_TRUE(JournalHas(" INFO: Found netscape.ini file at C:\\NS\\NETSCAPE.INI"));
}

// CurrentUser names the profile and its DirRoot is the directory. From it come cache\fat.db,
// bookmark.htm and netscape.hst. The older Bookmark List value is ignored, and no question is
// asked.
TEST_F(BrowserLookupsTest, NetscapeUserProfileGivesCacheBookmarksAndHistory) {
  system.SetRegistry(kMachine, kNetscape + "Users", "CurrentUser", "ann");
  system.SetRegistry(kMachine, kNetscape + "Users\\ann", "DirRoot", "C:\\NS\\Users\\ann");
  system.AddFile("C:\\NS\\Users\\ann\\cache\\fat.db");
  // Values of the older keys lose to the user profile.
  system.SetRegistry(kUser, kNetscape + "Bookmark List", "File Location", "C:\\old.htm");
  CNetscapeBrowser browser(system);
  Paths paths = Lookup(browser);
  EXPECT_TRUE(paths.cacheFound);
  EXPECT_EQ(paths.cache, "C:\\NS\\Users\\ann\\cache\\fat.db");
  EXPECT_FALSE(paths.cacheInterface);
  EXPECT_EQ(paths.bookmark, "C:\\NS\\Users\\ann\\bookmark.htm");
  EXPECT_EQ(paths.history, "C:\\NS\\Users\\ann\\netscape.hst");
  EXPECT_TRUE(JournalHas(" INFO: CurrentUser is ann"));
  EXPECT_TRUE(JournalHas(" INFO: UserDirRoot is C:\\NS\\Users\\ann"));
  EXPECT_TRUE(prompt.Questions().empty());
}

// With no user profile, the cache comes from the Cache Dir value plus the "fat." index, and the
// bookmark and history files are taken as stored.
TEST_F(BrowserLookupsTest, NetscapeWithoutProfileUsesTheOlderKeys) {
  system.SetRegistry(kUser, kNetscape + "Cache", "Cache Dir", "C:\\NS\\CACHE");
  system.SetRegistry(kUser, kNetscape + "Bookmark List", "File Location", "C:\\NS\\BOOK.HTM");
  system.SetRegistry(kUser, kNetscape + "History", "History File", "C:\\NS\\NETSCAPE.HST");
  system.AddFile("C:\\NS\\CACHE\\fat.");
  CNetscapeBrowser browser(system);
  Paths paths = Lookup(browser);
  EXPECT_EQ(paths.cache, "C:\\NS\\CACHE\\fat.");
  EXPECT_EQ(paths.bookmark, "C:\\NS\\BOOK.HTM");
  EXPECT_EQ(paths.history, "C:\\NS\\NETSCAPE.HST");
  EXPECT_TRUE(paths.bookmarkFound && paths.historyFound);
}

// When both indexes exist, every GetCacheFile call asks Yes/No: Yes picks fat.db, No picks "fat.".
// Two calls therefore give two questions. When neither exists the call fails and clears the stale
// path.
TEST_F(BrowserLookupsTest, NetscapeAsksWhichOfTwoCacheIndexes) {
  system.SetRegistry(kUser, kNetscape + "Cache", "Cache Dir", "C:\\NS\\CACHE");
  system.AddFile("C:\\NS\\CACHE\\fat.");
  system.AddFile("C:\\NS\\CACHE\\fat.db");
  CNetscapeBrowser browser(system);
  for (auto [answer, expected] : {std::pair{PromptAnswer::kYes, "C:\\NS\\CACHE\\fat.db"},
                                  std::pair{PromptAnswer::kNo, "C:\\NS\\CACHE\\fat."}}) {
    prompt.QueueAnswer(answer);
    std::string path;
    bool cacheInterface = false;
    EXPECT_TRUE(browser.GetCacheFile(path, cacheInterface));
    EXPECT_EQ(path, expected);
  }
  ASSERT_EQ(prompt.Questions().size(), 2u);
  EXPECT_EQ(prompt.Questions()[0].text,
            "There is a Netscape 2.0 and 1.xx cache in the Netscape directory. Select 'Yes' to "
            "use the 2.0 one or 'No' to select the 1.xx one");
  EXPECT_EQ(prompt.Questions()[0].buttons, PromptButtons::kYesNo);

  MemoryBrowserSystem empty;
  empty.SetRegistry(kUser, kNetscape + "Cache", "Cache Dir", "C:\\NONE");
  CNetscapeBrowser none(empty);
  std::string path = "stale";
  bool cacheInterface = false;
  EXPECT_FALSE(none.GetCacheFile(path, cacheInterface));
  EXPECT_EQ(path, "");
}

TEST_F(BrowserLookupsTest, NetscapeFallsBackToSixteenBitAndItsIniFile) {
  const std::string ini = "C:\\NETSCAPE\\NETSCAPE.INI";
  system.SetProfile(CBrowserSystem::kWinIni, "netscape", "ini", ini);
  system.AddFile("C:\\NETSCAPE\\netscape.exe");
  system.SetProfile(ini, "Bookmark List", "File Location", "C:\\NETSCAPE\\BOOKMARK.HTM");
  system.SetProfile("nscp.ini", "Users Additional Info", "CurrentUser", "bob");
  system.SetProfile("nscp.ini", "Users", "bob", "C:\\NETSCAPE\\bob");
  system.AddFile("C:\\NETSCAPE\\bob\\cache\\fat.");
  CNetscapeBrowser browser(system);
  EXPECT_TRUE(browser.IsInstalled());
  EXPECT_TRUE(browser.Is16Bit());
  EXPECT_TRUE(JournalHas(" INFO: Found 16bit netscape at " + ini));
  Paths paths = Lookup(browser);
  EXPECT_EQ(paths.exe, "C:\\NETSCAPE\\netscape.exe");
  EXPECT_EQ(paths.cache, "C:\\NETSCAPE\\bob\\cache\\fat.");
  EXPECT_EQ(paths.bookmark, "C:\\NETSCAPE\\bob\\bookmark.htm");

  // The ini file's own cache directory comes before nscp.ini.
  system.SetProfile(ini, "Cache", "Cache Dir", "C:\\NETSCAPE\\CACHE");
  system.AddFile("C:\\NETSCAPE\\CACHE\\fat.db");
  paths = Lookup(browser);
  EXPECT_EQ(paths.cache, "C:\\NETSCAPE\\CACHE\\fat.db");
  EXPECT_EQ(paths.bookmark, "C:\\NETSCAPE\\BOOKMARK.HTM");

  // With nothing installed, the lookup fails and journals that the program is missing.
  MemoryBrowserSystem bare;
  CNetscapeBrowser absent(bare);
  EXPECT_FALSE(absent.IsInstalled());
  EXPECT_TRUE(JournalHas("ERROR: Netscape.exe not found in ini directory"));
}

// The same values are read from Netscape's main registry key on 32-bit and from the ini file's
// [main] section on 16-bit. Autoload "yes" matches in any case. Autoload with an http home page
// needs a restart and has a start page. A local home page, or autoload off, needs neither. A "yes"
// DDE Hosed flag on 16-bit forces a restart without a start page.
TEST_F(BrowserLookupsTest, NetscapeRestartsForHosedDdeOrARemoteStartPage) {
  struct Case {
    bool sixteenBit;
    const char* hosed;
    const char* autoload;
    const char* home;
    bool restart;
    bool startPage;
  };
  const Case cases[] = {
      {false, "", "YES", "http://home.netscape.com/", true, true},
      {false, "", "yes", "C:\\HOME.HTM", false, false},
      {false, "", "no", "http://x/", false, false},
      {true, "yes", "no", "", true, false},
      {true, "", "Yes", "http://x/", true, true},
  };
  const std::string ini = "C:\\N\\NETSCAPE.INI";
  for (const Case& c : cases) {
    MemoryBrowserSystem local;
    local.SetWin32s(c.sixteenBit);
    local.SetProfile(CBrowserSystem::kWinIni, "netscape", "ini", ini);
    auto set = [&](const char* name, const char* value) {
      if (c.sixteenBit)
        local.SetProfile(ini, "main", name, value);
      else
        local.SetRegistry(kUser, kNetscape + "main", name, value);
    };
    set("DDE Hosed", c.hosed);
    set("Autoload Home Page", c.autoload);
    set("Home Page", c.home);
    CNetscapeBrowser browser(local);
    EXPECT_EQ(browser.NeedsRestart(), c.restart) << c.autoload << " " << c.home;
    EXPECT_EQ(browser.HasStartPage(), c.startPage);
    // Reading a set DDE Hosed flag writes it back as "no".
    if (*c.hosed) {
      EXPECT_EQ(local.Profile(ini, "main", "DDE Hosed"), "no");
    }
  }
}

// On Win32, Explorer's program comes from App Paths and its favourites from the Favorites shell
// folder. Its history is globhist.htm in History_Directory. The cache has no file: the path is
// empty and cacheInterface is set.
TEST_F(BrowserLookupsTest, ExplorerOnWin32) {
  system.SetRegistry(kMachine, kAppPaths + "IEXPLORE.EXE", "", "C:\\IE\\IEXPLORE.EXE");
  system.SetRegistry(kUser, "Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Shell Folders",
                     "Favorites", "C:\\WINDOWS\\Favorites");
  system.SetRegistry(kMachine, "SOFTWARE\\Microsoft\\Internet Explorer\\Main", "History_Directory",
                     "C:\\WINDOWS\\History");
  CExplorerBrowser browser(system);
  Paths paths = Lookup(browser);
  EXPECT_TRUE(paths.exeFound && paths.cacheFound && paths.bookmarkFound && paths.historyFound);
  EXPECT_EQ(paths.exe, "C:\\IE\\IEXPLORE.EXE");
  EXPECT_EQ(paths.cache, "");
  EXPECT_TRUE(paths.cacheInterface);
  EXPECT_EQ(paths.bookmark, "C:\\WINDOWS\\Favorites");
  EXPECT_EQ(paths.history, "C:\\WINDOWS\\History\\globhist.htm");
  EXPECT_EQ(browser.GetName(), "Explorer");
  EXPECT_EQ(browser.GetService(), "IExplore");
}

// Under Win32s every getter still fills its path, from the iedial command's directory,
// iexplore.ini's cache directory and the stored program path. Each one returns false, and
// IsInstalled is false too.
TEST_F(BrowserLookupsTest, SixteenBitExplorerFillsPathsButIsNeverFound) {
  system.SetWin32s(true);
  system.SetRegistry(RegistryRoot::kClassesRoot, "iedial\\shell\\open\\command", "",
                     "C:\\IEXPLORE\\IEDIAL.EXE %1");
  system.SetProfile("iexplore.ini", "MainDiskCache", "Directory", "C:\\IEXPLORE\\CACHE\\");
  system.AddFile("C:\\IEXPLORE\\CACHE\\MAIN.NDX");
  system.AddFile("C:\\IEXPLORE\\iexplore.exe");
  Settings().Write(settings::kExePath, "C:\\IEXPLORE\\iexplore.exe");
  CExplorerBrowser browser(system);
  Paths paths = Lookup(browser);
  EXPECT_FALSE(paths.exeFound || paths.cacheFound || paths.bookmarkFound || paths.historyFound);
  EXPECT_EQ(paths.exe, "C:\\IEXPLORE\\iexplore.exe");
  EXPECT_EQ(paths.cache, "C:\\IEXPLORE\\CACHE\\MAIN.NDX");
  EXPECT_FALSE(paths.cacheInterface);
  EXPECT_EQ(paths.bookmark, "C:\\IEXPLORE\\FAVORITE.HTM");
  EXPECT_EQ(paths.history, "C:\\IEXPLORE\\globhist.htm");
  EXPECT_FALSE(browser.IsInstalled());
}

// Opera's paths all derive from the directory in opera.ini: opera.exe and CACHE\DCACHE.URL, with
// no bookmark or history file. Mosaic takes its program from App Paths and the rest from
// mosaic.ini, with mosaic.csh in the cache directory.
TEST_F(BrowserLookupsTest, OperaAndMosaicFromTheirIniFiles) {
  system.SetProfile("opera.ini", "USER PREFS", "OPERA DIRECTORY", "C:\\OPERA");
  system.SetRegistry(kMachine, kAppPaths + "mosaic.exe", "", "C:\\MOSAIC\\MOSAIC.EXE");
  system.SetProfile("mosaic.ini", "Document Caching", "Cache Directory", "C:\\MOSAIC\\CACHE\\");
  system.SetProfile("mosaic.ini", "Hotlist Manager", "CurrentHotFile", "C:\\MOSAIC\\HOT.HTM");
  system.SetProfile("mosaic.ini", "Main", "Global Histroy File", "C:\\MOSAIC\\HIST.HTM");
  COperaBrowser opera(system);
  Paths found = Lookup(opera);
  EXPECT_EQ(found.exe, "C:\\OPERA\\opera.exe");
  EXPECT_EQ(found.cache, "C:\\OPERA\\CACHE\\DCACHE.URL");
  EXPECT_TRUE(found.exeFound && found.cacheFound);
  EXPECT_FALSE(found.bookmarkFound || found.historyFound);
  CMosaicBrowser mosaic(system);
  found = Lookup(mosaic);
  EXPECT_TRUE(found.exeFound && found.cacheFound && found.bookmarkFound && found.historyFound);
  EXPECT_EQ(found.exe, "C:\\MOSAIC\\MOSAIC.EXE");
  EXPECT_EQ(found.cache, "C:\\MOSAIC\\CACHE\\mosaic.csh");
  EXPECT_EQ(found.bookmark, "C:\\MOSAIC\\HOT.HTM");
  EXPECT_EQ(found.history, "C:\\MOSAIC\\HIST.HTM");

  // An empty system lets neither browser find anything.
  MemoryBrowserSystem bare;
  Paths none = Lookup(*CreateBrowser(kBrowserOpera, bare));
  EXPECT_FALSE(none.exeFound || none.cacheFound);
  none = Lookup(*CreateBrowser(kBrowserMosaic, bare));
  EXPECT_FALSE(none.exeFound || none.cacheFound || none.bookmarkFound || none.historyFound);
}

// Either form of the directory gives exactly one backslash before mosaic.csh.
TEST_F(BrowserLookupsTest, MosaicsCacheDirectoryNamesItsIndexWithOrWithoutTheLastBackslash) {
  for (const char* directory : {"C:\\MOSAIC\\CACHE\\", "C:\\MOSAIC\\CACHE"}) {
    SCOPED_TRACE(directory);
    system.SetProfile("mosaic.ini", "Document Caching", "Cache Directory", directory);
    CMosaicBrowser mosaic(system);
    std::string path;
    bool cacheInterface = false;
    EXPECT_TRUE(mosaic.GetCacheFile(path, cacheInterface));
    EXPECT_EQ(path, "C:\\MOSAIC\\CACHE\\mosaic.csh");
  }
}

// The exe path set beforehand survives, while the empty cache file setting is filled from Opera's
// lookup. The cache-interface flag is written false over the true stored before. The history file
// is stored as an empty string.
TEST_F(BrowserLookupsTest, InitFillsOnlyEmptySettings) {
  system.SetProfile("opera.ini", "USER PREFS", "OPERA DIRECTORY", "C:\\OPERA");
  Settings().Write(settings::kExePath, "D:\\MINE\\OPERA.EXE");
  Settings().Write(settings::kUseCacheApi, true);
  CreateBrowser(kBrowserOpera, system)->Init();
  EXPECT_EQ(Settings().Get(settings::kExePath), "D:\\MINE\\OPERA.EXE");
  EXPECT_EQ(Settings().Get(settings::kCacheFile), "C:\\OPERA\\CACHE\\DCACHE.URL");
  EXPECT_FALSE(Settings().Get(settings::kUseCacheApi));
  EXPECT_EQ(Stored("usecacheapi"), "FALSE");
  EXPECT_EQ(Stored("historyfile"), "");  // written empty, not left missing

  // Another browser keeps what the first stored.
  system.SetRegistry(kMachine, kAppPaths + "IEXPLORE.EXE", "", "C:\\IE\\IEXPLORE.EXE");
  // A second browser's Init keeps the program and cache paths the first left in settings.
  CreateBrowser(kBrowserExplorer, system)->Init();
  EXPECT_EQ(Settings().Get(settings::kExePath), "D:\\MINE\\OPERA.EXE");
  EXPECT_EQ(Settings().Get(settings::kCacheFile), "C:\\OPERA\\CACHE\\DCACHE.URL");
}

// Types 0 to 3 pick Explorer, Netscape, Opera and Mosaic. Out-of-range types such as -1 and 7 give
// Netscape.
TEST_F(BrowserLookupsTest, CreateBrowserPicksTheClassByType) {
  struct Case {
    int type;
    const char* name;
    const char* service;
  };
  const Case cases[] = {{0, "Explorer", "IExplore"},  {1, "Netscape", "NETSCAPE"},
                        {2, "Opera", "OPERA"},        {3, "Mosaic", "MOSAIC"},
                        {-1, "Netscape", "NETSCAPE"}, {7, "Netscape", "NETSCAPE"}};
  for (const Case& c : cases) {
    std::unique_ptr<CBrowser> browser = CreateBrowser(c.type, system);
    EXPECT_EQ(browser->GetName(), c.name) << c.type;
    EXPECT_EQ(browser->GetService(), c.service) << c.type;
  }
}

}  // namespace

namespace {

// Start runs the program stored in settings. Opera and Mosaic run it with no arguments in the
// program's own directory and load the winsock once. Explorer adds "-nohome". Netscape gets
// start.htm in the program directory as a file URL with forward slashes and no working directory.
// ResetAfterBrowserGone clears the started state and releases any loaded winsock.
TEST_F(BrowserLookupsTest, StartRunsTheStoredProgramAsThatBrowserWants) {
  struct Case {
    int type;
    MemoryBrowserSystem::Run expected;
    int winsockLoads;  // while started
  };
  const std::string exe = "C:\\Program Files\\Browser\\browser.exe";
  const Case cases[] = {
      {kBrowserOpera, {exe, "", "C:\\Program Files\\Browser\\"}, 1},
      {kBrowserMosaic, {exe, "", "C:\\Program Files\\Browser\\"}, 1},
      {kBrowserExplorer, {exe, "-nohome", "C:\\Program Files\\Browser\\"}, 0},
      {kBrowserNetscape, {exe, "file:///C:/Ferret Dir/start.htm", ""}, 0},
  };
  Settings().Write(settings::kExePath, exe);
  for (const Case& c : cases) {
    MemoryBrowserSystem local;
    std::unique_ptr<CBrowser> browser = CreateBrowser(c.type, local);
    browser->SetProgramDirectory("C:\\Ferret Dir\\");
    EXPECT_TRUE(browser->Start()) << c.type;
    EXPECT_TRUE(browser->IsStarted());
    EXPECT_EQ(local.runs, std::vector<MemoryBrowserSystem::Run>{c.expected}) << c.type;
    EXPECT_EQ(local.winsockLoads, c.winsockLoads) << c.type;
    browser->ResetAfterBrowserGone();
    EXPECT_FALSE(browser->IsStarted());
    EXPECT_EQ(local.winsockLoads, 0) << "the browser's going gives the winsock back";
  }
}

// A failed run returns false, leaves the browser unstarted and journals both error codes as the
// memory system reported them. With the dummy winsock setting off or on, a failed start leaves no
// winsock loaded.
TEST_F(BrowserLookupsTest, AFailedStartIsJournaledAndGivesTheWinsockBack) {
  Settings().Write(settings::kExePath, "C:\\OPERA\\opera.exe");
  system.runResult = 2;
  system.winsockError = 126;
  COperaBrowser opera(system);
  EXPECT_FALSE(opera.Start());
  EXPECT_FALSE(opera.IsStarted());
  EXPECT_TRUE(JournalHas("ERROR: Unable to load WINSOCK.DLL, error 126"));
  EXPECT_TRUE(JournalHas("ERROR: Unable to start Browser, error 2"));

  system.winsockError = 0;
  Settings().Write(settings::kUseDummyWinsock, false);
  EXPECT_FALSE(opera.Start());
  EXPECT_EQ(system.winsockLoads, 0);
  Settings().Write(settings::kUseDummyWinsock, true);
  EXPECT_FALSE(opera.Start());
  EXPECT_EQ(system.winsockLoads, 0) << "a failed start keeps no winsock";
}

}  // namespace
