/*
 * Draws a thin bar that, while the left button is held on it, turns each pointer move into a
 * left-pane width for OnMoved, clamped by ClampedWidth. The press records where in the bar the
 * pointer was and captures the mouse, so moves outside the bar still arrive; the release ends the
 * drag.
 */
#include "forms/splitter.h"

#include <windowsx.h>

#include <algorithm>

namespace gy::forms {

void TSplitter::Create(HWND parent) {
  RegisterClassOnce("TSplitter", 0, reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1));
  CreateHandle({.className = "TSplitter",
                .style = WS_CHILD | WS_VISIBLE,
                .width = Scale(parent, kWidth),
                .parent = parent});
}

int TSplitter::ClampedWidth(int x, int parentWidth) const {
  // With minSize 48 and a 5-pixel bar, a 500-wide parent gives widest 447. max is applied last, so
  // a parent too narrow for both minimums still yields minSize.
  int widest = parentWidth - Width() - minSize_;
  return std::max(minSize_, std::min(x, widest));
}

LRESULT TSplitter::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_SETCURSOR:
      // The parent sees the pointer first (it shows the splitter's hint).
      SendMessageA(GetParent(Handle()), WM_SETCURSOR, reinterpret_cast<WPARAM>(Handle()), lParam);
      SetCursor(LoadCursorA(nullptr, MAKEINTRESOURCEA(32644)));  // IDC_SIZEWE
      return TRUE;
    case WM_LBUTTONDOWN:
      grabOffset_ = GET_X_LPARAM(lParam);
      SetCapture(Handle());
      return 0;
    case WM_MOUSEMOVE:
      if (GetCapture() == Handle() && OnMoved) {
        POINT point{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
        MapWindowPoints(Handle(), GetParent(Handle()), &point, 1);
        RECT parent{};
        GetClientRect(GetParent(Handle()), &parent);
        OnMoved(ClampedWidth(point.x - grabOffset_, parent.right));
      }
      return 0;
    case WM_LBUTTONUP:
      if (GetCapture() == Handle()) ReleaseCapture();
      return 0;
  }
  return TWindow::HandleMessage(message, wParam, lParam);
}

}  // namespace gy::forms
