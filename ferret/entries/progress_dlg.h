// CProgressDlg (IDD_PROGRESS): the modeless progress of a document's long operation. While it
// shows, the main frame is disabled. Its one button is Cancel (cmd::kProgressCancel) while the
// operation runs and OK (cmd::kProgressOk) once the final progress has arrived.
#pragma once

#include <windows.h>

#include <functional>
#include <string>

#include "entries/progress_info.h"
#include "framework/dialog.h"

class CProgressDlg : public CDialog {
 public:
  static constexpr unsigned kCancelCommand = 32794;
  static constexpr unsigned kOkCommand = 32793;

  // `onButton` receives the button's command.
  explicit CProgressDlg(std::function<void(unsigned)> onButton);
  ~CProgressDlg() override;

  // Shows the dialog titled `title` over `owner`, which is disabled meanwhile; the second
  // statistic is labelled `statisticLabel` ("Total Size:" by default).
  bool Open(HWND owner, const std::string& title, const std::string& statisticLabel);
  // A progress update; applied only when it is due by ProgressUpdateDue (251 milliseconds
  // after the last applied one, or always while the journal's debug output is on). True
  // when applied.
  bool Update(const CProgressInfo& progress);
  // The final update: "Completed", and the button becomes OK.
  void Complete(const CProgressInfo& progress);
  // Closes the dialog and enables the owner again.
  void Close();

  bool IsOpen() const { return m_hWnd != nullptr; }
  bool IsCompleted() const { return m_bCompleted; }

  // The tick source (tests fix it).
  std::function<DWORD()> m_tickCount = [] { return GetTickCount(); };

 protected:
  bool OnInitDialog() override;
  bool OnCommand(UINT id, UINT code, HWND control) override;

 private:
  void Show(const CProgressInfo& progress, const std::string& status);
  void PressButton();

  std::function<void(unsigned)> m_onButton;
  HWND m_hOwner = nullptr;
  std::string m_strTitle;
  std::string m_strStatisticLabel;
  bool m_bCompleted = false;
  bool m_bApplied = false;
  DWORD m_nLastApplied = 0;
};
