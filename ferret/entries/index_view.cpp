/*
 * Shows a CIndexDoc's entries in a list control whose items carry a pointer to their CCacheEntry
 * in lParam; cell texts are not stored in the control but supplied on request through
 * LVN_GETDISPINFO. RebuildList filters the document's entries by m_nFilterMode, presorts them for
 * m_nSortColumn and inserts them all, while OnUpdate applies the document's single-entry
 * notifications and drives the progress window. A column click re-sorts the filled list through
 * CompareItems. Column widths and the sort column are read on the first initial update and written
 * once by SaveColumnSettings. Copy puts the selected URLs on the clipboard, and the modeless Find
 * dialog and FindNext share the remembered text, direction and case flag.
 */
#include "entries/index_view.h"

#include <algorithm>
#include <climits>
#include <cstdio>

#include "base/settings_store.h"
#include "entries/cache_entry.h"
#include "entries/index_doc.h"
#include "entries/notifications.h"
#include "framework/command_ids.h"
#include "framework/dpi.h"
#include "framework/mdi_child.h"
#include "framework/mdi_frame.h"
#include "framework/prompt.h"
#include "framework/scoped_handles.h"
#include "framework/string_routines.h"
#include "framework/win_app.h"
#include "res/resource.h"

namespace {

// The Find dialog's message number is known only at run time, so WindowProc compares each message
// with it before its switch.
const UINT kFindMessage = RegisterWindowMessageA(FINDMSGSTRINGA);

// Where the strip of list pictures keeps each browser's picture, and the six type pictures
// that follow them (GIF, JPEG, file, X bitmap, sound, bitmap).
constexpr int kStripNetscape = 0;
constexpr int kStripExplorer = 1;
constexpr int kStripOpera = 2;
constexpr int kStripMosaic = 3;
constexpr int kStripFirstType = 4;
// One past the last type picture: CreateImageList copies pictures 4 to 9.
constexpr int kStripCount = 10;

// These widths are designed values; OnInitialUpdate replaces them with stored or DPI-scaled
// widths.
std::vector<ListColumn> EntryColumns() {
  return {
      {"Url", settings::kEntryColumnWidths[0], LVCFMT_LEFT},
      {"Title", settings::kEntryColumnWidths[1], LVCFMT_LEFT},
      {"Size", settings::kEntryColumnWidths[2], LVCFMT_RIGHT},
      {"Accessed", settings::kEntryColumnWidths[3], LVCFMT_LEFT},
      {"Modified", settings::kEntryColumnWidths[4], 3},
  };
}

// Sorts entries into list order for `column`. The entries are sorted before they are
// inserted: the same order as sorting the filled list, at a fraction of the cost. Texts are
// compared through lower-cased copies made once per entry, which orders them exactly as
// CompareEntriesForColumn does.
void SortForList(std::vector<CCacheEntry*>& entries, int column) {
  // Columns 0 and 1 are the URL and title texts; the other columns go through
  // CompareEntriesForColumn.
  if (column == 0 || column == 1) {
    struct Keyed {
      std::string key;
      CCacheEntry* entry;
    };
    std::vector<Keyed> keyed;
    keyed.reserve(entries.size());
    // Each text is lower-cased once per entry rather than once per comparison: n copies instead of
    // about n log n.
    for (CCacheEntry* entry : entries)
      keyed.push_back({LowerCased(column == 0 ? entry->m_pszUrl : entry->m_pszTitle), entry});
    // A stable sort keeps document order among entries with equal keys.
    std::stable_sort(keyed.begin(), keyed.end(),
                     [](const Keyed& a, const Keyed& b) { return a.key < b.key; });
    for (std::size_t i = 0; i < keyed.size(); ++i) entries[i] = keyed[i].entry;
    return;
  }
  std::stable_sort(entries.begin(), entries.end(),
                   [column](const CCacheEntry* a, const CCacheEntry* b) {
                     return CompareEntriesForColumn(*a, *b, column) < 0;
                   });
}

// LVM_SORTITEMS hands over two items' lParam values, which are entry pointers, and the sort
// parameter, which SortByColumn sets to the column.
int CALLBACK CompareItems(LPARAM first, LPARAM second, LPARAM column) {
  return CompareEntriesForColumn(*reinterpret_cast<CCacheEntry*>(first),
                                 *reinterpret_cast<CCacheEntry*>(second), static_cast<int>(column));
}

}  // namespace

