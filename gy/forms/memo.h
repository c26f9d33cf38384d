// A multi-line edit area with a vertical scroll bar only and no border.
#pragma once

#include <windows.h>

#include <string>

namespace gy::forms {

class TMemo {
 public:
  void Create(HWND parent, int id, bool wordWrap);
  HWND Handle() const { return handle_; }

  std::string Text() const;
  // Sets the text; the parent gets EN_CHANGE as for typing.
  void SetText(const std::string& text);
  void SetFont(HFONT font);
  bool WordWrap() const { return wordWrap_; }
  // An edit control cannot change its wrapping: the window is made anew in the same place,
  // with the same text, font, visibility and selection.
  void SetWordWrap(bool wordWrap);

  void SelectAll();
  void Cut();
  void Copy();
  void Paste();

 private:
  static constexpr int kMargin = 6;  // at 96 DPI
  void CreateWindowFor(HWND parent, int id);
  void SetMargins();
  HWND handle_ = nullptr;
  bool wordWrap_ = true;
};

}  // namespace gy::forms
