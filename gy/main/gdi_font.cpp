/*
 * GDI helpers that turn stored colour numbers into COLORREFs, create a font of a point size at a
 * given DPI, and measure text height on the screen DC. The font is selected into that DC only for
 * the measurement.
 */
#include "main/gdi_font.h"

#include "forms/dpi.h"

using gy::forms::FontHeightForPoints;
using gy::forms::TFontHandle;
using gy::forms::TSelectedObject;
using gy::forms::TWindowDC;

COLORREF ColorOf(std::int32_t color) {
  // Example: 0x80000005 read as a signed 32-bit number is negative, so its low byte 5 goes to
  // GetSysColor; a value of zero or more is used as the RGB value itself.
  return color < 0 ? GetSysColor(color & 0xFF) : static_cast<COLORREF>(color);
}

TFontHandle MakeFont(const std::string& face, int points, UINT dpi, TFontStyles style) {
  // The face name is cut to LF_FACESIZE-1 characters so it fits LOGFONT's face field with its
  // terminator; the bold style picks FW_BOLD, and the other three style flags map to italic,
  // underline and strike-out.
  return TFontHandle(CreateFontA(
      FontHeightForPoints(points, dpi), 0, 0, 0, style.has(fsBold) ? FW_BOLD : FW_NORMAL,
      style.has(fsItalic), style.has(fsUnderline), style.has(fsStrikeOut), DEFAULT_CHARSET,
      OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE,
      face.substr(0, LF_FACESIZE - 1).c_str()));
}

int TextHeight(HFONT font, const std::string& text) {
  TWindowDC screen(nullptr);
  TSelectedObject selected(screen.Get(), font);
  SIZE size{};
  // An empty text still takes a line's height.
  const std::string measured = text.empty() ? std::string(" ") : text;
  GetTextExtentPoint32A(screen.Get(), measured.c_str(), static_cast<int>(measured.size()), &size);
  return size.cy;
}
