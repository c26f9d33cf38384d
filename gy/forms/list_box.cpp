/*
 * Wraps a Win32 LISTBOX window and drives it only by sending LB_ messages to handle_. Create makes
 * it owner-drawn with variable heights, sorted and extended-select. Add pairs each string with an
 * LPARAM stored as item data, and lookups by index or by that value go back through the control.
 * BeginUpdate and EndUpdate share the updates_ counter, so nested calls switch redraw off once and
 * back on once. Create must run before any other call.
 */
#include "forms/list_box.h"

#include "forms/window.h"

namespace gy::forms {

void TOwnerDrawListBox::Create(HWND parent, int id) {
  // No WS_VISIBLE, so the list stays hidden until its owner shows it.
  handle_ = CreateControl({.className = "LISTBOX",
                           .exStyle = WS_EX_CLIENTEDGE,
                           .style = WS_CHILD | WS_TABSTOP | WS_VSCROLL | LBS_OWNERDRAWVARIABLE |
                                    LBS_HASSTRINGS | LBS_SORT | LBS_EXTENDEDSEL | LBS_NOTIFY |
                                    LBS_NOINTEGRALHEIGHT,
                           .parent = parent,
                           .id = id});
}

int TOwnerDrawListBox::Add(const std::string& text, LPARAM object) {
  // With LBS_SORT the returned index is the sorted position. It is negative on failure (LB_ERR or
  // LB_ERRSPACE), so item data is set only for a real item.
  auto index = static_cast<int>(
      SendMessageA(handle_, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text.c_str())));
  if (index >= 0) SendMessageA(handle_, LB_SETITEMDATA, index, object);
  return index;
}

void TOwnerDrawListBox::Delete(int index) { SendMessageA(handle_, LB_DELETESTRING, index, 0); }

void TOwnerDrawListBox::Clear() { SendMessageA(handle_, LB_RESETCONTENT, 0, 0); }

int TOwnerDrawListBox::Count() const {
  return static_cast<int>(SendMessageA(handle_, LB_GETCOUNT, 0, 0));
}

std::string TOwnerDrawListBox::Text(int index) const {
  auto length = SendMessageA(handle_, LB_GETTEXTLEN, index, 0);
  if (length == LB_ERR) return {};
  // One extra char for the terminator LB_GETTEXT writes; the resize then drops it.
  std::string text(static_cast<size_t>(length) + 1, '\0');
  SendMessageA(handle_, LB_GETTEXT, index, reinterpret_cast<LPARAM>(text.data()));
  text.resize(static_cast<size_t>(length));
  return text;
}

LPARAM TOwnerDrawListBox::Object(int index) const {
  return SendMessageA(handle_, LB_GETITEMDATA, index, 0);
}

int TOwnerDrawListBox::IndexOfObject(LPARAM object) const {
  // Linear scan returning the first match, so with duplicate objects the lowest index wins.
  for (int i = 0, count = Count(); i < count; ++i)
    if (Object(i) == object) return i;
  return -1;
}

bool TOwnerDrawListBox::Selected(int index) const {
  return SendMessageA(handle_, LB_GETSEL, index, 0) > 0;
}

void TOwnerDrawListBox::SetSelected(int index, bool selected) {
  // LB_SETSEL takes the flag in wParam and the index in lParam; an index of -1 applies to every
  // item.
  SendMessageA(handle_, LB_SETSEL, selected, index);
}

int TOwnerDrawListBox::SelectedCount() const {
  auto count = SendMessageA(handle_, LB_GETSELCOUNT, 0, 0);
  // A single-selection list answers LB_ERR, reported here as 0.
  return count == LB_ERR ? 0 : static_cast<int>(count);
}

std::vector<int> TOwnerDrawListBox::SelectedIndices() const {
  std::vector<int> indices(static_cast<size_t>(SelectedCount()));
  // LB_GETSELITEMS fills at most indices.size() entries, the count read just before.
  if (!indices.empty())
    SendMessageA(handle_, LB_GETSELITEMS, indices.size(), reinterpret_cast<LPARAM>(indices.data()));
  return indices;
}

int TOwnerDrawListBox::CaretIndex() const {
  return static_cast<int>(SendMessageA(handle_, LB_GETCARETINDEX, 0, 0));
}

void TOwnerDrawListBox::SetItemHeight(int index, int height) {
  // The height goes in the low word of lParam.
  SendMessageA(handle_, LB_SETITEMHEIGHT, index, MAKELPARAM(height, 0));
}

int TOwnerDrawListBox::ItemHeight(int index) const {
  return static_cast<int>(SendMessageA(handle_, LB_GETITEMHEIGHT, index, 0));
}

void TOwnerDrawListBox::BeginUpdate() {
  // Only the outermost BeginUpdate turns redraw off.
  if (updates_++ == 0) SendMessageA(handle_, WM_SETREDRAW, FALSE, 0);
}

void TOwnerDrawListBox::EndUpdate() {
  // An unmatched EndUpdate is ignored. Only the outermost one turns redraw back on and
  // invalidates, because WM_SETREDRAW TRUE alone does not repaint.
  if (updates_ == 0 || --updates_ > 0) return;
  SendMessageA(handle_, WM_SETREDRAW, TRUE, 0);
  InvalidateRect(handle_, nullptr, TRUE);
}

}  // namespace gy::forms
