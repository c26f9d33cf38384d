/*
 * Runs the modeless progress dialog. Open creates it and disables the owner, Update and Complete
 * fill its labels and bar through Show, and Close enables the owner again and ends the dialog.
 * Update skips calls that come too soon, except the first one after Open, and skips every call
 * after Complete. The single button's meaning follows m_bCompleted, and PressButton passes the
 * matching command to the callback.
 */
#include "entries/progress_dlg.h"

#include <commctrl.h>

#include <cstdio>

#include "base/journal.h"
#include "framework/scoped_handles.h"
#include "framework/string_routines.h"
#include "res/resource.h"

CProgressDlg::CProgressDlg(std::function<void(unsigned)> onButton)
    : CDialog(IDD_PROGRESS), m_onButton(std::move(onButton)) {}

CProgressDlg::~CProgressDlg() { Close(); }

bool CProgressDlg::Open(HWND owner, const std::string& title, const std::string& statisticLabel) {
  // Closing first lets Open be called while a dialog is already showing; the flags are then reset
  // for the new operation.
  Close();
  m_hOwner = owner;
  m_strTitle = title;
  m_strStatisticLabel = statisticLabel.empty() ? "Total Size:" : statisticLabel;
  m_bCompleted = false;
  m_bApplied = false;
  if (!Create(owner)) return false;
  // The owner is disabled only once the dialog exists, so a failed Create leaves the owner usable.
  if (m_hOwner) EnableWindow(m_hOwner, FALSE);
  return true;
}

bool CProgressDlg::OnInitDialog() {
  SetText(m_strTitle);
  SetItemText(IDC_PROGRESS_STAT_LABEL, m_strStatisticLabel);
  SendMessageA(Item(IDC_PROGRESS_BAR), PBM_SETRANGE32, 0, 100);
  SetItemText(IDC_PROGRESS_BUTTON, "Cancel");
  return true;
}

bool CProgressDlg::Update(const CProgressInfo& progress) {
  if (!IsOpen() || m_bCompleted) return false;
  DWORD now = m_tickCount();
  // Tick differences are unsigned, so the check still holds when the counter wraps. Example: after
  // an update applied at 1000, one at 1250 is dropped and one at 1251 is shown.
  if (m_bApplied && !ProgressUpdateDue(now, m_nLastApplied, Journal().DebugOutput())) return false;
  m_bApplied = true;
  m_nLastApplied = now;
  Show(progress, progress.m_strStatus);
  return true;
}

void CProgressDlg::Complete(const CProgressInfo& progress) {
  if (!IsOpen()) return;
  m_bCompleted = true;
  Show(progress, "Completed");
  SetItemText(IDC_PROGRESS_BUTTON, "OK");
}

void CProgressDlg::Close() {
  if (!m_hWnd) return;
  // The owner is enabled before the dialog ends so that it can take activation back, and it is
  // then activated.
  if (m_hOwner) EnableWindow(m_hOwner, TRUE);
  EndDialog(IDCANCEL);
  if (m_hOwner) SetActiveWindow(m_hOwner);
}

void CProgressDlg::Show(const CProgressInfo& progress, const std::string& status) {
  // The status (a URL or path) is shortened to fit its label.
  HWND label = Item(IDC_PROGRESS_STATUS);
  RECT area;
  GetClientRect(label, &area);
  std::string shown;
  {
    CClientDC dc(label);
    CScopedSelection font(dc, reinterpret_cast<HFONT>(SendMessageA(label, WM_GETFONT, 0, 0)));
    // A candidate fits when its extent, measured in the label's own font, is no wider than the
    // label's client area.
    auto fits = [&dc, &area](std::string_view text) {
      SIZE size{};
      GetTextExtentPoint32A(dc, text.data(), static_cast<int>(text.size()), &size);
      return size.cx <= area.right;
    };
    shown = ShortenPathForLabel(status, fits);
  }
  SetItemText(IDC_PROGRESS_STATUS, shown);

  char number[32];
  std::snprintf(number, sizeof number, "%lu", static_cast<unsigned long>(progress.m_nFileCount));
  SetItemText(IDC_PROGRESS_COUNT, number);
  std::snprintf(number, sizeof number, "%ld",
                static_cast<long>(static_cast<std::int32_t>(progress.m_nTotalSize)));
  SetItemText(IDC_PROGRESS_STAT, number);
  int percent = ProgressPercent(progress);
  SendMessageA(Item(IDC_PROGRESS_BAR), PBM_SETPOS, static_cast<WPARAM>(percent), 0);
  std::snprintf(number, sizeof number, "%d%%", percent);
  SetItemText(IDC_PROGRESS_PERCENT, number);
  // Paints the dialog now instead of waiting for the message loop.
  UpdateWindow(m_hWnd);
}

void CProgressDlg::PressButton() {
  unsigned command = m_bCompleted ? kOkCommand : kCancelCommand;
  if (m_onButton) m_onButton(command);
}

bool CProgressDlg::OnCommand(UINT id, UINT code, HWND control) {
  (void)code;
  (void)control;
  // The button, Enter and Esc all press the one button.
  if (id == IDC_PROGRESS_BUTTON || id == IDOK || id == IDCANCEL) {
    PressButton();
    return true;
  }
  return false;
}
