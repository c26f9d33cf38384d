// An owner-drawn list box with variable item heights, sorted by the list box itself,
// multi-select. Each item has a text and an integer object. The parent measures and
// draws the items (WM_MEASUREITEM, WM_DRAWITEM).
#pragma once

#include <windows.h>

#include <string>
#include <vector>

namespace gy::forms {

class TOwnerDrawListBox {
 public:
  void Create(HWND parent, int id);
  HWND Handle() const { return handle_; }

  int Add(const std::string& text, LPARAM object);
  void Delete(int index);
  void Clear();
  int Count() const;
  std::string Text(int index) const;
  LPARAM Object(int index) const;
  int IndexOfObject(LPARAM object) const;  // -1 when absent

  bool Selected(int index) const;
  void SetSelected(int index, bool selected);
  int SelectedCount() const;
  std::vector<int> SelectedIndices() const;
  int CaretIndex() const;

  void SetItemHeight(int index, int height);
  int ItemHeight(int index) const;

  void BeginUpdate();
  void EndUpdate();

 private:
  HWND handle_ = nullptr;
  int updates_ = 0;
};

}  // namespace gy::forms
