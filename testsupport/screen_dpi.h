// The screen scaling a test runs a program at. Under Wine the scaling is a value of the
// prefix's registry that new processes read when they start; on Windows it is the user's
// display setting, which a test leaves alone.
#pragma once

#include <windows.h>

#include <optional>

namespace testsupport {

// Whether this process runs under Wine.
bool RunningUnderWine();

// A DWORD value of the current user's desktop settings (HKCU\Control Panel\Desktop), set
// for the life of the object and then put back as it was, or removed when it was missing.
// Only under Wine: Windows reads these values when the user signs in, and a test that
// failed to put one back would leave the user's screen changed.
class ScopedDesktopValue {
 public:
  ScopedDesktopValue(const char* name, DWORD value);
  ~ScopedDesktopValue();
  ScopedDesktopValue(const ScopedDesktopValue&) = delete;
  ScopedDesktopValue& operator=(const ScopedDesktopValue&) = delete;

  // Whether the value was set (false outside Wine or when the registry refused it).
  bool Applied() const { return applied_; }

 private:
  const char* name_;
  bool applied_ = false;
  std::optional<DWORD> previous_;
};

// Processes started while the result lives see the screen at `dpi` dots per inch.
inline ScopedDesktopValue ScopedScreenDpi(UINT dpi) { return {"LogPixels", dpi}; }

// Processes started while the result lives are DPI unaware unless their manifest or their
// own call says otherwise, as on Windows. Wine otherwise makes every process per-monitor
// aware, so that a program's own declaration cannot be seen.
inline ScopedDesktopValue ScopedDeclaredDpiAwareness() { return {"DpiScalingVer", 0x1018}; }

// A length a design gives in pixels of a 96-DPI screen, at `dpi`, unrounded: tests take a
// program's scaled length as right within a pixel of it.
inline double AtDpi(int length, UINT dpi) { return length * dpi / 96.0; }

// The DPI a test run was started for (TEST_SCREEN_DPI, set by at_dpi), if any.
std::optional<UINT> RequestedDpi();

// Makes this process see other programs' windows in real pixels: an unaware test process
// would be shown the windows of a DPI-aware program scaled to 96 DPI.
void MakeProcessDpiAware();

// The DPI `window` (of any process) is laid out for; the screen's before Windows 10.
UINT WindowDpiOf(HWND window);

// What `window` (of any process) declared: 0 unaware, 1 system aware, 2 per-monitor aware;
// none before Windows 10.
std::optional<int> DpiAwarenessOf(HWND window);

}  // namespace testsupport
