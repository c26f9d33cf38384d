// The asking seam's Win32 side: real message boxes, file and colour choosers owned by a window.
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
  std::optional<std::string> ChooseFile(const TFileRequest& request) override;
  std::optional<std::uint32_t> PickColor(const TColorRequest& request) override;

 private:
  HWND Owner() const { return owner_ && IsWindow(owner_) ? owner_ : nullptr; }
  HWND owner_;
};

}  // namespace gy::forms
