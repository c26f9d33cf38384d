#include "login_dlg.h"

#include "resource.h"

CLoginDlg::CLoginDlg(ServerLogin login) : CDialog(IDD_LOGIN), m_login(std::move(login)) {}

bool CLoginDlg::OnInitDialog() {
  SetItemText(IDC_LOGIN_SERVER_NAME, m_login.serverName);
  SetItemText(IDC_LOGIN_USER, m_login.userName);
  SetItemText(IDC_LOGIN_PASSWORD, m_login.password);
  SetItemText(IDC_LOGIN_URL, m_login.url);
  return true;
}

void CLoginDlg::OnOK() {
  m_login.serverName = GetItemText(IDC_LOGIN_SERVER_NAME);
  m_login.userName = GetItemText(IDC_LOGIN_USER);
  m_login.password = GetItemText(IDC_LOGIN_PASSWORD);
  m_login.url = GetItemText(IDC_LOGIN_URL);
  EndDialog(IDOK);
}
