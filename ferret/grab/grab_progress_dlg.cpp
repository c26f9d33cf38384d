/*
 * Modeless progress dialog that writes fetch texts into its controls and hands the Stop button to
 * the callback given at construction.
 */
#include "grab/grab_progress_dlg.h"

#include "res/resource.h"

CGrabProgressDlg::CGrabProgressDlg(std::function<void()> stop)
    : CDialog(IDD_GRAB_PROGRESS), m_stop(std::move(stop)) {}

void CGrabProgressDlg::ShowFetch(const std::string& crawlUrl, const std::string& url) {
  SetItemText(IDC_GRAB_QUEUE_ENTRY, crawlUrl);
  SetItemText(IDC_GRAB_URL, url);
  SetItemText(IDC_GRAB_PROGRESS, "Loading..");
}

bool CGrabProgressDlg::OnCommand(UINT id, UINT code, HWND control) {
  if (id == IDC_GRAB_STOP) {
    if (m_stop) m_stop();  // ends the grab, which closes this dialog
    return true;
  }
  // Every other command takes CDialog's handling.
  return CDialog::OnCommand(id, code, control);
}
