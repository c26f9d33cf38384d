// Lengths of the page printer: measure units, printer pixels, the page's geometry and the text
// area, with the fallbacks used when no printer can be asked (portable).
#pragma once

#include <cstdint>

enum TMeasureUnit { muInches, muMillimeters };
enum TLineSpacing { lsHalfSpace, lsSingleSpace, lsSingleAndAHalf, lsDoubleSpace };

constexpr double kInchesPerMillimeter = 0.039370078740157480314;
constexpr double kMillimetersPerInch = 25.4;
constexpr int kFallbackPixelsPerInch = 300;

// What the printer reports, in its own pixels. A default-constructed value stands for
// "no printer": every query then takes the fallback of its unit.
struct TPrinterMetrics {
  int pixelsPerInchX = 0;
  int pixelsPerInchY = 0;
  int physicalWidth = 0;
  int physicalHeight = 0;
  int physicalOffsetX = 0;
  int physicalOffsetY = 0;
  bool available = false;
};

// A length in units multiplied into the other unit.
double ConvertLength(double length, TMeasureUnit from, TMeasureUnit to);

// Printer pixels of a length in units at a resolution (0 takes the fallback), rounded to the
// nearest pixel with halves to even; the inverse gives units of a pixel count.
int UnitsToPixels(double length, TMeasureUnit unit, int pixelsPerInch);
double PixelsToUnits(int pixels, TMeasureUnit unit, int pixelsPerInch);

// The page as the printer describes it, in units, with the fallbacks of each unit.
class TPageGeometry {
 public:
  TPageGeometry(const TPrinterMetrics& printer, TMeasureUnit unit);

  int PixelsPerInchX() const;
  int PixelsPerInchY() const;
  double PageWidth() const;
  double PageHeight() const;
  double MinimumMarginX() const;  // left and right
  double MinimumMarginY() const;  // top and bottom
  double UsableWidth() const;
  double UsableHeight() const;

  int ToPixelsX(double length) const { return UnitsToPixels(length, unit_, PixelsPerInchX()); }
  int ToPixelsY(double length) const { return UnitsToPixels(length, unit_, PixelsPerInchY()); }
  double ToUnitsX(int pixels) const { return PixelsToUnits(pixels, unit_, PixelsPerInchX()); }
  double ToUnitsY(int pixels) const { return PixelsToUnits(pixels, unit_, PixelsPerInchY()); }

  // A margin brought into the range from the side's minimum to the page less the opposite
  // side's minimum.
  double ClampMarginX(double margin) const;
  double ClampMarginY(double margin) const;

 private:
  bool UsesPrinter() const;

  TPrinterMetrics printer_;
  TMeasureUnit unit_;
};

struct TMargins {
  double top = 0;
  double bottom = 0;
  double left = 0;
  double right = 0;
};

// The text area in printer pixels relative to the printable origin of the page: L, T, the
// right and bottom strips R and B, the width W and height H (0 when they would overflow).
struct TTextArea {
  int left = 0;
  int top = 0;
  int rightStrip = 0;
  int bottomStrip = 0;
  int width = 0;
  int height = 0;
};

TTextArea TextAreaFor(const TPageGeometry& page, const TMargins& margins);

// Size in pixels of a recorded page: the page less the minimum right (bottom) margin.
struct TPagePixels {
  int width = 0;
  int height = 0;
};
TPagePixels RecordedPageSize(const TPageGeometry& page);

// The line-spacing height for a font h printer pixels high.
int LineSpacingHeight(int fontHeight, TLineSpacing spacing);

// Copies as the printer takes them: 0 or less is one copy.
int NormalizedCopies(int copies);

// Where header and footer rows start, as Y relative to the text area's top: the header
// centred in the band above the text area but never above the printable area, the footer
// centred in the strip below it but never past the usable height. s is the line-spacing
// height of the row's font.
int HeaderRowY(const TTextArea& area, int s);
int FooterRowY(const TTextArea& area, int s, int usableHeightPixels);
