// The summary of an installation run (TfmInstalledInfo, "Status for Installation"): how many
// fonts were selected, installed and not installed, and, behind "Details >>", the paths of
// the files that were not installed.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "forms/modal_form.h"
#include "forms/scoped_handles.h"
#include "forms/text_list_box.h"

class TfmInstalledInfo : public gy::forms::TModalForm {
 public:
  TfmInstalledInfo(HWND owner, int selected, int installed, const std::vector<std::string>& failed);

  // The three numbers as shown.
  std::string SelectedText() const { return gy::forms::WindowText(numbers_[0]); }
  std::string InstalledText() const { return gy::forms::WindowText(numbers_[1]); }
  std::string NotInstalledText() const { return gy::forms::WindowText(numbers_[2]); }
  // "Details >>" is offered only when a file failed; it opens and closes the list.
  bool DetailsOffered() const { return IsWindowVisible(details_) != FALSE; }
  std::string DetailsCaption() const { return gy::forms::WindowText(details_); }
  void ToggleDetails();
  bool DetailsOpen() const { return detailsOpen_; }
  gy::forms::TTextListBox& FailedList() { return failedList_; }
  int ClientHeight() const;
  int UpperPanelHeight() const;

 protected:
  void BeforeShow() override;
  LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  HWND Label(const char* text, DWORD alignment);
  void Layout();
  void SetClientHeight(int height);

  HWND captions_[3]{};
  HWND numbers_[3]{};
  HWND rule_ = nullptr;
  HWND icon_ = nullptr;
  HWND details_ = nullptr;
  HWND ok_ = nullptr;
  HWND failedCaption_ = nullptr;
  gy::forms::TTextListBox failedList_;
  bool detailsOpen_ = false;
  bool anyFailed_ = false;
  gy::forms::TFontHandle font_;
};
