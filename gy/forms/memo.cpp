#include "forms/memo.h"

#include "forms/window.h"

namespace gy::forms {

void TMemo::Create(HWND parent, int id, bool wordWrap) {
  wordWrap_ = wordWrap;
  DWORD style = WS_CHILD | WS_TABSTOP | WS_VSCROLL | ES_MULTILINE | ES_WANTRETURN | ES_AUTOVSCROLL |
                ES_NOHIDESEL;
  if (!wordWrap) style |= ES_AUTOHSCROLL;
  handle_ = CreateControl({.className = "EDIT", .style = style, .parent = parent, .id = id});
  SendMessageA(handle_, EM_SETLIMITTEXT, 0, 0);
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
}

void TMemo::SelectAll() { SendMessageA(handle_, EM_SETSEL, 0, -1); }
void TMemo::Cut() { SendMessageA(handle_, WM_CUT, 0, 0); }
void TMemo::Copy() { SendMessageA(handle_, WM_COPY, 0, 0); }
void TMemo::Paste() { SendMessageA(handle_, WM_PASTE, 0, 0); }

}  // namespace gy::forms
