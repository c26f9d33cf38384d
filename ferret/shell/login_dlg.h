// The log-in dialog (165, "Server username/password") of the "Grab Pages" page.
#pragma once

#include "framework/dialog.h"
#include "shell/options_values.h"

class CLoginDlg : public CDialog {
 public:
  explicit CLoginDlg(ServerLogin login);
  const ServerLogin& GetLogin() const { return m_login; }

 protected:
  bool OnInitDialog() override;
  void OnOK() override;

 private:
  ServerLogin m_login;
};
