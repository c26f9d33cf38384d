/*
 * Ties each C++ window object to its Win32 window. CreateHandle passes the object as the creation
 * parameter, and WindowProc stores it in GWLP_USERDATA at WM_NCCREATE and then routes every
 * message to the virtual HandleMessage. Either WM_NCDESTROY or the destructor breaks that link.
 * Control wrappers are found through a window property instead, so whichever TWindow procedure
 * receives a control's WM_COMMAND can pass it to the control's wrapper first.
 */
#include "forms/window.h"

#include <vector>

namespace gy::forms {

namespace {

constexpr char kNotifiedControlProperty[] = "gy.forms.TNotifiedControl";

HWND CreateFrom(const TCreateArgs& args, void* creator) {
  // The menu parameter carries a child's identifier when no menu is given; id 12 travels as the
  // HMENU value 12.
  HMENU menu = args.menu ? args.menu : reinterpret_cast<HMENU>(static_cast<INT_PTR>(args.id));
  return CreateWindowExA(args.exStyle, args.className, args.caption.c_str(), args.style, args.x,
                         args.y, args.width, args.height, args.parent, menu, ModuleInstance(),
                         creator);
}

// Hands a control's notification to its wrapper; true when the wrapper handled it.
bool NotifyControl(UINT message, WPARAM wParam, LPARAM lParam) {
  // WM_COMMAND from a menu or accelerator has lParam 0, so there is no control to look up.
  if (message != WM_COMMAND || lParam == 0) return false;
  TNotifiedControl* control = NotifiedControlOf(reinterpret_cast<HWND>(lParam));
  return control && control->Notified(HIWORD(wParam));
}

}  // namespace

HINSTANCE ModuleInstance() { return GetModuleHandleA(nullptr); }

HWND CreateControl(const TCreateArgs& args) { return CreateFrom(args, nullptr); }

void TNotifiedControl::Attach(HWND control) {
  Detach();
  if (control && SetPropA(control, kNotifiedControlProperty, this)) control_ = control;
}

void TNotifiedControl::Detach() {
  if (control_ && IsWindow(control_)) RemovePropA(control_, kNotifiedControlProperty);
  control_ = nullptr;
}

TNotifiedControl* NotifiedControlOf(HWND control) {
  return static_cast<TNotifiedControl*>(GetPropA(control, kNotifiedControlProperty));
}

std::string WindowText(HWND window) {
  int length = GetWindowTextLengthA(window);
  std::vector<char> text(static_cast<size_t>(length) + 1);
  GetWindowTextA(window, text.data(), length + 1);
  return text.data();
}

TWindow::~TWindow() {
  if (!handle_) return;
  // The derived part of this object is gone: later messages go to the default procedure.
  SetWindowLongPtrA(handle_, GWLP_USERDATA, 0);
  HWND window = handle_;
  // handle_ is cleared before DestroyWindow, and with the user data at 0 the destruction messages
  // never reach this half-destroyed object.
  handle_ = nullptr;
  DestroyWindow(window);
}

void TWindow::RegisterClassOnce(const char* className, UINT classStyle, HBRUSH background,
                                HICON icon) {
  WNDCLASSEXA existing{};
  existing.cbSize = sizeof existing;
  if (GetClassInfoExA(ModuleInstance(), className, &existing)) return;
  WNDCLASSEXA windowClass{};
  windowClass.cbSize = sizeof windowClass;
  windowClass.style = classStyle;
  windowClass.lpfnWndProc = WindowProc;
  windowClass.hInstance = ModuleInstance();
  windowClass.hIcon = icon;
  windowClass.hCursor = LoadCursorA(nullptr, MAKEINTRESOURCEA(32512));  // IDC_ARROW
  windowClass.hbrBackground = background;
  windowClass.lpszClassName = className;
  RegisterClassExA(&windowClass);
}

bool TWindow::CreateHandle(const TCreateArgs& args) {
  // The returned handle is not kept here: WindowProc records handle_ at WM_NCCREATE and clears it
  // at WM_NCDESTROY, so handle_ is what tells success.
  CreateFrom(args, this);
  return handle_ != nullptr;
}

void TWindow::DestroyHandle() {
  if (handle_) DestroyWindow(handle_);
}

LRESULT TWindow::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  return Default(message, wParam, lParam);
}

LRESULT CALLBACK TWindow::WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  // Messages sent before WM_NCCREATE find user data 0 and go to DefWindowProcA below.
  auto* self = reinterpret_cast<TWindow*>(GetWindowLongPtrA(window, GWLP_USERDATA));
  if (message == WM_NCCREATE) {
    self = static_cast<TWindow*>(reinterpret_cast<CREATESTRUCTA*>(lParam)->lpCreateParams);
    SetWindowLongPtrA(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
    self->handle_ = window;
  }
  if (!self) return DefWindowProcA(window, message, wParam, lParam);
  if (NotifyControl(message, wParam, lParam)) return 0;
  LRESULT result = self->HandleMessage(message, wParam, lParam);
  // The link is cleared only after HandleMessage, so the derived class still sees WM_NCDESTROY
  // while its handle is valid; after that, nothing uses the dead handle.
  if (message == WM_NCDESTROY) {
    SetWindowLongPtrA(window, GWLP_USERDATA, 0);
    self->handle_ = nullptr;
  }
  return result;
}

}  // namespace gy::forms
