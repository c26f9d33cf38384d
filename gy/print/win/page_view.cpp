// The page printer's pages on the screen.
#include "print/win/page_view.h"

#include <algorithm>
#include <string>

#include "forms/dpi.h"
#include "forms/scoped_handles.h"

using namespace gy::forms;

namespace {

// The window class name, registered once and shared by every page view.
constexpr char kPageViewClass[] = "TPageView";
// Pixels moved by one line step of a scroll bar arrow; a mouse wheel message takes two steps, 32
// pixels.
constexpr int kLineStep = 16;

// Width and height of the client area; the client rectangle's origin is at 0,0, so these equal its
// right and bottom.
SIZE ClientSize(HWND window) {
  RECT client{};
  GetClientRect(window, &client);
  return {client.right - client.left, client.bottom - client.top};
}

}  // namespace

// The class has no background brush: WM_ERASEBKGND is swallowed and Paint fills the whole client
// itself. CS_HREDRAW and CS_VREDRAW repaint all of it when the size changes, since the page is
// centred.
TPageView::TPageView(HWND parent, TPagePrinter& printer) : prn_(printer) {
  RegisterClassOnce(kPageViewClass, CS_HREDRAW | CS_VREDRAW, nullptr);
  CreateHandle({.className = kPageViewClass,
                .style = WS_CHILD | WS_VISIBLE | WS_HSCROLL | WS_VSCROLL | WS_CLIPSIBLINGS,
                .parent = parent});
  // Needs the handle created above, because it sets the scroll bars and invalidates the window.
  DocumentChanged();
}

// Reads the screen's logical DPI from a screen device context taken for this call alone, so a
// changed setting is seen on the next call.
int TPageView::ScreenDpiX() const {
  TWindowDC screen(nullptr);
  return GetDeviceCaps(screen.Get(), LOGPIXELSX);
}

int TPageView::ScreenDpiY() const {
  TWindowDC screen(nullptr);
  return GetDeviceCaps(screen.Get(), LOGPIXELSY);
}

// The page's full size in printer pixels, converted to screen pixels with the zoom, the printer's
// DPI and the screen's DPI on each axis.
SIZE TPageView::ScreenPageSize() const {
  TPageGeometry page = prn_.Geometry();
  int width = page.ToPixelsX(page.PageWidth());
  int height = page.ToPixelsY(page.PageHeight());
  return {ScreenLength(width, zoom_, page.PixelsPerInchX(), ScreenDpiX()),
          ScreenLength(height, zoom_, page.PixelsPerInchY(), ScreenDpiY())};
}

int TPageView::ScreenX(double units) const {
  TPageGeometry page = prn_.Geometry();
  return ScreenLength(page.ToPixelsX(units), zoom_, page.PixelsPerInchX(), ScreenDpiX());
}

int TPageView::ScreenY(double units) const {
  TPageGeometry page = prn_.Geometry();
  return ScreenLength(page.ToPixelsY(units), zoom_, page.PixelsPerInchY(), ScreenDpiY());
}

void TPageView::SetZoomPercent(int zoom) {
  // A zoom of 0 or less becomes 1. The scroll positions are then recomputed from ZoomLocation
  // rather than kept.
  zoom_ = std::max(1, zoom);
  UpdateScrollBars(true);
  InvalidateRect(Handle(), nullptr, TRUE);
}

// FitZoom gets the client width, the vertical scroll bar's width, the shadow and both DPIs, so the
// zoom leaves room for the bar and the shadow.
void TPageView::ZoomToWidth() {
  TPageGeometry page = prn_.Geometry();
  SetZoomPercent(FitZoom(ClientSize(Handle()).cx, SystemMetric(Handle(), SM_CXVSCROLL),
                         shadowOffset_, page.PixelsPerInchX(), ScreenDpiX(),
                         page.ToPixelsX(page.PageWidth())));
}

void TPageView::ZoomToHeight() {
  TPageGeometry page = prn_.Geometry();
  SetZoomPercent(FitZoom(ClientSize(Handle()).cy, SystemMetric(Handle(), SM_CYHSCROLL),
                         shadowOffset_, page.PixelsPerInchY(), ScreenDpiY(),
                         page.ToPixelsY(page.PageHeight())));
}

// Compares the page at the current zoom with the view to decide which side limits the fit, then
// fits that side.
void TPageView::ZoomToWholePage() {
  SIZE page = ScreenPageSize();
  SIZE view = ClientSize(Handle());
  if (WholePageFitsWidth(page.cx, page.cy, view.cx, view.cy))
    ZoomToWidth();
  else
    ZoomToHeight();
}

