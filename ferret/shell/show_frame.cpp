/*
 * A small floating tool window with one toolbar button that forwards its clicks and its close box
 * to the main frame as WM_COMMAND messages. Create places it from the stored position clamped to
 * the screen, and FitButton then sizes the frame around the button. A DPI change moves it to the
 * suggested place and refits it. The position is saved once, on WM_DESTROY or in the destructor,
 * whichever comes first.
 */
#include "shell/show_frame.h"

#include <commctrl.h>

#include <algorithm>

#include "base/settings_store.h"
#include "framework/dpi.h"
#include "res/resource.h"

namespace {

// FitButton converts the client size with these same styles, so both must stay in step with the
// window that is created.
constexpr DWORD kStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU;
constexpr DWORD kExStyle = WS_EX_TOOLWINDOW;

}  // namespace

// The window is saved only while it still exists; m_bPlaceSaved stops the WM_DESTROY handler from
// writing the place a second time.
CShowFrame::~CShowFrame() {
  if (m_hWnd) SavePlace();
  DestroyWindow();
}

POINT CShowFrame::PlaceFromSettings(int screenWidth, int screenHeight, UINT dpi) {
  // A stored place is in pixels of the screen it was taken on; the designed one is scaled.
  const RectSetting& setting = settings::kShowBarPosition;
  ProfileRect place = setting.defaultValue;
  if (!Settings().GetRect(setting.section, setting.key, place))
    place = {ScaleToDpi(dpi, place.left), ScaleToDpi(dpi, place.top), 0, 0};
  const int margin = ScaleToDpi(dpi, 30);
  // std::max(0, ...) keeps the upper bound no lower than 0, which std::clamp requires, even on a
  // screen narrower than the margin.
  return {std::clamp(place.left, 0, std::max(0, screenWidth - margin)),
          std::clamp(place.top, 0, std::max(0, screenHeight - margin))};
}

bool CShowFrame::Create(HWND mainFrame) {
  m_hMainFrame = mainFrame;
  const char* name = RegisterWindowClass("FerretShowFrame", 0, nullptr,
                                         reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1));
  POINT place = PlaceFromSettings(GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN),
                                  GetWindowDpi(mainFrame));
  // The 60 by 60 size is only provisional until FitButton replaces it, and without WS_VISIBLE the
  // window starts hidden.
  if (!CreateEx(kExStyle, name, "Next", kStyle, place.x, place.y, Scaled(mainFrame, 60),
                Scaled(mainFrame, 60), mainFrame, nullptr))
    return false;
  // Either failure makes Create return false.
  if (!m_wndButton.Create(m_hWnd, 0xE800) || !m_wndButton.LoadToolBar(IDR_TOOLBAR_NEXT))
    return false;
  FitButton();
  return true;
}

void CShowFrame::FitButton() {
  SIZE bar = m_wndButton.CalcSize();
  // Wide enough for its caption "Next" beside the close box, the button in the middle.
  const int width = std::max<int>(bar.cx, Scaled(m_hWnd, 72));
  RECT area = WindowRectForClient({0, 0, width, bar.cy}, kStyle, kExStyle, GetWindowDpi(m_hWnd));
  SetWindowPos(m_hWnd, nullptr, 0, 0, area.right - area.left, area.bottom - area.top,
               SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  // The button is centred horizontally: with a 40-pixel bar in a 72-pixel client it sits at x =
  // 16.
  MoveWindow(m_wndButton, (width - bar.cx) / 2, 0, bar.cx, bar.cy, TRUE);
}

void CShowFrame::Show(bool show) { ShowWindow(m_hWnd, show ? SW_SHOWNOACTIVATE : SW_HIDE); }

// Right and bottom are stored as well, although PlaceFromSettings reads only left and top.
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
    // The close box only asks the main frame to end the display; returning 0 keeps WM_CLOSE from
    // the base handler, so the window is not destroyed here.
    case WM_CLOSE:
      SendMessageA(m_hMainFrame, WM_COMMAND, kEndDisplay, 0);
      return 0;
    case WM_NOTIFY: {
      auto* header = reinterpret_cast<NMHDR*>(lParam);
      if (header->code == TTN_GETDISPINFOA) {
        auto* info = reinterpret_cast<NMTTDISPINFOA*>(header);
        // lstrcpynA is bounded by the size of szText, so the copy cannot overrun the
        // notification's buffer.
        lstrcpynA(info->szText, "Next entry", sizeof info->szText);
        info->lpszText = info->szText;
        return 0;
      }
      break;
    }
    case kDpiChangedMessage: {
      // The button's picture and the window's frame for the new screen, at the place the
      // system suggests.
      const RECT& suggested = *reinterpret_cast<const RECT*>(lParam);
      // LOWORD(wParam) is taken as the new DPI; the window's DPI is set before moving and
      // refitting so that Scaled and the frame size use it.
      SetWindowDpi(m_hWnd, LOWORD(wParam));
      SetWindowPos(m_hWnd, nullptr, suggested.left, suggested.top, 0, 0,
                   SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
      m_wndButton.OnDpiChanged();
      FitButton();
      return 0;
    }
    case WM_DESTROY:
      SavePlace();
      break;
  }
  return CWnd::WindowProc(message, wParam, lParam);
}
