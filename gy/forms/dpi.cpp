#include "forms/dpi.h"

#include "forms/scoped_handles.h"

namespace gy::forms {

namespace {

// Functions of Windows 10 and later, looked up at run time so that the program still starts
// on Windows 7 and 8.
template <typename TFunction>
TFunction User32Function(const char* name) {
  return reinterpret_cast<TFunction>(
      reinterpret_cast<void*>(GetProcAddress(GetModuleHandleA("user32.dll"), name)));
}

using TGetDpiForWindow = UINT(WINAPI*)(HWND);
using TGetSystemMetricsForDpi = int(WINAPI*)(int, UINT);

UINT ScreenDpi() {
  TWindowDC screen(nullptr);
  int dpi = screen.Get() ? GetDeviceCaps(screen.Get(), LOGPIXELSX) : 0;
  return dpi > 0 ? static_cast<UINT>(dpi) : kDesignDpi;
}

}  // namespace

UINT WindowDpi(HWND window) {
  static const auto getDpiForWindow = User32Function<TGetDpiForWindow>("GetDpiForWindow");
  if (window && getDpiForWindow) {
    UINT dpi = getDpiForWindow(window);
    if (dpi > 0) return dpi;
  }
  return ScreenDpi();
}

int SystemMetric(HWND window, int index) {
  static const auto getSystemMetricsForDpi =
      User32Function<TGetSystemMetricsForDpi>("GetSystemMetricsForDpi");
  if (getSystemMetricsForDpi) return getSystemMetricsForDpi(index, WindowDpi(window));
  return GetSystemMetrics(index);
}

}  // namespace gy::forms