void TPageView::SetShadowOffset(int offset) {
  shadowOffset_ = offset;
  UpdateScrollBars(true);
  InvalidateRect(Handle(), nullptr, TRUE);
}

void TPageView::SetPageNumber(int number) {
  // With no pages, any number is accepted and the view shows no page, instead of raising.
  if (PageCount() == 0) {
    pageNumber_ = 0;
    InvalidateRect(Handle(), nullptr, TRUE);
    return;
  }
  if (number < 1 || number > PageCount())
    throw EPagePrinter("PageNumber must be between 1 and " + std::to_string(PageCount()));
  pageNumber_ = number;
  // The scroll position is kept, only clamped, so turning pages does not jump.
  UpdateScrollBars(false);
  InvalidateRect(Handle(), nullptr, TRUE);
}

void TPageView::DocumentChanged() {
  // Resets to the first page, or to 0 when the new document has no pages.
  pageNumber_ = PageCount() > 0 ? 1 : 0;
  UpdateScrollBars(true);
  InvalidateRect(Handle(), nullptr, TRUE);
}

void TPageView::UpdateScrollBars(bool reposition) {
  SIZE view = ClientSize(Handle());
  int ranges[2] = {HorizontalRange(), VerticalRange()};
  int views[2] = {view.cx, view.cy};
  LONG* positions[2] = {&scroll_.x, &scroll_.y};
  for (int axis = 0; axis < 2; ++axis) {
    // With reposition the position comes from ZoomLocation, for example after a zoom. Without it,
    // the old position is only clamped.
    if (reposition)
      *positions[axis] =
          ScrollPositionAfterZoom(ZoomLocation, axis == 1, ranges[axis], views[axis]);
    *positions[axis] =
        std::clamp<LONG>(*positions[axis], 0, std::max(0, ranges[axis] - views[axis]));
    SCROLLINFO info{};
    info.cbSize = sizeof info;
    info.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
    // nMin stays 0 and the range is inclusive, hence range - 1. With nPage equal to the view,
    // Windows' largest position is 999 - 400 + 1 = 600, the same bound as the clamp.
    info.nMax = ranges[axis] - 1;
    info.nPage = static_cast<UINT>(std::max(0, views[axis]));
    info.nPos = *positions[axis];
    SetScrollInfo(Handle(), axis == 0 ? SB_HORZ : SB_VERT, &info, TRUE);
  }
}

// Turns a scroll bar request into a new position. Requests not handled, such as SB_ENDSCROLL,
// return without a repaint.
void TPageView::Scroll(int bar, int request, int track) {
  LONG& position = bar == SB_HORZ ? scroll_.x : scroll_.y;
  SIZE view = ClientSize(Handle());
  int page = bar == SB_HORZ ? view.cx : view.cy;
  int range = bar == SB_HORZ ? HorizontalRange() : VerticalRange();
  int next = position;
  switch (request) {
    case SB_LINEUP:
      next -= kLineStep;
      break;
    case SB_LINEDOWN:
      next += kLineStep;
      break;
    case SB_PAGEUP:
      next -= page;
      break;
    case SB_PAGEDOWN:
      next += page;
      break;
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION:
      next = track;
      break;
    case SB_TOP:
      next = 0;
      break;
    case SB_BOTTOM:
      // Overshoots on purpose; the clamp below brings it to range - page.
      next = range;
      break;
    default:
      return;
  }
  position = std::clamp(next, 0, std::max(0, range - page));
  // The bar is updated here because this position did not come from the bar itself.
  SetScrollPos(Handle(), bar, position, TRUE);
  InvalidateRect(Handle(), nullptr, TRUE);
}

RECT TPageView::PageRect() const {
  SIZE view = ClientSize(Handle());
  SIZE page = ScreenPageSize();
  // The drawing surface is the larger of the view and the scroll range, so a small page is centred
  // in the view. Example: view 800, page 500, scroll 0 gives left 150.
  int surfaceWidth = std::max<int>(view.cx, HorizontalRange());
  int surfaceHeight = std::max<int>(view.cy, VerticalRange());
  int left = (surfaceWidth - page.cx) / 2 - scroll_.x;
  int top = (surfaceHeight - page.cy) / 2 - scroll_.y;
  return {left, top, left + page.cx, top + page.cy};
}

