// Lengths are written as pixels of a 96-DPI screen and scaled to the DPI a window is shown
// at, so that the program is sharp at any display scaling.
#pragma once

#include <windows.h>

namespace gy::forms {

inline constexpr UINT kDesignDpi = 96;

// WM_DPICHANGED (Windows 8.1 and later): a top-level window moved to a screen of another
// scaling. The low word of wParam is the new DPI, lParam the suggested window RECT.
inline constexpr UINT kDpiChangedMessage = 0x02E0;

// Tells the system that the program scales itself: per monitor where the system can (version
// 2 from Windows 10 1703 on), else for the system's DPI. The manifest says the same; this
// covers systems that read no DPI setting from it, and does nothing where it was honoured.
void MakeProcessDpiAware();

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
// GetSystemMetrics for `dpi` (the system's own value before Windows 10).
int SystemMetricForDpi(int index, UINT dpi);

// The window rectangle around `client` for a window of these styles at `dpi` (at the
// system's DPI before Windows 10).
RECT WindowRectForClient(RECT client, DWORD style, DWORD exStyle, UINT dpi);

}  // namespace gy::forms
