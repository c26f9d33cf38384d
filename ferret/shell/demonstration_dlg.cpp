#include "shell/demonstration_dlg.h"

#include "res/resource.h"

CDemonstrationDlg::CDemonstrationDlg(HWND commands)
    : CDialog(IDD_DEMONSTRATION), m_hCommands(commands) {}

CDemonstrationDlg::~CDemonstrationDlg() = default;

void CDemonstrationDlg::ShowText(const std::string& text, bool waiting) {
  SetItemText(IDC_DEMO_TEXT, text);
  // A step that activated the main window (a cache's list shown) hands the activation back
  // while the program is in front: the user goes on here, and Wine would otherwise keep the
  // activated owner above this dialog.
  HWND foreground = GetForegroundWindow();
  if (foreground && foreground != GetSafeHwnd() &&
      GetWindowThreadProcessId(foreground, nullptr) == GetCurrentThreadId())
    SetActiveWindow(GetSafeHwnd());
  HWND next = Item(ID_DEMO_CONTINUE);
  // The focus must not stay on a greyed button, or the keyboard stops reaching the dialog; it
  // goes back once Continue may be pressed, so that Enter continues rather than cancels.
  if (waiting) {
    if (GetFocus() == next) SetFocus(Item(ID_DEMO_CANCEL));
    m_bFocusLent = true;
  }
  EnableWindow(next, !waiting);
  if (!waiting && m_bFocusLent && IsChild(GetSafeHwnd(), GetFocus())) GiveFocusBack();
}

void CDemonstrationDlg::GiveFocusBack() {
  m_bFocusLent = false;
  SendMessageA(GetSafeHwnd(), WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(Item(ID_DEMO_CONTINUE)),
               TRUE);
}

bool CDemonstrationDlg::OnMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
  // Activated again (back from the browser or a progress dialog), the dialog restores the focus
  // it had; the button that lent it gets it back after that.
  if (message == WM_ACTIVATE && LOWORD(wParam) != WA_INACTIVE && m_bFocusLent &&
      IsWindowEnabled(Item(ID_DEMO_CONTINUE)))
    PostMessageA(GetSafeHwnd(), kGiveFocusBackMessage, 0, 0);
  if (message == kGiveFocusBackMessage) {
    if (m_bFocusLent) GiveFocusBack();
    result = 0;
    return true;
  }
  return CDialog::OnMessage(message, wParam, lParam, result);
}

void CDemonstrationDlg::BringToFront() {
  if (GetSafeHwnd()) SetForegroundWindow(GetSafeHwnd());
}

bool CDemonstrationDlg::OnCommand(UINT id, UINT code, HWND control) {
  switch (id) {
    case ID_DEMO_CONTINUE:
    case ID_DEMO_CANCEL:
    case IDCANCEL:
      if (code == BN_CLICKED)
        PostMessageA(m_hCommands, WM_COMMAND, id == IDCANCEL ? ID_DEMO_CANCEL : id, 0);
      return true;
  }
  return CDialog::OnCommand(id, code, control);
}
