// The temporary directory used for showing entries: the setting ("paths", "temp") when that
// directory exists, else the program directory's "temp" folder, else one the user picks.
#pragma once

#include <string>

// Settles the temporary directory and stores it in ("paths", "temp"); returns it, or ""
// when the user declined to name one. `programDirectory` ends with its separator.
std::string CheckTempDirectory(const std::string& programDirectory);
