// CWnd: one C++ object owns one window. Messages reach the object's virtual WindowProc;
// windows of system classes (list view, toolbar) are subclassed so that they do too.
#pragma once

#include <windows.h>

#include <string>

class CWnd {
 public:
  CWnd() = default;
  CWnd(const CWnd&) = delete;
  CWnd& operator=(const CWnd&) = delete;
  // Destroys the window when it still exists.
  virtual ~CWnd();

  HWND GetSafeHwnd() const { return m_hWnd; }
  operator HWND() const { return m_hWnd; }

  // The object that owns `window`, or none.
  static CWnd* FromHandle(HWND window);

  // Creates a window. `className` is either a class registered with RegisterWindowClass (its
  // messages reach WindowProc from WM_NCCREATE on) or a system class (the window is
  // subclassed once created). An MDI child is created through its client window.
  bool CreateEx(DWORD exStyle, const char* className, const char* title, DWORD style, int x, int y,
                int width, int height, HWND parent, HMENU menuOrId);
  bool DestroyWindow();

  // Registers a window class whose messages go to the owning CWnd; returns the class name.
  static const char* RegisterWindowClass(const char* name, UINT style, HICON icon,
                                         HBRUSH background);

  std::string GetText() const;
  void SetText(const std::string& text);

 protected:
  // Every message of the window. The default passes it to DefaultWindowProc.
  virtual LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam);
  // The system's handling: the subclassed control's own procedure, or the default one.
  virtual LRESULT DefaultWindowProc(UINT message, WPARAM wParam, LPARAM lParam);
  // After the window is gone (WM_NCDESTROY); the object no longer has a window.
  virtual void PostNcDestroy() {}

  // Makes this object own an existing window, routing its messages to WindowProc.
  void Subclass(HWND window);
  // Binds the object to a window without subclassing it, and undoes either binding.
  void Attach(HWND window);
  void Detach();
  // Delivers a message to WindowProc; after WM_NCDESTROY the object lets go of the window.
  LRESULT Dispatch(UINT message, WPARAM wParam, LPARAM lParam);

  HWND m_hWnd = nullptr;

 private:
  static LRESULT CALLBACK StaticWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

  WNDPROC m_pfnSuper = nullptr;  // the subclassed control's procedure
};

// Centres `window` over `over` (the screen when none), kept inside the work area of the
// monitor it lands on.
void CenterWindowOver(HWND window, HWND over);

// The module whose resources the framework loads (the program, or a test program that links
// the program's resources).
HINSTANCE AfxGetResourceHandle();
// Loads string resource `id` (empty when missing).
std::string AfxLoadString(UINT id);
