// The sample line drawn into a Windows bitmap file (Export Sample As Bitmap).
#pragma once

#include <windows.h>

#include <string>

// Draws `line` in `font` and `textColor` at (5, 5) on a bitmap 10 pixels wider and taller
// than the line, filled with `background`, and saves it as a 24-bit bitmap file at `path`.
// False when the file cannot be written.
bool WriteSampleBitmap(const std::string& path, HFONT font, const std::string& line,
                       COLORREF textColor, COLORREF background);
