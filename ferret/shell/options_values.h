// The values behind the options sheet "Settings", one record per page. Each reads its
// settings when the sheet is built and writes them back when the sheet ends with OK;
// "Defaults" resets what the page offers. The log-in list of the "Grab Pages" page keeps the
// records in list order with the rules of its Add, Remove and Modify buttons.
#pragma once

#include <string>
#include <vector>

#include "base/server_logins.h"

// "Paths": the browser's files and the cache interface flag.
struct PathsValues {
  std::string exePath;
  std::string cacheFile;
  std::string historyFile;
  std::string bookmarkFile;
  bool useCacheApi = false;
  int browserType = 1;  // the page's browser type ("browsertype", default 1)

  void Read();
  void Write() const;
};

// A link or image choice: 0 convert to full URL, 1 convert to file (present) or to missing
// (missing), 2 leave unchanged.
struct RelinkValues {
  int linkPresent = 1;
  int linkMissing = 1;
  int imagePresent = 1;
  int imageMissing = 1;
  bool homeIsIndex = true;
  bool skipScripts = false;
  bool dumpLinkedImages = false;  // "Dump parameters" only
};

// "Dump parameters" (section "conversion").
struct DumpValues : RelinkValues {
  void Read();
  void Write() const;
  void Defaults();
};

// "Cache display" (section "cachedisplay").
struct DisplayValues : RelinkValues {
  void Read();
  void Write() const;
  void Defaults();
};

// "Misc.": confirm removes, loading the cache at start-up, the diagnostic trace.
struct MiscValues {
  int loadCacheAtStart = 1;  // 0 always, 1 ask, 2 never
  bool confirmRemoves = true;
  bool diagnosticTrace = false;

  void Read();
  // Writes "confirmremoves" and "loadcacheatstart"; the trace as "debug" and "flushonwrite";
  // "file" as `programDirectory` + "journal.txt"; then switches the journal on or off.
  void Write(const std::string& programDirectory) const;
  void Defaults();
};

// "Browser": the active browser and its behaviour.
struct BrowserValues {
  int browserType = 1;
  bool useDummyWinsock = true;
  bool activateOnShow = true;

  void Read();
  void Write() const;
  // Both boxes on; the browser type as stored (default 1).
  void Defaults();
};

// The "Active browser:" list is sorted: "Internet Explorer" (0), "NCSA Mosaic" (1),
// "Netscape Navigator" (2), "Opera" (3). -1 for a type outside 0 to 3 (no choice).
int BrowserTypeToListIndex(int type);
int ListIndexToBrowserType(int index);

// "Grab Pages": the HTTP proxy and the server log-ins.
struct GrabValues {
  std::string httpProxy;
  int httpProxyPort = 80;
  std::vector<ServerLogin> logins;  // in list order

  // The proxy, then the log-ins n = 1, 2, ... up to the first whose user name is empty.
  void Read();
  // The proxy; then the section "Users" is rewritten from the log-ins in list order, up to
  // the first whose server name is empty.
  void Write() const;
  // Address empty, port 80; the log-ins stay.
  void Defaults();

  // The first log-in named `serverName` (compared case-sensitively), or none.
  ServerLogin* Find(const std::string& serverName);
  // Removes the first log-in named `serverName`.
  void Remove(const std::string& serverName);
};
