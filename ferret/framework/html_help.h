// The system's HTML help viewer, loaded from hhctrl.ocx when help is first asked for.
#pragma once

#include <windows.h>

#include <string>

// Shows `page` of the compiled help file `chmPath`; returns the viewer's window, or nullptr
// when the file is missing, no viewer can be loaded or the viewer refused.
HWND ShowHtmlHelpTopic(HWND owner, const std::string& chmPath, const std::string& page);