CIndexView::CIndexView()
    : CBaseListView(EntryColumns(), LVS_SHOWSELALWAYS),
      m_progress([this](unsigned command) { OnProgressButton(command); }) {}

CIndexView::~CIndexView() {
  // The find dialog leaves the application's modeless dialogs before its window is destroyed.
  m_progress.Close();
  if (m_hFindDialog) {
    if (CWinApp* app = AfxGetApp()) app->RemoveModelessDialog(m_hFindDialog);
    ::DestroyWindow(m_hFindDialog);
  }
  // Widths are read from the live control, so settings are saved while the window still exists; if
  // WM_DESTROY already saved them, the call returns at once.
  if (m_hWnd) SaveColumnSettings();
  DestroyWindow();
}

// A document that is not a CIndexDoc gives null, and RebuildList then empties the list.
CIndexDoc* CIndexView::GetIndexDocument() const { return dynamic_cast<CIndexDoc*>(m_pDocument); }

CCacheEntry* CIndexView::GetEntry(int item) const {
  return reinterpret_cast<CCacheEntry*>(GetItemData(item));
}

// ---- building the list ------------------------------------------------------------------

void CIndexView::OnInitialUpdate() {
  if (!m_bInitialised) {
    // A stored width is in pixels of the screen it was taken on; a designed one is scaled.
    CSettingsStore& store = Settings();
    for (int i = 0; i < settings::kEntryColumnCount; ++i) {
      // A width still at INT_MIN after GetInt counts as not stored.
      constexpr int kNotStored = INT_MIN;
      int width = kNotStored;
      store.GetInt(settings::kWindowSection, NumberedKey(settings::kEntryColumnKey, i), width);
      if (width == kNotStored) width = Scaled(m_hWnd, settings::kEntryColumnWidths[i]);
      m_columns[static_cast<std::size_t>(i)].width = width;
    }
    // A stored sort column outside 0 to kEntryColumnCount - 1 is pulled into range before it is
    // used as a column index.
    m_nSortColumn =
        std::clamp(store.Get(settings::kSortColumn), 0, settings::kEntryColumnCount - 1);
    CreateImageList();
  }
  CBaseListView::OnInitialUpdate();
  ShowSortArrow();
}

void CIndexView::OnDpiChanged(UINT from, UINT to) {
  CBaseListView::OnDpiChanged(from, to);
  if (m_bInitialised) CreateImageList();
}

