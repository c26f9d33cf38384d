// CDialog: a dialog from a dialog resource, run modally or modeless. Its controls are read
// and written through small helpers; handlers are virtuals.
//
// A modal dialog runs through the application's modal runner (see modal_runner.h), so tests
// drive the real dialog window without a nested message loop waiting for a user.
#pragma once

#include <windows.h>

#include <string>

#include "framework/modal_runner.h"
#include "framework/wnd.h"

class CDialog : public CWnd, public CModalWindow {
 public:
  explicit CDialog(UINT templateId) : m_nTemplateId(templateId) {}
  ~CDialog() override;

  UINT GetTemplateId() const { return m_nTemplateId; }

  // Runs the dialog modally through the modal runner; returns the code given to EndDialog
  // (IDOK, IDCANCEL, ...).
  INT_PTR DoModal(HWND parent);
  // Creates the dialog modeless and visible, its keys handled by the application's message
  // loop; false on failure.
  bool Create(HWND parent);

  // Ends the dialog with `result`. A modeless dialog is destroyed; its result stays readable.
  void EndDialog(INT_PTR result);

  // CModalWindow
  INT_PTR RunSystemModal(HWND parent) override;
  bool CreateModeless(HWND parent) override { return Create(parent); }
  bool HasEnded() const override { return m_bEnded; }
  INT_PTR GetResult() const override { return m_nResult; }
  void Abandon() override { OnCancel(); }
  HWND GetWindow() const override { return m_hWnd; }

  // Control helpers.
  HWND Item(int id) const { return GetDlgItem(m_hWnd, id); }
  std::string GetItemText(int id) const;
  void SetItemText(int id, const std::string& text);
  bool IsChecked(int id) const;
  void SetChecked(int id, bool checked);

 protected:
  // WM_INITDIALOG; return true to let the system set the focus.
  virtual bool OnInitDialog() { return true; }
  // WM_COMMAND from a control or menu; return true when handled. The default runs OnOK for
  // IDOK and OnCancel for IDCANCEL.
  virtual bool OnCommand(UINT id, UINT code, HWND control);
  virtual void OnOK() { EndDialog(IDOK); }
  virtual void OnCancel() { EndDialog(IDCANCEL); }
  // Any other message; return true and set `result` when handled.
  virtual bool OnMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result);

  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
  LRESULT DefaultWindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

  static INT_PTR CALLBACK StaticDialogProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

 private:
  UINT m_nTemplateId;
  bool m_bModal = false;
  bool m_bEnded = false;
  INT_PTR m_nResult = IDCANCEL;
};
