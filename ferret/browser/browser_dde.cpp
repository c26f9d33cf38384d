// What the browser objects say to a running browser: the version question, quitting, opening a
// file or URL, and the protocol registration that hands followed links back to FERRET.
#include <cctype>
#include <cstdint>
#include <string_view>

#include "base/journal.h"
#include "base/settings_store.h"
#include "browser/browser.h"
#include "browser/dde_items.h"

using namespace ferret::browser;

namespace {

constexpr std::size_t kVersionReply = 81;
constexpr std::size_t kOpenUrlReply = 1024;
constexpr std::size_t kProtocolReply = 80;
constexpr std::size_t kOperaActivateReply = 512;
constexpr std::size_t kWindowInfoReply = 1024;

// The first four bytes of a reply as the little-endian number a browser sends.
std::optional<std::uint32_t> FirstLong(const std::string& reply) {
  if (reply.size() < 4) return std::nullopt;
  std::uint32_t value = 0;
  for (int at = 3; at >= 0; --at) value = (value << 8) | static_cast<unsigned char>(reply[at]);
  return value;
}

bool HasPrefixNoCase(const std::string& text, std::string_view prefix) {
  if (text.size() < prefix.size()) return false;
  for (std::size_t at = 0; at < prefix.size(); ++at)
    if (std::tolower(static_cast<unsigned char>(text[at])) != prefix[at]) return false;
  return true;
}

// Pages and pictures: the files the temporary dump holds for a browser to show.
bool IsShownFileType(const std::string& path) {
  const std::size_t dot = path.rfind('.');
  const std::size_t slash = path.find_last_of("\\/");
  if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return false;
  std::string extension = path.substr(dot + 1);
  for (char& c : extension) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  for (const char* shown : {"htm", "html", "txt", "gif", "jpg", "jpeg", "png", "xbm", "bmp"})
    if (extension == shown) return true;
  return false;
}

}  // namespace

// ---- CBrowser -----------------------------------------------------------------------------

bool CBrowser::Request(const char* topic, const std::string& item, std::string& reply,
                       std::size_t maxReply) {
  return m_system.DdeRequest(m_strService, topic, item, reply, maxReply);
}

bool CBrowser::IsRunning() {
  std::string reply;
  if (!Request("WWW_QueryVersion", "1,0", reply, kVersionReply)) return false;
  Journal().Log(CJournal::kInfo, "Browser returned API version %s", reply.c_str());
  return true;
}

bool CBrowser::Exit() {
  if (m_bWinsockLoaded) m_system.FreeDummyWinsock();
  m_bWinsockLoaded = false;
  UnregisterProtocol();
  m_bStarted = false;
  return m_system.DdePoke(m_strService, "WWW_Exit", "WWW_Exit", std::string(1, '\0'));
}

std::optional<std::int32_t> CBrowser::Activate() {
  std::string reply;
  if (!Request("WWW_Activate", "-1,0", reply, 4)) return std::nullopt;
  // A browser that declined the request sends nothing: no window to name.
  return static_cast<std::int32_t>(FirstLong(reply).value_or(0xFFFFFFFFu));
}

std::optional<std::int32_t> CBrowser::ActivateForShow() {
  if (!Settings().Get(settings::kActivateOnShow)) return -1;
  std::optional<std::int32_t> windowId = Activate();
  if (!windowId) return std::nullopt;
  Journal().Log(CJournal::kInfo, "Window Id is %ld", static_cast<long>(*windowId));
  std::string info;
  if (Request("WWW_GetWindowInfo", std::to_string(*windowId), info, kWindowInfoReply))
    if (std::optional<std::string> title = WindowTitleOfInfo(info))
      m_system.BringWindowToFront(*title);
  return windowId;
}

std::string CBrowser::FileUrl(const std::string& path) {
  std::string url = path;
  for (char& c : url) {
    if (c == '\\') c = '/';
    if (c == ':') c = '|';
  }
  return "file:///" + url;
}

bool CBrowser::ShowFile(const std::string& path, const std::string& fragment) {
  std::optional<std::int32_t> windowId = ActivateForShow();
  if (!windowId) return false;
  if (Settings().Get(settings::kUseDummyWinsock)) RegisterProtocol();
  std::string shortPath = m_system.ShortPathName(path);
  for (char& c : shortPath) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  const std::string item = OpenUrlItem(FileUrl(shortPath), fragment, *windowId);
  Journal().Log(CJournal::kInfo, "%s", item.c_str());
  std::string reply;
  return Request("WWW_OpenUrl", item, reply, kOpenUrlReply);
}

bool CBrowser::Revisit(const std::string& url) {
  std::optional<std::int32_t> windowId = ActivateForShow();
  if (!windowId) return false;
  const std::string item = RevisitItem(url, *windowId);
  Journal().Log(CJournal::kInfo, "%s", item.c_str());
  std::string reply;
  return Request("WWW_OpenUrl", item, reply, kOpenUrlReply);
}

