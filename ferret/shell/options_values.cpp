/*
 * Loads and stores each options page's record through the one settings store, field by field from
 * its setting. Each Read fills the record from the store and each Write puts the same fields back,
 * except that the browser type is written only by the Browser record. Defaults overwrite only the
 * fields a page resets, and the Browser record's Defaults reloads the stored type rather than a
 * fixed one. Two switch functions translate between browser types and positions in the sorted
 * browser list. The Grab Pages record finds and removes log-ins by exact name.
 */
#include "shell/options_values.h"

#include <algorithm>

#include "base/journal.h"
#include "base/journal_setup.h"
#include "base/settings_store.h"

namespace {

// Every record in this file reads and writes through this single store.
CSettingsStore& Store() { return Settings(); }

}  // namespace

// ---- Paths --------------------------------------------------------------------------------

void PathsValues::Read() {
  CSettingsStore& store = Store();
  exePath = store.Get(settings::kExePath);
  cacheFile = store.Get(settings::kCacheFile);
  historyFile = store.Get(settings::kHistoryFile);
  bookmarkFile = store.Get(settings::kBookmarkFile);
  useCacheApi = store.Get(settings::kUseCacheApi);
  // The default is set first so that it stands if GetInt leaves the value unchanged, for instance
  // when the key is absent.
  browserType = settings::kOptionsBrowserTypeDefault;
  store.GetInt(settings::kBrowserType.section, settings::kBrowserType.key, browserType);
}

// browserType is read but never written here; only BrowserValues::Write stores "browsertype", so
// the Paths page cannot change the stored browser.
void PathsValues::Write() const {
  CSettingsStore& store = Store();
  store.Write(settings::kExePath, exePath);
  store.Write(settings::kCacheFile, cacheFile);
  store.Write(settings::kHistoryFile, historyFile);
  store.Write(settings::kBookmarkFile, bookmarkFile);
  store.Write(settings::kUseCacheApi, useCacheApi);
}

// ---- Dump parameters and Cache display -------------------------------------------------------

void DumpValues::Read() {
  CSettingsStore& store = Store();
  linkPresent = store.Get(settings::kDumpLinkPresent);
  linkMissing = store.Get(settings::kDumpLinkMissing);
  imagePresent = store.Get(settings::kDumpImagePresent);
  imageMissing = store.Get(settings::kDumpImageMissing);
  homeIsIndex = store.Get(settings::kDumpHomeIsIndex);
  skipScripts = store.Get(settings::kDumpSkipScripts);
  dumpLinkedImages = store.Get(settings::kDumpLinkedImages);
}

void DumpValues::Write() const {
  CSettingsStore& store = Store();
  store.Write(settings::kDumpLinkPresent, linkPresent);
  store.Write(settings::kDumpLinkMissing, linkMissing);
  store.Write(settings::kDumpImagePresent, imagePresent);
  store.Write(settings::kDumpImageMissing, imageMissing);
  store.Write(settings::kDumpHomeIsIndex, homeIsIndex);
  store.Write(settings::kDumpSkipScripts, skipScripts);
  store.Write(settings::kDumpLinkedImages, dumpLinkedImages);
}

// All four link and image choices reset to 1, while the Cache display defaults below set
// linkPresent to 0.
void DumpValues::Defaults() {
  skipScripts = false;
  homeIsIndex = true;
  linkPresent = linkMissing = imagePresent = imageMissing = 1;
  dumpLinkedImages = false;
}

void DisplayValues::Read() {
  CSettingsStore& store = Store();
  linkPresent = store.Get(settings::kDisplayLinkPresent);
  linkMissing = store.Get(settings::kDisplayLinkMissing);
  imagePresent = store.Get(settings::kDisplayImagePresent);
  imageMissing = store.Get(settings::kDisplayImageMissing);
  homeIsIndex = store.Get(settings::kDisplayHomeIsIndex);
  skipScripts = store.Get(settings::kDisplaySkipScripts);
}

void DisplayValues::Write() const {
  CSettingsStore& store = Store();
  store.Write(settings::kDisplayLinkPresent, linkPresent);
  store.Write(settings::kDisplayLinkMissing, linkMissing);
  store.Write(settings::kDisplayImagePresent, imagePresent);
  store.Write(settings::kDisplayImageMissing, imageMissing);
  store.Write(settings::kDisplayHomeIsIndex, homeIsIndex);
  store.Write(settings::kDisplaySkipScripts, skipScripts);
}

