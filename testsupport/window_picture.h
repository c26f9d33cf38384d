// Pictures of windows for a person to look at after a test run (never compared pixel by
// pixel): the window as the screen shows it, saved as a bitmap file in the folder that the
// SCREENSHOT_DIR environment variable names (the build sets it to build/screenshots).
#pragma once

#include <windows.h>

#include <string>

namespace testsupport {

// Brings `window` to the front, lets it paint, and saves what the screen shows of it as
// NAME-DPIdpi.bmp. The saved path, or empty when no folder is set or nothing was saved.
std::string SaveWindowPicture(HWND window, const std::string& name);

}  // namespace testsupport
