// A recorded page played at full size onto a white bitmap, for tests that look for ink where
// the layout puts it.
#pragma once

#include <windows.h>

#include <cstdint>
#include <vector>

#include "print/win/page_printer.h"

class TPlayedPage {
 public:
  TPlayedPage(HENHMETAFILE page, TPagePixels size);
  // Whether the rectangle (right and bottom excluded) holds a pixel that is not white.
  bool Inked(int left, int top, int right, int bottom) const;
  int InkedRows() const;

 private:
  TPagePixels size_;
  std::vector<std::uint32_t> pixels_;
};
