// CShowFrame: the small floating "Next" window shown while entries are displayed in the
// browser. Its one button (cmd::kNextEntry) and its close box (cmd::kEndDisplay) go to the main
// frame as commands. It keeps its place in ("window", "showbarpos").
#pragma once

#include <windows.h>

#include "framework/toolbar.h"
#include "framework/wnd.h"

class CShowFrame : public CWnd {
 public:
  static constexpr UINT kNextEntry = 32807;
  static constexpr UINT kEndDisplay = 32785;

  ~CShowFrame() override;

  // Creates the window hidden, owned by `mainFrame`.
  bool Create(HWND mainFrame);
  // Shows it without activating it, or hides it.
  void Show(bool show);

  // The stored position (the designed one when none is stored), each coordinate kept between
  // 0 and the screen size less 30, on a screen at `dpi`.
  static POINT PlaceFromSettings(int screenWidth, int screenHeight, UINT dpi);

 protected:
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  void SavePlace();
  // Sizes the window around its button, at its current place.
  void FitButton();

  HWND m_hMainFrame = nullptr;
  CToolBar m_wndButton;
  bool m_bPlaceSaved = false;
};