// Unlike the dump defaults, dumpLinkedImages is left as it is, since only "Dump parameters" uses
// it.
void DisplayValues::Defaults() {
  skipScripts = false;
  homeIsIndex = true;
  linkPresent = 0;
  linkMissing = imagePresent = imageMissing = 1;
}

// ---- Misc. --------------------------------------------------------------------------------

void MiscValues::Read() {
  CSettingsStore& store = Store();
  loadCacheAtStart = store.Get(settings::kLoadCacheAtStart);
  confirmRemoves = store.Get(settings::kConfirmRemoves);
  diagnosticTrace = store.Get(settings::kJournalDebug);
}

// The two plain settings are written first and the trace flag last, because SetDiagnosticTrace
// also switches the journal.
void MiscValues::Write(const std::string& programDirectory) const {
  CSettingsStore& store = Store();
  store.Write(settings::kConfirmRemoves, confirmRemoves);
  store.Write(settings::kLoadCacheAtStart, loadCacheAtStart);
  SetDiagnosticTrace(store, Journal(), diagnosticTrace, programDirectory);
}

void MiscValues::Defaults() {
  diagnosticTrace = false;
  confirmRemoves = true;
  loadCacheAtStart = 1;
}

// ---- Browser ------------------------------------------------------------------------------

void BrowserValues::Read() {
  CSettingsStore& store = Store();
  browserType = settings::kOptionsBrowserTypeDefault;
  store.GetInt(settings::kBrowserType.section, settings::kBrowserType.key, browserType);
  useDummyWinsock = store.Get(settings::kUseDummyWinsock);
  activateOnShow = store.Get(settings::kActivateOnShow);
}

void BrowserValues::Write() const {
  CSettingsStore& store = Store();
  store.Write(settings::kBrowserType, browserType);
  store.Write(settings::kUseDummyWinsock, useDummyWinsock);
  store.Write(settings::kActivateOnShow, activateOnShow);
}

// The type is reset to the default and then reloaded from the store, so Defaults discards an
// unsaved choice of browser and returns to the stored one, not to a fixed type.
void BrowserValues::Defaults() {
  useDummyWinsock = true;
  activateOnShow = true;
  browserType = settings::kOptionsBrowserTypeDefault;
  Store().GetInt(settings::kBrowserType.section, settings::kBrowserType.key, browserType);
}

// A fixed swap between type and list position: type 3 gives index 1 and type 1 gives index 2,
// while types 0 and 4 keep their number; anything else gives -1.
int BrowserTypeToListIndex(int type) {
  switch (type) {
    case 0:
      return 0;
    case 1:
      return 2;
    case 2:
      return 3;
    case 3:
      return 1;
    case 4:
      return 4;
  }
  return -1;
}

// The inverse of BrowserTypeToListIndex over 0 to 4, so
// ListIndexToBrowserType(BrowserTypeToListIndex(t)) == t for those types; -1 for an index outside
// 0 to 4.
int ListIndexToBrowserType(int index) {
  switch (index) {
    case 0:
      return 0;
    case 1:
      return 3;
    case 2:
      return 1;
    case 3:
      return 2;
    case 4:
      return 4;
  }
  return -1;
}

// ---- Grab Pages -----------------------------------------------------------------------------

void GrabValues::Read() {
  CSettingsStore& store = Store();
  httpProxy = store.Get(settings::kHttpProxy);
  httpProxyPort = store.Get(settings::kHttpProxyPort);
  logins = ReadServerLogins(store);
}

void GrabValues::Write() const {
  CSettingsStore& store = Store();
  store.Write(settings::kHttpProxy, httpProxy);
  store.Write(settings::kHttpProxyPort, httpProxyPort);
  WriteServerLogins(store, logins);
}

void GrabValues::Defaults() {
  httpProxy.clear();
  httpProxyPort = 80;
}

// The returned pointer points into logins, so a later erase, or an insert that reallocates the
// vector, makes it dangle.
ServerLogin* GrabValues::Find(const std::string& serverName) {
  auto found = std::find_if(logins.begin(), logins.end(),
                            [&](const ServerLogin& login) { return login.name == serverName; });
  return found == logins.end() ? nullptr : &*found;
}

// Only the first match goes; a name that is not found leaves the list unchanged.
void GrabValues::Remove(const std::string& serverName) {
  auto found = std::find_if(logins.begin(), logins.end(),
                            [&](const ServerLogin& login) { return login.name == serverName; });
  if (found != logins.end()) logins.erase(found);
}
