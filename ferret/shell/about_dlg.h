// The About box (IDD_ABOUTBOX): the product name in bold, "Version: " and the product version,
// the legal notice, and the program's picture (IDB_PROGRAM_PICTURE) drawn at (10, 10).
#pragma once

#include <string>

#include "framework/dialog.h"
#include "framework/scoped_handles.h"

class CAboutDlg : public CDialog {
 public:
  CAboutDlg(std::string productName, std::string productVersion, std::string legalCopyright);
  ~CAboutDlg() override;

 protected:
  bool OnInitDialog() override;
  bool OnMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;

 private:
  std::string m_strProductName;
  std::string m_strProductVersion;
  std::string m_strLegalCopyright;
  CScopedGdiObject<HFONT> m_hBold;
  CScopedGdiObject<HBITMAP> m_hPicture;
};
