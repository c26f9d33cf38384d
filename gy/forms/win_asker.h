// The asking seam's Win32 side: real message boxes owned by a window.
#pragma once

#include <windows.h>

#include "forms/asker.h"

namespace gy::forms {

class TWinAsker : public TAsker {
 public:
  explicit TWinAsker(HWND owner = nullptr) : owner_(owner) {}
  void SetOwner(HWND owner) { owner_ = owner; }
  TAnswer Ask(const std::string& text, const std::string& caption, TButtons buttons,
              TIcon icon) override;

 private:
  HWND owner_;
};

}  // namespace gy::forms
