// TPagePrinter, GY's page printer (Win32): a document written with the page writer is
// recorded page by page as enhanced metafiles against the printer, kept for the preview, and
// sent to the printer with copies, collation and a page range; or written as a text file.
#pragma once

#include <windows.h>

#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "forms/scoped_handles.h"
#include "print/page_writer.h"
#include "print/print_job.h"
#include "print/win/metafile_pages.h"
#include "print/win/progress_dialog.h"

class EPagePrinter : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class ECancelPrinting : public std::runtime_error {
 public:
  ECancelPrinting() : std::runtime_error("Printing Cancelled") {}
};

class TPagePrinter {
 public:
  // Lays pages out for the printer's context, which outlives the printer object; a null
  // context stands for no printer and takes the fallbacks.
  explicit TPagePrinter(HDC printer);
  HDC Printer() const { return printer_; }
  // Lays out for another printer's context from the next document on (not while one is open).
  void SetPrinter(HDC printer);

  // Settings. Lengths are in MeasureUnit; margins are clamped to what the printer can reach.
  TMeasureUnit MeasureUnit() const { return layout_.measureUnit; }
  void SetMeasureUnit(TMeasureUnit unit);
  double MarginTop() const { return margins_.top; }
  double MarginBottom() const { return margins_.bottom; }
  double MarginLeft() const { return margins_.left; }
  double MarginRight() const { return margins_.right; }
  void SetMarginTop(double margin);
  void SetMarginBottom(double margin);
  void SetMarginLeft(double margin);
  void SetMarginRight(double margin);
  double PrintableWidth() const;

  const TPrintFont& Font() const { return layout_.font; }
  void SetFont(const TPrintFont& font);
  const TPrintFont& HeaderFont() const { return layout_.headerFont; }
  const TPrintFont& FooterFont() const { return layout_.footerFont; }
  void SetHeaderFont(const TPrintFont& font) {
    layout_.headerFont = font;
    autoHeaderFont_ = false;
  }
  void SetFooterFont(const TPrintFont& font) {
    layout_.footerFont = font;
    autoFooterFont_ = false;
  }
  // Settings changed while a document is open count from the next line (or page) on.
  void SetLineSpacing(TLineSpacing spacing) {
    Change([=](TPageLayout& layout) { layout.lineSpacing = spacing; });
  }
  void SetAlignment(TLineAlignment alignment);
  void SetWordWrap(bool wrap) {
    Change([=](TPageLayout& layout) { layout.wordWrap = wrap; });
  }
  void SetTabSize(int size) {
    Change([=](TPageLayout& layout) { layout.tabSize = size; });
  }
  void SetSpaceH(int pixels) {
    Change([=](TPageLayout& layout) { layout.spaceH = pixels; });
  }
  void SetTableGrid(bool grid);
  void SetPageBorders(int borders) {
    Change([=](TPageLayout& layout) { layout.pageBorders = borders; });
  }
  void SetPageBorderOffset(double offset) {
    Change([=](TPageLayout& layout) { layout.pageBorderOffset = offset; });
  }
  void SetDefaultColWidth(double width) {
    Change([=](TPageLayout& layout) { layout.columnStyle.defaultColWidth = width; });
  }
  void SetDefaultRowHeight(double height) {
    Change([=](TPageLayout& layout) { layout.defaultRowHeight = height; });
  }
  void SetHeader(const std::string& header) {
    Change([&](TPageLayout& layout) { layout.header = header; });
  }
  void SetFooter(const std::string& footer) {
    Change([&](TPageLayout& layout) { layout.footer = footer; });
  }
  void SetHeaderFormat(std::string_view format);
  void SetFooterFormat(std::string_view format);
  void SetTableFormat(std::string_view format);
  // The character between the cells of table lines and formats.
  void SetTokenSeparator(char separator) {
    Change([=](TPageLayout& layout) { layout.columnStyle.separator = separator; });
  }
  char DecimalSeparator() const { return layout_.columnStyle.decimalSeparator; }
  const std::string& Header() const { return layout_.header; }
  const std::string& Footer() const { return layout_.footer; }
  const std::string& HeaderFormat() const { return layout_.headerFormat; }
  const std::string& TableFormat() const { return layout_.tableFormat; }
  void SetFriendlyHeader(std::string friendly);
  void SetFriendlyFooter(std::string friendly);
  std::string Title() const;
  void SetTitle(const std::string& title) {
    Change([&](TPageLayout& layout) { layout.title = title; });
  }
  int Copies() const { return copies_; }
  void SetCopies(int copies) { copies_ = NormalizedCopies(copies); }
  void SetCollate(bool collate) { collate_ = collate; }
  void SetAbortOnCancel(bool abort) { abortOnCancel_ = abort; }
  void SetShowProgress(bool show) { showProgress_ = show; }
  void SetShowCancel(bool show) { showCancel_ = show; }
  void SetProgressMessage(std::string message) { progressMessage_ = std::move(message); }
  TPrintRangeSetting& Range() { return range_; }
  bool PrintToFile() const { return printToFile_; }
  void SetPrintToFile(bool toFile);
  const std::string& FileName() const { return fileName_; }
  void SetFileName(std::string name);
  std::vector<std::string> Lines;