void TPageView::Paint(HDC dc, const RECT& client) {
  if (GradientBackground) {
    int last = client.bottom - 1;
    // Fills the background one row at a time, with a fresh brush per row. GradientRowColor gets
    // the row and the last row index.
    for (int row = 0; row <= last; ++row) {
      TBrushHandle brush(CreateSolidBrush(GradientRowColor(Color, row, last)));
      RECT line{client.left, row, client.right, row + 1};
      FillRect(dc, &line, brush.Get());
    }
  } else {
    TBrushHandle brush(CreateSolidBrush(Color));
    FillRect(dc, &client, brush.Get());
  }
  RECT page = PageRect();
  int s = shadowOffset_;
  // The shadow is two rectangles, one down the right edge and one along the bottom, both offset by
  // s.
  if (s > 0) {
    TBrushHandle brush(CreateSolidBrush(ShadowColor));
    TPenHandle pen(CreatePen(PS_SOLID, 1, ShadowColor));
    TSelectedObject selectedBrush(dc, brush.Get());
    TSelectedObject selectedPen(dc, pen.Get());
    Rectangle(dc, page.right, page.top + s, page.right + s, page.bottom + s);
    Rectangle(dc, page.left + s, page.bottom, page.right + s, page.bottom + s);
  }
  {
    TSelectedObject brush(dc, GetStockObject(WHITE_BRUSH));
    TSelectedObject pen(dc, GetStockObject(BLACK_PEN));
    Rectangle(dc, page.left, page.top, page.right, page.bottom);
  }
  TPageGeometry geometry = prn_.Geometry();
  // The metafile is stretched into a rectangle that starts past the printer's minimum margins plus
  // one pixel inside the border. It is drawn only when pageNumber_ names an existing page.
  if (pageNumber_ >= 1 && pageNumber_ <= PageCount()) {
    RECT target{page.left + ScreenX(geometry.MinimumMarginX()) + 1,
                page.top + ScreenY(geometry.MinimumMarginY()) + 1, page.right + 1, page.bottom + 1};
    PlayEnhMetaFile(dc, prn_.Page(pageNumber_), &target);
  }
  if (ShowMargins) {
    // A light dotted frame with a hollow brush marks the margins without covering the page's
    // content.
    TPenHandle pen(CreatePen(PS_DOT, 1, RGB(192, 192, 192)));
    TSelectedObject selectedPen(dc, pen.Get());
    TSelectedObject brush(dc, GetStockObject(NULL_BRUSH));
    Rectangle(dc, page.left + ScreenX(prn_.MarginLeft()), page.top + ScreenY(prn_.MarginTop()),
              page.right - ScreenX(prn_.MarginRight()), page.bottom - ScreenY(prn_.MarginBottom()));
  }
}

LRESULT TPageView::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_ERASEBKGND:
      // Returning nonzero tells Windows the background is erased; Paint covers every pixel anyway.
      return 1;
    case WM_PAINT: {
      TPaintDC paint(Handle());
      RECT client{};
      GetClientRect(Handle(), &client);
      // Drawn off the screen first, so that the gradient does not flicker.
      TCreatedDC memory(CreateCompatibleDC(paint.Get()));
      // Each side is at least 1, for a client area of zero width or height.
      TBitmapHandle bitmap(CreateCompatibleBitmap(paint.Get(), std::max(1L, client.right),
                                                  std::max(1L, client.bottom)));
      {
        // The selection ends with this block, so the bitmap is deselected before the bitmap and
        // memory DC are destroyed.
        TSelectedObject selected(memory.Get(), bitmap.Get());
        Paint(memory.Get(), client);
        BitBlt(paint.Get(), 0, 0, client.right, client.bottom, memory.Get(), 0, 0, SRCCOPY);
      }
      return 0;
    }
    case WM_SIZE:
      // Only clamps the positions to the new view size, then lets the owner react, for example by
      // fitting the zoom again.
      UpdateScrollBars(false);
      if (OnResize) OnResize();
      InvalidateRect(Handle(), nullptr, TRUE);
      return 0;
    case WM_HSCROLL:
    case WM_VSCROLL: {
      int bar = message == WM_HSCROLL ? SB_HORZ : SB_VERT;
      SCROLLINFO info{};
      info.cbSize = sizeof info;
      info.fMask = SIF_TRACKPOS;
      // The 32-bit thumb position is read from the bar, because the message's word holds only 16
      // bits. It is passed for every request but used only for thumb tracking.
      GetScrollInfo(Handle(), bar, &info);
      Scroll(bar, LOWORD(wParam), info.nTrackPos);
      return 0;
    }
    case WM_MOUSEWHEEL:
      // A positive delta, the wheel turned away from the user, scrolls up. Any delta size moves
      // two line steps.
      Scroll(SB_VERT, GET_WHEEL_DELTA_WPARAM(wParam) > 0 ? SB_LINEUP : SB_LINEDOWN, 0);
      Scroll(SB_VERT, GET_WHEEL_DELTA_WPARAM(wParam) > 0 ? SB_LINEUP : SB_LINEDOWN, 0);
      return 0;
  }
  return TWindow::HandleMessage(message, wParam, lParam);
}
