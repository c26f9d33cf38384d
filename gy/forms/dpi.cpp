#include "forms/dpi.h"

#include "forms/scoped_handles.h"

namespace gy::forms {

namespace {

// Functions of Windows 8.1 and 10, looked up at run time so that the program still starts
// on Windows 7.
template <typename TFunction>
TFunction SystemFunction(const char* module, const char* name) {
  HMODULE loaded = GetModuleHandleA(module);
  if (!loaded) loaded = LoadLibraryA(module);
  if (!loaded) return nullptr;
  return reinterpret_cast<TFunction>(reinterpret_cast<void*>(GetProcAddress(loaded, name)));
}

template <typename TFunction>
TFunction User32Function(const char* name) {
  return SystemFunction<TFunction>("user32.dll", name);
}

using TSetProcessDpiAwarenessContext = BOOL(WINAPI*)(HANDLE);
using TSetProcessDpiAwareness = HRESULT(WINAPI*)(int);
using TGetDpiForWindow = UINT(WINAPI*)(HWND);
using TGetSystemMetricsForDpi = int(WINAPI*)(int, UINT);
using TAdjustWindowRectExForDpi = BOOL(WINAPI*)(RECT*, DWORD, BOOL, DWORD, UINT);

// DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE_V2 and PROCESS_PER_MONITOR_DPI_AWARE, which the
// Windows 7 headers do not declare.
const HANDLE kPerMonitorAwareV2 = reinterpret_cast<HANDLE>(static_cast<INT_PTR>(-4));
constexpr int kProcessPerMonitorDpiAware = 2;

UINT ScreenDpi() {
  TWindowDC screen(nullptr);
  int dpi = screen.Get() ? GetDeviceCaps(screen.Get(), LOGPIXELSX) : 0;
  return dpi > 0 ? static_cast<UINT>(dpi) : kDesignDpi;
}

}  // namespace

void MakeProcessDpiAware() {
  // Once the manifest has set the awareness, the calls are denied and change nothing. A system
  // that does not know an awareness refuses it as an invalid argument: the next one is tried.
  auto setContext = User32Function<TSetProcessDpiAwarenessContext>("SetProcessDpiAwarenessContext");
  if (setContext && (setContext(kPerMonitorAwareV2) || GetLastError() == ERROR_ACCESS_DENIED))
    return;
  auto setAwareness =
      SystemFunction<TSetProcessDpiAwareness>("shcore.dll", "SetProcessDpiAwareness");
  if (setAwareness) {
    HRESULT result = setAwareness(kProcessPerMonitorDpiAware);
    if (SUCCEEDED(result) || result == E_ACCESSDENIED) return;
  }
  SetProcessDPIAware();
}

UINT WindowDpi(HWND window) {
  static const auto getDpiForWindow = User32Function<TGetDpiForWindow>("GetDpiForWindow");
  if (window && getDpiForWindow) {
    UINT dpi = getDpiForWindow(window);
    if (dpi > 0) return dpi;
  }
  return ScreenDpi();
}

int SystemMetricForDpi(int index, UINT dpi) {
  static const auto getSystemMetricsForDpi =
      User32Function<TGetSystemMetricsForDpi>("GetSystemMetricsForDpi");
  if (getSystemMetricsForDpi) return getSystemMetricsForDpi(index, dpi);
  return GetSystemMetrics(index);
}

int SystemMetric(HWND window, int index) { return SystemMetricForDpi(index, WindowDpi(window)); }

RECT WindowRectForClient(RECT client, DWORD style, DWORD exStyle, UINT dpi) {
  static const auto adjustForDpi =
      User32Function<TAdjustWindowRectExForDpi>("AdjustWindowRectExForDpi");
  if (!adjustForDpi || !adjustForDpi(&client, style, FALSE, exStyle, dpi))
    AdjustWindowRectEx(&client, style, FALSE, exStyle);
  return client;
}

}  // namespace gy::forms
