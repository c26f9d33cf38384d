// The page printer's writing (portable): lines, aligned lines and table rows broken into
// pages, each page started with its header, footer and borders; or the same writing as a
// plain text file. TPagePrinter drives it over the printer's metafile pages.
#pragma once

#include <functional>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>

#include "print/column_format.h"
#include "print/header_codes.h"
#include "print/page_surface.h"
#include "print/page_units.h"

enum class TLineAlignment { kLeft, kRight, kCentre };

enum TPageBorder { pbTop = 1, pbBottom = 2, pbLeft = 4, pbRight = 8 };

// What a document is written with; lengths in printer pixels unless named otherwise.
struct TPageLayout {
  TTextArea area;
  int usableHeight = 0;
  int pixelsPerInchX = kFallbackPixelsPerInch;
  int pixelsPerInchY = kFallbackPixelsPerInch;
  TMeasureUnit measureUnit = muInches;
  TColumnFormatStyle columnStyle;
  double defaultRowHeight = 0;  // in units; 0: the text's height
  double pageBorderOffset = 0;  // in units
  int pageBorders = 0;          // TPageBorder bits
  TLineSpacing lineSpacing = lsSingleSpace;
  int spaceH = 0;
  TLineAlignment alignment = TLineAlignment::kLeft;
  bool wordWrap = true;
  int tabSize = 8;
  bool tableGrid = false;
  std::string header, footer, headerFormat, footerFormat, tableFormat;
  TPrintFont font, headerFont, footerFont;
  std::string title;
  std::string date;  // short date, for "[Date Printed]"
  std::string time;  // long time, for "[Time Printed]"
};

class TPageWriter {
 public:
  // Pages go to the surface, or, with a text file, lines go to it and the surface only
  // measures. Both outlive the writer.
  TPageWriter(TPageSurface& surface, TPageLayout layout, std::ostream* textFile = nullptr);

  // Page 1 started with its header, footer and borders.
  void BeginDoc();
  // A page that holds nothing but its bands and borders is not kept: the next page takes its
  // place and number, and the document ends with the page before it (never with no page).
  void EndDoc();
  int NewPage();
  int NewLine();
  void Write(std::string_view text);
  void WriteLine(std::string_view text);
  void WriteTableLine(std::string_view text);
  void DrawHorizontalLine(int penWidth);
  void MoveDown(int pixels) { y_ += pixels; }

  void SetFont(const TPrintFont& font);
  void SetTableFormat(std::string_view format);
  void SetAlignment(TLineAlignment alignment) { layout_.alignment = alignment; }
  // A setting that needs no more than storing (indent, wrapping, tabs, line spacing, borders,
  // row height, separator, header and footer), counting from the next line or page on.
  void ChangeLayout(const std::function<void(TPageLayout&)>& change);
  void SetTableGrid(bool grid) { layout_.tableGrid = grid; }
  const TPageLayout& Layout() const { return layout_; }

  int PageNumber() const { return pageNumber_; }
  int LineNumber() const { return lineNumber_; }
  int LineSpacing() const { return lineSpacing_; }
  int X() const { return x_; }
  int Y() const { return y_; }

  std::function<void()> OnNewPage, OnNewLine;

 private:
  void StartPage();
  void WriteHeaderRow(const std::string& cells, const std::string& format, const TPrintFont& font,
                      bool atTop);
  void DrawBorders();
  void DrawText(int x, std::string_view text);
  // Nothing has been written on the page being recorded but its header, footer and borders.
  bool PageIsBlank() const { return !textFile_ && !pageHoldsBody_; }
  void WriteSpaces(int pixels);
  int HorizontalPen() const { return layout_.pixelsPerInchY / 300; }
  int VerticalPen() const { return layout_.pixelsPerInchX / 300; }

  TPageSurface& surface_;
  TPageLayout layout_;
  std::ostream* textFile_;
  int x_ = 0;
  int y_ = 0;
  int lineSpacing_ = 0;
  int pageNumber_ = 0;
  int lineNumber_ = 0;
  bool inHeaderOrFooter_ = false;
  bool pageHoldsBody_ = false;
};
