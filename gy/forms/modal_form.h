// A form shown modally: its owner is disabled while it shows, and ShowModal returns when the
// form closes. Through the asking seam (TAsker::RunModal) a test shows it without the loop.
#pragma once

#include <windows.h>

#include <string>

#include "forms/asker.h"
#include "forms/scoped_handles.h"
#include "forms/window.h"

namespace gy::forms {

class TModalForm : public TWindow, public TModalWindow {
 public:
  void ShowModal() override;
  void ShowWithoutLoop() override;
  void CloseShown() override;
  std::string Caption() const override { return WindowText(Handle()); }
  // Ends the modal loop (a button's work); the window closes.
  void CloseModal();

 protected:
  // Called before the form first shows (its last layout).
  virtual void BeforeShow() {}
  LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  bool closing_ = false;
};

// The system's message-box font at 8 points for `dpi`: the font of small dialog windows.
TFontHandle MessageFont(UINT dpi);

// Places `window` in the middle of its owner, or of the screen without one.
void CentreWindow(HWND window);

}  // namespace gy::forms
