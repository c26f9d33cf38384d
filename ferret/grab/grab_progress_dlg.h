// The modeless "Grab progress" dialog: the user's entry whose crawl runs, the URL being
// fetched, and a Stop button that stops the queue's grabbing.
#pragma once

#include <functional>
#include <string>

#include "framework/dialog.h"

class CGrabProgressDlg : public CDialog {
 public:
  explicit CGrabProgressDlg(std::function<void()> stop);
  // Shows a fetch: the crawl's entry, the URL and "Loading..".
  void ShowFetch(const std::string& crawlUrl, const std::string& url);

 protected:
  bool OnCommand(UINT id, UINT code, HWND control) override;

 private:
  std::function<void()> m_stop;
};
