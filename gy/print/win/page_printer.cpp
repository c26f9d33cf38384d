// GY's page printer: settings, recording a document and printing it.
#include "print/win/page_printer.h"

#include <windows.h>

namespace {

std::string LocaleDate(DWORD flags) {
  char text[128] = "";
  GetDateFormatA(LOCALE_USER_DEFAULT, flags, nullptr, nullptr, text, sizeof text);
  return text;
}

std::string LocaleTime(DWORD flags) {
  char text[128] = "";
  GetTimeFormatA(LOCALE_USER_DEFAULT, flags, nullptr, nullptr, text, sizeof text);
  return text;
}

char LocaleDecimalSeparator() {
  char text[8] = "";
  GetLocaleInfoA(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, text, sizeof text);
  // Only the first character of the locale's separator is used. An empty result falls back to '.'.
  return text[0] ? text[0] : '.';
}

std::string Trimmed(const std::string& text) {
  std::size_t first = 0;
  std::size_t last = text.size();
  while (first < last && static_cast<unsigned char>(text[first]) < 33) ++first;
  while (last > first && static_cast<unsigned char>(text[last - 1]) < 33) --last;
  return text.substr(first, last - first);
}

// Lets the Cancel button and other windows work between pages; Enter and Esc on the
// progress dialog press its button.
void PumpMessages(HWND dialog) {
  MSG message;
  while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
    // Only the dialog itself and its direct children count.
    bool onDialog = message.hwnd == dialog || GetParent(message.hwnd) == dialog;
    if (onDialog && message.message == WM_KEYDOWN &&
        (message.wParam == VK_ESCAPE || message.wParam == VK_RETURN)) {
      SendMessageA(dialog, WM_COMMAND, IDCANCEL, 0);
      // The key is consumed here, so it is never dispatched to the focused control as well.
      continue;
    }
    TranslateMessage(&message);
    DispatchMessageA(&message);
  }
}

}  // namespace

TPagePrinter::TPagePrinter(HDC printer) : printer_(printer) {
  // The locale's decimal separator is used for column formats. The header and footer fonts start
  // equal to the body font.
  layout_.columnStyle.decimalSeparator = LocaleDecimalSeparator();
  layout_.headerFont = layout_.footerFont = layout_.font;
  TPageGeometry page = Geometry();
  // Margins start at the printer's minimum, in the order top, bottom, left, right.
  margins_ = {page.MinimumMarginY(), page.MinimumMarginY(), page.MinimumMarginX(),
              page.MinimumMarginX()};
}

void TPagePrinter::SetPrinter(HDC printer) {
  // Throws while a document is open. RefreshLayout then clamps the margins to the new printer's
  // page.
  RequireIdle("Unable to change the printer while printing");
  printer_ = printer;
  RefreshLayout();
}

TPageGeometry TPagePrinter::Geometry() const {
  return TPageGeometry(ReadPrinterMetrics(printer_), layout_.measureUnit);
}

void TPagePrinter::RequireIdle(const char* message) const {
  if (Printing()) throw EPagePrinter(message);
}

void TPagePrinter::SetMarginTop(double margin) {
  RequireIdle("Unable to change top margin while printing");
  // The value is in the current measure unit and is clamped to the page's allowed range. The other
  // margin setters work the same way.
  margins_.top = Geometry().ClampMarginY(margin);
}

void TPagePrinter::SetMarginBottom(double margin) {
  RequireIdle("Unable to change bottom margin while printing");
  margins_.bottom = Geometry().ClampMarginY(margin);
}

void TPagePrinter::SetMarginLeft(double margin) {
  RequireIdle("Unable to change left margin while printing");
  margins_.left = Geometry().ClampMarginX(margin);
}

void TPagePrinter::SetMarginRight(double margin) {
  RequireIdle("Unable to change right margin while printing");
  margins_.right = Geometry().ClampMarginX(margin);
}

double TPagePrinter::PrintableWidth() const {
  return Geometry().PageWidth() - margins_.left - margins_.right;
}

void TPagePrinter::SetMeasureUnit(TMeasureUnit unit) {
  if (unit == layout_.measureUnit) return;
  // factor is the length of one old unit in the new unit. For example, going from inches to
  // millimetres gives 25.4, so a 0.5 margin becomes 12.7.
  double factor = ConvertLength(1.0, layout_.measureUnit, unit);
  for (double* length :
       {&margins_.top, &margins_.bottom, &margins_.left, &margins_.right, &layout_.pageBorderOffset,
        &layout_.columnStyle.defaultColWidth, &layout_.defaultRowHeight})
    *length *= factor;
  layout_.measureUnit = unit;
  // Formats built from friendly text are not scaled. RefreshLayout rebuilds them at the new
  // printable width.
  if (friendlyHeader_.empty())
    layout_.headerFormat = ScaledColumnFormat(layout_.headerFormat, factor, layout_.columnStyle);
  if (friendlyFooter_.empty())
    layout_.footerFormat = ScaledColumnFormat(layout_.footerFormat, factor, layout_.columnStyle);
  layout_.tableFormat = ScaledColumnFormat(layout_.tableFormat, factor, layout_.columnStyle);
  // Runs after measureUnit is updated, so geometry and the friendly rows use the new unit.
  RefreshLayout();
}

