/*
 * Builds greyed copies of a strip of toolbar pictures. It reads the bitmap as a 24-bit top-down
 * DIB and turns each pixel that is not the mask colour into a light grey from its luminance. It
 * copies the result into a DIB section and adds that to a masked image list cut into
 * imageWidth-wide cells. Any failed step returns an empty list.
 */
#include "framework/disabled_images.h"

#include <algorithm>
#include <vector>

namespace {

// A 24-bit top-down DIB's row length in bytes.
int Stride(int width) { return (width * 3 + 3) & ~3; }

}  // namespace

CScopedImageList MakeDisabledImages(HBITMAP bitmap, int imageWidth, COLORREF maskColour) {
  BITMAP source{};
  if (!GetObjectA(bitmap, sizeof source, &source) || imageWidth <= 0 || source.bmWidth <= 0 ||
      source.bmHeight <= 0)
    return {};
  const int width = source.bmWidth;
  const int height = source.bmHeight;

  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof info.bmiHeader;
  info.bmiHeader.biWidth = width;
  // A negative height makes the rows top-down, so row y sits at offset y times the stride.
  info.bmiHeader.biHeight = -height;  // top-down
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 24;
  info.bmiHeader.biCompression = BI_RGB;
  // Rows are padded to whole dwords. For width 5, 15 bytes round up to 16.
  std::vector<BYTE> pixels(static_cast<std::size_t>(Stride(width)) * height);
  CClientDC screen(nullptr);
  // GetDIBits returns the number of rows it copied. Anything short of the full height gives no
  // list.
  if (GetDIBits(screen, bitmap, 0, static_cast<UINT>(height), pixels.data(), &info,
                DIB_RGB_COLORS) != height)
    return {};

  const BYTE maskRed = GetRValue(maskColour), maskGreen = GetGValue(maskColour),
             maskBlue = GetBValue(maskColour);
  for (int y = 0; y < height; ++y) {
    BYTE* row = pixels.data() + static_cast<std::size_t>(y) * Stride(width);
    for (int x = 0; x < width; ++x) {
      BYTE* pixel = row + x * 3;  // blue, green, red
      if (pixel[0] == maskBlue && pixel[1] == maskGreen && pixel[2] == maskRed) continue;
      // The weights sum to 100. Pure red gives 255*30/100 = 76, and the grey becomes 128 + 38 =
      // 166.
      const int luminance = (pixel[2] * 30 + pixel[1] * 59 + pixel[0] * 11) / 100;
      // Halving the luminance and adding 128 keeps every grey between 128 and 255, so the picture
      // stays washed out.
      BYTE grey = static_cast<BYTE>(128 + luminance / 2);
      // Never the mask colour itself, which would turn the pixel transparent.
      if (grey == maskRed && grey == maskGreen && grey == maskBlue) ++grey;
      pixel[0] = pixel[1] = pixel[2] = grey;
    }
  }

  void* bits = nullptr;
  CScopedGdiObject<HBITMAP> greyed(
      CreateDIBSection(screen, &info, DIB_RGB_COLORS, &bits, nullptr, 0));
  if (!greyed || !bits) return {};
  std::copy(pixels.begin(), pixels.end(), static_cast<BYTE*>(bits));
  CScopedImageList images(
      ImageList_Create(imageWidth, height, ILC_COLOR24 | ILC_MASK, width / imageWidth, 0));
  // ImageList_AddMasked cuts the strip into cells and makes maskColour transparent. Its result is
  // negative on failure.
  if (!images || ImageList_AddMasked(images.Get(), greyed.Get(), maskColour) < 0) return {};
  return images;
}
