/*
 * Binds C++ window objects to their window handles through a per-thread map and sends every
 * message through one static procedure to the owner's virtual WindowProc. A window of a registered
 * class is claimed at WM_NCCREATE from the creation parameter, which CreateEx sets to `this`. A
 * system-class window is claimed after creation by subclassing, which saves the control's own
 * procedure for DefaultWindowProc. At WM_NCDESTROY the binding is undone before PostNcDestroy
 * runs, so a destructor reached from there finds no window to destroy again.
 */
#include "framework/wnd.h"

#include <unordered_map>
#include <vector>

#include "framework/dpi.h"

namespace {

// Which object owns which window. A map of the thread's own, not a window property: every
// message looks its window up, and a property costs a trip to the window server under Wine.
std::unordered_map<HWND, CWnd*>& Owners() {
  // Each thread has its own map, so FromHandle finds only windows bound on the calling thread; a
  // window's messages arrive on the thread that created it.
  thread_local std::unordered_map<HWND, CWnd*> owners;
  return owners;
}

}  // namespace

CWnd::~CWnd() {
  if (m_hWnd) {
    // Copied because Detach clears m_hWnd before the window is destroyed.
    HWND window = m_hWnd;
    // The window is destroyed after the derived object is gone: its messages reach only
    // the default handling.
    Detach();
    ::DestroyWindow(window);
  }
}

CWnd* CWnd::FromHandle(HWND window) {
  if (!window) return nullptr;
  auto found = Owners().find(window);
  return found == Owners().end() ? nullptr : found->second;
}

const char* CWnd::RegisterWindowClass(const char* name, UINT style, HICON icon, HBRUSH background) {
  WNDCLASSEXA existing{};
  existing.cbSize = sizeof existing;
  // A name that is already registered returns at once, so this may be called before every
  // creation; the existing class keeps its own style, icon and brush.
  if (GetClassInfoExA(GetModuleHandleA(nullptr), name, &existing)) return name;
  WNDCLASSEXA windowClass{};
  windowClass.cbSize = sizeof windowClass;
  windowClass.style = style;
  windowClass.lpfnWndProc = StaticWindowProc;
  windowClass.hInstance = GetModuleHandleA(nullptr);
  windowClass.hIcon = icon;
  windowClass.hCursor = LoadCursorA(nullptr, MAKEINTRESOURCEA(32512));  // the arrow
  windowClass.hbrBackground = background;
  windowClass.lpszClassName = name;
  RegisterClassExA(&windowClass);
  return name;
}

bool CWnd::CreateEx(DWORD exStyle, const char* className, const char* title, DWORD style, int x,
                    int y, int width, int height, HWND parent, HMENU menuOrId) {
  // `this` travels as the creation parameter and is picked up by StaticWindowProc at WM_NCCREATE.
  HWND window = CreateWindowExA(exStyle, className, title, style, x, y, width, height, parent,
                                menuOrId, GetModuleHandleA(nullptr), this);
  if (!window) return false;
  // For a registered class WM_NCCREATE has already attached this object; otherwise the class's own
  // procedure handled creation and the window is subclassed only now.
  if (FromHandle(window) != this) Subclass(window);  // a system class
  return true;
}

bool CWnd::DestroyWindow() { return m_hWnd && ::DestroyWindow(m_hWnd); }

std::string CWnd::GetText() const {
  int length = GetWindowTextLengthA(m_hWnd);
  std::string text(static_cast<std::size_t>(length) + 1, '\0');
  int copied = GetWindowTextA(m_hWnd, text.data(), length + 1);
  // The copied count is used rather than the reported length, which may be larger; zero or a
  // failure gives an empty string.
  text.resize(static_cast<std::size_t>(copied > 0 ? copied : 0));
  return text;
}

void CWnd::SetText(const std::string& text) { SetWindowTextA(m_hWnd, text.c_str()); }

LRESULT CWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  return DefaultWindowProc(message, wParam, lParam);
}

LRESULT CWnd::DefaultWindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  // m_pfnSuper is set only by Subclass, so windows of registered classes fall through to
  // DefWindowProcA.
  if (m_pfnSuper) return CallWindowProcA(m_pfnSuper, m_hWnd, message, wParam, lParam);
  return DefWindowProcA(m_hWnd, message, wParam, lParam);
}

