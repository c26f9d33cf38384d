#include "shell/show_frame.h"

#include <commctrl.h>

#include <algorithm>

#include "base/settings_store.h"
#include "res/resource.h"

CShowFrame::~CShowFrame() {
  if (m_hWnd) SavePlace();
  DestroyWindow();
}

POINT CShowFrame::PlaceFromSettings(int screenWidth, int screenHeight) {
  ProfileRect place = Settings().Get(settings::kShowBarPosition);
  return {std::clamp(place.left, 0, std::max(0, screenWidth - 30)),
          std::clamp(place.top, 0, std::max(0, screenHeight - 30))};
}

bool CShowFrame::Create(HWND mainFrame) {
  m_hMainFrame = mainFrame;
  const char* name = RegisterWindowClass("FerretShowFrame", 0, nullptr,
                                         reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1));
  POINT place = PlaceFromSettings(GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN));
  const DWORD style = WS_POPUP | WS_CAPTION | WS_SYSMENU;
  const DWORD exStyle = WS_EX_TOOLWINDOW;
  if (!CreateEx(exStyle, name, "Next", style, place.x, place.y, 60, 60, mainFrame, nullptr))
    return false;
  if (!m_wndButton.Create(m_hWnd, 0xE800) || !m_wndButton.LoadToolBar(IDR_TOOLBAR_NEXT))
    return false;
  // The window fits its button.
  SIZE bar = m_wndButton.CalcSize();
  RECT area{0, 0, bar.cx, bar.cy};
  AdjustWindowRectEx(&area, style, FALSE, exStyle);
  SetWindowPos(m_hWnd, nullptr, 0, 0, area.right - area.left, area.bottom - area.top,
               SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  MoveWindow(m_wndButton, 0, 0, bar.cx, bar.cy, TRUE);
  return true;
}

void CShowFrame::Show(bool show) { ShowWindow(m_hWnd, show ? SW_SHOWNOACTIVATE : SW_HIDE); }

void CShowFrame::SavePlace() {
  if (m_bPlaceSaved) return;
  m_bPlaceSaved = true;
  RECT area;
  GetWindowRect(m_hWnd, &area);
  Settings().Write(settings::kShowBarPosition,
                   ProfileRect{area.left, area.top, area.right, area.bottom});
}

LRESULT CShowFrame::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_COMMAND:
      if (LOWORD(wParam) == kNextEntry) {
        SendMessageA(m_hMainFrame, WM_COMMAND, kNextEntry, 0);
        return 0;
      }
      break;
    case WM_CLOSE:
      SendMessageA(m_hMainFrame, WM_COMMAND, kEndDisplay, 0);
      return 0;
    case WM_NOTIFY: {
      auto* header = reinterpret_cast<NMHDR*>(lParam);
      if (header->code == TTN_GETDISPINFOA) {
        auto* info = reinterpret_cast<NMTTDISPINFOA*>(header);
        lstrcpynA(info->szText, "Next entry", sizeof info->szText);
        info->lpszText = info->szText;
        return 0;
      }
      break;
    }
    case WM_DESTROY:
      SavePlace();
      break;
  }
  return CWnd::WindowProc(message, wParam, lParam);
}
