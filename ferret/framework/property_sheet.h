// A property sheet of dialog pages. Pages keep their values in members: they fill their
// controls when first shown and read them back when the user leaves them or presses OK;
// the owner of the sheet decides what to do with the values once the sheet returns IDOK.
//
// The sheet's Apply button is replaced by a "Defaults" button (cmd::kDefaults) that goes to
// the active page, and the sheet has the title-bar help button.
#pragma once

#include <windows.h>
#include <commctrl.h>

#include <string>
#include <vector>

#include "framework/dialog.h"
#include "framework/modal_runner.h"
#include "framework/wnd.h"

class CPropertySheet;

class CPropertyPage : public CDialog {
 public:
  explicit CPropertyPage(UINT templateId) : CDialog(templateId) {}

  // Fills the controls from the member values (when the page is created).
  virtual void DataToControls() {}
  // Reads the controls into the member values (when the page is left and on OK).
  virtual void ControlsToData() {}
  // The sheet's "Defaults" button while this page is active; it is disabled on pages
  // without defaults.
  virtual void OnDefaults() {}
  virtual bool HasDefaults() const { return true; }

  bool IsCreated() const { return m_hWnd != nullptr; }
  CPropertySheet* GetSheet() const { return m_pSheet; }

 protected:
  bool OnInitDialog() override;
  // The sheet's own OK and Cancel end it; a page has nothing to end.
  bool OnCommand(UINT id, UINT code, HWND control) override;
  bool OnMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;
  // F1 over a control: the pop-up help of that control.
  virtual void OnHelpOverControl(int controlId);
  // The sheet's Help button: the topic of this page.
  virtual void OnHelpTopic();

 private:
  friend class CPropertySheet;
  static INT_PTR CALLBACK StaticPageProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

  CPropertySheet* m_pSheet = nullptr;
};

class CPropertySheet : public CWnd, public CModalWindow {
 public:
  static constexpr UINT kDefaultsCommand = 32795;

  explicit CPropertySheet(std::string caption) : m_strCaption(std::move(caption)) {}
  ~CPropertySheet() override;

  // Pages are shown in the order they are added; the sheet does not own them.
  void AddPage(CPropertyPage* page);
  const std::vector<CPropertyPage*>& GetPages() const { return m_pages; }
  CPropertyPage* GetActivePage() const;
  int GetActiveIndex() const;
  // Shows page `index` (creating it when it was never shown).
  void SetActivePage(int index);

  // Runs the sheet through the modal runner: IDOK when the user pressed OK, else IDCANCEL.
  INT_PTR DoModal(HWND parent);

  // CModalWindow
  INT_PTR RunSystemModal(HWND parent) override;
  bool CreateModeless(HWND parent) override;
  bool HasEnded() const override;
  INT_PTR GetResult() const override { return m_bOkPressed ? IDOK : IDCANCEL; }
  void Abandon() override;
  HWND GetWindow() const override { return m_hWnd; }

  // Presses one of the sheet's buttons (PSBTN_OK, PSBTN_CANCEL) as the user would.
  void PressButton(int button);
  HWND GetDefaultsButton() const { return m_hDefaults; }
  // A page became the active one.
  void OnPageActivated(CPropertyPage& page);

 protected:
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  friend class CPropertyPage;
  void AttachSheetWindow(HWND sheet);
  PROPSHEETHEADERA Describe(HWND parent, DWORD flags);

  std::string m_strCaption;
  std::vector<CPropertyPage*> m_pages;
  std::vector<PROPSHEETPAGEA> m_pageDescriptions;
  HWND m_hDefaults = nullptr;
  bool m_bOkPressed = false;
};