void CWnd::Subclass(HWND window) {
  Attach(window);
  // Attach runs first so the first message through StaticWindowProc already finds its owner; the
  // previous procedure is kept for chaining and for Detach to restore.
  m_pfnSuper = reinterpret_cast<WNDPROC>(
      SetWindowLongPtrA(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(StaticWindowProc)));
}

void CWnd::Attach(HWND window) {
  m_hWnd = window;
  Owners()[window] = this;
}

void CWnd::Detach() {
  if (!m_hWnd) return;
  // The control's procedure goes back in place, so later messages keep the control's behaviour
  // instead of reaching StaticWindowProc with no owner.
  if (m_pfnSuper) {
    SetWindowLongPtrA(m_hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(m_pfnSuper));
    m_pfnSuper = nullptr;
  }
  Owners().erase(m_hWnd);
  m_hWnd = nullptr;
}

LRESULT CWnd::Dispatch(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message != WM_NCDESTROY) return WindowProc(message, wParam, lParam);
  LRESULT result = WindowProc(message, wParam, lParam);
  // Runs while m_hWnd is still set, so it must come before Detach.
  ForgetWindowDpi(m_hWnd);
  Detach();
  // The result is a local, so nothing here touches members after PostNcDestroy, which may free the
  // object.
  PostNcDestroy();
  return result;
}

LRESULT CALLBACK CWnd::StaticWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  CWnd* owner = FromHandle(window);
  // Only an unclaimed window's WM_NCCREATE reads the creation parameter; messages arriving before
  // it get default handling.
  if (!owner && message == WM_NCCREATE) {
    auto* create = reinterpret_cast<CREATESTRUCTA*>(lParam);
    void* param = create->lpCreateParams;
    // An MDI child's parameter is the MDICREATESTRUCTA from its client window, whose lParam
    // carries the owner; a null pointer leaves the window unowned.
    if (create->dwExStyle & WS_EX_MDICHILD)
      param =
          param ? reinterpret_cast<void*>(static_cast<MDICREATESTRUCTA*>(param)->lParam) : nullptr;
    owner = static_cast<CWnd*>(param);
    if (owner) owner->Attach(window);
  }
  if (owner) return owner->Dispatch(message, wParam, lParam);
  // Unowned MDI children still need DefMDIChildProcA rather than DefWindowProcA.
  if (GetWindowLongPtrA(window, GWL_EXSTYLE) & WS_EX_MDICHILD)
    return DefMDIChildProcA(window, message, wParam, lParam);
  return DefWindowProcA(window, message, wParam, lParam);
}

HINSTANCE AfxGetResourceHandle() { return GetModuleHandleA(nullptr); }

std::string AfxLoadString(UINT id) {
  // A string resource may hold up to 4096 characters; FERRET's are far shorter.
  std::vector<char> buffer(1024);
  int length =
      LoadStringA(AfxGetResourceHandle(), id, buffer.data(), static_cast<int>(buffer.size()));
  // A missing id makes LoadStringA return 0, giving the empty string.
  return std::string(buffer.data(), static_cast<std::size_t>(length > 0 ? length : 0));
}

void CenterWindowOver(HWND window, HWND over) {
  RECT own, target;
  GetWindowRect(window, &own);
  // A null, hidden or minimised `over` falls back to the primary work area.
  if (over && IsWindowVisible(over) && !IsIconic(over))
    GetWindowRect(over, &target);
  else
    SystemParametersInfoA(SPI_GETWORKAREA, 0, &target, 0);
  const LONG width = own.right - own.left, height = own.bottom - own.top;
  // For example a window 400 wide over a target from 100 to 900 gets x = 100 + (800 - 400) / 2 =
  // 300.
  LONG x = target.left + (target.right - target.left - width) / 2;
  LONG y = target.top + (target.bottom - target.top - height) / 2;
  MONITORINFO monitor{};
  monitor.cbSize = sizeof monitor;
  RECT landing{x, y, x + width, y + height};
  if (GetMonitorInfoA(MonitorFromRect(&landing, MONITOR_DEFAULTTONEAREST), &monitor)) {
    const RECT& work = monitor.rcWork;
    // Right and bottom are clamped before left and top, so a window larger than the work area ends
    // on its left and top edges: width 1200 in a work area 0..1000 with x 50 becomes -200, then 0.
    if (x + width > work.right) x = work.right - width;
    if (y + height > work.bottom) y = work.bottom - height;
    if (x < work.left) x = work.left;
    if (y < work.top) y = work.top;
  }
  SetWindowPos(window, nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}
