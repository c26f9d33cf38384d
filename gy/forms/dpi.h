// Lengths are written as pixels of a 96-DPI screen and scaled to the DPI a window is shown
// at, so that the program is sharp at any display scaling.
#pragma once

#include <windows.h>

namespace gy::forms {

inline constexpr UINT kDesignDpi = 96;

// The DPI of the monitor `window` is on, or of the screen when the system cannot tell per
// window (before Windows 10) or `window` is null.
UINT WindowDpi(HWND window);

// `length`, in pixels at 96 DPI, at `dpi`, rounded to the nearest pixel.
inline int ScaleTo(UINT dpi, int length) {
  return MulDiv(length, static_cast<int>(dpi), kDesignDpi);
}
// `length`, in pixels at 96 DPI, for `window`.
inline int Scale(HWND window, int length) { return ScaleTo(WindowDpi(window), length); }
// A length in pixels at `dpi` back in pixels at 96 DPI (for sizes stored as 96-DPI values).
inline int UnscaleFrom(UINT dpi, int length) {
  return MulDiv(length, kDesignDpi, static_cast<int>(dpi));
}

// The height to give CreateFont for a font of `points` at `dpi` (negative: character height).
inline int FontHeightForPoints(int points, UINT dpi) {
  return -MulDiv(points, static_cast<int>(dpi), 72);
}

// GetSystemMetrics for `window`'s DPI (the system's own value before Windows 10).
int SystemMetric(HWND window, int index);

}  // namespace gy::forms