// The pictures drawn for the nearest scaling at or above the view's, at their own size.
void CIndexView::CreateImageList() {
  const ArtSet& art = ArtSetFor(GetWindowDpi(m_hWnd));
  // The icon size in this art set for a 16-pixel picture.
  const int size = art.Length(16);
  // Magenta pixels in the strip become transparent through the mask.
  CScopedImageList strip(ImageList_LoadImageA(AfxGetResourceHandle(),
                                              MAKEINTRESOURCEA(art.Bitmap(IDB_LIST_ICONS)), size, 0,
                                              RGB(255, 0, 255), IMAGE_BITMAP, LR_CREATEDIBSECTION));
  if (!strip) return;
  // Picture 0 is the configured browser's.
  int browser = kStripNetscape;
  // Setting values 0, 2 and 3 choose their browser's picture; any other value keeps
  // kStripNetscape.
  switch (Settings().Get(settings::kBrowserType)) {
    case 0:
      browser = kStripExplorer;
      break;
    case 2:
      browser = kStripOpera;
      break;
    case 3:
      browser = kStripMosaic;
      break;
  }
  // The list control owns the image list it is given and destroys it with itself; one it
  // gives back when another takes its place is ours to free.
  HIMAGELIST icons = ImageList_Create(size, size, ILC_COLOR32 | ILC_MASK, 7, 0);
  std::vector<int> pictures = {browser};
  for (int i = kStripFirstType; i < kStripCount; ++i) pictures.push_back(i);
  for (int picture : pictures) {
    CScopedIcon icon(ImageList_GetIcon(strip.Get(), picture, ILD_NORMAL));
    ImageList_AddIcon(icons, icon.Get());
  }
  // The image list handed back is the one replaced, destroyed as `replaced` goes out of scope; the
  // strip is destroyed the same way.
  CScopedImageList replaced(reinterpret_cast<HIMAGELIST>(
      SendMessageA(m_hWnd, LVM_SETIMAGELIST, LVSIL_SMALL, reinterpret_cast<LPARAM>(icons))));
}

void CIndexView::InsertEntry(int index, CCacheEntry& entry) {
  LVITEMA item{};
  item.mask = LVIF_TEXT | LVIF_IMAGE | LVIF_PARAM;
  item.iItem = index;
  // Text is not stored in the control; it asks for it through LVN_GETDISPINFO each time a cell is
  // drawn.
  item.pszText = LPSTR_TEXTCALLBACKA;
  item.iImage = EntryIconIndex(entry.m_nType);
  // The item holds a bare pointer into the document, so an entry must leave the list, through
  // kDeleteItem or a rebuild, before it is freed.
  item.lParam = reinterpret_cast<LPARAM>(&entry);
  SendMessageA(m_hWnd, LVM_INSERTITEMA, 0, reinterpret_cast<LPARAM>(&item));
}

void CIndexView::RebuildList() {
  CIndexDoc* document = GetIndexDocument();
  if (!document || document->GetEntryCount() == 0) {
    SendMessageA(m_hWnd, LVM_DELETEALLITEMS, 0, 0);
    return;
  }
  std::vector<CCacheEntry*> shown;
  shown.reserve(document->GetEntryCount());
  for (CCacheEntry* entry : document->Entries())
    if (PassesFilter(m_nFilterMode, entry->m_nType)) shown.push_back(entry);
  // Sorting before inserting gives the order LVM_SORTITEMS would, without sorting a filled
  // control.
  SortForList(shown, m_nSortColumn);

  // Hidden while it fills: a visible list view redoes its scroll bars after every insert.
  const LONG_PTR style = GetWindowLongPtrA(m_hWnd, GWL_STYLE);
  SetWindowLongPtrA(m_hWnd, GWL_STYLE, style & ~WS_VISIBLE);
  SendMessageA(m_hWnd, WM_SETREDRAW, FALSE, 0);
  SendMessageA(m_hWnd, LVM_DELETEALLITEMS, 0, 0);
  // The control is told the final count first so it can allocate once.
  SendMessageA(m_hWnd, LVM_SETITEMCOUNT, shown.size(), 0);
  for (std::size_t i = 0; i < shown.size(); ++i) InsertEntry(static_cast<int>(i), *shown[i]);
  // The saved style is put back as it was, so a list hidden before the rebuild stays hidden.
  SetWindowLongPtrA(m_hWnd, GWL_STYLE, style);
  SendMessageA(m_hWnd, WM_SETREDRAW, TRUE, 0);
  InvalidateRect(m_hWnd, nullptr, TRUE);
}

void CIndexView::SetFilterMode(int mode) {
  m_nFilterMode = mode;
  RebuildList();
}

void CIndexView::SortByColumn(int column) {
  // Columns outside the five known ones are ignored.
  if (column < 0 || column >= settings::kEntryColumnCount) return;
  m_nSortColumn = column;
  SendMessageA(m_hWnd, LVM_SORTITEMS, static_cast<WPARAM>(column),
               reinterpret_cast<LPARAM>(CompareItems));
  ShowSortArrow();
}

