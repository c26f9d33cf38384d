/*
 * Plays a recorded page over white into a top-down 32-bit bitmap the size of the page and keeps
 * its pixels; Inked scans a rectangle for any pixel that is not white, and InkedRows counts the
 * one-pixel rows holding ink.
 */
#include "print/win/tests/played_page.h"

#include <gtest/gtest.h>

#include <algorithm>

TPlayedPage::TPlayedPage(HENHMETAFILE page, TPagePixels size) : size_(size) {
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof info.bmiHeader;
  info.bmiHeader.biWidth = size.width;
  info.bmiHeader.biHeight = -size.height;  // top-down
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  void* bits = nullptr;
  gy::forms::TBitmapHandle bitmap(
      CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0));
  gy::forms::TCreatedDC dc(CreateCompatibleDC(nullptr));
  if (!bitmap || !dc) {
    ADD_FAILURE() << "no bitmap of " << size.width << " by " << size.height;
    // With no bitmap the size becomes empty, so Inked's clipped loops run no row and every
    // rectangle reads as blank.
    size_ = {};
    return;
  }
  gy::forms::TSelectedObject selected(dc.Get(), bitmap.Get());
  RECT whole{0, 0, size.width, size.height};
  FillRect(dc.Get(), &whole, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
  PlayEnhMetaFile(dc.Get(), page, &whole);
  // Flushes pending GDI drawing before the bits are read directly.
  GdiFlush();
  const auto* first = static_cast<const std::uint32_t*>(bits);
  pixels_.assign(first, first + static_cast<std::size_t>(size.width) * size.height);
}

bool TPlayedPage::Inked(int left, int top, int right, int bottom) const {
  // Both ends are clipped to the page; the top byte of each pixel is masked off, so only its
  // colour decides.
  for (int y = std::max(top, 0); y < std::min(bottom, size_.height); ++y)
    for (int x = std::max(left, 0); x < std::min(right, size_.width); ++x)
      if ((pixels_[static_cast<std::size_t>(y) * size_.width + x] & 0xFFFFFF) != 0xFFFFFF)
        return true;
  return false;
}

int TPlayedPage::InkedRows() const {
  int rows = 0;
  for (int y = 0; y < size_.height; ++y) rows += Inked(0, y, size_.width, y + 1);
  return rows;
}
