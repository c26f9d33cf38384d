/*
 * Measures the line with the font in a screen-compatible memory DC, draws it into a 24-bit
 * bottom-up DIB section, then writes the section's memory straight after the two headers, since
 * its rows are already in file order.
 */
#include "main/sample_bitmap.h"

#include <fstream>
#include <vector>

#include "forms/scoped_handles.h"

using namespace gy::forms;

bool WriteSampleBitmap(const std::string& path, HFONT font, const std::string& line,
                       COLORREF textColor, COLORREF background) {
  TWindowDC screen(nullptr);
  TCreatedDC dc(CreateCompatibleDC(screen.Get()));
  SIZE size{};
  {
    TSelectedObject selected(dc.Get(), font);
    GetTextExtentPoint32A(dc.Get(), line.c_str(), static_cast<int>(line.size()), &size);
  }
  const int width = size.cx + 10, height = size.cy + 10;

  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof info.bmiHeader;
  info.bmiHeader.biWidth = width;
  info.bmiHeader.biHeight = height;  // bottom-up, as bitmap files store their rows
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 24;
  info.bmiHeader.biCompression = BI_RGB;
  void* bits = nullptr;
  TBitmapHandle bitmap(CreateDIBSection(dc.Get(), &info, DIB_RGB_COLORS, &bits, nullptr, 0));
  // With no section there is nothing to draw or write.
  if (!bitmap) return false;
  {
    TSelectedObject selectedBitmap(dc.Get(), bitmap.Get());
    TBrushHandle fill(CreateSolidBrush(background));
    RECT all{0, 0, width, height};
    FillRect(dc.Get(), &all, fill.Get());
    TSelectedObject selectedFont(dc.Get(), font);
    SetBkMode(dc.Get(), TRANSPARENT);
    SetTextColor(dc.Get(), textColor);
    TextOutA(dc.Get(), 5, 5, line.c_str(), static_cast<int>(line.size()));
    // Drawing must have reached the section's memory before that memory is written out below.
    GdiFlush();
  }
  // Rows are padded to a multiple of four bytes: a width of 101 gives 303 bytes, rounded up to
  // 304.
  const DWORD stride = (static_cast<DWORD>(width) * 3 + 3) & ~3u;
  const DWORD imageBytes = stride * static_cast<DWORD>(height);
  BITMAPFILEHEADER file{};
  file.bfType = 0x4D42;  // "BM"
  // Pixels start after the 14-byte file header and the 40-byte info header, at offset 54; 24 bits
  // need no colour table.
  file.bfOffBits = sizeof file + sizeof info.bmiHeader;
  file.bfSize = file.bfOffBits + imageBytes;
  info.bmiHeader.biSizeImage = imageBytes;
  std::ofstream out(path, std::ios::binary);
  out.write(reinterpret_cast<const char*>(&file), sizeof file);
  out.write(reinterpret_cast<const char*>(&info.bmiHeader), sizeof info.bmiHeader);
  out.write(static_cast<const char*>(bits), imageBytes);
  // False if the file did not open or any write failed.
  return static_cast<bool>(out);
}
