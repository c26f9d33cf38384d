// A label: one line of static text, aligned and optionally set in a frame.
#pragma once

#include <windows.h>

#include <string>

namespace gy::forms {

enum class TAlignment { Left, Centre, Right };

struct TLabelStyle {
  TAlignment alignment = TAlignment::Left;
  // A sunken edge around the label, or else a flat line when `border` is set.
  bool sunken = false;
  bool border = false;
  // A path too long for the label loses its middle folders to "...".
  bool pathEllipsis = false;
};

class TLabel {
 public:
  void Create(HWND parent, const TLabelStyle& style = {});
  HWND Handle() const { return handle_; }

  std::string Text() const;
  void SetText(const std::string& text);
  void SetFont(HFONT font);
  void SetBounds(int x, int y, int width, int height);

 private:
  HWND handle_ = nullptr;
};

}  // namespace gy::forms
