// CBaseListView: a view that is itself a report-style list view control (class
// "SysListView32"). It has a column description, applies the list font from the profile and
// receives the notifications its control sends to the frame.
#pragma once

#include <windows.h>
#include <commctrl.h>

#include <string>
#include <vector>

#include "framework/scoped_handles.h"
#include "framework/view.h"

struct ListColumn {
  std::string name;
  int width;   // in pixels of the screen the view is shown on
  int format;  // LVCFMT_LEFT, LVCFMT_RIGHT, ...
};

class CBaseListView : public CView {
 public:
  explicit CBaseListView(std::vector<ListColumn> columns, DWORD extraStyle = 0);
  ~CBaseListView() override;

  bool Create(CMDIChildWnd& frame) override;
  // Creates the columns and applies the list font, then the first update.
  void OnInitialUpdate() override;
  bool IsInitialised() const { return m_bInitialised; }
  // The columns keep their width on the screen and the list font its size.
  void OnDpiChanged(UINT from, UINT to) override;

  // Control helpers.
  int GetItemCount() const;
  int GetColumnWidth(int column) const;
  void SetColumnWidth(int column, int width);
  int GetNextItem(int start, UINT flags) const;
  LPARAM GetItemData(int item) const;
  // The item whose data is `data`, or -1.
  int FindItemByData(LPARAM data) const;
  void SelectItem(int item, bool selected);
  void DeselectAll();
  std::string GetItemText(int item, int column) const;

 protected:
  std::vector<ListColumn> m_columns;
  CScopedGdiObject<HFONT> m_hFont;
  bool m_bInitialised = false;

 private:
  DWORD m_nExtraStyle;
};
