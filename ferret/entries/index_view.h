// CIndexView: the entry list of a cache, dump or grab cache document. Items carry no text:
// the list asks for each cell's text when it paints. The view filters (pages, images, all),
// sorts by a column, finds text with the system's find dialog, copies URLs, shows the
// progress dialog of its document's long operations and keeps its column widths and sort
// column in the profile.
#pragma once

#include <windows.h>
#include <commdlg.h>

#include <array>
#include <string>
#include <vector>

#include "entries/base_list_view.h"
#include "entries/entry_view.h"
#include "entries/progress_dlg.h"

class CCacheEntry;
class CIndexDoc;

class CIndexView : public CBaseListView, public CEntryView {
 public:
  CIndexView();
  ~CIndexView() override;

  CIndexDoc* GetIndexDocument() const;

  void OnInitialUpdate() override;
  void OnUpdate(CViewObserver* sender, int hint, CObject* object) override;
  // Also takes the list's pictures drawn for the new DPI.
  void OnDpiChanged(UINT from, UINT to) override;
  bool OnChildNotify(NMHDR* header, LRESULT& result) override;

  bool OnCommand(unsigned id) override;
  bool OnUpdateCommand(unsigned id, CCmdUI& ui) override;

  // CEntryView
  std::vector<CCacheEntry*> GetSelectedEntries() const override;
  int GetFilterMode() const override { return m_nFilterMode; }

  // Filter mode 0 pages, 1 images, 2 all; choosing one rebuilds the list.
  void SetFilterMode(int mode);
  int GetSortColumn() const { return m_nSortColumn; }
  // Makes `column` the sort column and sorts the list.
  void SortByColumn(int column);
  // Rebuilds the list from the document's entries.
  void RebuildList();
  CCacheEntry* GetEntry(int item) const;

  // Copy: the selected URLs, one per line, on the clipboard.
  void CopySelection();
  // Find: opens the find dialog (at most one per view).
  void OpenFindDialog();
  HWND GetFindDialog() const { return m_hFindDialog; }
  // Searches for `text` from the selection; true when found (the item is then selected).
  bool SearchFor(const std::string& text, bool down, bool matchCase);
  // Find next: repeats the last search, or opens the dialog when there is none yet.
  void FindNext();
  // Selects the first item only, or (`three`) the first, the second and the last: what the
  // demonstration then displays.
  void SelectForDemonstration(bool three);

  CProgressDlg& GetProgressDialog() { return m_progress; }

 protected:
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  void InsertEntry(int index, CCacheEntry& entry);
  void OpenProgress(const char* title, const char* statisticLabel = "");
  void OnProgressButton(unsigned command);
  void ShowContextMenu(LPARAM position);
  void SelectItemUnderPointer();
  void SaveColumnSettings();
  void OnFindMessage(FINDREPLACEA& find);
  void CreateImageList();
  // The header's arrow on the sort column, pointing the way it sorts.
  void ShowSortArrow();
  // The failure message of Copy, or none.
  const char* PutSelectionOnClipboard();

  int m_nFilterMode = 0;
  int m_nSortColumn = 0;
  bool m_bSettingsSaved = false;
  CProgressDlg m_progress;

  // Find state.
  HWND m_hFindDialog = nullptr;
  FINDREPLACEA m_find{};
  std::array<char, 256> m_findBuffer{};
  std::string m_strFindText;
  bool m_bFindDown = true;
  bool m_bFindMatchCase = false;
};
