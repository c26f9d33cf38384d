// The demonstration dialog (IDD_DEMONSTRATION): modeless, one text of the demonstration at a
// time with Continue and Cancel. The buttons (and Esc or the close box, as Cancel) post their
// commands to the main frame, whose route brings them to the application: the dialog may then
// be destroyed without its own message being under way.
#pragma once

#include <string>

#include "framework/dialog.h"

class CDemonstrationDlg : public CDialog {
 public:
  // `commands` is the window the buttons' commands go to.
  explicit CDemonstrationDlg(HWND commands);
  ~CDemonstrationDlg() override;

  // Shows `text`; Continue is greyed while `waiting`.
  void ShowText(const std::string& text, bool waiting);
  // Brings the dialog to the front (after the browser had it).
  void BringToFront();

 protected:
  bool OnCommand(UINT id, UINT code, HWND control) override;
  bool OnMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;

 private:
  static constexpr UINT kGiveFocusBackMessage = WM_APP + 1;

  void GiveFocusBack();

  HWND m_hCommands;
  // Continue was greyed since the dialog last had its focus there.
  bool m_bFocusLent = false;
};