void TPagePrinter::SetFont(const TPrintFont& font) {
  layout_.font = font;
  // A band whose auto flag is set follows every body font change.
  if (autoHeaderFont_) layout_.headerFont = font;
  if (autoFooterFont_) layout_.footerFont = font;
  // A document in progress gets the font too, and it applies to what is written next.
  if (writer_) writer_->SetFont(font);
}

void TPagePrinter::SetAlignment(TLineAlignment alignment) {
  layout_.alignment = alignment;
  if (writer_) writer_->SetAlignment(alignment);
}

void TPagePrinter::SetTableGrid(bool grid) {
  layout_.tableGrid = grid;
  if (writer_) writer_->SetTableGrid(grid);
}

void TPagePrinter::SetHeaderFormat(std::string_view format) {
  layout_.headerFormat = NormalizedColumnFormat(format, layout_.columnStyle);
}

void TPagePrinter::SetFooterFormat(std::string_view format) {
  layout_.footerFormat = NormalizedColumnFormat(format, layout_.columnStyle);
}

void TPagePrinter::SetTableFormat(std::string_view format) {
  layout_.tableFormat = NormalizedColumnFormat(format, layout_.columnStyle);
  if (writer_) writer_->SetTableFormat(format);
}

void TPagePrinter::SetFriendlyHeader(std::string friendly) {
  friendlyHeader_ = std::move(friendly);
  // The values are the long date, short date, time with seconds, time without seconds and the
  // output file name, all read now.
  TFriendlyValues values{LocaleDate(DATE_LONGDATE), LocaleDate(DATE_SHORTDATE), LocaleTime(0),
                         LocaleTime(TIME_NOSECONDS), fileName_};
  THeaderRow row =
      ConvertFriendlyText(friendlyHeader_, values, PrintableWidth(), layout_.columnStyle.separator,
                          layout_.columnStyle.decimalSeparator);
  Change([&](TPageLayout& layout) {
    layout.header = row.cells;
    layout.headerFormat = row.format;
  });
}

void TPagePrinter::SetFriendlyFooter(std::string friendly) {
  friendlyFooter_ = std::move(friendly);
  TFriendlyValues values{LocaleDate(DATE_LONGDATE), LocaleDate(DATE_SHORTDATE), LocaleTime(0),
                         LocaleTime(TIME_NOSECONDS), fileName_};
  THeaderRow row =
      ConvertFriendlyText(friendlyFooter_, values, PrintableWidth(), layout_.columnStyle.separator,
                          layout_.columnStyle.decimalSeparator);
  Change([&](TPageLayout& layout) {
    layout.footer = row.cells;
    layout.footerFormat = row.format;
  });
}

// "<Unknown>" is returned whenever there is no printer.
std::string TPagePrinter::Title() const { return printer_ ? layout_.title : "<Unknown>"; }

void TPagePrinter::SetPrintToFile(bool toFile) {
  // Throws only when the value actually changes, so setting the same value while printing is
  // allowed.
  if (toFile != printToFile_) RequireIdle("Can't change PrintToFile while printing");
  printToFile_ = toFile;
}

void TPagePrinter::SetFileName(std::string name) {
  // The name is trimmed before the comparison, so a change in surrounding blanks alone does not
  // throw.
  name = Trimmed(name);
  if (name != fileName_) RequireIdle("Can't change FileName while printing");
  fileName_ = std::move(name);
}

void TPagePrinter::RefreshLayout() {
  // Margins are clamped only when idle, so a document in progress keeps its margins.
  if (!Printing()) {
    TPageGeometry page = Geometry();
    margins_ = {page.ClampMarginY(margins_.top), page.ClampMarginY(margins_.bottom),
                page.ClampMarginX(margins_.left), page.ClampMarginX(margins_.right)};
  }
  TPageGeometry page = Geometry();
  layout_.area = TextAreaFor(page, margins_);
  layout_.usableHeight = page.ToPixelsY(page.UsableHeight());
  layout_.pixelsPerInchX = page.PixelsPerInchX();
  layout_.pixelsPerInchY = page.PixelsPerInchY();
  layout_.date = LocaleDate(DATE_SHORTDATE);
  layout_.time = LocaleTime(0);
  // Re-expands friendly text, so dates, times and column widths reflect the current printer and
  // unit.
  if (!friendlyHeader_.empty()) SetFriendlyHeader(friendlyHeader_);
  if (!friendlyFooter_.empty()) SetFriendlyFooter(friendlyFooter_);
}

TPageWriter& TPagePrinter::Writer() {
  // Every writing call throws outside BeginDoc and EndDoc.
  if (!writer_) throw EPagePrinter("No document is open");
  return *writer_;
}

