// The "Select default browser" dialog (145): the browsers found, in a sorted list that is
// always open; OK takes the one selected.
#pragma once

#include <optional>
#include <vector>

#include "browser/browser_detection.h"
#include "framework/dialog.h"

class CSelectBrowserDlg : public CDialog {
 public:
  explicit CSelectBrowserDlg(std::vector<BrowserChoice> choices);
  // The type chosen with OK; nothing before OK.
  std::optional<int> GetChosen() const { return m_chosen; }

 protected:
  bool OnInitDialog() override;
  void OnOK() override;

 private:
  std::vector<BrowserChoice> m_choices;
  std::optional<int> m_chosen;
};

// Runs the dialog over `parent` with `choices`: the chooser detection asks.
std::optional<int> ChooseBrowserInDialog(HWND parent, const std::vector<BrowserChoice>& choices);
