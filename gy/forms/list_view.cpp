/*
 * Wraps a report-mode list view, driving it through LVM_ messages and the commctrl macros on
 * handle_. AddSorted binary-searches the current captions with lstrcmpA before each insert, so
 * caption order holds only while entries go in through AddSorted. SizeColumnsToContents combines
 * the control's own autosize with a measured caption width taken in the header's font. BeginUpdate
 * and EndUpdate nest through updates_, and lastAdded_ records the last caption added until
 * DeleteAll clears it.
 */
#include "forms/list_view.h"

#include <algorithm>
#include <vector>

#include "forms/dpi.h"
#include "forms/scoped_handles.h"
#include "forms/window.h"

namespace gy::forms {

void TListView::Create(HWND parent, int id) {
  handle_ = CreateControl({.className = WC_LISTVIEWA,
                           .exStyle = WS_EX_CLIENTEDGE,
                           .style = WS_CHILD | WS_VISIBLE | WS_TABSTOP | LVS_REPORT |
                                    LVS_SHOWSELALWAYS | LVS_NOSORTHEADER | LVS_SHAREIMAGELISTS,
                           .parent = parent,
                           .id = id});
  // Whole-row selection, so a click anywhere on the row selects the entry.
  ListView_SetExtendedListViewStyle(handle_, LVS_EX_FULLROWSELECT);
}

void TListView::SetImageList(HIMAGELIST images) {
  ListView_SetImageList(handle_, images, LVSIL_SMALL);
}

void TListView::SetFont(HFONT font) {
  SendMessageA(handle_, WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE);
}

void TListView::SetColumns(const std::vector<std::string>& captions) {
  while (ColumnCount() > 0) ListView_DeleteColumn(handle_, 0);
  for (size_t i = 0; i < captions.size(); ++i) {
    LVCOLUMNA column{};
    column.mask = LVCF_TEXT | LVCF_WIDTH;
    column.pszText = const_cast<char*>(captions[i].c_str());
    // Every new column starts at the same width, 120 passed through Scale for the list's DPI.
    column.cx = Scale(handle_, 120);
    SendMessageA(handle_, LVM_INSERTCOLUMNA, i, reinterpret_cast<LPARAM>(&column));
  }
}

int TListView::ColumnCount() const {
  HWND header = ListView_GetHeader(handle_);
  // Without a header there are no columns to count.
  return header ? Header_GetItemCount(header) : 0;
}

std::string TListView::ColumnCaption(int column) const {
  char text[256] = "";
  LVCOLUMNA info{};
  info.mask = LVCF_TEXT;
  info.pszText = text;
  // sizeof gives the full 256 chars; longer captions come back cut short.
  info.cchTextMax = sizeof text;
  SendMessageA(handle_, LVM_GETCOLUMNA, column, reinterpret_cast<LPARAM>(&info));
  return text;
}

void TListView::DeleteColumnsAfterFirst() {
  while (ColumnCount() > 1) ListView_DeleteColumn(handle_, ColumnCount() - 1);
}

void TListView::SetColumnWidth(int column, int width) {
  ListView_SetColumnWidth(handle_, column, width);
}

int TListView::ColumnWidth(int column) const { return ListView_GetColumnWidth(handle_, column); }

void TListView::ScaleColumnWidths(UINT fromDpi, UINT toDpi) {
  // MulDiv rounds, so at 96 to 144 DPI a 120 px column becomes 180 px.
  for (int column = 0; column < ColumnCount(); ++column)
    SetColumnWidth(column,
                   MulDiv(ColumnWidth(column), static_cast<int>(toDpi), static_cast<int>(fromDpi)));
}

int TListView::CaptionWidth(int column) const {
  HWND header = ListView_GetHeader(handle_);
  std::string caption = ColumnCaption(column);
  TWindowDC dc(header);
  // Measures with the header's own font so the width matches what the header draws. `font` is
  // destroyed before `dc`, so the old font is restored before the DC is released.
  TSelectedObject font(dc.Get(), reinterpret_cast<HFONT>(SendMessageA(header, WM_GETFONT, 0, 0)));
  SIZE size{};
  GetTextExtentPoint32A(dc.Get(), caption.c_str(), static_cast<int>(caption.size()), &size);
  constexpr int kCaptionMargins = 16;
  // 16 px at 96 DPI for the header's padding, scaled to this list.
  return size.cx + Scale(handle_, kCaptionMargins);
}

void TListView::SizeColumnsToContents() {
  // As wide as the widest entry, and never narrower than the column's caption.
  for (int column = 0; column < ColumnCount(); ++column) {
    // LVSCW_AUTOSIZE fits the widest entry; the width is then read back so it can be compared with
    // the caption.
    ListView_SetColumnWidth(handle_, column, LVSCW_AUTOSIZE);
    int contents = ListView_GetColumnWidth(handle_, column);
    ListView_SetColumnWidth(handle_, column, std::max(contents, CaptionWidth(column)));
  }
}

// Upper-bound search: returns the first position whose caption compares greater. Equal captions go
// after the existing ones; for "a","b","b","c" a new "b" lands at 3.
int TListView::SortedPosition(const std::string& caption) const {
  int low = 0, high = Count();
  while (low < high) {
    int middle = low + (high - low) / 2;
    if (lstrcmpA(Caption(middle).c_str(), caption.c_str()) <= 0)
      low = middle + 1;
    else
      high = middle;
  }
  return low;
}

int TListView::AddSorted(const std::string& caption, const std::vector<std::string>& subItems,
                         int image, void* data) {
  LVITEMA item{};
  item.mask = LVIF_TEXT | LVIF_IMAGE | LVIF_PARAM;
  item.iItem = SortedPosition(caption);
  item.pszText = const_cast<char*>(caption.c_str());
  item.iImage = image;
  item.lParam = reinterpret_cast<LPARAM>(data);
  int index =
      static_cast<int>(SendMessageA(handle_, LVM_INSERTITEMA, 0, reinterpret_cast<LPARAM>(&item)));
  // On a failed insert no sub-items are set and lastAdded_ keeps its old value.
  if (index < 0) return index;
  for (size_t i = 0; i < subItems.size(); ++i) {
    LVITEMA sub{};
    // Sub-item i of the vector fills column i + 1; column 0 holds the caption.
    sub.iSubItem = static_cast<int>(i + 1);
    sub.pszText = const_cast<char*>(subItems[i].c_str());
    SendMessageA(handle_, LVM_SETITEMTEXTA, index, reinterpret_cast<LPARAM>(&sub));
  }
  lastAdded_ = caption;
  return index;
}

int TListView::Count() const { return ListView_GetItemCount(handle_); }

std::string TListView::SubItem(int index, int column) const {
  std::vector<char> text(260);
  for (;;) {
    LVITEMA item{};
    item.iSubItem = column;
    item.pszText = text.data();
    item.cchTextMax = static_cast<int>(text.size());
    auto length = static_cast<size_t>(
        SendMessageA(handle_, LVM_GETITEMTEXTA, index, reinterpret_cast<LPARAM>(&item)));
    // The returned length counts the chars copied. A result that fills the buffer may be cut
    // short, so the buffer doubles and the read repeats: 259 of 260 retries at 520.
    if (length + 1 < text.size()) return text.data();
    text.resize(text.size() * 2);
  }
}

std::string TListView::Caption(int index) const { return SubItem(index, 0); }

int TListView::Image(int index) const {
  LVITEMA item{};
  item.mask = LVIF_IMAGE;
  item.iItem = index;
  SendMessageA(handle_, LVM_GETITEMA, 0, reinterpret_cast<LPARAM>(&item));
  return item.iImage;
}

void* TListView::Data(int index) const {
  LVITEMA item{};
  item.mask = LVIF_PARAM;
  item.iItem = index;
  // An index with no entry gives nullptr.
  if (!SendMessageA(handle_, LVM_GETITEMA, 0, reinterpret_cast<LPARAM>(&item))) return nullptr;
  return reinterpret_cast<void*>(item.lParam);
}

void TListView::SetImage(int index, int image) {
  LVITEMA item{};
  item.mask = LVIF_IMAGE;
  item.iItem = index;
  item.iImage = image;
  SendMessageA(handle_, LVM_SETITEMA, 0, reinterpret_cast<LPARAM>(&item));
}

void TListView::Delete(int index) { ListView_DeleteItem(handle_, index); }

void TListView::DeleteAll() {
  ListView_DeleteAllItems(handle_);
  lastAdded_.clear();
}

bool TListView::Selected(int index) const {
  return ListView_GetItemState(handle_, index, LVIS_SELECTED) != 0;
}

void TListView::SetSelected(int index, bool selected) {
  // The mask limits the change to the selected bit. An index of -1 applies to every entry, which
  // SelectAll relies on.
  ListView_SetItemState(handle_, index, selected ? LVIS_SELECTED : 0, LVIS_SELECTED);
}

int TListView::SelectedCount() const { return ListView_GetSelectedCount(handle_); }

// Starting after -1 searches from the first entry.
int TListView::FirstSelected() const { return NextSelected(-1); }

int TListView::NextSelected(int after) const {
  return ListView_GetNextItem(handle_, after, LVNI_SELECTED);
}

void TListView::SetFocusedItem(int index) {
  // Moves the focus without touching the selection. FALSE scrolls until the entry is wholly
  // visible.
  ListView_SetItemState(handle_, index, LVIS_FOCUSED, LVIS_FOCUSED);
  ListView_EnsureVisible(handle_, index, FALSE);
}

void TListView::SelectAll(bool selected) { SetSelected(-1, selected); }

void TListView::InvertSelection() {
  // The count is read once; toggling does not add or remove entries.
  for (int i = 0, count = Count(); i < count; ++i) SetSelected(i, !Selected(i));
}

void TListView::BeginUpdate() {
  if (updates_++ == 0) SendMessageA(handle_, WM_SETREDRAW, FALSE, 0);
}

void TListView::EndUpdate() {
  // Same nesting rule as BeginUpdate: only the outermost call repaints.
  if (updates_ == 0 || --updates_ > 0) return;
  SendMessageA(handle_, WM_SETREDRAW, TRUE, 0);
  InvalidateRect(handle_, nullptr, TRUE);
}

}  // namespace gy::forms
