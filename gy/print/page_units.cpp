// Measure units, printer pixels and the page's geometry.
#include "print/page_units.h"

#include <cmath>
#include <limits>

namespace {

// Converts lengths between inches, millimetres and printer pixels, and derives the page's geometry
// and text area. TPageGeometry answers in its unit from the printer's metrics when they are
// usable, and otherwise from fixed per-unit sizes at 300 pixels per inch. TextAreaFor and
// RecordedPageSize turn margins and page size into pixels measured from the printable origin.
// HeaderRowY and FooterRowY place rows around that area.
int ResolutionOrFallback(int pixelsPerInch) {
  return pixelsPerInch > 0 ? pixelsPerInch : kFallbackPixelsPerInch;
}

// Rounds to the nearest integer, halves to even, saturating at the limits of int.
int RoundHalfEven(double value) {
  // NaN and infinities become 0, and the bounds checks below come before the cast, since
  // converting an out-of-range double to int is undefined.
  if (!std::isfinite(value)) return 0;
  double rounded = std::nearbyint(value);  // the default rounding mode is to nearest-even
  if (rounded >= static_cast<double>(std::numeric_limits<int>::max()))
    return std::numeric_limits<int>::max();
  if (rounded <= static_cast<double>(std::numeric_limits<int>::min()))
    return std::numeric_limits<int>::min();
  return static_cast<int>(rounded);
}

// a - b - c, or 0 when the result leaves the range of int.
int DifferenceOrZero(int a, int b, int c) {
  // Using long long keeps a - b - c from overflowing before the range check.
  long long result = static_cast<long long>(a) - b - c;
  if (result > std::numeric_limits<int>::max() || result < std::numeric_limits<int>::min())
    return 0;
  return static_cast<int>(result);
}

}  // namespace

double ConvertLength(double length, TMeasureUnit from, TMeasureUnit to) {
  if (from == to) return length;
  return to == muMillimeters ? length * kMillimetersPerInch : length * kInchesPerMillimeter;
}

int UnitsToPixels(double length, TMeasureUnit unit, int pixelsPerInch) {
  double inches = unit == muMillimeters ? length * kInchesPerMillimeter : length;
  return RoundHalfEven(inches * ResolutionOrFallback(pixelsPerInch));
}

double PixelsToUnits(int pixels, TMeasureUnit unit, int pixelsPerInch) {
  double inches = static_cast<double>(pixels) / ResolutionOrFallback(pixelsPerInch);
  return unit == muMillimeters ? inches * kMillimetersPerInch : inches;
}

TPageGeometry::TPageGeometry(const TPrinterMetrics& printer, TMeasureUnit unit)
    : printer_(printer), unit_(unit) {}

bool TPageGeometry::UsesPrinter() const {
  // A printer reporting a zero resolution counts as absent, so all dimensions fall back together
  // instead of mixing printer sizes with fallback resolutions.
  return printer_.available && printer_.pixelsPerInchX > 0 && printer_.pixelsPerInchY > 0;
}

int TPageGeometry::PixelsPerInchX() const {
  return UsesPrinter() ? printer_.pixelsPerInchX : kFallbackPixelsPerInch;
}

int TPageGeometry::PixelsPerInchY() const {
  return UsesPrinter() ? printer_.pixelsPerInchY : kFallbackPixelsPerInch;
}

double TPageGeometry::PageWidth() const {
  if (UsesPrinter()) return ToUnitsX(printer_.physicalWidth);
  return unit_ == muMillimeters ? 210.0 : 8.5;
}

double TPageGeometry::PageHeight() const {
  if (UsesPrinter()) return ToUnitsY(printer_.physicalHeight);
  return unit_ == muMillimeters ? 297.0 : 11.0;
}

double TPageGeometry::MinimumMarginX() const {
  if (UsesPrinter()) return ToUnitsX(printer_.physicalOffsetX);
  return unit_ == muMillimeters ? 6.0 : 0.25;
}

