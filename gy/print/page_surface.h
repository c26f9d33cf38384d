// The surface the page writer draws on (portable seam): the printer's metafile pages on
// Windows, a recording fake in tests.
#pragma once

#include <string>
#include <string_view>

#include "print/text_breaking.h"

// A font as the page printer describes it; the surface makes it for its device.
struct TPrintFont {
  std::string face = "Courier New";
  int points = 10;
  bool bold = false;
  bool italic = false;
  bool underline = false;
  bool strikeOut = false;

  bool operator==(const TPrintFont&) const = default;
};

class TPageSurface : public TTextMeasurer {
 public:
  virtual void SetFont(const TPrintFont& font) = 0;
  // Height of a text in the current font, and the font's own height, in device pixels.
  virtual int TextHeight(std::string_view text) const = 0;
  virtual int FontHeight() const = 0;
  // Coordinates are device pixels from the printable origin of the page.
  virtual void DrawText(int x, int y, std::string_view text) = 0;
  virtual void DrawLine(int x1, int y1, int x2, int y2, int penWidth) = 0;
  // Closes the page being recorded and starts the next one (just starts one when the page
  // was discarded).
  virtual void StartNextPage() = 0;
  // Throws the page being recorded away, as if it had never been started.
  virtual void DiscardPage() = 0;
};