void CIndexView::ShowSortArrow() {
  HWND header = reinterpret_cast<HWND>(SendMessageA(m_hWnd, LVM_GETHEADER, 0, 0));
  // Without a header, count is 0 and no arrow is drawn.
  const int count = header ? static_cast<int>(SendMessageA(header, HDM_GETITEMCOUNT, 0, 0)) : 0;
  for (int column = 0; column < count; ++column) {
    HDITEMA item{};
    item.mask = HDI_FORMAT;
    if (!SendMessageA(header, HDM_GETITEMA, static_cast<WPARAM>(column),
                      reinterpret_cast<LPARAM>(&item)))
      continue;
    // Both arrow flags are cleared on every column, so only the sort column shows one: columns 0
    // and 1 point up, columns 2 to 4 down.
    item.fmt &= ~(HDF_SORTUP | HDF_SORTDOWN);
    // Texts sort A to Z, sizes and dates largest or newest first.
    if (column == m_nSortColumn) item.fmt |= column < 2 ? HDF_SORTUP : HDF_SORTDOWN;
    SendMessageA(header, HDM_SETITEMA, static_cast<WPARAM>(column),
                 reinterpret_cast<LPARAM>(&item));
  }
}

std::vector<CCacheEntry*> CIndexView::GetSelectedEntries() const {
  std::vector<CCacheEntry*> entries;
  for (int item = GetNextItem(-1, LVNI_SELECTED); item >= 0;
       item = GetNextItem(item, LVNI_SELECTED))
    if (CCacheEntry* entry = GetEntry(item)) entries.push_back(entry);
  return entries;
}

// ---- notifications from the document ------------------------------------------------------

void CIndexView::OnUpdate(CViewObserver*, int hint, CObject* object) {
  if (!m_hWnd) return;
  // The object may be an entry, progress information or neither; each case checks the one it
  // needs.
  auto* entry = dynamic_cast<CCacheEntry*>(object);
  auto* progress = dynamic_cast<CProgressInfo*>(object);
  switch (hint) {
    case notify::kRebuildList:
      RebuildList();
      break;
    case notify::kOpenLoadingProgress:
      OpenProgress("Loading cache");
      break;
    case notify::kOpenDumpingProgress:
      OpenProgress("Dumping cache");
      break;
    case notify::kProgress:
      if (progress) m_progress.Update(*progress);
      break;
    case notify::kProgressFinal:
      if (progress) m_progress.Complete(*progress);
      break;
    case notify::kCloseProgress:
      m_progress.Close();
      break;
    case notify::kDeleteItem:
      if (entry) {
        // An entry hidden by the filter is not in the list, gives -1, and nothing is deleted.
        int item = FindItemByData(reinterpret_cast<LPARAM>(entry));
        if (item >= 0) SendMessageA(m_hWnd, LVM_DELETEITEM, static_cast<WPARAM>(item), 0);
      }
      break;
    case notify::kDeselectAll:
      DeselectAll();
      break;
    case notify::kInsertItem:
      // A new entry goes in at the top whatever the sort column, and only when the filter lets its
      // type through.
      if (entry && PassesFilter(m_nFilterMode, entry->m_nType)) InsertEntry(0, *entry);
      break;
    case notify::kOpenRelinkProgress:
      OpenProgress("Relinking dump");
      break;
    case notify::kOpenSearchProgress:
      OpenProgress("Searching documents", "Matches:");
      break;
    case notify::kSelectItem:
    case notify::kSelectAndShowItem:
      if (entry) {
        int item = FindItemByData(reinterpret_cast<LPARAM>(entry));
        if (item < 0) break;
        SelectItem(item, true);
        if (hint == notify::kSelectAndShowItem)
          SendMessageA(m_hWnd, LVM_ENSUREVISIBLE, static_cast<WPARAM>(item), FALSE);
      }
      break;
    case notify::kOpenSizingProgress:
      OpenProgress("Sizing images", "Images:");
      break;
    case notify::kOpenArchiveProgress:
      OpenProgress("Writing web archive", "Records:");
      break;
  }
}