double TPageGeometry::MinimumMarginY() const {
  if (UsesPrinter()) return ToUnitsY(printer_.physicalOffsetY);
  return unit_ == muMillimeters ? 6.0 : 0.25;
}

double TPageGeometry::UsableWidth() const {
  if (!UsesPrinter()) return unit_ == muMillimeters ? 198.0 : 8.0;
  return PageWidth() - 2 * MinimumMarginX();
}

double TPageGeometry::UsableHeight() const {
  if (!UsesPrinter()) return unit_ == muMillimeters ? 284.0 : 10.5;
  return PageHeight() - 2 * MinimumMarginY();
}

double TPageGeometry::ClampMarginX(double margin) const {
  double lowest = MinimumMarginX();
  double highest = PageWidth() - MinimumMarginX();
  return margin < lowest ? lowest : (margin > highest ? highest : margin);
}

double TPageGeometry::ClampMarginY(double margin) const {
  double lowest = MinimumMarginY();
  double highest = PageHeight() - MinimumMarginY();
  return margin < lowest ? lowest : (margin > highest ? highest : margin);
}

TTextArea TextAreaFor(const TPageGeometry& page, const TMargins& margins) {
  TTextArea area;
  // Offsets are measured from the printable origin, hence the minimum margin is subtracted. A 1
  // inch left margin over a 0.25 inch minimum at 300 ppi gives 225.
  area.left = page.ToPixelsX(margins.left - page.MinimumMarginX());
  area.top = page.ToPixelsY(margins.top - page.MinimumMarginY());
  area.rightStrip = page.ToPixelsX(margins.right - page.MinimumMarginX());
  area.bottomStrip = page.ToPixelsY(margins.bottom - page.MinimumMarginY());
  // With the fallback usable width of 8 inches (2400 pixels) and 225 on both sides, the width is
  // 1950.
  area.width = DifferenceOrZero(page.ToPixelsX(page.UsableWidth()), area.left, area.rightStrip);
  area.height = DifferenceOrZero(page.ToPixelsY(page.UsableHeight()), area.top, area.bottomStrip);
  return area;
}

TPagePixels RecordedPageSize(const TPageGeometry& page) {
  // Only the left and top minimum margins are removed, because the page is recorded from the
  // printable origin; the fallback letter page gives 2475 by 3225.
  return {page.ToPixelsX(page.PageWidth() - page.MinimumMarginX()),
          page.ToPixelsY(page.PageHeight() - page.MinimumMarginY())};
}

int LineSpacingHeight(int fontHeight, TLineSpacing spacing) {
  // Negative heights count by their magnitude, and halves truncate: a height of 25 gives 12 for
  // half spacing and 37 for one and a half.
  int h = fontHeight < 0 ? -fontHeight : fontHeight;
  switch (spacing) {
    case lsHalfSpace:
      return h / 2;
    case lsSingleAndAHalf:
      return h + h / 2;
    case lsDoubleSpace:
      return 2 * h;
    case lsSingleSpace:
      break;
  }
  return h;
}

int NormalizedCopies(int copies) { return copies <= 0 ? 1 : copies; }

int HeaderRowY(const TTextArea& area, int s) {
  // The row is centred in the top band measured from the origin, then made relative to the text
  // area: top 225 and s 50 give 87 - 225 = -138. With s 300 the row would start above the origin,
  // so it is pinned at -225.
  int y = (area.top - s) / 2 - area.top;
  return area.top + y < 0 ? -area.top : y;
}

int FooterRowY(const TTextArea& area, int s, int usableHeightPixels) {
  // The row starts half the leftover strip below the text area, and is pulled up to end at the
  // usable height when it would overrun it.
  int y = area.height + (area.bottomStrip - s) / 2;
  if (usableHeightPixels < area.top + y + s) y = usableHeightPixels - area.top - s;
  return y;
}
