// TfrmPrint ("Print..."): the print settings in three tabs (the method and range, the fonts of
// names and samples, the header's and footer's texts and fonts) over a working copy that
// previews and prints read; "&OK" and "&Print" store it in the Print key's values. It lives as
// long as the program and shows without being modal.
#pragma once

#include <windows.h>

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "forms/combo_box.h"
#include "forms/scoped_handles.h"
#include "forms/window.h"
#include "print/print_settings.h"

class TfrmPrint : public gy::forms::TWindow {
 public:
  // `stored` is the Print key's values, read and written here; it outlives the window.
  // Faces for the names come from `printer` (the screen without one).
  TfrmPrint(HWND owner, TPrintValues& stored, HDC printer);

  // The buttons' work done elsewhere.
  std::function<void()> OnPreview;
  std::function<void()> OnPrint;
  std::function<void()> OnPageSetup;
  std::function<void()> OnPrinterSetup;
  // The program's help on a help context (the caption's help button, F1).
  std::function<void(int context)> OnHelp;
  // The font dialog on a font; true when the user chose one (tests put a script here).
  std::function<bool(TFontSetting& font)> ChooseFontDialog;

  // FilePrint: loads the stored settings into the controls and shows the window.
  void ShowSettings();
  void SetPrinter(HDC printer) { printer_ = printer; }
  // The settings as the controls hold them now.
  TPrintSettings ControlSettings() const;
  void LoadSettings();
  void SaveSettings();

  // The buttons.
  void OkClick();
  void CancelClick();
  void PrintClick();
  void PreviewClick();
  // A field-code button or shortcut: the code into the header or footer box with the focus.
  void InsertCode(const std::string& code);
  // The header's (or footer's) font menu item: 0 to 3 a face, 4 the other font, 5 the dialog.
  void FontMenuItem(bool header, int item);
  // The main part of a font button: the font dialog.
  void ChooseBandFont(bool header);

  // The parts, for tests and screenshots.
  void SelectTab(int tab);
  int ActiveTab() const;
  HWND Control(int id) const;
  HWND TextBox(int index) const { return boxes_[static_cast<std::size_t>(index)]; }
  const TFontSetting& HeaderFont() const { return headerFont_; }
  const TFontSetting& FooterFont() const { return footerFont_; }
  std::string FontMenuText(int item) const;
  gy::forms::TComboBox& NameSize() { return nameSize_; }
  gy::forms::TComboBox& SampleSize() { return sampleSize_; }
  std::vector<std::string> NameFaces() const;
  void SetMethod(int method);
  void SetAllFonts(bool all);
  void SelectNameFace(const std::string& face);

  enum : int {
    kTabsId = 300,
    kMethodsId,
    kDescriptionId,
    kSelectedFontsId,
    kAllFontsId,
    kPageSetupId,
    kPrinterSetupId,
    kNameFaceId,
    kNameSizeId,
    kSampleFieldId,
    kSampleSizeId,
    kHeaderFieldId,
    kHeaderFontId,
    kHeaderMenuId,
    kFooterFieldId,
    kFooterFontId,
    kFooterMenuId,
    kPageCodeId,
    kDateCodeId,
    kTimeCodeId,
    kPrintId,
    kPreviewId,
    kFirstBoxId = 340,
  };

 protected:
  LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  HWND Make(const char* className, const char* caption, DWORD style, int id, int tab,
            DWORD exStyle = 0);
  void SetBoxFonts(bool header, bool faceOnly);
  void CreateControls();
  void Layout();
  void ShowTab(int tab);
  void FillNameFaces();
  void RefreshBands();
  void RefreshDescription();
  void DrawMethod(const DRAWITEMSTRUCT& item);
  void DrawNameFace(const DRAWITEMSTRUCT& item);
  void BoxFocus(HWND box, bool entering);
  void OpenFontMenu(bool header);
  static LRESULT CALLBACK BoxProc(HWND box, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                  DWORD_PTR self);

  TPrintValues& stored_;
  HDC printer_;
  UINT dpi_ = 96;
  gy::forms::TFontHandle font_;
  gy::forms::TFontHandle arrowFont_;
  gy::forms::TFontHandle headerShown_, footerShown_, headerBoxes_, footerBoxes_;
  // Each tab's page: a window over the tab's display area that holds the tab's controls and
  // passes their messages to the form.
  std::array<std::unique_ptr<gy::forms::TWindow>, 3> pages_;
  std::vector<std::pair<HWND, int>> tabControls_;  // each control and its tab
  std::map<int, HWND> controls_;
  gy::forms::TComboBox nameSize_, sampleSize_;
  std::array<HWND, 6> boxes_{};
  HWND lastBox_ = nullptr;
  TFontSetting headerFont_, footerFont_;
  int menuUsed_ = 0;  // 0 none yet, 1 the header's, 2 the footer's
  int left_ = 488, top_ = 202;
};
