// Showing recorded pages on the screen.
#include "print/page_display.h"

#include <algorithm>
#include <cmath>

namespace {

// Computes the numbers behind the screen preview: a page's size at a zoom, scroll ranges and
// positions, the zoom that fits a view, the page-shape test and background gradient colours, each
// purely from its arguments.
int RoundHalfEven(double value) { return static_cast<int>(std::nearbyint(value)); }

}  // namespace

int ScreenLength(int printerPixels, int zoom, int printerPpi, int screenPpi) {
  if (printerPpi <= 0 || screenPpi <= 0) return 0;
  double ratio = static_cast<double>(printerPpi) / screenPpi;
  // For example, 600 printer pixels at 600 ppi shown at 150 percent on a 96 ppi screen: the ratio
  // is 6.25, and 900 / 6.25 = 144.
  return RoundHalfEven(printerPixels * (zoom / 100.0) / ratio);
}

int ScrollRange(int screenPageLength, int shadowOffset) {
  return screenPageLength + 2 * std::max(shadowOffset, 0) + 2;
}

int ScrollPositionAfterZoom(TZoomLocation location, bool vertical, int range, int view) {
  bool centred = location == zlCenter || (location == zlTopCenter && !vertical);
  // Top-centre centres only across; a range of 500 and a view of 300 give 100.
  return centred ? std::max(0, (range - view) / 2) : 0;
}

int FitZoom(int view, int scrollBar, int shadowOffset, int printerPpi, int screenPpi,
            int pagePixels) {
  if (pagePixels <= 0 || screenPpi <= 0) return 100;
  double room = view - scrollBar - 2.0 * std::max(shadowOffset, 0) - 2;
  double zoom = room * 100.0 * (static_cast<double>(printerPpi) / screenPpi) / pagePixels;
  return std::max(1, static_cast<int>(zoom));
}

bool WholePageFitsWidth(int pageWidth, int pageHeight, int viewWidth, int viewHeight) {
  if (pageHeight <= 0 || viewHeight <= 0) return true;
  return static_cast<double>(pageWidth) / pageHeight > static_cast<double>(viewWidth) / viewHeight;
}

std::uint32_t GradientRowColor(std::uint32_t color, int row, int lastRow) {
  if (lastRow <= 0) return color;
  std::uint32_t result = 0;
  for (int shift : {0, 8, 16}) {
    std::uint32_t end = (color >> shift) & 0xFF;
    // Each channel is scaled with integers: row 0 is black, row lastRow is the colour, and the top
    // byte is dropped.
    std::uint32_t mixed =
        static_cast<std::uint32_t>(row) * end / static_cast<std::uint32_t>(lastRow);
    result |= mixed << shift;
  }
  return result;
}