void CIndexView::OpenProgress(const char* title, const char* statisticLabel) {
  CWinApp* app = AfxGetApp();
  // The progress window is owned by the main frame's window, or by none when there is no
  // application or frame.
  HWND owner = app && app->GetMainFrame() ? app->GetMainFrame()->GetSafeHwnd() : nullptr;
  m_progress.Open(owner, title, statisticLabel);
}

void CIndexView::OnProgressButton(unsigned command) {
  // The button's command goes the way of every command: this view, its document, the frame.
  if (m_pFrame) m_pFrame->RouteCommand(command);
}

// ---- notifications from the control ---------------------------------------------------------

bool CIndexView::OnChildNotify(NMHDR* header, LRESULT& result) {
  switch (header->code) {
    case LVN_GETDISPINFOA: {
      auto* info = reinterpret_cast<NMLVDISPINFOA*>(header);
      // A request without a text buffer, or for something other than text, is answered without
      // filling anything.
      if (!(info->item.mask & LVIF_TEXT) || !info->item.pszText || info->item.cchTextMax <= 0)
        return true;
      auto* entry = reinterpret_cast<CCacheEntry*>(
          info->item.lParam ? info->item.lParam : GetItemData(info->item.iItem));
      std::string text = entry ? EntryCellText(*entry, info->item.iSubItem) : std::string();
      lstrcpynA(info->item.pszText, text.c_str(), info->item.cchTextMax);
      result = 0;
      return true;
    }
    case LVN_GETDISPINFOW: {
      auto* info = reinterpret_cast<NMLVDISPINFOW*>(header);
      if (!(info->item.mask & LVIF_TEXT) || !info->item.pszText || info->item.cchTextMax <= 0)
        return true;
      auto* entry = reinterpret_cast<CCacheEntry*>(
          info->item.lParam ? info->item.lParam : GetItemData(info->item.iItem));
      std::string text = entry ? EntryCellText(*entry, info->item.iSubItem) : std::string();
      // The ANSI text is converted with the system code page; if it does not fit or cannot be
      // converted, the cell shows nothing.
      if (!MultiByteToWideChar(CP_ACP, 0, text.c_str(), -1, info->item.pszText,
                               info->item.cchTextMax))
        info->item.pszText[0] = 0;
      // The last character is forced to NUL, so the buffer is terminated whatever the conversion
      // left.
      info->item.pszText[info->item.cchTextMax - 1] = 0;
      result = 0;
      return true;
    }
    case LVN_COLUMNCLICK:
      SortByColumn(reinterpret_cast<NMLISTVIEW*>(header)->iSubItem);
      return true;
    case NM_DBLCLK:
      if (m_pFrame && m_pFrame->GetMDIFrame())
        SendMessageA(*m_pFrame->GetMDIFrame(), WM_COMMAND, cmd::kDisplayEntry, 0);
      return true;
    case LVN_KEYDOWN:
      if (reinterpret_cast<NMLVKEYDOWN*>(header)->wVKey == VK_RETURN && m_pFrame &&
          m_pFrame->GetMDIFrame())
        SendMessageA(*m_pFrame->GetMDIFrame(), WM_COMMAND, cmd::kDisplayEntry, 0);
      // Enter sends the display command, but the key is still reported as not handled.
      return false;
  }
  return false;
}

