#include "main/gdi_font.h"

COLORREF ColorOf(std::int32_t color) {
  return color < 0 ? GetSysColor(color & 0xFF) : static_cast<COLORREF>(color);
}

TFontHandle MakeFont(const std::string& face, int points, TFontStyles style) {
  HDC screen = GetDC(nullptr);
  int height = -MulDiv(points, GetDeviceCaps(screen, LOGPIXELSY), 72);
  ReleaseDC(nullptr, screen);
  return TFontHandle(CreateFontA(height, 0, 0, 0, style.has(fsBold) ? FW_BOLD : FW_NORMAL,
                                 style.has(fsItalic), style.has(fsUnderline),
                                 style.has(fsStrikeOut), DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                                 CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE,
                                 face.substr(0, LF_FACESIZE - 1).c_str()));
}

int TextHeight(HFONT font, const std::string& text) {
  HDC screen = GetDC(nullptr);
  HGDIOBJ old = SelectObject(screen, font);
  SIZE size{};
  // An empty text still takes a line's height.
  const std::string measured = text.empty() ? std::string(" ") : text;
  GetTextExtentPoint32A(screen, measured.c_str(), static_cast<int>(measured.size()), &size);
  SelectObject(screen, old);
  ReleaseDC(nullptr, screen);
  return size.cy;
}
