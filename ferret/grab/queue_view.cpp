/*
 * Shows the grab queue as a report list and keeps it in step with CQueueDoc. OnUpdate turns each
 * notification hint into a full rebuild, an inserted row or a refreshed row, and it opens, feeds
 * and closes the grab progress dialog. Row i shows queue entry i, so every refresh reads the entry
 * back by index. The view's commands add, modify and remove entries through dialogs. Column widths
 * are read from the settings at the first initial update and written back when the view is
 * destroyed.
 */
#include "grab/queue_view.h"

#include <ctime>

#include "base/clock.h"
#include "base/settings_store.h"
#include "framework/command_ids.h"
#include "framework/command_target.h"
#include "framework/dpi.h"
#include "framework/prompt.h"
#include "framework/string_routines.h"
#include "grab/grab_progress_dlg.h"
#include "grab/queue_doc.h"
#include "grab/queue_entry_dlg.h"

namespace {

constexpr int kColumnCount = 5;
// The designed widths, in pixels of a 96-DPI screen.
constexpr int kDesignedWidths[kColumnCount] = {250, 100, 100, 200, 95};

std::vector<ListColumn> QueueColumns() {
  return {{"Url", kDesignedWidths[0], LVCFMT_LEFT},
          {"Follow", kDesignedWidths[1], LVCFMT_LEFT},
          {"Action", kDesignedWidths[2], LVCFMT_LEFT},
          {"Status", kDesignedWidths[3], LVCFMT_LEFT},
          {"Time", kDesignedWidths[4], LVCFMT_LEFT}};
}

std::string TimeText(std::uint32_t seconds) {
  // A time under 1000 (0 after ModifyEntry, for example) shows as an empty cell.
  if (seconds < 1000) return {};
  const std::tm local = CClock().LocalTime(seconds);
  char text[32];
  // The text is day, abbreviated month, two-digit year, then hours and minutes, in local time.
  std::strftime(text, sizeof text, "%d %b %y %H:%M", &local);
  return text;
}

void SetCellText(HWND list, int item, int column, const std::string& text) {
  LVITEMA cell{};
  cell.iSubItem = column;
  cell.pszText = const_cast<char*>(text.c_str());
  SendMessageA(list, LVM_SETITEMTEXTA, static_cast<WPARAM>(item), reinterpret_cast<LPARAM>(&cell));
}

}  // namespace

CQueueView::CQueueView() : CBaseListView(QueueColumns()) {}

void CQueueView::OnInitialUpdate() {
  if (!m_bInitialised) {
    // A stored width is in pixels of the screen it was taken on; a designed one is scaled.
    for (int i = 0; i < kColumnCount; ++i) {
      // The width stays 0 when no stored value is found, which picks the scaled designed width
      // below.
      int width = 0;
      Settings().GetInt(settings::kWindowSection, NumberedKey(settings::kQueueColumnKey, i), width);
      m_columns[static_cast<std::size_t>(i)].width =
          width > 0 ? width : Scaled(m_hWnd, kDesignedWidths[i]);
    }
  }
  CBaseListView::OnInitialUpdate();
}

CQueueView::~CQueueView() {
  CloseProgress();
  // Widths are saved only while the list window still exists to report them.
  if (m_bInitialised && m_hWnd && IsWindow(m_hWnd)) SaveColumnWidths();
}

void CQueueView::CloseProgress() {
  // The dialog window is ended before its object is released.
  if (m_progress && m_progress->GetSafeHwnd()) m_progress->EndDialog(IDCANCEL);
  m_progress.reset();
}

std::unique_ptr<CView> MakeQueueView() { return std::make_unique<CQueueView>(); }

CQueueDoc& CQueueView::Queue() const { return *static_cast<CQueueDoc*>(m_pDocument); }

void CQueueView::OnUpdate(CViewObserver*, int hint, CObject* object) {
  if (!m_hWnd) return;
  // The object may be null or of another type; hints that need an entry are ignored without a
  // CQueueItem.
  const auto* item = dynamic_cast<const CQueueItem*>(object);
  switch (hint) {
    case queue_notify::kRebuild:
      Rebuild();
      break;
    case queue_notify::kAddEntry:
      if (item) InsertItem(item->index);
      break;
    case queue_notify::kUpdateEntry:
      if (item) UpdateItem(item->index);
      break;
    case queue_notify::kGrabStarted:
      CloseProgress();
      // The dialog's Stop button calls the document's Stop. If Create fails, the object is dropped
      // so later hints skip the progress display.
      m_progress = std::make_unique<CGrabProgressDlg>([this] { Queue().Stop(); });
      if (!m_progress->Create(GetParent(m_hWnd))) m_progress.reset();
      break;
    case queue_notify::kFetchStarted:
      if (!item) break;
      UpdateItem(item->index);
      if (m_progress && Queue().Run())
        m_progress->ShowFetch(Queue().Run()->CrawlUrl(), Queue().Run()->Order().url);
      break;
    case queue_notify::kGrabEnded:
      // The Stop button may be what ended the grab: the window goes now, the object with the
      // next grab or the view.
      if (m_progress && m_progress->GetSafeHwnd()) m_progress->EndDialog(IDCANCEL);
      break;
  }
}

