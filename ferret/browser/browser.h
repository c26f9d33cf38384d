// The browser object: one class per browser FERRET works with. Each finds its browser's
// program, cache index, bookmark and history files in the registry and the ini files of its
// era, and Init stores what it finds in the settings that are still empty.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "browser/browser_system.h"

class CClock;

// The browser types as the setting ("browser", "browsertype") numbers them.
enum BrowserType : int {
  kBrowserExplorer = 0,
  kBrowserNetscape = 1,
  kBrowserOpera = 2,
  kBrowserMosaic = 3,
  // No DDE: pages open in whatever browser the system opens web pages with.
  kBrowserSystemDefault = 4,
};

// The service FERRET registers for the browser to hand followed links back, and its topic.
inline constexpr const char* kProtocolService = "CACHEFERRET";
inline constexpr const char* kProtocolTopic = "WWW_OpenURL";

class CBrowser {
 public:
  virtual ~CBrowser() = default;
  CBrowser(const CBrowser&) = delete;
  CBrowser& operator=(const CBrowser&) = delete;

  // Fills every empty path setting of section "browser" from the lookups below, storing the
  // answer even when it is empty; stored values are never replaced.
  virtual void Init();
  // True when the program is found and its file exists.
  virtual bool IsInstalled();
  // True when the browser has to be restarted before it can show pages.
  virtual bool NeedsRestart() { return false; }
  // Starts the browser's program ("exepath"); true when it started, which sets the started
  // flag. A failure is journaled with the system's result.
  virtual bool Start();
  bool IsStarted() const { return m_bStarted; }
  // The browser went away: give back what its start took and forget the protocol
  // registration, without talking to it.
  virtual void ResetAfterBrowserGone();

  // --- Talking to the running browser (DDE) ---
  // True when the browser answers its version request.
  virtual bool IsRunning();
  // Gives back the dummy winsock, unregisters the protocol, clears the started flag and asks
  // the browser to quit; true when it took the request.
  virtual bool Exit();
  // Asks the browser to open the local file `path` at `fragment` (may be empty).
  virtual bool ShowFile(const std::string& path, const std::string& fragment);
  // Asks the browser to load `url` from the network.
  virtual bool Revisit(const std::string& url);
  // False for a browser FERRET cannot talk to, whose pages the system opens.
  virtual bool SpeaksDde() const { return true; }

  // Adds `url` with `title` to the browser's bookmark file ("bookmarkfile"). Only Netscape and
  // Explorer keep bookmarks in a file FERRET edits; a file that cannot be opened is journaled.
  // The browser must not be running: it would write its own copy over the change.
  virtual void AddBookmark(const std::string& url, const std::string& title) {
    (void)url;
    (void)title;
  }
  // The clock bookmarks are dated by (none: the system's).
  void SetClock(const CClock* clock) { m_pClock = clock; }

  // The protocol registration: the browser hands the "http" links the user follows to the
  // service kProtocolService. Register asks for "http", "off&on" and "online" in turn, each
  // only after the one before succeeded; true at once when registered.
  bool RegisterProtocol();
  // Sends the "http" unregistration when registered.
  bool UnregisterProtocol();
  // The browser went away: the registration is gone with it.
  void ForgetProtocol() { m_bProtocolRegistered = false; }
  bool IsProtocolRegistered() const { return m_bProtocolRegistered; }

  // The lookups: true with a path the caller can rely on. A lookup may fill the path and
  // still answer false (a 16-bit browser's guess).
  virtual bool GetExePath(std::string& path) = 0;
  // The caller clears `useCacheInterface` first.
  virtual bool GetCacheFile(std::string& path, bool& useCacheInterface) = 0;
  virtual bool GetBookmarkFile(std::string& path) = 0;
  virtual bool GetHistoryFile(std::string& path) = 0;

  // FERRET's own folder, with its trailing backslash: Netscape starts on its "start.htm".
  void SetProgramDirectory(std::string directory) { m_strProgramDirectory = std::move(directory); }

  const std::string& GetName() const { return m_strName; }
  const std::string& GetService() const { return m_strService; }

 protected:
  CBrowser(CBrowserSystem& system, std::string name, std::string service);

  // Runs "exepath" with `arguments`; `inProgramFolder` runs it in the program's own folder.
  // Sets the started flag on success, journals a failure.
  bool RunBrowserProgram(const std::string& arguments, bool inProgramFolder);

  // A request to the browser's service; the reply cut to `maxReply` bytes.
  bool Request(const char* topic, const std::string& item, std::string& reply,
               std::size_t maxReply);
  // "WWW_Activate" with "-1,0": the window id of its reply, or nothing when the request failed.
  std::optional<std::int32_t> Activate();
  // Opens the page or picture `path` with the system's program for it; anything else is refused.
  bool OpenPageWithSystem(const std::string& path);
  // The "file:///" URL of `path`: backslashes as "/", the drive's ":" as "|".
  static std::string FileUrl(const std::string& path);
  // Seconds since 1970 by the clock in use.
  std::int64_t Now() const;

  CBrowserSystem& m_system;
  std::string m_strProgramDirectory;
  bool m_bStarted = false;
  bool m_bWinsockLoaded = false;

 private:
  const CClock* m_pClock = nullptr;
  // The default ShowFile's and Revisit's first step: activate the browser window and bring it
  // to the front when "activateonshow" is on. The window id to use (-1 for none), or nothing
  // when the activation failed.
  std::optional<std::int32_t> ActivateForShow();

