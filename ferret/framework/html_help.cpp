/*
 * Opens a page of a compiled help file in the system's help viewer, loading the viewer's library
 * at run time and looking up its ANSI entry point by name.
 */
#include "framework/html_help.h"

namespace {

constexpr UINT kHhDisplayTopic = 0;  // HH_DISPLAY_TOPIC of htmlhelp.h
using HtmlHelpFunction = HWND(WINAPI*)(HWND, LPCSTR, UINT, DWORD_PTR);

}  // namespace

HWND ShowHtmlHelpTopic(HWND owner, const std::string& chmPath, const std::string& page) {
  DWORD attributes = GetFileAttributesA(chmPath.c_str());
  // A missing path or a directory gives nullptr before the viewer is loaded.
  if (attributes == INVALID_FILE_ATTRIBUTES || (attributes & FILE_ATTRIBUTE_DIRECTORY))
    return nullptr;
  // The viewer stays loaded: its window outlives this call.
  HMODULE viewer = LoadLibraryA("hhctrl.ocx");
  if (!viewer) return nullptr;
  auto htmlHelp = reinterpret_cast<HtmlHelpFunction>(
      reinterpret_cast<void*>(GetProcAddress(viewer, "HtmlHelpA")));
  if (!htmlHelp) return nullptr;
  // The topic has the form "file::/page", which names a page inside the compiled help file.
  std::string topic = chmPath + "::/" + page;
  return htmlHelp(owner, topic.c_str(), kHhDisplayTopic, 0);
}