LRESULT CIndexView::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == kFindMessage) {
    OnFindMessage(*reinterpret_cast<FINDREPLACEA*>(lParam));
    return 0;
  }
  switch (message) {
    case WM_RBUTTONDOWN:
      // The item under the pointer joins the selection before the control handles the click.
      SelectItemUnderPointer();
      break;
    case WM_CONTEXTMENU:
      // The menu is shown here, and the message does not reach the base class.
      ShowContextMenu(lParam);
      return 0;
    case WM_DESTROY:
      SaveColumnSettings();
      break;
  }
  return CBaseListView::WindowProc(message, wParam, lParam);
}

void CIndexView::SelectItemUnderPointer() {
  DWORD position = GetMessagePos();
  LVHITTESTINFO hit{};
  // Casting each half to short keeps negative screen coordinates, such as those on a monitor left
  // of the primary one.
  hit.pt = {static_cast<short>(LOWORD(position)), static_cast<short>(HIWORD(position))};
  ScreenToClient(m_hWnd, &hit.pt);
  int item = static_cast<int>(SendMessageA(m_hWnd, LVM_HITTEST, 0, reinterpret_cast<LPARAM>(&hit)));
  if (item >= 0) SelectItem(item, true);
}

void CIndexView::ShowContextMenu(LPARAM position) {
  POINT at{static_cast<short>(LOWORD(position)), static_cast<short>(HIWORD(position))};
  // An lParam of -1 is the system's sign that the menu was asked for from the keyboard.
  if (position == -1) {
    // From the keyboard: beside the first selected item.
    at = {0, 0};
    int item = GetNextItem(-1, LVNI_SELECTED);
    RECT label{};
    // LVM_GETITEMRECT reads `left` as which part of the item to measure, here its label.
    label.left = LVIR_LABEL;
    if (item >= 0 && SendMessageA(m_hWnd, LVM_GETITEMRECT, static_cast<WPARAM>(item),
                                  reinterpret_cast<LPARAM>(&label)))
      at = {label.left + 16, label.bottom};
    ClientToScreen(m_hWnd, &at);
  }
  CScopedMenu menu(LoadMenuA(AfxGetResourceHandle(), MAKEINTRESOURCEA(IDR_ENTRY_CONTEXT)));
  if (!menu) return;
  CWinApp* app = AfxGetApp();
  // The menu's commands go to the main frame's window, or to this view when there is none.
  HWND owner = app && app->GetMainFrame() ? app->GetMainFrame()->GetSafeHwnd() : m_hWnd;
  TrackPopupMenu(GetSubMenu(menu.Get(), 0), TPM_LEFTALIGN | TPM_RIGHTBUTTON, at.x, at.y, 0, owner,
                 nullptr);
}

void CIndexView::SaveColumnSettings() {
  // WM_DESTROY and the destructor both call this; m_bSettingsSaved makes only the first call
  // write.
  if (!m_bInitialised || m_bSettingsSaved || !m_hWnd) return;
  m_bSettingsSaved = true;
  CSettingsStore& store = Settings();
  store.SetSection(settings::kWindowSection);
  for (int i = 0; i < settings::kEntryColumnCount; ++i) {
    int width = GetColumnWidth(i);
    // A width of 0 or less is not written, so the stored value from before stays.
    if (width > 0) store.WriteInt(NumberedKey(settings::kEntryColumnKey, i), width);
  }
  store.Write(settings::kSortColumn, m_nSortColumn);
}

// ---- commands -----------------------------------------------------------------------------

bool CIndexView::OnCommand(unsigned id) {
  switch (id) {
    case cmd::kListPages:
      SetFilterMode(kListPages);
      return true;
    case cmd::kListImages:
      SetFilterMode(kListImages);
      return true;
    case cmd::kListAll:
      SetFilterMode(kListAll);
      return true;
    case cmd::kCopy:
      CopySelection();
      return true;
    case cmd::kFind:
      OpenFindDialog();
      return true;
    case cmd::kFindNext:
      FindNext();
      return true;
    case cmd::kDemoDisplayFirst:
    case cmd::kDemoDisplayThree:
      SelectForDemonstration(id == cmd::kDemoDisplayThree);
      // Showing entries belongs to the application, above this layer.
      SendMessageA(*m_pFrame->GetMDIFrame(), WM_COMMAND, cmd::kDisplayEntry, 0);
      return true;
    case cmd::kProgressOk: {
      m_progress.Close();
      CDocumentHost* host = m_pDocument ? m_pDocument->GetHost() : nullptr;
      if (host && host->IsDemonstrationRunning()) host->DemonstrationMoveOn();
      return true;
    }
  }
  return false;
}

