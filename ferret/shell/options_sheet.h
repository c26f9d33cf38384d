// The options sheet "Settings" and its six pages. Every page reads its settings when the
// sheet is built; OK writes every page's settings in page order, whether or not the page
// was opened; Cancel writes nothing.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "framework/property_sheet.h"
#include "shell/options_values.h"

class CMyPropertySheet;

// The pages' common base: list and check box helpers.
class CMyPropertyPage : public CPropertyPage {
 public:
  using CPropertyPage::CPropertyPage;

 protected:
  // Fills combo box `id` with `choices` (a sorted box sorts them itself) and selects `index`
  // (-1: nothing).
  void FillList(int id, const std::vector<const char*>& choices, int index);
  int GetListIndex(int id) const;
  void SetListIndex(int id, int index);
};

// Page 1 "Paths" (IDD_PAGE_PATHS).
class CMyPropertyPage1 : public CMyPropertyPage {
 public:
  // The paths a browser of a type finds for itself (the application asks a browser object);
  // without it "Defaults" and a change of browser leave the paths as they are.
  using BrowserPaths = std::function<std::optional<PathsValues>(int browserType)>;

  CMyPropertyPage1();
  PathsValues m_values;
  BrowserPaths m_browserPaths;

  void DataToControls() override;
  void ControlsToData() override;
  void OnDefaults() override;
  bool HasDefaults() const override { return static_cast<bool>(m_browserPaths); }
  // Another browser was chosen on the "Browser" page: its paths replace the page's.
  void OnBrowserChanged(int browserType);

 protected:
  bool OnCommand(UINT id, UINT code, HWND control) override;

 private:
  void ApplyCacheApiRule();
  void Browse(int editId, const char* filter);
  void RefillFor(int browserType);
};

// Page 2 "Dump parameters" (IDD_PAGE_DUMP).
class CMyPropertyPage2 : public CMyPropertyPage {
 public:
  CMyPropertyPage2();
  DumpValues m_values;
  void DataToControls() override;
  void ControlsToData() override;
  void OnDefaults() override;
};

// Page 3 "Misc." (IDD_PAGE_MISC).
class CMyPropertyPage3 : public CMyPropertyPage {
 public:
  CMyPropertyPage3();
  MiscValues m_values;
  void DataToControls() override;
  void ControlsToData() override;
  void OnDefaults() override;
};

// Page 4 "Browser" (IDD_PAGE_BROWSER).
class CMyPropertyPage4 : public CMyPropertyPage {
 public:
  CMyPropertyPage4();
  BrowserValues m_values;
  void DataToControls() override;
  void ControlsToData() override;
  void OnDefaults() override;
  // Told when the user picks another browser.
  std::function<void(int browserType)> m_onBrowserChanged;

 protected:
  bool OnCommand(UINT id, UINT code, HWND control) override;
};

// Page 5 "Cache display" (1538).
class CMyPropertyPage5 : public CMyPropertyPage {
 public:
  CMyPropertyPage5();
  DisplayValues m_values;
  void DataToControls() override;
  void ControlsToData() override;
  void OnDefaults() override;
};

// Page 6 "Grab Pages" (1539).
class CMyPropertyPage6 : public CMyPropertyPage {
 public:
  CMyPropertyPage6();
  GrabValues m_values;
  void DataToControls() override;
  void ControlsToData() override;
  void OnDefaults() override;

  void OnAdd();
  void OnRemove();
  void OnModify();

 protected:
  bool OnCommand(UINT id, UINT code, HWND control) override;

 private:
  std::string SelectedName() const;
  void UpdateButtons();
};

class CMyPropertySheet : public CPropertySheet {
 public:
  // `programDirectory` (with its trailing backslash) locates the journal "journal.txt".
  explicit CMyPropertySheet(std::string programDirectory);

  // Runs the sheet; on OK writes every page. Returns IDOK or IDCANCEL.
  INT_PTR Run(HWND parent);
  void WriteAll() const;

  CMyPropertyPage1 m_page1;
  CMyPropertyPage2 m_page2;
  CMyPropertyPage3 m_page3;
  CMyPropertyPage4 m_page4;
  CMyPropertyPage5 m_page5;
  CMyPropertyPage6 m_page6;

 private:
  std::string m_strProgramDirectory;
};
