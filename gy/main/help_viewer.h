// Opens GY's help: the compiled HTML help beside the program through the system's HTML help
// viewer, else a WinHelp file where one really exists, else the same pages in the browser.
#pragma once

#include <windows.h>

#include <string>

namespace gy::forms {

// Where a help request went, for the status line and for tests.
enum class THelpRoute { HtmlHelp, WinHelp, Browser, None };

// `helpFile` is the program's help file ("...\gy.hlp"); the compiled help "gy.chm" and the
// plain pages "help\gy\" lie beside it. `page` is a page of the help ("index.html").
THelpRoute OpenHelpPage(HWND owner, const std::string& helpFile, const std::string& page);

}  // namespace gy::forms
