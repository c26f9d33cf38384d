// The sample line drawn into a Windows bitmap file (Export Sample As Bitmap).
#pragma once

#include <windows.h>

#include <string>

// Draws `line` in `font` and `textColor` with a margin of 5 pixels of a 96-DPI screen around
// it, on a bitmap filled with `background`, and saves it as a 24-bit bitmap file at `path`
// that says it has `dpi` pixels per inch. False when the file cannot be written.
bool WriteSampleBitmap(const std::string& path, HFONT font, const std::string& line,
                       COLORREF textColor, COLORREF background, UINT dpi);