void TPagePrinter::BeginDoc() {
  // An open document is finished first, so its pages are kept.
  if (Printing()) EndDoc();
  RefreshLayout();
  TPageGeometry page = Geometry();
  surface_ = std::make_unique<TMetafilePages>(printer_, page.PixelsPerInchX(),
                                              page.PixelsPerInchY(), RecordedPageSize(page));
  std::ostream* textFile = nullptr;
  if (printToFile_) {
    textFile_.open(fileName_, std::ios::binary | std::ios::trunc);
    // The file is truncated on open. When it cannot be created, the call throws before a writer
    // exists.
    if (!textFile_) throw EPagePrinter("Unable to create " + fileName_);
    textFile = &textFile_;
  } else {
    // Printing to a file leaves the previously recorded pages in place.
    pages_.clear();
  }
  writer_ = std::make_unique<TPageWriter>(*surface_, layout_, textFile);
  writer_->BeginDoc();
}

void TPagePrinter::EndDoc() {
  if (!writer_) return;
  writer_->EndDoc();
  // The writer draws on *surface_, so it is released before the surface.
  writer_.reset();
  if (printToFile_)
    textFile_.close();
  else
    pages_ = surface_->Finish();
  surface_.reset();
}

int TPagePrinter::NewPage() { return Writer().NewPage(); }
int TPagePrinter::NewLine() { return Writer().NewLine(); }
void TPagePrinter::Write(std::string_view text) { Writer().Write(text); }
void TPagePrinter::WriteLine(std::string_view text) { Writer().WriteLine(text); }
void TPagePrinter::WriteTableLine(std::string_view text) { Writer().WriteTableLine(text); }
void TPagePrinter::DrawHorizontalLine(int penWidth) { Writer().DrawHorizontalLine(penWidth); }
void TPagePrinter::MoveDown(int pixels) { Writer().MoveDown(pixels); }

void TPagePrinter::WriteLines(bool asTable) {
  // Table lines are used only when requested and a table format is set.
  bool table = asTable && !layout_.tableFormat.empty();
  for (const std::string& line : Lines) {
    if (table)
      WriteTableLine(line);
    else
      WriteLine(line);
  }
}

int TPagePrinter::TextHeight(std::string_view text) const {
  TPageGeometry page = Geometry();
  // A throwaway surface measures with the body font at the printer's resolution, so this works
  // without an open document.
  TMetafilePages measure(printer_, page.PixelsPerInchX(), page.PixelsPerInchY(),
                         RecordedPageSize(page));
  measure.SetFont(layout_.font);
  return measure.TextHeight(text);
}

HENHMETAFILE TPagePrinter::Page(int number) const {
  // Page numbers are 1-based. For example, with 4 pages any number outside 1 to 4 throws.
  if (number < 1 || number > PageCount())
    throw EPagePrinter("PageNumber must be between 1 and " + std::to_string(PageCount()));
  return pages_[static_cast<std::size_t>(number - 1)].Get();
}

bool TPagePrinter::Print() {
  if (Printing()) EndDoc();
  // With nothing recorded, no print job is started and the call counts as success.
  if (pages_.empty()) return true;
  if (!printer_) throw EPagePrinter("No printer is available");
  TPageRange range = PrintedRange(range_.PrintFromPage(), range_.PrintToPage(), PageCount());
  std::vector<int> order = PrintOrder(range, copies_, collate_);
  cancelled_ = false;
  std::string title = layout_.title;
  DOCINFOA document{};
  document.cbSize = sizeof document;
  document.lpszDocName = title.c_str();
  if (StartDocA(printer_, &document) <= 0) throw EPagePrinter("Unable to start the print job");
  TPagePixels size = PageSize();
  // Each recorded page is played stretched to the printer's full page in device pixels.
  RECT whole{0, 0, size.width, size.height};
  std::unique_ptr<TPPPrnPrgDlg> dialog;
  if (showProgress_)
    dialog = std::make_unique<TPPPrnPrgDlg>(Title(), showCancel_, [this] { cancelled_ = true; });
  try {
    for (int page : order) {
      // Messages are pumped only when a dialog with a Cancel button is shown, so Cancel, Enter or
      // Esc can set cancelled_.
      if (dialog && showCancel_) PumpMessages(dialog->Handle());
      if (OnPrintPage) OnPrintPage(page, dialog.get());
      // The flag is checked after the pump and OnPrintPage, so a cancel stops the job before the
      // next page starts.
      if (cancelled_) throw ECancelPrinting();
      if (dialog) dialog->ShowPage(progressMessage_, page, range, copies_);
      ::StartPage(printer_);
      PlayEnhMetaFile(printer_, Page(page), &whole);
      ::EndPage(printer_);
    }
  } catch (const ECancelPrinting&) {
    // abortOnCancel_ chooses between discarding the job and ending it with the pages already sent.
    // Either way the result is false.
    if (abortOnCancel_)
      AbortDoc(printer_);
    else
      ::EndDoc(printer_);
    return false;
  } catch (...) {
    // Any other failure aborts the job and the exception propagates. The progress dialog is
    // destroyed as the function unwinds.
    AbortDoc(printer_);
    throw;
  }
  ::EndDoc(printer_);
  return true;
}
