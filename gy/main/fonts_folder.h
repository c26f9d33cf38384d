// Where the installed fonts lie.
#pragma once

#include <string>

// The Windows Fonts folder with a trailing backslash: the current user's Shell Folders value
// "Fonts", or, when that value is missing or empty (as on a fresh system), the system's
// Fonts folder.
std::string ReadFontsFolder();
