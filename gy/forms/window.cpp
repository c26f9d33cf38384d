#include "forms/window.h"

#include <vector>

namespace gy::forms {

HINSTANCE ModuleInstance() { return GetModuleHandleA(nullptr); }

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

bool TWindow::CreateHandle(const char* className, DWORD exStyle, DWORD style,
                           const std::string& caption, int x, int y, int width, int height,
                           HWND parent, HMENU menu) {
  CreateWindowExA(exStyle, className, caption.c_str(), style, x, y, width, height, parent, menu,
                  ModuleInstance(), this);
  return handle_ != nullptr;
}

void TWindow::DestroyHandle() {
  if (handle_) DestroyWindow(handle_);
}

LRESULT TWindow::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  return Default(message, wParam, lParam);
}

LRESULT CALLBACK TWindow::WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  auto* self = reinterpret_cast<TWindow*>(GetWindowLongPtrA(window, GWLP_USERDATA));
  if (message == WM_NCCREATE) {
    self = static_cast<TWindow*>(reinterpret_cast<CREATESTRUCTA*>(lParam)->lpCreateParams);
    SetWindowLongPtrA(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
    self->handle_ = window;
  }
  if (!self) return DefWindowProcA(window, message, wParam, lParam);
  LRESULT result = self->HandleMessage(message, wParam, lParam);
  if (message == WM_NCDESTROY) {
    SetWindowLongPtrA(window, GWLP_USERDATA, 0);
    self->handle_ = nullptr;
  }
  return result;
}

}  // namespace gy::forms