  std::string m_strName;
  std::string m_strService;
  bool m_bProtocolRegistered = false;
};

class CExplorerBrowser : public CBrowser {
 public:
  explicit CExplorerBrowser(CBrowserSystem& system);
  bool Start() override;
  bool ShowFile(const std::string& path, const std::string& fragment) override;
  // The 16-bit browser's favourites page gets a line; the 32-bit browser keeps a folder of
  // shortcuts, which cannot be opened as a file: only the journal line.
  void AddBookmark(const std::string& url, const std::string& title) override;
  bool GetExePath(std::string& path) override;
  bool GetCacheFile(std::string& path, bool& useCacheInterface) override;
  bool GetBookmarkFile(std::string& path) override;
  bool GetHistoryFile(std::string& path) override;

 private:
  // The folder of the stored program path followed by `name`; nothing without a folder.
  std::string BesideProgram(const char* name) const;
  bool m_b16Bit;
};

class CNetscapeBrowser : public CBrowser {
 public:
  explicit CNetscapeBrowser(CBrowserSystem& system);
  bool Start() override;
  bool IsInstalled() override;
  bool IsRunning() override;
  bool NeedsRestart() override;
  // The entry goes last into the outermost list of the HTML bookmark list.
  void AddBookmark(const std::string& url, const std::string& title) override;
  bool GetExePath(std::string& path) override;
  bool GetCacheFile(std::string& path, bool& useCacheInterface) override;
  bool GetBookmarkFile(std::string& path) override;
  bool GetHistoryFile(std::string& path) override;

  const std::string& GetIniPath() const { return m_strIniPath; }
  const std::string& GetUserDirectory() const { return m_strUserDirectory; }
  bool Is16Bit() const { return m_b16Bit; }
  bool HasStartPage() const { return m_bStartPage; }

 private:
  // A value of netscape.ini, read in 16-bit mode only; empty when not found.
  std::string ReadIni(const char* section, const char* key);
  // A value of the current user's key "Software\Netscape\Netscape Navigator\" + `subKey`.
  std::string ReadUserKey(const char* subKey, const char* name);
  // The user directory followed by `userFile`, or the 32-bit key / 16-bit section `place`
  // with the value `name`.
  bool FindUserFile(const char* userFile, const char* place, const char* name, std::string& path);
  // The cache directory of the current user; empty when none is configured.
  std::string FindCacheDirectory();

  std::string m_strIniPath;
  std::string m_strUserDirectory;
  bool m_b16Bit;
  bool m_bStartPage = false;
};

class COperaBrowser : public CBrowser {
 public:
  explicit COperaBrowser(CBrowserSystem& system);
  bool ShowFile(const std::string& path, const std::string& fragment) override;
  bool GetExePath(std::string& path) override;
  bool GetCacheFile(std::string& path, bool& useCacheInterface) override;
  bool GetBookmarkFile(std::string&) override { return false; }
  bool GetHistoryFile(std::string&) override { return false; }

  const std::string& GetOperaDirectory() const { return m_strOperaDirectory; }

 private:
  std::string m_strOperaDirectory;
};

// Mosaic is driven through its automation class ("Mosaic.MosaicCCI"), not DDE.
class CMosaicBrowser : public CBrowser {
 public:
  static constexpr const char* kAutomationClass = "Mosaic.MosaicCCI";

  explicit CMosaicBrowser(CBrowserSystem& system);
  // A Mosaic this program started is asked to quit with it.
  ~CMosaicBrowser() override;
  // Asks Mosaic to resolve the file's URL and come to the front. Mosaic reports nothing back,
  // so the answer is always false. Where no Mosaic is registered (any machine today) the page
  // opens through the system instead.
  bool ShowFile(const std::string& path, const std::string& fragment) override;
  // Clears the started flag and gives Mosaic its Exit command; true when Mosaic took it.
  bool Exit() override;
  bool GetExePath(std::string& path) override;
  bool GetCacheFile(std::string& path, bool& useCacheInterface) override;
  bool GetBookmarkFile(std::string& path) override;
  bool GetHistoryFile(std::string& path) override;

 private:
  std::string ReadMosaicIni(const char* section, const char* key);
  // Makes `calls` on Mosaic's automation object; journals a class that is not registered or
  // whose object cannot be created.
  AutomationResult CallMosaic(const std::vector<AutomationCall>& calls);
};

// The system's default browser: nothing to find, start or talk to; ShowFile and Revisit open
// the file or URL through the system.
class CSystemBrowser : public CBrowser {
 public:
  explicit CSystemBrowser(CBrowserSystem& system);
  void Init() override {}
  bool IsInstalled() override { return true; }
  bool Start() override { return true; }
  bool IsRunning() override { return true; }
  bool Exit() override { return false; }
  bool ShowFile(const std::string& path, const std::string& fragment) override;
  bool Revisit(const std::string& url) override;
  bool SpeaksDde() const override { return false; }
  bool GetExePath(std::string&) override { return false; }
  bool GetCacheFile(std::string&, bool&) override { return false; }
  bool GetBookmarkFile(std::string&) override { return false; }
  bool GetHistoryFile(std::string&) override { return false; }
};

// The browser object for `type`: Explorer 0, Opera 2, Mosaic 3, the system's default
// browser 4, Netscape for any other
// value. A Netscape object has asked IsInstalled already, which settles its 16-bit mode.
// The caller runs Init.
std::unique_ptr<CBrowser> CreateBrowser(int type, CBrowserSystem& system);
