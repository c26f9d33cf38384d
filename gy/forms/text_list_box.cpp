/*
 * Wraps a Win32 list box and keeps its horizontal extent at the width of its widest line. Each
 * insert widens the extent when the new line is wider; deleting a line as wide as the extent,
 * changing the font or changing the tab stops measures every line again. ItemWidth measures in the
 * control's own font through a window DC, expanding tabs when a tab width is set, and Clear resets
 * the extent to zero.
 */
#include "forms/text_list_box.h"

#include <algorithm>
#include <vector>

#include "forms/scoped_handles.h"
#include "forms/window.h"

namespace gy::forms {

void TTextListBox::Create(HWND parent, int id) {
  handle_ = CreateControl({.className = "LISTBOX",
                           .exStyle = WS_EX_CLIENTEDGE,
                           .style = WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_VSCROLL | WS_HSCROLL |
                                    LBS_NOINTEGRALHEIGHT | LBS_USETABSTOPS,
                           .parent = parent,
                           .id = id});
}

// Index -1 appends at the end.
void TTextListBox::Add(const std::string& text) { Insert(-1, text); }

void TTextListBox::Insert(int index, const std::string& text) {
  SendMessageA(handle_, LB_INSERTSTRING, static_cast<WPARAM>(index),
               reinterpret_cast<LPARAM>(text.c_str()));
  Widen(text);
}

void TTextListBox::Delete(int index) {
  // Measured before deleting, while the text still exists; a line at least as wide as the extent
  // may have been the widest.
  bool widest = ItemWidth(Text(index)) >= HorizontalExtent();
  SendMessageA(handle_, LB_DELETESTRING, index, 0);
  // A narrower line cannot have set the extent, so the full rescan is skipped.
  if (!widest) return;
  // Scrolls back to the left edge first, since the extent may shrink below the current scroll
  // position.
  SendMessageA(handle_, WM_HSCROLL, SB_TOP, 0);
  Recompute();
}

void TTextListBox::Clear() {
  SendMessageA(handle_, LB_RESETCONTENT, 0, 0);
  SendMessageA(handle_, LB_SETHORIZONTALEXTENT, 0, 0);
  SendMessageA(handle_, WM_HSCROLL, SB_TOP, 0);
}

int TTextListBox::Count() const {
  return static_cast<int>(SendMessageA(handle_, LB_GETCOUNT, 0, 0));
}

std::string TTextListBox::Text(int index) const {
  auto length = SendMessageA(handle_, LB_GETTEXTLEN, index, 0);
  // An out-of-range index yields LB_ERR and so an empty string.
  if (length == LB_ERR) return {};
  // One extra char for the terminating null LB_GETTEXT writes.
  std::vector<char> text(static_cast<size_t>(length) + 1);
  SendMessageA(handle_, LB_GETTEXT, index, reinterpret_cast<LPARAM>(text.data()));
  return text.data();
}

void TTextListBox::SetFont(HFONT font) {
  SendMessageA(handle_, WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE);
  Recompute();
}

void TTextListBox::SetTabWidth(int width) {
  tabWidth_ = width;
  // The list box counts tab stops in dialog units, a quarter of the average character width.
  SendMessageA(handle_, LB_SETTABSTOPS, width > 0 ? 1 : 0, reinterpret_cast<LPARAM>(&width));
  Recompute();
}

int TTextListBox::HorizontalExtent() const {
  return static_cast<int>(SendMessageA(handle_, LB_GETHORIZONTALEXTENT, 0, 0));
}

int TTextListBox::ItemWidth(const std::string& text) const {
  TWindowDC dc(handle_);
  auto font = reinterpret_cast<HFONT>(SendMessageA(handle_, WM_GETFONT, 0, 0));
  // Without a set font the list box draws in the system font, so that is measured instead.
  TSelectedObject selected(dc.Get(),
                           font ? static_cast<HGDIOBJ>(font) : GetStockObject(SYSTEM_FONT));
  // The extra x leaves a margin so the last character is not cut at the edge.
  std::string measured = text + "x";
  if (tabWidth_ > 0) {
    SIZE zero{};
    GetTextExtentPoint32A(dc.Get(), "0", 1, &zero);
    // Quarter-widths to pixels by the digit 0's width; e.g. tabWidth_ 16 and a 7-pixel zero give a
    // stop every 28 pixels.
    int stop = tabWidth_ * zero.cx / 4;
    DWORD extent = GetTabbedTextExtentA(dc.Get(), measured.c_str(),
                                        static_cast<int>(measured.size()), 1, &stop);
    // The low word of the result is the width, the high word the height.
    return LOWORD(extent);
  }
  SIZE size{};
  GetTextExtentPoint32A(dc.Get(), measured.c_str(), static_cast<int>(measured.size()), &size);
  return size.cx;
}

void TTextListBox::Widen(const std::string& text) {
  int width = ItemWidth(text);
  if (width > HorizontalExtent()) SendMessageA(handle_, LB_SETHORIZONTALEXTENT, width, 0);
}

void TTextListBox::Recompute() {
  int widest = 0;
  // Every line is measured, each with a new window DC, so this grows with the item count.
  for (int i = 0, count = Count(); i < count; ++i) widest = std::max(widest, ItemWidth(Text(i)));
  SendMessageA(handle_, LB_SETHORIZONTALEXTENT, widest, 0);
}

}  // namespace gy::forms