bool CIndexView::OnUpdateCommand(unsigned id, CCmdUI& ui) {
  switch (id) {
    case cmd::kListPages:
    case cmd::kListImages:
    case cmd::kListAll:
      ui.Enable(true);
      // The check mark assumes filter mode n belongs to command kListPages + n.
      ui.SetCheck(static_cast<int>(id - cmd::kListPages) == m_nFilterMode ? 1 : 0);
      return true;
    case cmd::kCopy:
      ui.Enable(GetNextItem(-1, LVNI_SELECTED) >= 0);
      return true;
    case cmd::kFind:
    case cmd::kFindNext:
    case cmd::kProgressOk:
      ui.Enable(true);
      return true;
    case cmd::kDemoDisplayFirst:
    case cmd::kDemoDisplayThree:
      ui.Enable(GetItemCount() > 0);
      return true;
  }
  return false;
}

void CIndexView::SelectForDemonstration(bool three) {
  const int count = GetItemCount();
  DeselectAll();
  if (count == 0) return;
  // With three, five items give items 0, 1 and 4; two items give 0 and 1; one item gives only 0.
  std::vector<int> items{0};
  if (three) {
    if (count > 1) items.push_back(1);
    if (count > 2) items.push_back(count - 1);
  }
  for (int item : items) SelectItem(item, true);
  SendMessageA(m_hWnd, LVM_ENSUREVISIBLE, 0, FALSE);
}

// ---- copy ---------------------------------------------------------------------------------

void CIndexView::CopySelection() {
  // The clipboard is closed again before a message is shown.
  if (const char* failure = PutSelectionOnClipboard())
    Prompt().Message(failure, PromptButtons::kOk, PromptIcon::kError);
}

const char* CIndexView::PutSelectionOnClipboard() {
  // The scoped clipboard closes on every return, which is why CopySelection shows its message only
  // after this call.
  CScopedClipboard clipboard(m_hWnd);
  if (!clipboard) return "Cannot open the Clipboard";
  if (!EmptyClipboard()) return "Cannot empty the Clipboard";
  std::vector<CCacheEntry*> selected = GetSelectedEntries();
  // With nothing selected, the clipboard is left empty and no failure is reported.
  if (selected.empty()) return nullptr;
  std::string text;
  for (std::size_t i = 0; i < selected.size(); ++i) {
    if (i) text += "\r\n";
    text += selected[i]->m_pszUrl;
  }
  // One extra byte holds the terminating NUL that CF_TEXT needs, copied along with the text.
  CScopedGlobalMemory memory(GlobalAlloc(GMEM_MOVEABLE, text.size() + 1));
  void* bytes = memory ? GlobalLock(memory.Get()) : nullptr;
  if (!bytes) return "Unable to set Clipboard data";
  std::copy(text.c_str(), text.c_str() + text.size() + 1, static_cast<char*>(bytes));
  GlobalUnlock(memory.Get());
  if (!SetClipboardData(CF_TEXT, memory.Get())) return "Unable to set Clipboard data";
  memory.Release();  // the clipboard owns it now
  DeselectAll();
  return nullptr;
}

// ---- find ---------------------------------------------------------------------------------

