// A report-style list view: multi-select, whole-row selection, read-only captions, columns
// that ignore clicks, and entries kept sorted by caption with lstrcmpA (locale-aware,
// case-sensitive). Each entry has a caption, sub-items, an image and a data pointer that
// the list's user owns; the image list is the user's too.
#pragma once

#include <windows.h>
#include <commctrl.h>

#include <string>
#include <vector>

namespace gy::forms {

class TListView {
 public:
  void Create(HWND parent, int id);
  HWND Handle() const { return handle_; }

  void SetImageList(HIMAGELIST images);
  void SetFont(HFONT font);

  // Columns.
  void SetColumns(const std::vector<std::string>& captions);
  int ColumnCount() const;
  std::string ColumnCaption(int column) const;
  void DeleteColumnsAfterFirst();
  void SetColumnWidth(int column, int width);
  int ColumnWidth(int column) const;
  // Keeps every column's width when the list moves to a screen of another DPI.
  void ScaleColumnWidths(UINT fromDpi, UINT toDpi);
  // Sizes every column to its entries, keeping its caption readable.
  void SizeColumnsToContents();

  // Entries. AddSorted returns the new entry's index.
  int AddSorted(const std::string& caption, const std::vector<std::string>& subItems, int image,
                void* data = nullptr);
  int Count() const;
  std::string Caption(int index) const;
  std::string SubItem(int index, int column) const;  // column 1 is the first sub-item
  int Image(int index) const;
  void* Data(int index) const;
  // The caption of the entry added most recently since the list was last emptied.
  const std::string& LastAddedCaption() const { return lastAdded_; }
  bool Empty() const { return Count() == 0; }
  void SetImage(int index, int image);
  void Delete(int index);
  void DeleteAll();

  // Selection.
  bool Selected(int index) const;
  void SetSelected(int index, bool selected);
  int SelectedCount() const;
  int FirstSelected() const;  // -1 when none
  int NextSelected(int after) const;
  void SetFocusedItem(int index);
  void SelectAll(bool selected);
  void InvertSelection();

  // Painting held while filling; nests.
  void BeginUpdate();
  void EndUpdate();

 private:
  int SortedPosition(const std::string& caption) const;
  int CaptionWidth(int column) const;
  HWND handle_ = nullptr;
  int updates_ = 0;
  std::string lastAdded_;
};

}  // namespace gy::forms
