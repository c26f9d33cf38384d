/*
 * Test helpers for screen scaling. ScopedDesktopValue writes a DWORD under HKCU\Control
 * Panel\Desktop only when ntdll exports wine_get_version. It remembers the old value and, in its
 * destructor, writes it back or deletes the value. The DPI queries look up newer user32 functions
 * at run time and fall back, or answer nothing, when the running system lacks them.
 */
#include "testsupport/screen_dpi.h"

#include <cstdlib>
#include <memory>
#include <type_traits>

namespace testsupport {

namespace {

constexpr char kDesktopKey[] = "Control Panel\\Desktop";

template <typename TFunction>
TFunction User32Function(const char* name) {
  // Casting through void* turns the FARPROC into the wanted function-pointer type; a missing
  // export gives null, which each caller checks.
  return reinterpret_cast<TFunction>(
      reinterpret_cast<void*>(GetProcAddress(GetModuleHandleA("user32.dll"), name)));
}

struct KeyCloser {
  void operator()(HKEY key) const { RegCloseKey(key); }
};
using Key = std::unique_ptr<std::remove_pointer_t<HKEY>, KeyCloser>;

Key OpenDesktopKey() {
  HKEY key = nullptr;
  // RegCreateKeyExA opens the key when it exists and creates it only when it is missing.
  if (RegCreateKeyExA(HKEY_CURRENT_USER, kDesktopKey, 0, nullptr, 0,
                      KEY_QUERY_VALUE | KEY_SET_VALUE, nullptr, &key, nullptr) != ERROR_SUCCESS)
    return nullptr;
  return Key(key);
}

bool SetDword(HKEY key, const char* name, DWORD value) {
  return RegSetValueExA(key, name, 0, REG_DWORD, reinterpret_cast<const BYTE*>(&value),
                        sizeof value) == ERROR_SUCCESS;
}

}  // namespace

bool RunningUnderWine() {
  return GetProcAddress(GetModuleHandleA("ntdll.dll"), "wine_get_version") != nullptr;
}

ScopedDesktopValue::ScopedDesktopValue(const char* name, DWORD value) : name_(name) {
  if (!RunningUnderWine()) return;
  Key key = OpenDesktopKey();
  if (!key) return;
  // Only a present REG_DWORD counts as the previous value. A missing value or one of another type
  // leaves previous_ empty, so the destructor deletes the value.
  DWORD old = 0, type = 0, size = sizeof old;
  if (RegQueryValueExA(key.get(), name_, nullptr, &type, reinterpret_cast<BYTE*>(&old), &size) ==
          ERROR_SUCCESS &&
      type == REG_DWORD)
    previous_ = old;
  // Only when this write succeeds does the destructor touch the registry.
  applied_ = SetDword(key.get(), name_, value);
}

ScopedDesktopValue::~ScopedDesktopValue() {
  if (!applied_) return;
  // The key is opened again here rather than kept open for the life of the object.
  Key key = OpenDesktopKey();
  if (!key) return;
  if (previous_)
    SetDword(key.get(), name_, *previous_);
  else
    RegDeleteValueA(key.get(), name_);
}

std::optional<UINT> RequestedDpi() {
  const char* value = std::getenv("TEST_SCREEN_DPI");
  // An unset or empty variable means no DPI was requested; strtoul gives 0 for text that is not a
  // number.
  if (!value || !*value) return std::nullopt;
  return static_cast<UINT>(std::strtoul(value, nullptr, 10));
}

void MakeProcessDpiAware() {
  using SetContext = BOOL(WINAPI*)(HANDLE);
  // Per-monitor aware (DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE), else system aware.
  auto setContext = User32Function<SetContext>("SetProcessDpiAwarenessContext");
  // Falls back to system awareness when the function is missing or the call fails.
  if (setContext && setContext(reinterpret_cast<HANDLE>(static_cast<INT_PTR>(-3)))) return;
  SetProcessDPIAware();
}

UINT WindowDpiOf(HWND window) {
  using GetDpiForWindow = UINT(WINAPI*)(HWND);
  // Being static, the lookup runs once per process.
  static const auto getDpiForWindow = User32Function<GetDpiForWindow>("GetDpiForWindow");
  if (getDpiForWindow) return getDpiForWindow(window);
  // Without GetDpiForWindow, the horizontal DPI of the screen DC stands for every window.
  HDC screen = GetDC(nullptr);
  int dpi = GetDeviceCaps(screen, LOGPIXELSX);
  ReleaseDC(nullptr, screen);
  return static_cast<UINT>(dpi);
}

std::optional<int> DpiAwarenessOf(HWND window) {
  using GetContext = HANDLE(WINAPI*)(HWND);
  using AwarenessOf = int(WINAPI*)(HANDLE);
  static const auto getContext = User32Function<GetContext>("GetWindowDpiAwarenessContext");
  static const auto awarenessOf =
      User32Function<AwarenessOf>("GetAwarenessFromDpiAwarenessContext");
  // Both functions must exist; otherwise no awareness is reported.
  if (!getContext || !awarenessOf) return std::nullopt;
  return awarenessOf(getContext(window));
}

}  // namespace testsupport
