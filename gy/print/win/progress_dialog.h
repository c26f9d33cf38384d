// The print progress dialog (TPPPrnPrgDlg): which page goes to the printer, a bar over all
// pages and copies, and a Cancel button. It shows without blocking while Print runs.
#pragma once

#include <windows.h>

#include <functional>
#include <string>

#include "forms/scoped_handles.h"
#include "forms/window.h"
#include "print/print_job.h"

class TPPPrnPrgDlg : public gy::forms::TWindow {
 public:
  // Cancel (the button, Enter or Esc) calls onCancel. Without showCancel the button is hidden
  // and the dialog is shorter.
  TPPPrnPrgDlg(const std::string& caption, bool showCancel, std::function<void()> onCancel);

  // Before each page: the status line (the default text when message is empty), "Page p of
  // n x c Copies", one more step of the bar; repainted at once.
  void ShowPage(const std::string& message, int page, const TPageRange& range, int copies);

  std::string StatusText() const;
  std::string PageText() const;
  int BarPosition() const;
  int BarMaximum() const;
  HWND CancelButton() const { return cancel_; }

 protected:
  LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  std::function<void()> onCancel_;
  gy::forms::TFontHandle font_;
  HWND bevel_ = nullptr;
  HWND status_ = nullptr;
  HWND pageNumber_ = nullptr;
  HWND bar_ = nullptr;
  HWND cancel_ = nullptr;
};
