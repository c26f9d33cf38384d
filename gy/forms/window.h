// One C++ object owns one window: TWindow creates its HWND, receives its messages through
// the virtual HandleMessage and destroys it with the object.
#pragma once

#include <windows.h>

#include <string>

namespace gy::forms {

class TWindow {
 public:
  TWindow() = default;
  virtual ~TWindow();
  TWindow(const TWindow&) = delete;
  TWindow& operator=(const TWindow&) = delete;

  HWND Handle() const { return handle_; }
  bool Exists() const { return handle_ != nullptr; }
  void Show(int command = SW_SHOW) const { ShowWindow(handle_, command); }
  void Close() const { PostMessageA(handle_, WM_CLOSE, 0, 0); }

 protected:
  // Registers `className` once per process for windows served by TWindow objects.
  static void RegisterClassOnce(const char* className, UINT classStyle, HBRUSH background,
                                HICON icon = nullptr);
  // Creates the window; messages from WM_NCCREATE on reach HandleMessage.
  bool CreateHandle(const char* className, DWORD exStyle, DWORD style, const std::string& caption,
                    int x, int y, int width, int height, HWND parent, HMENU menu = nullptr);
  // Destroys the window now (the destructor does it otherwise).
  void DestroyHandle();

  virtual LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam);
  LRESULT Default(UINT message, WPARAM wParam, LPARAM lParam) {
    return DefWindowProcA(handle_, message, wParam, lParam);
  }

 private:
  static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  HWND handle_ = nullptr;
};

// The module the program's resources live in.
HINSTANCE ModuleInstance();

// Text of any window as single-byte text.
std::string WindowText(HWND window);

}  // namespace gy::forms
