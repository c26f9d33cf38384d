// Pages recorded as enhanced metafiles against the printer.
#include "print/win/metafile_pages.h"

#include <string>

TPrinterMetrics ReadPrinterMetrics(HDC printer) {
  // A null context returns a value-initialized TPrinterMetrics, so available keeps its default.
  if (!printer) return {};
  return {.pixelsPerInchX = GetDeviceCaps(printer, LOGPIXELSX),
          .pixelsPerInchY = GetDeviceCaps(printer, LOGPIXELSY),
          .physicalWidth = GetDeviceCaps(printer, PHYSICALWIDTH),
          .physicalHeight = GetDeviceCaps(printer, PHYSICALHEIGHT),
          .physicalOffsetX = GetDeviceCaps(printer, PHYSICALOFFSETX),
          .physicalOffsetY = GetDeviceCaps(printer, PHYSICALOFFSETY),
          .available = true};
}

TMetafilePages::TMetafilePages(HDC printer, int pixelsPerInchX, int pixelsPerInchY,
                               TPagePixels size)
    : reference_(printer),
      screen_(nullptr),
      pixelsPerInchX_(pixelsPerInchX),
      pixelsPerInchY_(pixelsPerInchY),
      size_(size) {
  // The first page is opened right away, so the surface can be drawn on as soon as it is
  // constructed.
  OpenPage();
}

// An unfinished page is closed and appended to pages_, which is then destroyed with the object.
TMetafilePages::~TMetafilePages() { ClosePage(); }

void TMetafilePages::OpenPage() {
  // With no printer, the screen's window context serves as the metafile's reference device.
  HDC reference = reference_ ? reference_ : screen_.Get();
  // The frame is in hundredths of a millimetre: the page's size at the printer's resolution.
  RECT frame{0, 0, MulDiv(size_.width, 2540, pixelsPerInchX_),
             MulDiv(size_.height, 2540, pixelsPerInchY_)};
  // A null file name makes a memory metafile.
  page_ = CreateEnhMetaFileA(reference, nullptr, &frame, nullptr);
  // If creation fails, page_ stays null, and every drawing and measuring call then returns early
  // or does nothing.
  if (!page_) return;
  SetBkMode(page_, TRANSPARENT);
  // TA_NOUPDATECP makes each TextOut use its own x and y, measured from the text's top-left
  // corner.
  SetTextAlign(page_, TA_LEFT | TA_TOP | TA_NOUPDATECP);
  if (!reference_) {
    // Without a printer the page is laid out at the fallback resolution on the screen's
    // reference: logical units are printer pixels scaled onto the screen.
    SetMapMode(page_, MM_ANISOTROPIC);
    // For example, 600 logical units map to 96 screen pixels, so one inch of printer pixels covers
    // one screen inch.
    SetWindowExtEx(page_, pixelsPerInchX_, pixelsPerInchY_, nullptr);
    SetViewportExtEx(page_, GetDeviceCaps(reference, LOGPIXELSX),
                     GetDeviceCaps(reference, LOGPIXELSY), nullptr);
  }
  // A new metafile context starts with the default font, so the current font is selected again on
  // every page.
  if (font_) SelectObject(page_, font_.Get());
}

void TMetafilePages::ClosePage() {
  if (!page_) return;
  // The metafile context is gone once closed: the font is never deleted while selected.
  HENHMETAFILE recorded = CloseEnhMetaFile(page_);
  page_ = nullptr;
  // If CloseEnhMetaFile fails, no page is recorded.
  if (recorded) pages_.emplace_back(recorded);
}

void TMetafilePages::StartNextPage() {
  ClosePage();
  OpenPage();
}

void TMetafilePages::DiscardPage() {
  if (!page_) return;
  // The wrapper deletes the closed metafile when it leaves scope, so the page never reaches
  // pages_. No new page is opened until StartNextPage.
  gy::forms::TEnhMetafile discarded(CloseEnhMetaFile(page_));
  page_ = nullptr;
}

std::vector<gy::forms::TEnhMetafile> TMetafilePages::Finish() {
  ClosePage();
  // pages_ is left moved-from, and the closed page is not reopened.
  return std::move(pages_);
}

void TMetafilePages::SetFont(const TPrintFont& font) {
  // For example, 12 points at 600 pixels per inch gives MulDiv(12, 600, 72) = 100 pixels.
  fontHeight_ = MulDiv(font.points, pixelsPerInchY_, 72);
  LOGFONTA description{};
  // A negative height asks for a character (em) height rather than a cell height.
  description.lfHeight = -fontHeight_;
  description.lfWeight = font.bold ? FW_BOLD : FW_NORMAL;
  description.lfItalic = font.italic;
  description.lfUnderline = font.underline;
  description.lfStrikeOut = font.strikeOut;
  description.lfCharSet = DEFAULT_CHARSET;
  description.lfOutPrecision = OUT_TT_PRECIS;
  description.lfQuality = PROOF_QUALITY;
  // Face names longer than LF_FACESIZE - 1 characters are cut, and the copy is always
  // null-terminated.
  lstrcpynA(description.lfFaceName, font.face.c_str(), LF_FACESIZE);
  gy::forms::TFontHandle made(CreateFontIndirectA(&description));
  if (page_) SelectObject(page_, made.Get());
  font_ = std::move(made);  // the old font is out of the context before it goes
}

int TMetafilePages::TextWidth(std::string_view text) const {
  SIZE size{};
  if (!page_ || text.empty()) return 0;
  GetTextExtentPoint32A(page_, text.data(), static_cast<int>(text.size()), &size);
  return size.cx;
}

int TMetafilePages::TextHeight(std::string_view text) const {
  SIZE size{};
  // Without an open page, the font's nominal height stands in for a measurement.
  if (!page_) return fontHeight_;
  // An empty line is measured as "W", so it still takes one line's height.
  std::string_view measured = text.empty() ? std::string_view("W") : text;
  GetTextExtentPoint32A(page_, measured.data(), static_cast<int>(measured.size()), &size);
  return size.cy;
}

void TMetafilePages::DrawText(int x, int y, std::string_view text) {
  if (page_ && !text.empty()) TextOutA(page_, x, y, text.data(), static_cast<int>(text.size()));
}

void TMetafilePages::DrawLine(int x1, int y1, int x2, int y2, int penWidth) {
  if (!page_) return;
  gy::forms::TPenHandle pen(CreatePen(PS_SOLID, penWidth, RGB(0, 0, 0)));
  // The guard is declared after the pen, so C++ destroys it first, before the pen.
  gy::forms::TSelectedObject selected(page_, pen.Get());
  MoveToEx(page_, x1, y1, nullptr);
  LineTo(page_, x2, y2);
}
