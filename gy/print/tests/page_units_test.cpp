// Units, the page's geometry with and without a printer, margins and the header and footer
// rows' places.
#include <gtest/gtest.h>

#include <limits>

#include "print/page_units.h"

namespace {

// A 600 by 300 dpi printer with letter paper and offsets of 1/4 inch across, 1/3 inch down.
TPrinterMetrics LetterPrinter() {
  // 5100 / 600 and 3300 / 300 give an 8.5 by 11 inch page; the offsets are 150 / 600 = 0.25 and
  // 100 / 300 = 1/3 inch.
  return {.pixelsPerInchX = 600,
          .pixelsPerInchY = 300,
          .physicalWidth = 5100,
          .physicalHeight = 3300,
          .physicalOffsetX = 150,
          .physicalOffsetY = 100,
          .available = true};
}

TEST(PageUnits, ConvertsUnitsToPixelsRoundingHalvesToEven) {
  struct Case {
    double length;
    TMeasureUnit unit;
    int pixelsPerInch;
    int expected;
  };
  // Each case is length / inches-per-unit times the resolution, rounded with halves to even: 0.5 *
  // 5 = 2.5 gives 2, -2.5 gives -2, 10 mm at 300 dpi is 118.11 and gives 118, and a result beyond
  // int saturates at its maximum.
  const Case kCases[] = {
      {1.0, muInches, 600, 600},
      {0.5, muInches, 5, 2},  // 2.5 goes to 2
      {1.5, muInches, 1, 2},  // 1.5 goes to 2
      {0.5, muInches, 1, 0},
      {-0.5, muInches, 5, -2},
      {25.4, muMillimeters, 600, 600},
      {10.0, muMillimeters, 300, 118},  // 118.11
      {1.0, muInches, 0, 300},          // no resolution: 300 dpi
      {1e12, muInches, 600, std::numeric_limits<int>::max()},
  };
  for (const Case& c : kCases)
    EXPECT_EQ(UnitsToPixels(c.length, c.unit, c.pixelsPerInch), c.expected)
        << c.length << " at " << c.pixelsPerInch;
  // Pixels back to units use the same 300 dpi fallback, so 300 pixels at resolution 0 are one
  // inch, 25.4 mm.
  EXPECT_DOUBLE_EQ(PixelsToUnits(150, muInches, 600), 0.25);
  EXPECT_DOUBLE_EQ(PixelsToUnits(300, muMillimeters, 0), 25.4);
  EXPECT_DOUBLE_EQ(ConvertLength(1.0, muInches, muMillimeters), 25.4);
  EXPECT_NEAR(ConvertLength(25.4, muMillimeters, muInches), 1.0, 1e-12);
}

TEST(PageUnits, TakesTheFallbacksOfEachUnitWithoutAPrinter) {
  TPrinterMetrics zeroResolution = LetterPrinter();
  zeroResolution.pixelsPerInchY = 0;
  // A printer with no metrics and one with only its vertical resolution zero are both read as no
  // printer: even the second one's 600 across gives way to 300 dpi, letter size with quarter-inch
  // margins in inches and A4 with 6 mm margins in millimetres.
  for (const TPrinterMetrics& printer : {TPrinterMetrics{}, zeroResolution}) {
    TPageGeometry inches(printer, muInches);
    EXPECT_EQ(inches.PixelsPerInchX(), 300);
    EXPECT_EQ(inches.PixelsPerInchY(), 300);
    EXPECT_DOUBLE_EQ(inches.PageWidth(), 8.5);
    EXPECT_DOUBLE_EQ(inches.PageHeight(), 11);
    EXPECT_DOUBLE_EQ(inches.MinimumMarginX(), 0.25);
    EXPECT_DOUBLE_EQ(inches.UsableWidth(), 8);
    EXPECT_DOUBLE_EQ(inches.UsableHeight(), 10.5);
    TPageGeometry millimetres(printer, muMillimeters);
    EXPECT_DOUBLE_EQ(millimetres.PageWidth(), 210);
    EXPECT_DOUBLE_EQ(millimetres.PageHeight(), 297);
    EXPECT_DOUBLE_EQ(millimetres.MinimumMarginY(), 6);
    EXPECT_DOUBLE_EQ(millimetres.UsableWidth(), 198);
    EXPECT_DOUBLE_EQ(millimetres.UsableHeight(), 284);
  }
}

// The offsets count at both edges, so the usable height is 11 - 2/3; the recorded size is the
// physical size less one offset, 5100 - 150 = 4950 and 3300 - 100 = 3200.
TEST(PageUnits, ReadsThePageAndItsOffsetsFromThePrinter) {
  TPageGeometry page(LetterPrinter(), muInches);
  EXPECT_DOUBLE_EQ(page.PageWidth(), 8.5);
  EXPECT_DOUBLE_EQ(page.PageHeight(), 11);
  EXPECT_DOUBLE_EQ(page.MinimumMarginX(), 0.25);
  EXPECT_NEAR(page.MinimumMarginY(), 1.0 / 3, 1e-12);
  EXPECT_DOUBLE_EQ(page.UsableWidth(), 8);
  EXPECT_NEAR(page.UsableHeight(), 11 - 2.0 / 3, 1e-12);
  EXPECT_EQ(RecordedPageSize(page).width, 4950);
  EXPECT_EQ(RecordedPageSize(page).height, 3200);
}

TEST(PageUnits, ClampsMarginsBetweenTheOffsetsAndThePage) {
  TPageGeometry page(LetterPrinter(), muInches);
  struct Case {
    double margin;
    double expectedX;
    double expectedY;
  };
  // A margin is raised to the offset and capped at the page less the offset: 8.5 - 0.25 = 8.25
  // across, 11 - 1/3 down, so 9.0 passes unchanged only down.
  const Case kCases[] = {
      {0.1, 0.25, 1.0 / 3},  // below the physical offset: the offset
      {1.0, 1.0, 1.0},
      {9.0, 8.25, 9.0},
      {20.0, 8.25, 11 - 1.0 / 3},
  };
  for (const Case& c : kCases) {
    EXPECT_NEAR(page.ClampMarginX(c.margin), c.expectedX, 1e-12) << c.margin;
    EXPECT_NEAR(page.ClampMarginY(c.margin), c.expectedY, 1e-12) << c.margin;
  }
}

TEST(PageUnits, PlacesTheTextAreaRelativeToThePrintableOrigin) {
  TPageGeometry page(LetterPrinter(), muInches);
  TTextArea area = TextAreaFor(page, {.top = 1.0, .bottom = 0.5, .left = 1.25, .right = 0.75});
  EXPECT_EQ(area.left, 600);        // (1.25 - 0.25) * 600
  EXPECT_EQ(area.top, 200);         // (1 - 1/3) * 300
  EXPECT_EQ(area.rightStrip, 300);  // (0.75 - 0.25) * 600
  EXPECT_EQ(area.bottomStrip, 50);  // (0.5 - 1/3) * 300
  // The printable width is 5100 - 2 * 150 = 4800 and height 3300 - 2 * 100 = 3100, less the strips
  // each side.
  EXPECT_EQ(area.width, 4800 - 600 - 300);
  EXPECT_EQ(area.height, 3100 - 200 - 50);

  // Margins larger than the page leave a zero area, never a negative one.
  TTextArea overflow = TextAreaFor(page, {.top = 1e9, .bottom = 1e9, .left = 1e9, .right = 1e9});
  EXPECT_EQ(overflow.width, 0);
  EXPECT_EQ(overflow.height, 0);
}

TEST(PageUnits, DerivesTheLineSpacingFromTheFontHeight) {
  // The factor is applied to the height without its sign and truncated: 41 / 2 = 20.5 gives 20,
  // 1.5 * 41 = 61.5 gives 61.
  EXPECT_EQ(LineSpacingHeight(41, lsHalfSpace), 20);
  EXPECT_EQ(LineSpacingHeight(41, lsSingleSpace), 41);
  EXPECT_EQ(LineSpacingHeight(-41, lsSingleAndAHalf), 61);
  EXPECT_EQ(LineSpacingHeight(41, lsDoubleSpace), 82);
}

TEST(PageUnits, ReadsCopiesOfZeroOrLessAsOne) {
  for (int copies : {0, -1, -100}) EXPECT_EQ(NormalizedCopies(copies), 1) << copies;
  EXPECT_EQ(NormalizedCopies(3), 3);
}

TEST(PageUnits, CentresHeaderAndFooterRowsInTheirBandsWithinThePrintableArea) {
  TTextArea area{
      .left = 0, .top = 100, .rightStrip = 0, .bottomStrip = 60, .width = 0, .height = 1000};
  EXPECT_EQ(HeaderRowY(area, 40), -70);    // 30 pixels from the printable top
  EXPECT_EQ(HeaderRowY(area, 140), -100);  // taller than its band: at the printable top
  // Footer y is relative to the text area's top: 1000 + (60 - 40) / 2 = 1010; a 100-pixel footer
  // would end beyond 1160 - 100 = 1060, so it moves up to 960.
  EXPECT_EQ(FooterRowY(area, 40, 1160), 1010);
  // a footer taller than its strip stays inside the usable height
  EXPECT_EQ(FooterRowY(area, 100, 1160), 960);
}

}  // namespace