void CIndexView::OpenFindDialog() {
  // Only one Find dialog is open at a time; asking again brings it forward.
  if (m_hFindDialog) {
    SetActiveWindow(m_hFindDialog);
    return;
  }
  // The dialog starts with the last search text, cut to the buffer's size.
  lstrcpynA(m_findBuffer.data(), m_strFindText.c_str(), static_cast<int>(m_findBuffer.size()));
  m_find = FINDREPLACEA{};
  m_find.lStructSize = sizeof m_find;
  m_find.hwndOwner = m_hWnd;
  m_find.lpstrFindWhat = m_findBuffer.data();
  m_find.wFindWhatLen = static_cast<WORD>(m_findBuffer.size());
  m_find.Flags = FR_DOWN | FR_HIDEWHOLEWORD | (m_bFindMatchCase ? FR_MATCHCASE : 0);
  // The dialog keeps pointers to m_find and m_findBuffer while it is open, which is why both are
  // members rather than locals.
  m_hFindDialog = FindTextA(&m_find);
  if (m_hFindDialog)
    if (CWinApp* app = AfxGetApp()) app->AddModelessDialog(m_hFindDialog);
}

void CIndexView::OnFindMessage(FINDREPLACEA& find) {
  // The dialog is closing itself, so only the handle and its registration are dropped.
  if (find.Flags & FR_DIALOGTERM) {
    if (CWinApp* app = AfxGetApp()) app->RemoveModelessDialog(m_hFindDialog);
    m_hFindDialog = nullptr;
    return;
  }
  if (!(find.Flags & FR_FINDNEXT)) return;
  m_strFindText = find.lpstrFindWhat;
  m_bFindDown = (find.Flags & FR_DOWN) != 0;
  m_bFindMatchCase = (find.Flags & FR_MATCHCASE) != 0;
  // A match closes the dialog; when nothing matches it stays open for another try.
  if (SearchFor(m_strFindText, m_bFindDown, m_bFindMatchCase) && m_hFindDialog) {
    HWND dialog = m_hFindDialog;
    if (CWinApp* app = AfxGetApp()) app->RemoveModelessDialog(dialog);
    m_hFindDialog = nullptr;
    ::DestroyWindow(dialog);
  }
}

void CIndexView::FindNext() {
  if (m_strFindText.empty()) {
    OpenFindDialog();
    return;
  }
  SearchFor(m_strFindText, m_bFindDown, m_bFindMatchCase);
}

bool CIndexView::SearchFor(const std::string& text, bool down, bool matchCase) {
  const int count = GetItemCount();
  int start = 0;
  // Downward the search starts after the first selected item, upward before the last selected one;
  // with no selection it starts at item 0.
  if (GetNextItem(-1, LVNI_SELECTED) >= 0) {
    if (down) {
      start = GetNextItem(-1, LVNI_SELECTED) + 1;
    } else {
      int last = -1;
      for (int item = GetNextItem(-1, LVNI_SELECTED); item >= 0;
           item = GetNextItem(item, LVNI_SELECTED))
        last = item;
      start = last - 1;
    }
  }
  // Starts past either end wrap: with 10 items and item 9 selected, down gives 10, so 0; up from a
  // selected item 0 gives -1, so 9.
  if (start >= count) start = 0;
  if (start < 0) start = count - 1;
  if (count > 0) {
    int position = start;
    do {
      CCacheEntry* entry = GetEntry(position);
      if (entry && EntryMatchesFindText(*entry, text, matchCase)) {
        DeselectAll();
        SelectItem(position, true);
        SendMessageA(m_hWnd, LVM_ENSUREVISIBLE, static_cast<WPARAM>(position), FALSE);
        return true;
      }
      // Positions wrap at both ends and the loop stops on returning to start, so each item is
      // tried once and the selected one last.
      position = down ? (position + 1 == count ? 0 : position + 1)
                      : (position == 0 ? count - 1 : position - 1);
    } while (position != start);
  }
  char message[512];
  // A long search text is cut so the message fits its 512 bytes.
  std::snprintf(message, sizeof message, "Cannot find the string '%s'", text.c_str());
  Prompt().Message(message, PromptButtons::kOk, PromptIcon::kInformation);
  return false;
}
