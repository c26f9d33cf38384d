// TfrmPrintPreview ("Print Preview"): the page printer Prn with the sample sheet laid out
// into it, shown a page at a time with zoom and paging buttons, the page setup and printing.
// It lives as long as the program; closing only hides it.
#pragma once

#include <windows.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "forms/asker.h"
#include "forms/combo_box.h"
#include "forms/scoped_handles.h"
#include "forms/status_bar.h"
#include "forms/window.h"
#include "print/win/page_printer.h"
#include "print/win/page_view.h"
#include "print/win/sample_sheet.h"

class TfrmPrintPreview : public gy::forms::TWindow {
 public:
  // Prn lays out for `printer` (null: none), which outlives the window.
  TfrmPrintPreview(HWND owner, gy::forms::TAsker& asker, HDC printer);
  ~TfrmPrintPreview() override;

  // What a generation lays out: the print settings as the print window's controls hold them,
  // the font list's entries and the edit-mode text's lines.
  std::function<TPrintSettings()> Settings;
  std::function<std::vector<TSheetEntry>()> Entries;
  std::function<std::vector<std::string>()> EditLines;
  // The page-setup dialog over the margins; true when the user confirmed it.
  std::function<bool(TPageSetupMargins& margins)> RunPageSetup;

  TPagePrinter& Prn() { return *prn_; }
  TPageView& View() { return *view_; }
  TPageSetupMargins& PageSetup() { return sheet_.PageSetup; }

  // Shows the window fitted to the whole page, then GeneratePages.
  void ShowPreview();
  void GeneratePages();
  void ApplyPageSetup() { sheet_.ApplyPageSetup(); }
  // Esc during a generation: the remaining fonts are skipped.
  void Cancel() { cancelled_ = true; }

  // The buttons and the zoom box.
  void PrintPages();
  void PageSetupClick();
  void Zoom100();
  void ZoomPageWidth();
  void ZoomWholePage();
  void ZoomBoxChosen(int index);
  void ZoomBoxEnter();
  void NextPage();
  void PreviousPage();
  // The end of a generation or of paging: buttons, status and the pages shown.
  void PreviewEnd();
  // The zoom timer's tick: the zoom box shows the zoom.
  void ShowZoomInBox();

  gy::forms::TComboBox& ZoomBox() { return zoomBox_; }
  gy::forms::TStatusBar& StatusBar() { return statusBar_; }
  bool ProgressVisible() const { return IsWindowVisible(progress_.Handle()) != FALSE; }
  int ProgressPosition() const { return progress_.Position(); }
  HWND Button(int id) const { return GetDlgItem(Handle(), id); }
  bool ButtonEnabled(int id) const { return IsWindowEnabled(Button(id)) != FALSE; }
  bool Generating() const { return generating_; }
  // Called with each font done, after the window's messages were worked off (tests press
  // Esc here).
  std::function<void()> OnFontDone;

  static constexpr int kPrintId = 201, kPageSetupId = 202, kZoom100Id = 203, kPageWidthId = 204,
                       kWholePageId = 205, kPreviousId = 206, kNextId = 207, kCloseId = 208,
                       kZoomBoxId = 209;

 protected:
  LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  void CreateControls();
  void Layout();
  void AfterResize();
  void ShowPageStatus();
  void PumpMessages();
  void StartZoomTimer();

  gy::forms::TAsker& asker_;
  std::unique_ptr<TPagePrinter> prn_;
  TSampleSheet sheet_;
  std::unique_ptr<TPageView> view_;
  gy::forms::TComboBox zoomBox_;
  gy::forms::TStatusBar statusBar_;
  gy::forms::TProgressBar progress_;
  gy::forms::TFontHandle font_;
  gy::forms::TFontHandle waitFont_;
  HWND zoomLabel_ = nullptr;
  HWND tips_ = nullptr;
  bool cancelled_ = false;
  bool generating_ = false;
  int toolbarWidth_ = 0;  // from the left edge to the end of the last button and a margin
};
