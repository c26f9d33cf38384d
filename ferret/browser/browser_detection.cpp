/*
 * Probes each of the four browsers with a temporary object's IsInstalled, then lets the chooser
 * settle on one when several are found; otherwise a fixed preference order picks the type.
 */
#include "browser/browser_detection.h"

#include <array>

#include "browser/browser.h"

const std::vector<BrowserChoice>& AllBrowserChoices() {
  // The Mosaic line keeps the spelling the dialog has always shown.
  static const std::vector<BrowserChoice> choices = {
      {"Internet Explorer", kBrowserExplorer},
      {"NCSA Mosiac", kBrowserMosaic},
      {"Netscape Navigator", kBrowserNetscape},
      {"Opera", kBrowserOpera},
  };
  return choices;
}

int DetectBrowser(CBrowserSystem& system, const BrowserChooser& choose) {
  // Indexed by BrowserType value, so only types 0 to 3; the system default (4) is never probed.
  std::array<bool, 4> found{};
  found[kBrowserExplorer] = CExplorerBrowser(system).IsInstalled();
  found[kBrowserNetscape] = CNetscapeBrowser(system).IsInstalled();
  found[kBrowserOpera] = COperaBrowser(system).IsInstalled();
  found[kBrowserMosaic] = CMosaicBrowser(system).IsInstalled();

  std::vector<BrowserChoice> offered;
  for (const BrowserChoice& choice : AllBrowserChoices())
    if (found[choice.type]) offered.push_back(choice);
  if (offered.size() > 1) {
    std::optional<int> chosen = choose ? choose(offered) : std::nullopt;
    // Any type from 0 to 3 the chooser answers wins, even one not found, since found then holds
    // only it.
    if (!chosen || *chosen < 0 || *chosen >= static_cast<int>(found.size())) return -1;
    found.fill(false);
    found[*chosen] = true;
  }
  for (int type : {kBrowserNetscape, kBrowserExplorer, kBrowserOpera, kBrowserMosaic})
    if (found[type]) return type;
  return -1;
}
