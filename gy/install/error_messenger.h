// The error messenger (TfmErrorMsg, "Glyphary Messenger"): a tool window with two pages,
// " Message " (the error's name above the message) and " Solution ", and a "&Close" button.
// ShowErrorMessage shows it modally through the asking seam.
#pragma once

#include <windows.h>

#include <string>

#include "forms/asker.h"
#include "forms/modal_form.h"
#include "forms/scoped_handles.h"

class TfmErrorMsg : public gy::forms::TModalForm {
 public:
  explicit TfmErrorMsg(HWND owner);

  void SetErrorName(const std::string& name) { SetWindowTextA(name_, name.c_str()); }
  void SetMessage(const std::string& message) { SetWindowTextA(message_, message.c_str()); }
  void SetSolution(const std::string& solution) { SetWindowTextA(solution_, solution.c_str()); }
  std::string ErrorName() const { return gy::forms::WindowText(name_); }
  std::string MessageText() const { return gy::forms::WindowText(message_); }
  std::string SolutionText() const { return gy::forms::WindowText(solution_); }

  // The pages shown, their captions, the one in front, and choosing one.
  int PageCount() const;
  std::string PageCaption(int page) const;
  int ActivePage() const;
  void SetActivePage(int page);
  // Whether the name and message (page 0) or the solution (page 1) are on screen.
  bool ShowsMessage() const { return IsWindowVisible(message_) != FALSE; }
  bool ShowsSolution() const { return IsWindowVisible(solution_) != FALSE; }
  HWND CloseButton() const { return close_; }

 protected:
  void BeforeShow() override;
  LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  void Layout();
  HWND tabs_ = nullptr;
  HWND name_ = nullptr;
  HWND message_ = nullptr;
  HWND solution_ = nullptr;
  HWND close_ = nullptr;
  gy::forms::TFontHandle font_;
  gy::forms::TBrushHandle infoBrush_;
};

// Shows the error messenger for `errorName` with `message` and, when not empty, `solution`.
void ShowErrorMessage(gy::forms::TAsker& asker, HWND owner, const std::string& errorName,
                      const std::string& message, const std::string& solution = {});