bool CBrowser::OpenPageWithSystem(const std::string& path) {
  // The shell runs what it opens by its extension: only pages and pictures go to it, never a
  // cached program.
  if (!IsShownFileType(path)) {
    Journal().Log(CJournal::kError, "Not opening %s: not a page or picture", path.c_str());
    return false;
  }
  return m_system.OpenWithSystem(path);
}

bool CBrowser::RegisterProtocol() {
  if (m_bProtocolRegistered) return true;
  for (const char* protocol : {"http", "off&on", "online"}) {
    std::string reply;
    if (!Request("WWW_RegisterProtocol", ProtocolItem(kProtocolService, protocol), reply,
                 kProtocolReply))
      return false;
  }
  m_bProtocolRegistered = true;
  return true;
}

bool CBrowser::UnregisterProtocol() {
  if (!m_bProtocolRegistered) return true;
  m_bProtocolRegistered = false;
  std::string reply;
  return Request("WWW_UnRegisterProtocol", ProtocolItem(kProtocolService, "http"), reply,
                 kProtocolReply);
}

// ---- the browsers' own ways -----------------------------------------------------------------

bool CNetscapeBrowser::IsRunning() {
  std::string reply;
  if (!Request("WWW_Version", "WWW_Version", reply, 4)) return false;
  const std::uint32_t version = FirstLong(reply).value_or(0);
  Journal().Log(CJournal::kInfo, "Netscape returned API version %d.%d",
                static_cast<int>(version >> 16), static_cast<int>(version & 0xFFFF));
  return true;
}

bool CExplorerBrowser::ShowFile(const std::string& path, const std::string& fragment) {
  // Explorer opens the file whether or not it reported its window.
  Activate();
  const std::string command = ExplorerOpenUrlCommand(FileUrl(path), fragment);
  Journal().Log(CJournal::kInfo, "Command is %s", command.c_str());
  return m_system.DdeExecute(GetService(), "WWW_OpenURL", command);
}

bool COperaBrowser::ShowFile(const std::string& path, const std::string& fragment) {
  const std::string command = OperaOpenUrlCommand(FileUrl(path), fragment);
  Journal().Log(CJournal::kInfo, "Command is %s", command.c_str());
  const bool opened = m_system.DdeExecute(GetService(), "WWW_OpenURL", command);
  std::string reply;
  Request("WWW_Activate", "-1,0", reply, kOperaActivateReply);
  return opened;
}

CMosaicBrowser::~CMosaicBrowser() {
  if (m_bStarted) Exit();
}

AutomationResult CMosaicBrowser::CallMosaic(const std::vector<AutomationCall>& calls) {
  const AutomationResult result = m_system.CallAutomation(kAutomationClass, calls);
  // The journal's spelling is the one the program has always written.
  if (result == AutomationResult::kNotRegistered)
    Journal().Log(CJournal::kInfo, "Unable to find Mosiac registry entry");
  else if (result == AutomationResult::kCannotAttach)
    Journal().Log(CJournal::kInfo, "Unable to attach Mosaic dispatch ptr");
  return result;
}

bool CMosaicBrowser::ShowFile(const std::string& path, const std::string& fragment) {
  std::string target = FileUrl(path);
  if (!fragment.empty()) target += "#" + fragment;
  Journal().Log(CJournal::kInfo, "Command is %s", target.c_str());
  if (CallMosaic({{"ResolveUrl", target}, {"DoActivate", {}}}) == AutomationResult::kNotRegistered)
    OpenPageWithSystem(path);  // no Mosaic on this machine: the system's browser shows it
  return false;
}

bool CMosaicBrowser::Exit() {
  m_bStarted = false;
  // Mosaic's own command number for leaving the program.
  constexpr long kExitCommand = 4;
  return CallMosaic({{"DoUserCommand", kExitCommand}}) == AutomationResult::kDone;
}

// ---- CSystemBrowser ---------------------------------------------------------------------------

CSystemBrowser::CSystemBrowser(CBrowserSystem& system)
    : CBrowser(system, "System default browser", "") {}

bool CSystemBrowser::ShowFile(const std::string& path, const std::string&) {
  // The shell opens files, not places in them: the page opens at its top.
  return OpenPageWithSystem(path);
}

bool CSystemBrowser::Revisit(const std::string& url) {
  // The URL comes from the cache: only web addresses go to the shell.
  if (!HasPrefixNoCase(url, "http://") && !HasPrefixNoCase(url, "https://")) {
    Journal().Log(CJournal::kError, "Not opening %s: not a web address", url.c_str());
    return false;
  }
  return m_system.OpenWithSystem(url);
}
