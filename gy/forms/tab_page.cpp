/*
 * Creates a clip-siblings child page of the form and relays control notifications, owner-draw and
 * static colour messages to its parent. It returns the parent's reply, so colour brushes and draw
 * results reach the control.
 */
#include "forms/tab_page.h"

namespace gy::forms {

namespace {

constexpr char kTabPageClass[] = "TTabPage";

}  // namespace

TTabPage::TTabPage(HWND form) {
  RegisterClassOnce(kTabPageClass, 0, reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1));
  CreateHandle({.className = kTabPageClass, .style = WS_CHILD | WS_CLIPSIBLINGS, .parent = form});
}

LRESULT TTabPage::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_COMMAND:
    case WM_NOTIFY:
    case WM_DRAWITEM:
    case WM_MEASUREITEM:
    case WM_CTLCOLORSTATIC:
      return SendMessageA(GetParent(Handle()), message, wParam, lParam);
  }
  return TWindow::HandleMessage(message, wParam, lParam);
}

}  // namespace gy::forms
