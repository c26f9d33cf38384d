/*
 * Creates a one-line Win32 static text control and passes text, font and bounds on to it; Create
 * must run before the others.
 */
#include "forms/label.h"

#include "forms/window.h"

namespace gy::forms {

namespace {

DWORD AlignmentStyle(TAlignment alignment) {
  switch (alignment) {
    case TAlignment::Left:
      return SS_LEFT;
    case TAlignment::Centre:
      return SS_CENTER;
    case TAlignment::Right:
      return SS_RIGHT;
  }
  // Reached only for a value outside the three enumerators, which falls back to left.
  return SS_LEFT;
}

}  // namespace

void TLabel::Create(HWND parent, const TLabelStyle& style) {
  // One line, centred in the label's height whatever the label's height is.
  DWORD windowStyle = WS_CHILD | WS_VISIBLE | SS_CENTERIMAGE | AlignmentStyle(style.alignment);
  // SS_PATHELLIPSIS shortens text that does not fit with an ellipsis in the middle, keeping the
  // end of a path.
  if (style.pathEllipsis) windowStyle |= SS_PATHELLIPSIS;
  // A sunken label gets the client edge instead, so border is ignored when sunken is set.
  if (style.border && !style.sunken) windowStyle |= WS_BORDER;
  handle_ = CreateControl({.className = "STATIC",
                           .exStyle = style.sunken ? WS_EX_CLIENTEDGE : 0u,
                           .style = windowStyle,
                           .parent = parent});
}

std::string TLabel::Text() const { return WindowText(handle_); }

void TLabel::SetText(const std::string& text) { SetWindowTextA(handle_, text.c_str()); }

void TLabel::SetFont(HFONT font) {
  SendMessageA(handle_, WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE);
}

void TLabel::SetBounds(int x, int y, int width, int height) {
  MoveWindow(handle_, x, y, width, height, TRUE);
}

}  // namespace gy::forms
