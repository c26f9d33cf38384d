// The entry documents' small dialogs: Information (IDD_INFORMATION) and the site name dialog
// (IDD_REMOVE_SITE, captioned "Remove site", or "Dump site" with its own note).
#pragma once

#include <optional>
#include <string>

#include "framework/dialog.h"
#include "framework/prompt.h"

class CInformationDlg : public CDialog {
 public:
  explicit CInformationDlg(InformationFacts facts);

 protected:
  bool OnInitDialog() override;

 private:
  InformationFacts m_facts;
};

class CSiteNameDlg : public CDialog {
 public:
  explicit CSiteNameDlg(SiteNameRequest request);

  // The text entered, read when the user pressed OK.
  const std::string& GetSiteName() const { return m_strSiteName; }

 protected:
  bool OnInitDialog() override;
  void OnOK() override;

 private:
  SiteNameRequest m_request;
  std::string m_strSiteName;
};
