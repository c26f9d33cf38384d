// The arithmetic of showing recorded pages on the screen (portable): the page's size at a
// zoom, the scroll ranges and where a zoom scrolls to, the zoom that fits a view, and the
// background gradient.
#pragma once

#include <cstdint>

#include "print/page_units.h"

enum TZoomLocation { zlTopLeft, zlTopCenter, zlCenter };

// A length of `printerPixels` at `printerPpi` shown on a screen of `screenPpi` at `zoom`
// percent, rounded to the nearest pixel with halves to even.
int ScreenLength(int printerPixels, int zoom, int printerPpi, int screenPpi);

// The scroll range of an axis: the page on screen with its shadow on both sides and a
// pixel of frame each side.
int ScrollRange(int screenPageLength, int shadowOffset);
// Where an axis scrolls to after a zoom: 0, or the middle of the range; never below 0.
int ScrollPositionAfterZoom(TZoomLocation location, bool vertical, int range, int view);

// The zoom (truncated) at which a page of `pagePixels` printer pixels fills `view` screen
// pixels less a scroll bar, the shadow on both sides and the frame.
int FitZoom(int view, int scrollBar, int shadowOffset, int printerPpi, int screenPpi,
            int pagePixels);
// Whether the whole page fits by its width: the page on screen is relatively wider than the
// view.
bool WholePageFitsWidth(int pageWidth, int pageHeight, int viewWidth, int viewHeight);

// Row d of a gradient from black at the top to `color` (0x00BBGGRR) over c + 1 rows.
std::uint32_t GradientRowColor(std::uint32_t color, int row, int lastRow);