void CQueueView::Rebuild() {
  // Redraw is turned off while every row is deleted and inserted again, then turned back on.
  SendMessageA(m_hWnd, WM_SETREDRAW, FALSE, 0);
  SendMessageA(m_hWnd, LVM_DELETEALLITEMS, 0, 0);
  for (std::size_t i = 0; i < Queue().Queue().Count(); ++i) InsertItem(i);
  SendMessageA(m_hWnd, WM_SETREDRAW, TRUE, 0);
}

void CQueueView::InsertItem(std::size_t index) {
  LVITEMA item{};
  item.mask = LVIF_TEXT | LVIF_PARAM;
  item.iItem = static_cast<int>(index);
  item.pszText = const_cast<char*>("");
  // The item keeps its queue index in lParam as well as in its position.
  item.lParam = static_cast<LPARAM>(index);
  SendMessageA(m_hWnd, LVM_INSERTITEMA, 0, reinterpret_cast<LPARAM>(&item));
  UpdateItem(index);
}

void CQueueView::UpdateItem(std::size_t index) {
  // An index past the end of the queue is ignored.
  if (index >= Queue().Queue().Count()) return;
  const CQueueEntry& entry = Queue().Queue().At(index);
  const int item = static_cast<int>(index);
  SetCellText(m_hWnd, item, 0, entry.m_strUrl);
  SetCellText(m_hWnd, item, 1, FollowModeText(entry.m_nFollow));
  SetCellText(m_hWnd, item, 2, LoadModeText(entry.m_nLoad));
  SetCellText(m_hWnd, item, 3, entry.m_strStatus);
  SetCellText(m_hWnd, item, 4, TimeText(entry.m_tStatus));
}

bool CQueueView::OnCommand(unsigned id) {
  switch (id) {
    case cmd::kQueueRemoveSelected:
      RemoveSelected();
      return true;
    case cmd::kAddQueueEntry:
      AddEntry();
      return true;
    case cmd::kModifyQueueEntry:
      ModifySelected();
      return true;
  }
  return false;
}

bool CQueueView::OnUpdateCommand(unsigned id, CCmdUI& ui) {
  switch (id) {
    case cmd::kQueueRemoveSelected:
    case cmd::kModifyQueueEntry:
      // Modify and Remove selected need a selection and are disabled while a grab runs.
      ui.Enable(!Queue().IsGrabbing() && GetNextItem(-1, LVNI_SELECTED) >= 0);
      return true;
    case cmd::kAddQueueEntry:
      ui.Enable(!Queue().IsGrabbing());
      return true;
  }
  return false;
}

void CQueueView::AddEntry() {
  CQueueEntryDlg dialog("", kFollowNone, kLoadOnce);
  // Cancel or an empty URL adds nothing.
  if (dialog.DoModal(m_hWnd) != IDOK || dialog.GetUrl().empty()) return;
  Queue().AddEntry(dialog.GetUrl(), dialog.GetFollow(), dialog.GetLoad());
}

void CQueueView::ModifySelected() {
  for (int item = GetNextItem(-1, LVNI_SELECTED); item >= 0;
       item = GetNextItem(item, LVNI_SELECTED)) {
    const CQueueEntry& entry = Queue().Queue().At(static_cast<std::size_t>(item));
    CQueueEntryDlg dialog(entry.m_strUrl, entry.m_nFollow, entry.m_nLoad);
    if (dialog.DoModal(m_hWnd) != IDOK || dialog.GetUrl().empty()) continue;
    Queue().ModifyEntry(static_cast<std::size_t>(item), dialog.GetUrl(), dialog.GetFollow(),
                        dialog.GetLoad());
  }
}

void CQueueView::RemoveSelected() {
  std::vector<std::size_t> selected;
  for (int item = GetNextItem(-1, LVNI_SELECTED); item >= 0;
       item = GetNextItem(item, LVNI_SELECTED))
    selected.push_back(static_cast<std::size_t>(item));
  if (selected.empty()) return;
  // The count in the question is the number of selected rows.
  if (Prompt().Message(
          FormatText("Are you sure you wish to remove these %d entries from this grab queue?",
                     static_cast<int>(selected.size())),
          PromptButtons::kYesNo, PromptIcon::kQuestion) != PromptAnswer::kYes)
    return;
  // The document sorts and removes the indexes, and it ignores the request while a grab runs.
  Queue().RemoveEntries(std::move(selected));
}

void CQueueView::SaveColumnWidths() {
  CSettingsStore& store = Settings();
  store.SetSection(settings::kWindowSection);
  for (int i = 0; i < kColumnCount; ++i) {
    const int width = GetColumnWidth(i);
    // Only positive widths are written, so a width of 0 keeps the stored value.
    if (width > 0) store.WriteInt(NumberedKey(settings::kQueueColumnKey, i), width);
  }
}
