// The "Grab Queue Entry" dialog: the URL to grab, the links to follow and the action, for
// "Add Entry" and "Modify entry". OK takes only an http URL (made whole first); another
// scheme is refused with a message and the dialog stays.
#pragma once

#include <string>

#include "framework/dialog.h"

class CQueueEntryDlg : public CDialog {
 public:
  CQueueEntryDlg(std::string url, int follow, int load);

  // After OK: the normalised URL and the chosen modes.
  const std::string& GetUrl() const { return m_strUrl; }
  int GetFollow() const { return m_nFollow; }
  int GetLoad() const { return m_nLoad; }

 protected:
  bool OnInitDialog() override;
  void OnOK() override;

 private:
  std::string m_strUrl;
  int m_nFollow;
  int m_nLoad;
};
