// A list box of text lines that can be scrolled sideways: its horizontal scroll extent stays
// the width of its widest line, so long lines (paths) can be read to their end.
#pragma once

#include <windows.h>

#include <string>

namespace gy::forms {

class TTextListBox {
 public:
  void Create(HWND parent, int id);
  HWND Handle() const { return handle_; }

  void Add(const std::string& text);
  void Insert(int index, const std::string& text);
  void Delete(int index);
  void Clear();
  int Count() const;
  std::string Text(int index) const;

  void SetFont(HFONT font);
  // Tab stops every `width` quarter-widths of the digit 0; 0 for none.
  void SetTabWidth(int width);
  int HorizontalExtent() const;
  // The width an item takes: its text and one letter x, in the list's font.
  int ItemWidth(const std::string& text) const;

 private:
  void Widen(const std::string& text);
  void Recompute();
  HWND handle_ = nullptr;
  int tabWidth_ = 0;
};

}  // namespace gy::forms
