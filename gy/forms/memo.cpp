/*
 * Wraps a multi-line EDIT control and keeps whether it wraps in wordWrap_. The wrapping style is
 * fixed when the window is made, so CreateWindowFor builds the window from wordWrap_. SetWordWrap
 * makes a replacement that carries over the old window's place, z-order, font, text, selection,
 * visibility and focus before destroying the old one. SetMargins reapplies the scaled margin after
 * creation and after every font change.
 */
#include "forms/memo.h"

#include "forms/dpi.h"
#include "forms/window.h"

#include <string>

namespace gy::forms {

void TMemo::Create(HWND parent, int id, bool wordWrap) {
  wordWrap_ = wordWrap;
  CreateWindowFor(parent, id);
}

void TMemo::CreateWindowFor(HWND parent, int id) {
  DWORD style = WS_CHILD | WS_TABSTOP | WS_VSCROLL | ES_MULTILINE | ES_WANTRETURN | ES_AUTOVSCROLL |
                ES_NOHIDESEL;
  // Without ES_AUTOHSCROLL the control wraps lines at its right edge.
  if (!wordWrap_) style |= ES_AUTOHSCROLL;
  handle_ = CreateControl({.className = "EDIT", .style = style, .parent = parent, .id = id});
  // A limit of 0 lifts the default text limit to the largest the control allows.
  SendMessageA(handle_, EM_SETLIMITTEXT, 0, 0);
  SetMargins();
}

void TMemo::SetMargins() {
  // Text that starts right at the edge reads as cut off: a little room on either side.
  int margin = Scale(handle_, kMargin);
  SendMessageA(handle_, EM_SETMARGINS, EC_LEFTMARGIN | EC_RIGHTMARGIN, MAKELPARAM(margin, margin));
}

void TMemo::SetWordWrap(bool wordWrap) {
  // With no change or no window yet, only the flag is stored.
  if (wordWrap == wordWrap_ || !handle_) {
    wordWrap_ = wordWrap;
    return;
  }
  HWND old = handle_;
  HWND parent = GetParent(old);
  RECT bounds{};
  GetWindowRect(old, &bounds);
  // Converts the screen rectangle to the parent's client coordinates; the RECT's two corners are
  // the two points.
  MapWindowPoints(nullptr, parent, reinterpret_cast<POINT*>(&bounds), 2);
  bool visible = IsWindowVisible(old) != FALSE;
  bool focused = GetFocus() == old;
  auto font = reinterpret_cast<HFONT>(SendMessageA(old, WM_GETFONT, 0, 0));
  DWORD start = 0, end = 0;
  SendMessageA(old, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
  std::string text = Text();
  wordWrap_ = wordWrap;
  // The same control id keeps the parent's WM_COMMAND handling pointed at the new window.
  CreateWindowFor(parent, GetDlgCtrlID(old));
  // Inserting after `old` puts the new window at the old one's place in the z-order, and so in the
  // tab order.
  SetWindowPos(handle_, old, bounds.left, bounds.top, bounds.right - bounds.left,
               bounds.bottom - bounds.top, SWP_NOACTIVATE);
  SetFont(font);
  SetWindowTextA(handle_, text.c_str());
  SendMessageA(handle_, EM_SETSEL, start, end);
  // The old window goes only after its state has been copied.
  DestroyWindow(old);
  // The new window is created without WS_VISIBLE, so it is shown only if the old one was.
  if (visible) ShowWindow(handle_, SW_SHOW);
  if (focused) SetFocus(handle_);
}

std::string TMemo::Text() const { return WindowText(handle_); }

void TMemo::SetText(const std::string& text) {
  SetWindowTextA(handle_, text.c_str());
  // A multi-line edit control does not report text set from outside; its owner hears of
  // every change, typed or set.
  SendMessageA(GetParent(handle_), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(handle_), EN_CHANGE),
               reinterpret_cast<LPARAM>(handle_));
}

void TMemo::SetFont(HFONT font) {
  SendMessageA(handle_, WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE);
  // A new font resets the margins.
  SetMargins();
}

void TMemo::SelectAll() { SendMessageA(handle_, EM_SETSEL, 0, -1); }
void TMemo::Cut() { SendMessageA(handle_, WM_CUT, 0, 0); }
void TMemo::Copy() { SendMessageA(handle_, WM_COPY, 0, 0); }
void TMemo::Paste() { SendMessageA(handle_, WM_PASTE, 0, 0); }

}  // namespace gy::forms