  // Writing a document.
  void BeginDoc();
  void EndDoc();
  int NewPage();
  int NewLine();
  void Write(std::string_view text);
  void WriteLine(std::string_view text);
  void WriteTableLine(std::string_view text);
  void WriteLines(bool asTable);
  void DrawHorizontalLine(int penWidth);
  void MoveDown(int pixels);

  bool Printing() const { return writer_ != nullptr; }
  int PageNumber() const { return writer_ ? writer_->PageNumber() : 0; }
  int LineNumber() const { return writer_ ? writer_->LineNumber() : 0; }
  int PageCount() const { return static_cast<int>(pages_.size()); }
  HENHMETAFILE Page(int number) const;  // 1-based
  TPagePixels PageSize() const { return RecordedPageSize(Geometry()); }
  int PixelsPerInchX() const { return Geometry().PixelsPerInchX(); }
  int PixelsPerInchY() const { return Geometry().PixelsPerInchY(); }
  double PixelsToUnitsX(int pixels) const { return Geometry().ToUnitsX(pixels); }
  double PixelsToUnitsY(int pixels) const { return Geometry().ToUnitsY(pixels); }
  // Height in printer pixels of a text in Font, measured as the pages measure it.
  int TextHeight(std::string_view text) const;

  // Sends the recorded pages in the print range to the printer, Copies times, with the
  // progress dialog; false when the job was cancelled (its Cancel button, or
  // CancelPrinting) before the last page.
  bool Print();
  void CancelPrinting() { cancelled_ = true; }
  // Called before each page goes out, with the dialog when it shows (null otherwise).
  std::function<void(int page, TPPPrnPrgDlg* dialog)> OnPrintPage;

  // The page as the printer (or the fallback) describes it, in MeasureUnit.
  TPageGeometry Geometry() const;

 private:
  void RequireIdle(const char* message) const;
  // A change of the layout, made to the open document's writer too.
  void Change(const std::function<void(TPageLayout&)>& change) {
    change(layout_);
    if (writer_) writer_->ChangeLayout(change);
  }
  void RefreshLayout();
  TPageWriter& Writer();

  HDC printer_;
  TPageLayout layout_;
  TMargins margins_;
  bool autoHeaderFont_ = true;
  bool autoFooterFont_ = true;
  std::string friendlyHeader_, friendlyFooter_;
  int copies_ = 1;
  bool collate_ = true;
  bool abortOnCancel_ = false;
  bool cancelled_ = false;
  bool showProgress_ = true;
  bool showCancel_ = true;
  std::string progressMessage_;
  TPrintRangeSetting range_;
  bool printToFile_ = false;
  std::string fileName_;

  std::unique_ptr<TMetafilePages> surface_;
  std::ofstream textFile_;
  std::unique_ptr<TPageWriter> writer_;
  std::vector<gy::forms::TEnhMetafile> pages_;
};
