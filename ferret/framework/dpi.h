// Screen scaling. Lengths are written as pixels of a 96-DPI screen and scaled to the DPI of
// the window they are used in, so that the program is sharp at any display scaling.
#pragma once

#include <windows.h>

#include "framework/scoped_handles.h"

inline constexpr UINT kDesignDpi = 96;

// WM_DPICHANGED (Windows 8.1 and later): a top-level window moved to a screen of another
// scaling. The low word of wParam is the new DPI, lParam the suggested window RECT.
inline constexpr UINT kDpiChangedMessage = 0x02E0;

// Tells the system that the program scales itself: per monitor where the system can (version
// 2 from Windows 10 1703 on), else for the system's DPI. The manifest says the same; this
// covers systems that do not read it there, and changes nothing where the manifest was read.
void MakeProcessDpiAware();

// The DPI `window` is laid out for: the one its top-level window last moved to
// (SetWindowDpi), else the DPI of its monitor, else (before Windows 10, or without a window)
// the screen's.
UINT GetWindowDpi(HWND window);
// Records that `topLevel` is laid out for `dpi` from now on; its WM_DPICHANGED handler calls
// it before laying the window out again.
void SetWindowDpi(HWND topLevel, UINT dpi);
// Drops what SetWindowDpi recorded; every window of the framework does so as it goes.
void ForgetWindowDpi(HWND window);

// `length`, in pixels at 96 DPI, at `dpi`, rounded to the nearest pixel.
inline int ScaleToDpi(UINT dpi, int length) {
  return MulDiv(length, static_cast<int>(dpi), kDesignDpi);
}
// `length`, in pixels at 96 DPI, in `window`.
inline int Scaled(HWND window, int length) { return ScaleToDpi(GetWindowDpi(window), length); }
// A length in pixels at `from` DPI, kept the same size on a screen at `to`.
inline int Rescaled(int length, UINT from, UINT to) {
  return MulDiv(length, static_cast<int>(to), static_cast<int>(from));
}

// GetSystemMetrics at `dpi` (the system's own value before Windows 10).
int SystemMetricForDpi(int index, UINT dpi);
// The window rectangle around `client` for a window of these styles at `dpi` (at the
// system's DPI before Windows 10).
RECT WindowRectForClient(RECT client, DWORD style, DWORD exStyle, UINT dpi);

// `font` (the system's GUI font when none) with its height taken from `from` DPI to `to`.
CScopedGdiObject<HFONT> RescaledFont(HFONT font, UINT from, UINT to);

// The pictures of the resources are drawn for 100%, 150% and 200%. The set for 150% of
// bitmap N is bitmap N + 1000, the set for 200% bitmap N + 2000; each picture is its 100%
// size times the set's percentage, rounded down.
struct ArtSet {
  int percent;
  UINT resourceOffset;

  UINT Bitmap(UINT designBitmap) const { return designBitmap + resourceOffset; }
  int Length(int designLength) const { return designLength * percent / 100; }
};
// The set drawn for the nearest scaling at or above `dpi` (the 200% set above 200%): its
// pictures are shown at their own size, never shrunk or stretched.
const ArtSet& ArtSetFor(UINT dpi);
// Loads bitmap `designBitmap` of `set` (LoadImage flags as given).
HBITMAP LoadArtBitmap(const ArtSet& set, UINT designBitmap, UINT flags = 0);
