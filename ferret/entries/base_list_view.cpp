/*
 * Makes a report-style list view control act as a view. Create builds the control over the frame's
 * client area. OnInitialUpdate then adds the columns from m_columns and applies the profile's list
 * font, once. OnDpiChanged rescales the column widths and the font, but only after that first
 * update, as m_bInitialised records. The other methods are thin SendMessageA wrappers over LVM_
 * messages to m_hWnd.
 */
#include "entries/base_list_view.h"

#include "entries/list_font.h"
#include "framework/dpi.h"
#include "framework/mdi_child.h"

CBaseListView::CBaseListView(std::vector<ListColumn> columns, DWORD extraStyle)
    : m_columns(std::move(columns)), m_nExtraStyle(extraStyle) {}

CBaseListView::~CBaseListView() { DestroyWindow(); }

bool CBaseListView::Create(CMDIChildWnd& frame) {
  m_pFrame = &frame;
  RECT client;
  GetClientRect(frame, &client);
  DWORD style = WS_CHILD | WS_VISIBLE | WS_TABSTOP | LVS_REPORT | m_nExtraStyle;
  // The control fills the frame's client area from its origin; a child window's id is passed in
  // the HMENU argument.
  if (!CreateEx(0, WC_LISTVIEWA, nullptr, style, 0, 0, client.right, client.bottom, frame,
                reinterpret_cast<HMENU>(static_cast<UINT_PTR>(0xE900))))
    return false;
  // The mask and the value are both LVS_EX_FULLROWSELECT, so only that extended style changes.
  SendMessageA(m_hWnd, LVM_SETEXTENDEDLISTVIEWSTYLE, LVS_EX_FULLROWSELECT, LVS_EX_FULLROWSELECT);
  return true;
}

void CBaseListView::OnInitialUpdate() {
  // The initial update can come more than once; the flag keeps the columns from being inserted
  // twice and the font from being made again.
  if (!m_bInitialised) {
    for (std::size_t i = 0; i < m_columns.size(); ++i) {
      LVCOLUMNA column{};
      column.mask = LVCF_TEXT | LVCF_WIDTH | LVCF_FMT | LVCF_SUBITEM;
      column.fmt = m_columns[i].format;
      column.cx = m_columns[i].width;
      // LVCOLUMNA takes a non-const pointer, hence data(); the string is a member, so it outlives
      // the synchronous message.
      column.pszText = m_columns[i].name.data();
      column.iSubItem = static_cast<int>(i);
      SendMessageA(m_hWnd, LVM_INSERTCOLUMNA, i, reinterpret_cast<LPARAM>(&column));
    }
    // Without profile font settings the control keeps its default font; the text colour is set
    // only when the settings carry one.
    if (std::optional<ListFontSettings> font = ReadListFont()) {
      m_hFont.Reset(CreateFontIndirectA(&font->font));
      // If CreateFontIndirectA fails, m_hFont stays empty and no WM_SETFONT is sent.
      if (m_hFont) SendMessageA(m_hWnd, WM_SETFONT, reinterpret_cast<WPARAM>(m_hFont.Get()), TRUE);
      if (font->colour)
        SendMessageA(m_hWnd, LVM_SETTEXTCOLOR, 0, static_cast<LPARAM>(*font->colour));
    }
    m_bInitialised = true;
  }
  CView::OnInitialUpdate();
}

void CBaseListView::OnDpiChanged(UINT from, UINT to) {
  if (!m_bInitialised) return;
  for (std::size_t i = 0; i < m_columns.size(); ++i) {
    int column = static_cast<int>(i);
    // Widths are read back from the control, so widths the user dragged are rescaled rather than
    // the widths first given in m_columns.
    SetColumnWidth(column, Rescaled(GetColumnWidth(column), from, to));
  }
  // The control is told of its new font before the old one is freed.
  CScopedGdiObject<HFONT> font =
      RescaledFont(reinterpret_cast<HFONT>(SendMessageA(m_hWnd, WM_GETFONT, 0, 0)), from, to);
  // When no rescaled font can be made, the control keeps its current font and m_hFont is left as
  // it is.
  if (!font) return;
  SendMessageA(m_hWnd, WM_SETFONT, reinterpret_cast<WPARAM>(font.Get()), TRUE);
  m_hFont = std::move(font);
}

int CBaseListView::GetItemCount() const {
  return static_cast<int>(SendMessageA(m_hWnd, LVM_GETITEMCOUNT, 0, 0));
}

int CBaseListView::GetColumnWidth(int column) const {
  return static_cast<int>(SendMessageA(m_hWnd, LVM_GETCOLUMNWIDTH, static_cast<WPARAM>(column), 0));
}

void CBaseListView::SetColumnWidth(int column, int width) {
  SendMessageA(m_hWnd, LVM_SETCOLUMNWIDTH, static_cast<WPARAM>(column), MAKELPARAM(width, 0));
}

int CBaseListView::GetNextItem(int start, UINT flags) const {
  // A start of -1 searches from the first item.
  return static_cast<int>(
      SendMessageA(m_hWnd, LVM_GETNEXTITEM, static_cast<WPARAM>(start), MAKELPARAM(flags, 0)));
}

LPARAM CBaseListView::GetItemData(int item) const {
  LVITEMA data{};
  data.mask = LVIF_PARAM;
  data.iItem = item;
  // An item that does not exist gives 0, the same as an item whose data is 0.
  return SendMessageA(m_hWnd, LVM_GETITEMA, 0, reinterpret_cast<LPARAM>(&data)) ? data.lParam : 0;
}

int CBaseListView::FindItemByData(LPARAM data) const {
  LVFINDINFOA find{};
  find.flags = LVFI_PARAM;
  find.lParam = data;
  // Starting at -1 searches the whole list from the first item.
  return static_cast<int>(SendMessageA(m_hWnd, LVM_FINDITEMA, static_cast<WPARAM>(-1),
                                       reinterpret_cast<LPARAM>(&find)));
}

void CBaseListView::SelectItem(int item, bool selected) {
  LVITEMA state{};
  state.stateMask = LVIS_SELECTED;
  state.state = selected ? LVIS_SELECTED : 0;
  SendMessageA(m_hWnd, LVM_SETITEMSTATE, static_cast<WPARAM>(item),
               reinterpret_cast<LPARAM>(&state));
}

// Item -1 makes LVM_SETITEMSTATE apply the state to every item.
void CBaseListView::DeselectAll() { SelectItem(-1, false); }

std::string CBaseListView::GetItemText(int item, int column) const {
  // Text longer than the buffer is cut to 1023 characters; the buffer starts empty, so a failed
  // request returns "".
  char buffer[1024] = "";
  LVITEMA text{};
  text.iSubItem = column;
  text.pszText = buffer;
  text.cchTextMax = sizeof buffer;
  SendMessageA(m_hWnd, LVM_GETITEMTEXTA, static_cast<WPARAM>(item),
               reinterpret_cast<LPARAM>(&text));
  return buffer;
}
