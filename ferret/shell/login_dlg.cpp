/*
 * This dialog edits a server login. Its four fields start from the given values, and on OK all
 * four are read back into the copy that GetLogin returns.
 */
#include "shell/login_dlg.h"

#include "res/resource.h"

CLoginDlg::CLoginDlg(ServerLogin login) : CDialog(IDD_LOGIN), m_login(std::move(login)) {}

bool CLoginDlg::OnInitDialog() {
  SetItemText(IDC_LOGIN_SERVER_NAME, m_login.name);
  SetItemText(IDC_LOGIN_USER, m_login.user);
  SetItemText(IDC_LOGIN_PASSWORD, m_login.password);
  SetItemText(IDC_LOGIN_URL, m_login.url);
  return true;
}

void CLoginDlg::OnOK() {
  m_login.name = GetItemText(IDC_LOGIN_SERVER_NAME);
  m_login.user = GetItemText(IDC_LOGIN_USER);
  m_login.password = GetItemText(IDC_LOGIN_PASSWORD);
  m_login.url = GetItemText(IDC_LOGIN_URL);
  EndDialog(IDOK);
}
