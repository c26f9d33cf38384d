// An owned GDI font, made from a face, a point size and a style set.
#pragma once

#include <windows.h>

#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>

#include "fontproc/font_descriptions.h"

struct TFontDeleter {
  void operator()(HFONT font) const { DeleteObject(font); }
};
using TFontHandle = std::unique_ptr<std::remove_pointer_t<HFONT>, TFontDeleter>;

// The colour a stored colour number stands for: a number with the top bit set names a
// system colour by its low byte.
COLORREF ColorOf(std::int32_t color);

// A font of `points` points on the screen.
TFontHandle MakeFont(const std::string& face, int points, TFontStyles style = {});
// The height of `text` drawn in `font` on the screen.
int TextHeight(HFONT font, const std::string& text);
