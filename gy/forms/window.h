// One C++ object owns one window: TWindow creates its HWND, receives its messages through
// the virtual HandleMessage and destroys it with the object. Controls are created from the
// same named arguments, and a control wrapper can hear its own notifications.
#pragma once

#include <windows.h>

#include <string>

namespace gy::forms {

// What CreateWindowExA needs, by name. A child control gives its identifier in `id`; a
// top-level window may give a menu instead.
struct TCreateArgs {
  const char* className = "";
  DWORD exStyle = 0;
  DWORD style = 0;
  std::string caption = {};
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
  HWND parent = nullptr;
  HMENU menu = nullptr;
  int id = 0;
};

// Creates a control (a window of a system class or of any class that needs no TWindow);
// null when creation failed.
HWND CreateControl(const TCreateArgs& args);

// A control wrapper that handles its own WM_COMMAND notifications. Whichever TWindow receives
// such a notification first (the form, a panel, a form behind a toolbar) hands it to the
// wrapper; a notification the wrapper does not handle goes on as a plain WM_COMMAND.
class TNotifiedControl {
 public:
  TNotifiedControl() = default;
  TNotifiedControl(const TNotifiedControl&) = delete;
  TNotifiedControl& operator=(const TNotifiedControl&) = delete;

  // Handles a notification code of the control; true when it was handled.
  virtual bool Notified(WORD code) = 0;

 protected:
  // Makes `control` hand its notifications to this object, until Detach or the destructor.
  void Attach(HWND control);
  void Detach();
  ~TNotifiedControl() { Detach(); }

 private:
  HWND control_ = nullptr;
};

// The wrapper attached to `control`, or null.
TNotifiedControl* NotifiedControlOf(HWND control);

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
  bool CreateHandle(const TCreateArgs& args);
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
