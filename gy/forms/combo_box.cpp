/*
 * Wraps a Win32 drop-down combo box. Create makes the control and subclasses the edit field inside
 * it, so typed characters reach OnKeyPress. The item and text methods each send a single CB_ or
 * window message to handle_. Notified maps the control's notification codes to the On...
 * callbacks. Create must run first, because every other method sends to handle_.
 */
#include "forms/combo_box.h"

#include <commctrl.h>

#include <vector>

namespace gy::forms {

namespace {

// Runs a handler only if one is set; the result tells Notified whether the notification was
// handled, so an unset callback reports false.
bool Call(const std::function<void()>& handler) {
  if (!handler) return false;
  handler();
  return true;
}

}  // namespace

void TComboBox::Create(HWND parent, int id, const RECT& bounds) {
  handle_ = CreateControl({.className = "COMBOBOX",
                           .style = WS_CHILD | WS_VISIBLE | WS_VSCROLL | CBS_DROPDOWN,
                           .x = bounds.left,
                           .y = bounds.top,
                           .width = bounds.right - bounds.left,
                           .height = bounds.bottom - bounds.top,
                           .parent = parent,
                           .id = id});
  Attach(handle_);
  // Typed characters reach the edit field inside the box: they are heard there.
  if (HWND edit = FindWindowExA(handle_, nullptr, "EDIT", nullptr))
    SetWindowSubclass(edit, EditProc, 0, reinterpret_cast<DWORD_PTR>(this));
}

LRESULT CALLBACK TComboBox::EditProc(HWND edit, UINT message, WPARAM wParam, LPARAM lParam,
                                     UINT_PTR, DWORD_PTR self) {
  auto* box = reinterpret_cast<TComboBox*>(self);
  // A true from OnKeyPress returns 0 without passing WM_CHAR on, so the edit field never shows
  // that character.
  if (message == WM_CHAR && box->OnKeyPress && box->OnKeyPress(static_cast<char>(wParam))) return 0;
  // The subclass is taken off while the edit window is being destroyed, and the message still goes
  // on to the default procedure below.
  if (message == WM_NCDESTROY) RemoveWindowSubclass(edit, EditProc, 0);
  return DefSubclassProc(edit, message, wParam, lParam);
}

void TComboBox::SetBounds(const RECT& bounds) {
  MoveWindow(handle_, bounds.left, bounds.top, bounds.right - bounds.left,
             bounds.bottom - bounds.top, TRUE);
}

void TComboBox::SetFont(HFONT font) {
  SendMessageA(handle_, WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE);
}

void TComboBox::SetItems(const std::vector<std::string>& items) {
  // The list is cleared first, so calling SetItems twice leaves only the second set.
  SendMessageA(handle_, CB_RESETCONTENT, 0, 0);
  for (const std::string& item : items) AddItem(item);
}

void TComboBox::AddItem(const std::string& item) {
  SendMessageA(handle_, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(item.c_str()));
}

int TComboBox::Count() const { return static_cast<int>(SendMessageA(handle_, CB_GETCOUNT, 0, 0)); }

std::string TComboBox::Item(int index) const {
  // An index out of range gives CB_ERR and so an empty string; otherwise the buffer holds the text
  // and its terminating zero, so 5 characters take 6 chars.
  auto length = SendMessageA(handle_, CB_GETLBTEXTLEN, index, 0);
  if (length == CB_ERR) return {};
  std::vector<char> text(static_cast<size_t>(length) + 1);
  SendMessageA(handle_, CB_GETLBTEXT, index, reinterpret_cast<LPARAM>(text.data()));
  return text.data();
}

std::string TComboBox::Text() const { return WindowText(handle_); }

void TComboBox::SetText(const std::string& text) { SetWindowTextA(handle_, text.c_str()); }

void TComboBox::SetMaxLength(int length) { SendMessageA(handle_, CB_LIMITTEXT, length, 0); }

int TComboBox::ItemIndex() const {
  return static_cast<int>(SendMessageA(handle_, CB_GETCURSEL, 0, 0));
}

void TComboBox::SetItemIndex(int index) { SendMessageA(handle_, CB_SETCURSEL, index, 0); }

bool TComboBox::DroppedDown() const { return SendMessageA(handle_, CB_GETDROPPEDSTATE, 0, 0) != 0; }

void TComboBox::SetDroppedDown(bool dropped) { SendMessageA(handle_, CB_SHOWDROPDOWN, dropped, 0); }

void TComboBox::SetDropDownCount(int count) { SendMessageA(handle_, CB_SETMINVISIBLE, count, 0); }

// Returns true only when the code is one of these four and its callback is set; any other code is
// reported as not handled.
bool TComboBox::Notified(WORD code) {
  switch (code) {
    case CBN_EDITCHANGE:
      return Call(OnChange);
    case CBN_SELCHANGE:
      return Call(OnSelect);
    case CBN_DROPDOWN:
      return Call(OnDropDown);
    case CBN_KILLFOCUS:
      return Call(OnExit);
  }
  return false;
}

}  // namespace gy::forms
