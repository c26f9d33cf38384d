// The "Search" dialog of entry documents: the words to look for and the three options.
#pragma once

#include "framework/dialog.h"
#include "framework/prompt.h"

class CSearchDlg : public CDialog {
 public:
  explicit CSearchDlg(SearchRequest initial);

  // The choice, read when the user pressed OK.
  const SearchRequest& GetRequest() const { return m_request; }

 protected:
  bool OnInitDialog() override;
  void OnOK() override;

 private:
  SearchRequest m_request;
};
