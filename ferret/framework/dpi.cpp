/*
 * Handles high-DPI support. It asks Windows for per-monitor awareness, newest interface first, and
 * reads a window's DPI, preferring the value stored on its top-level window when that window is
 * moved. When newer user32 functions are missing, it falls back to system-wide metrics and window
 * sizing. It rescales fonts and picks the toolbar art set that covers a DPI. Newer functions are
 * found at run time and looked up once per process through static locals.
 */
#include "framework/dpi.h"

#include <iterator>

#include "framework/wnd.h"

namespace {

// Functions of Windows 8.1 and 10, looked up at run time so that the program still starts
// on older systems.
template <typename TFunction>
TFunction SystemFunction(const char* module, const char* name) {
  HMODULE loaded = GetModuleHandleA(module);
  // Each call first tries a module already in the process and loads it only when absent; nothing
  // here frees it.
  if (!loaded) loaded = LoadLibraryA(module);
  if (!loaded) return nullptr;
  // FARPROC is converted through void* to the requested function-pointer type.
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

// DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE_V2 and PROCESS_PER_MONITOR_DPI_AWARE, which older
// headers do not declare.
const HANDLE kPerMonitorAwareV2 = reinterpret_cast<HANDLE>(static_cast<INT_PTR>(-4));
constexpr int kProcessPerMonitorDpiAware = 2;

// The window property that holds the DPI a top-level window was last moved to.
const char kDpiProperty[] = "FerretDpi";

// Art sets for 100, 150 and 200 percent, in rising order, which ArtSetFor relies on.
constexpr ArtSet kArtSets[] = {{100, 0}, {150, 1000}, {200, 2000}};

UINT ScreenDpi() {
  CClientDC screen(nullptr);
  int dpi = screen ? GetDeviceCaps(screen, LOGPIXELSX) : 0;
  // If no screen DC exists or it reports no DPI, kDesignDpi is used.
  return dpi > 0 ? static_cast<UINT>(dpi) : kDesignDpi;
}

}  // namespace

void MakeProcessDpiAware() {
  // Once the manifest has set the awareness, the calls are denied and change nothing. A system
  // that does not know an awareness refuses it as an invalid argument: the next one is tried.
  auto setContext = User32Function<TSetProcessDpiAwarenessContext>("SetProcessDpiAwarenessContext");
  // GetLastError is read only after the call has failed. Access denied means the awareness is
  // already set, so nothing else is tried.
  if (setContext && (setContext(kPerMonitorAwareV2) || GetLastError() == ERROR_ACCESS_DENIED))
    return;
  auto setAwareness =
      SystemFunction<TSetProcessDpiAwareness>("shcore.dll", "SetProcessDpiAwareness");
  if (setAwareness) {
    HRESULT result = setAwareness(kProcessPerMonitorDpiAware);
    if (SUCCEEDED(result) || result == E_ACCESSDENIED) return;
  }
  // This is the last resort: the process becomes system-DPI aware.
  SetProcessDPIAware();
}

UINT GetWindowDpi(HWND window) {
  if (!window) return ScreenDpi();
  HWND topLevel = GetAncestor(window, GA_ROOT);
  // A stored value overrides what the system reports. A missing property reads as zero and falls
  // through.
  if (UINT_PTR moved =
          reinterpret_cast<UINT_PTR>(GetPropA(topLevel ? topLevel : window, kDpiProperty)))
    return static_cast<UINT>(moved);
  static const auto getDpiForWindow = User32Function<TGetDpiForWindow>("GetDpiForWindow");
  if (getDpiForWindow) {
    UINT dpi = getDpiForWindow(window);
    if (dpi > 0) return dpi;
  }
  return ScreenDpi();
}

void SetWindowDpi(HWND topLevel, UINT dpi) {
  // The DPI is stored as a handle-sized integer on the window. A value of 0 would read back as no
  // value.
  SetPropA(topLevel, kDpiProperty, reinterpret_cast<HANDLE>(static_cast<UINT_PTR>(dpi)));
}

void ForgetWindowDpi(HWND window) { RemovePropA(window, kDpiProperty); }

int SystemMetricForDpi(int index, UINT dpi) {
  static const auto getSystemMetricsForDpi =
      User32Function<TGetSystemMetricsForDpi>("GetSystemMetricsForDpi");
  if (getSystemMetricsForDpi) return getSystemMetricsForDpi(index, dpi);
  return GetSystemMetrics(index);
}

RECT WindowRectForClient(RECT client, DWORD style, DWORD exStyle, UINT dpi) {
  static const auto adjustForDpi =
      User32Function<TAdjustWindowRectExForDpi>("AdjustWindowRectExForDpi");
  // If the DPI-aware call is missing or fails, the adjustment uses the system metrics instead.
  if (!adjustForDpi || !adjustForDpi(&client, style, FALSE, exStyle, dpi))
    AdjustWindowRectEx(&client, style, FALSE, exStyle);
  return client;
}

CScopedGdiObject<HFONT> RescaledFont(HFONT font, UINT from, UINT to) {
  LOGFONTA shape{};
  // A null font means the stock GUI font. If its description cannot be read, no font is returned.
  if (!GetObjectA(font ? font : static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT)), sizeof shape,
                  &shape))
    return CScopedGdiObject<HFONT>();
  // Only height and width change. Weight, face name and the other fields carry over.
  shape.lfHeight = Rescaled(shape.lfHeight, from, to);
  shape.lfWidth = Rescaled(shape.lfWidth, from, to);
  return CScopedGdiObject<HFONT>(CreateFontIndirectA(&shape));
}

const ArtSet& ArtSetFor(UINT dpi) {
  for (const ArtSet& set : kArtSets)
    if (static_cast<UINT>(set.percent) * kDesignDpi >= 100 * dpi) return set;
  return kArtSets[std::size(kArtSets) - 1];
}

HBITMAP LoadArtBitmap(const ArtSet& set, UINT designBitmap, UINT flags) {
  // The resource id comes from the set's Bitmap for `designBitmap`. The caller owns the returned
  // bitmap, which is null if loading fails.
  return static_cast<HBITMAP>(LoadImageA(AfxGetResourceHandle(),
                                         MAKEINTRESOURCEA(set.Bitmap(designBitmap)), IMAGE_BITMAP,
                                         0, 0, flags));
}
