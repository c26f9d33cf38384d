/*
 * Registers the TPanel window class once and creates panels as visible child windows that clip
 * their children. All painting happens in WM_ERASEBKGND, which fills with the panel's own brush or
 * the button face and then draws the bevel. The brush is made in Create when a colour is given and
 * lives in colorBrush_. HandleMessage forwards child notifications to the parent and gives static
 * children the panel's colour.
 */
#include "forms/panel.h"

namespace gy::forms {

namespace {

constexpr char kPanelClass[] = "TPanel";

}  // namespace

void TPanel::Create(HWND parent, const TPanelStyle& style) {
  style_ = style;
  // A brush is owned only for a custom colour; otherwise the system's button-face brush is used
  // and never deleted.
  if (style.color) colorBrush_.Reset(CreateSolidBrush(*style.color));
  RegisterClassOnce(kPanelClass, 0, reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1));
  CreateHandle({.className = kPanelClass,
                .style = WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN,
                .parent = parent});
}

void TPanel::SetBounds(int x, int y, int width, int height) {
  MoveWindow(Handle(), x, y, width, height, TRUE);
}

RECT TPanel::ContentRect() const {
  RECT client{};
  GetClientRect(Handle(), &client);
  // With kBevelWidth 1, a 100x50 client becomes (1,1)-(99,49).
  if (style_.bevel != TBevel::None) InflateRect(&client, -kBevelWidth, -kBevelWidth);
  return client;
}

COLORREF TPanel::Color() const { return style_.color.value_or(GetSysColor(COLOR_BTNFACE)); }

void TPanel::Paint(HDC dc) const {
  RECT client{};
  GetClientRect(Handle(), &client);
  FillRect(dc, &client, colorBrush_ ? colorBrush_.Get() : GetSysColorBrush(COLOR_BTNFACE));
  if (style_.bevel == TBevel::Raised) DrawEdge(dc, &client, BDR_RAISEDINNER, BF_RECT);
  if (style_.bevel == TBevel::Lowered) DrawEdge(dc, &client, BDR_SUNKENOUTER, BF_RECT);
}

LRESULT TPanel::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_COMMAND:
    case WM_NOTIFY:
      // The parent's answer is returned as the panel's own.
      return SendMessageA(GetParent(Handle()), message, wParam, lParam);
    case WM_ERASEBKGND:
      Paint(reinterpret_cast<HDC>(wParam));
      // TRUE tells the system the background is done.
      return TRUE;
    case WM_SIZE:
      // The bevel follows the edges.
      if (style_.bevel != TBevel::None) InvalidateRect(Handle(), nullptr, TRUE);
      break;
    case WM_CTLCOLORSTATIC:
      if (colorBrush_) {
        // Only with a custom colour; otherwise static children get the default handling.
        SetBkColor(reinterpret_cast<HDC>(wParam), *style_.color);
        return reinterpret_cast<LRESULT>(colorBrush_.Get());
      }
      break;
  }
  return TWindow::HandleMessage(message, wParam, lParam);
}

}  // namespace gy::forms
