// An owned GDI font, made from a face, a point size and a style set.
#pragma once

#include <windows.h>

#include <cstdint>
#include <string>

#include "fontproc/font_descriptions.h"
#include "forms/scoped_handles.h"

// The colour a stored colour number stands for: a number with the top bit set names a
// system colour by its low byte.
COLORREF ColorOf(std::int32_t color);

// A font of `points` points on a device of `dpi` dots per inch: a window's DPI for the
// screen, the DPI a bitmap is rendered at.
gy::forms::TFontHandle MakeFont(const std::string& face, int points, UINT dpi,
                                TFontStyles style = {});
// The height of `text` drawn in `font` on the screen.
int TextHeight(HFONT font, const std::string& text);
