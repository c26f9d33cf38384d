// Every setting of FERRET.INI in one place: section, key, type and the default a reader
// gets when the key is missing. Read and write them through CSettingsStore's typed
// Get/Write overloads, e.g. Settings().Get(settings::kConfirmRemoves).
#pragma once

#include <string>
#include <vector>

struct ProfileRect {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
  bool operator==(const ProfileRect&) const = default;
};

struct StringSetting {
  const char* section;
  const char* key;
};
struct IntSetting {
  const char* section;
  const char* key;
  int defaultValue;
};
struct BoolSetting {
  const char* section;
  const char* key;
  bool defaultValue;
};
struct RectSetting {
  const char* section;
  const char* key;
  ProfileRect defaultValue;
};

namespace settings {

// Browser.
inline constexpr IntSetting kBrowserType{"browser", "browsertype", -1};  // the option pages use 1
inline constexpr StringSetting kExePath{"browser", "exepath"};
inline constexpr StringSetting kCacheFile{"browser", "cachefile"};
inline constexpr StringSetting kHistoryFile{"browser", "historyfile"};
inline constexpr StringSetting kBookmarkFile{"browser", "bookmarkfile"};
inline constexpr BoolSetting kUseCacheApi{"browser", "usecacheapi", false};
inline constexpr BoolSetting kActivateOnShow{"browser", "activateonshow", true};
inline constexpr BoolSetting kCheckForStartPage{"browser", "checkforstartpage", true};
inline constexpr BoolSetting kUseDummyWinsock{"browser", "usedummywinsock", true};
inline constexpr int kOptionsBrowserTypeDefault = 1;

// Relink options of dumps ("conversion") and of showing entries ("cachedisplay").
// Link and image choices: 0 convert to full URL, 1 convert to file / to missing, 2 leave.
inline constexpr BoolSetting kDumpSkipScripts{"conversion", "skipscripts", false};
inline constexpr BoolSetting kDumpHomeIsIndex{"conversion", "homeisindex", true};
inline constexpr IntSetting kDumpLinkPresent{"conversion", "linkpresent", 1};
inline constexpr IntSetting kDumpLinkMissing{"conversion", "linkmissing", 1};
inline constexpr IntSetting kDumpImagePresent{"conversion", "imagepresent", 1};
inline constexpr IntSetting kDumpImageMissing{"conversion", "imagemissing", 1};
inline constexpr BoolSetting kDumpLinkedImages{"conversion", "dumplinkedimages", false};
inline constexpr BoolSetting kDisplaySkipScripts{"cachedisplay", "skipscripts", false};
inline constexpr BoolSetting kDisplayHomeIsIndex{"cachedisplay", "homeisindex", true};
inline constexpr IntSetting kDisplayLinkPresent{"cachedisplay", "linkpresent", 0};
inline constexpr IntSetting kDisplayLinkMissing{"cachedisplay", "linkmissing", 1};
inline constexpr IntSetting kDisplayImagePresent{"cachedisplay", "imagepresent", 1};
inline constexpr IntSetting kDisplayImageMissing{"cachedisplay", "imagemissing", 1};

// Misc.
inline constexpr BoolSetting kConfirmRemoves{"misc", "confirmremoves", true};
// 0 always open the browser cache at start-up, 1 ask first, 2 never.
inline constexpr IntSetting kLoadCacheAtStart{"misc", "loadcacheatstart", 1};

// Journal.
inline constexpr StringSetting kJournalFile{"journal", "file"};
inline constexpr BoolSetting kJournalDebug{"journal", "debug", false};
inline constexpr BoolSetting kJournalFlushOnWrite{"journal", "flushonwrite", false};

// Grabbing.
inline constexpr StringSetting kHttpProxy{"grab", "httpproxy"};
inline constexpr IntSetting kHttpProxyPort{"grab", "httpproxyport", 80};
inline constexpr IntSetting kMaxDepth{"grab", "maxdepth", 10};
// Seconds a transfer waits for the next bytes before it fails its entry, so a server that
// stops sending cannot hold the queue.
inline constexpr IntSetting kReadTimeout{"grab", "readtimeout", 60};

// Server log-ins: keys "name" n, "user" n, "pass" n, "server" n for n = 1, 2, ...
// (passwords through CSettingsStore::GetPassword and WritePassword).
inline constexpr const char* kUsersSection = "Users";
inline constexpr const char* kUserNameKey = "name";
inline constexpr const char* kUserUserKey = "user";
inline constexpr const char* kUserPassKey = "pass";
inline constexpr const char* kUserServerKey = "server";

// Folders.
inline constexpr StringSetting kDumpPath{"paths", "dump"};
inline constexpr StringSetting kTempPath{"paths", "temp"};
inline constexpr StringSetting kExportPath{"paths", "export"};
inline constexpr StringSetting kGrabPath{"paths", "grab"};

// Search.
inline constexpr StringSetting kSearchWordList{"search", "wordlist"};
inline constexpr BoolSetting kSearchAnd{"search", "And", false};
inline constexpr BoolSetting kSearchMatchCase{"search", "MatchCase", false};
inline constexpr BoolSetting kSearchWholeWord{"search", "WholeWord", false};

// Window placement; "mdistate" is written at close and read by nothing.
inline constexpr IntSetting kWindowState{"window", "state", 1};
inline constexpr RectSetting kWindowPosition{"window", "position", {50, 50, 550, 350}};
inline constexpr IntSetting kMdiState{"window", "mdistate", 1};
inline constexpr RectSetting kShowBarPosition{"window", "showbarpos", {50, 50, 550, 350}};
inline constexpr IntSetting kSortColumn{"window", "sortcol", 0};
// Entry list column widths: keys "entrycol" n, n = 0 to 4; grab queue: "queuecol" n.
inline constexpr const char* kWindowSection = "window";
inline constexpr const char* kEntryColumnKey = "entrycol";
inline constexpr const char* kQueueColumnKey = "queuecol";
inline constexpr int kEntryColumnCount = 5;
inline constexpr int kEntryColumnWidths[kEntryColumnCount] = {250, 200, 55, 92, 92};

// List font; when "facename" is empty no list font is set; "rgb" -1 is the default colour.
inline constexpr StringSetting kFontFaceName{"font", "facename"};
inline constexpr IntSetting kFontHeight{"font", "height", -1};
inline constexpr IntSetting kFontWidth{"font", "width", -1};
inline constexpr IntSetting kFontWeight{"font", "weight", -1};
inline constexpr IntSetting kFontCharSet{"font", "charset", -1};
inline constexpr IntSetting kFontQuality{"font", "quality", -1};
inline constexpr IntSetting kFontPitchAndFamily{"font", "pitchandfamily", -1};
inline constexpr IntSetting kFontRgb{"font", "rgb", -1};

// The framework's own entries in the same file.
inline constexpr const char* kRecentFileSection = "Recent File List";
inline constexpr const char* kRecentFileKey = "File";  // "File1" to "File4"
inline constexpr int kRecentFileCount = 4;

}  // namespace settings

// A numbered key such as "entrycol3" or "pass2".
std::string NumberedKey(const char* prefix, int n);

// One row of the table, for code that walks every setting (tests, diagnostics).
struct SettingDescription {
  enum class Type { kString, kInteger, kBoolean, kRectangle };
  std::string section;
  std::string key;
  Type type;
  std::string defaultText;  // the default as the store writes it ("" for strings)
};
std::vector<SettingDescription> AllSettings();
