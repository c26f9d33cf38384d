/*
 * Binds a CDialog object to a dialog window built from its template. The window runs modally
 * through DialogBoxParamA or modeless through CreateDialogParamA. Both pass `this`, so
 * StaticDialogProc can attach the object when WM_INITDIALOG arrives. WindowProc turns messages
 * into virtual handlers and returns dialog-procedure values. m_bModal decides whether EndDialog
 * ends or destroys the window, and whether a destroyed window leaves the application's modeless
 * list. DoModal hands the dialog to a ModalRunner rather than calling DialogBoxParamA itself.
 */
#include "framework/dialog.h"

#include <vector>

#include "framework/win_app.h"

CDialog::~CDialog() {
  // Only a modeless window that still exists is destroyed here. A modal window belongs to the
  // system's dialog loop.
  if (m_hWnd && !m_bModal) ::DestroyWindow(m_hWnd);
}

INT_PTR CDialog::DoModal(HWND parent) { return ModalRunner().Run(*this, parent); }

INT_PTR CDialog::RunSystemModal(HWND parent) {
  // The flags are set before the call because WM_INITDIALOG and every later message arrive inside
  // DialogBoxParamA and read them.
  m_bModal = true;
  m_bEnded = false;
  INT_PTR result = DialogBoxParamA(AfxGetResourceHandle(), MAKEINTRESOURCEA(m_nTemplateId), parent,
                                   StaticDialogProc, reinterpret_cast<LPARAM>(this));
  m_bModal = false;
  return result;
}

bool CDialog::Create(HWND parent) {
  m_bModal = false;
  m_bEnded = false;
  HWND window = CreateDialogParamA(AfxGetResourceHandle(), MAKEINTRESOURCEA(m_nTemplateId), parent,
                                   StaticDialogProc, reinterpret_cast<LPARAM>(this));
  // On failure the window is neither registered with the application nor shown.
  if (!window) return false;
  // The message loop hands it its keys (Tab, Enter, Esc) until it is destroyed.
  if (CWinApp* app = AfxGetApp()) app->AddModelessDialog(window);
  ShowWindow(window, SW_SHOW);
  return true;
}

void CDialog::EndDialog(INT_PTR result) {
  m_nResult = result;
  m_bEnded = true;
  // Without a window, the result and the ended state are still recorded, so GetResult and HasEnded
  // report them.
  if (!m_hWnd) return;
  if (m_bModal)
    ::EndDialog(m_hWnd, result);
  else
    ::DestroyWindow(m_hWnd);
}

std::string CDialog::GetItemText(int id) const {
  HWND item = Item(id);
  // The buffer holds the text plus its terminator. The returned string stops at the first null
  // character.
  int length = GetWindowTextLengthA(item);
  std::vector<char> text(static_cast<std::size_t>(length) + 1);
  ::GetWindowTextA(item, text.data(), length + 1);
  return text.data();
}

void CDialog::SetItemText(int id, const std::string& text) {
  SetDlgItemTextA(m_hWnd, id, text.c_str());
}

bool CDialog::IsChecked(int id) const { return IsDlgButtonChecked(m_hWnd, id) == BST_CHECKED; }

void CDialog::SetChecked(int id, bool checked) {
  CheckDlgButton(m_hWnd, id, checked ? BST_CHECKED : BST_UNCHECKED);
}

bool CDialog::OnCommand(UINT id, UINT code, HWND control) {
  (void)code;
  (void)control;
  if (id == IDOK) {
    OnOK();
    return true;
  }
  if (id == IDCANCEL) {
    OnCancel();
    return true;
  }
  return false;
}

bool CDialog::OnMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
  (void)message;
  (void)wParam;
  (void)lParam;
  (void)result;
  return false;
}

LRESULT CDialog::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  // The value returned here is the dialog procedure's: TRUE when the message was handled.
  if (message == WM_INITDIALOG) {
    // A dialog opens centred over its owner; pages place themselves in their sheet.
    if (!(GetWindowLongPtrA(m_hWnd, GWL_STYLE) & WS_CHILD))
      CenterWindowOver(m_hWnd, ::GetWindow(m_hWnd, GW_OWNER));
    return OnInitDialog() ? TRUE : FALSE;
  }
  if (message == WM_COMMAND)
    return OnCommand(LOWORD(wParam), HIWORD(wParam), reinterpret_cast<HWND>(lParam)) ? TRUE : FALSE;
  if (message == WM_DESTROY && !m_bModal) {
    if (CWinApp* app = AfxGetApp()) app->RemoveModelessDialog(m_hWnd);
  }
  LRESULT result = 0;
  // A dialog procedure returns only TRUE or FALSE, so a handled message's real result goes into
  // DWLP_MSGRESULT.
  if (!OnMessage(message, wParam, lParam, result)) return FALSE;
  SetWindowLongPtrA(m_hWnd, DWLP_MSGRESULT, result);
  return TRUE;
}

// FALSE tells the system's dialog manager to apply its default processing.
LRESULT CDialog::DefaultWindowProc(UINT, WPARAM, LPARAM) { return FALSE; }

INT_PTR CALLBACK CDialog::StaticDialogProc(HWND window, UINT message, WPARAM wParam,
                                           LPARAM lParam) {
  auto* owner = static_cast<CDialog*>(FromHandle(window));
  // FromHandle finds nothing before Attach, so messages sent ahead of WM_INITDIALOG return FALSE
  // unhandled.
  if (!owner && message == WM_INITDIALOG) {
    owner = reinterpret_cast<CDialog*>(lParam);
    owner->Attach(window);
  }
  if (!owner) return FALSE;
  return owner->Dispatch(message, wParam, lParam);
}
