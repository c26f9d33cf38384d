// Finding which browsers are installed and settling on one, asking the user to choose when
// there are several.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "browser/browser_system.h"

// One line of the "Select default browser" list: its text and the browser type it stands for.
struct BrowserChoice {
  std::string text;
  int type;
};

// Shows the browsers found (in the list's sorted order) and answers the type the user chose,
// or nothing when the user cancelled.
using BrowserChooser = std::function<std::optional<int>(const std::vector<BrowserChoice>&)>;

// The four lines of the list, sorted as the list shows them.
const std::vector<BrowserChoice>& AllBrowserChoices();

// The browser type to use: Netscape (1) when found, else Explorer (0), Opera (2), Mosaic (3);
// -1 when none is installed or the user cancelled the choice among several.
int DetectBrowser(CBrowserSystem& system, const BrowserChooser& choose);
