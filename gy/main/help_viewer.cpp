#include "main/help_viewer.h"

#include <shellapi.h>

namespace gy::forms {
namespace {

constexpr UINT kHhDisplayTopic = 0;  // HH_DISPLAY_TOPIC of htmlhelp.h
using THtmlHelpA = HWND(WINAPI*)(HWND, LPCSTR, UINT, DWORD_PTR);

bool FileExists(const std::string& path) {
  DWORD attributes = GetFileAttributesA(path.c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

std::string WithoutExtension(const std::string& path) {
  std::size_t dot = path.find_last_of('.');
  std::size_t slash = path.find_last_of("\\/");
  // Only a dot after the last separator counts as an extension: "C:\a.b\gy" stays whole, while
  // "C:\x\gy.hlp" becomes "C:\x\gy".
  return dot != std::string::npos && (slash == std::string::npos || dot > slash)
             ? path.substr(0, dot)
             : path;
}

// The viewer lives in hhctrl.ocx, loaded only when help is asked for; it stays loaded for
// the viewer window's lifetime, which outlasts this call.
bool ShowInHtmlHelp(HWND owner, const std::string& chm, const std::string& page) {
  if (!FileExists(chm)) return false;
  HMODULE viewer = LoadLibraryA("hhctrl.ocx");
  if (!viewer) return false;
  auto htmlHelp =
      reinterpret_cast<THtmlHelpA>(reinterpret_cast<void*>(GetProcAddress(viewer, "HtmlHelpA")));
  if (!htmlHelp) return false;
  // The topic is the archive path, "::/", then the page, for example "C:\x\gy.chm::/index.html".
  std::string topic = chm + "::/" + page;
  return htmlHelp(owner, topic.c_str(), kHhDisplayTopic, 0) != nullptr;
}

}  // namespace

THelpRoute OpenHelpPage(HWND owner, const std::string& helpFile, const std::string& page) {
  const std::string stem = WithoutExtension(helpFile);
  if (ShowInHtmlHelp(owner, stem + ".chm", page)) return THelpRoute::HtmlHelp;
  // WinHelp opens its finder rather than `page`; only the compiled-help and browser routes use the
  // page.
  if (FileExists(helpFile) && WinHelpA(owner, helpFile.c_str(), HELP_FINDER, 0))
    return THelpRoute::WinHelp;
  // When the path has no separator, npos + 1 wraps to 0 and the folder prefix is empty.
  const std::string folder = helpFile.substr(0, helpFile.find_last_of("\\/") + 1);
  const std::string plain = folder + "help\\gy\\" + page;
  // ShellExecuteA reports success with a value above 32; values of 32 or less are error codes.
  if (FileExists(plain) && reinterpret_cast<INT_PTR>(ShellExecuteA(
                               owner, "open", plain.c_str(), nullptr, nullptr, SW_SHOWNORMAL)) > 32)
    return THelpRoute::Browser;
  return THelpRoute::None;
}

}  // namespace gy::forms
