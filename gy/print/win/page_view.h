// TPageView: the page printer's pages on the screen (Win32), one page at a time at any zoom,
// on a gradient or plain background with the page's shadow and margins, scrolled by its
// scroll bars, fitted to the view's width or to the whole page.
#pragma once

#include <windows.h>

#include <functional>

#include "forms/window.h"
#include "print/page_display.h"
#include "print/win/page_printer.h"

class TPageView : public gy::forms::TWindow {
 public:
  // A child of `parent` showing the pages of `printer`, which outlives the view.
  TPageView(HWND parent, TPagePrinter& printer);

  int ZoomPercent() const { return zoom_; }
  void SetZoomPercent(int zoom);
  void ZoomToWidth();
  void ZoomToHeight();
  void ZoomToWholePage();
  TZoomLocation ZoomLocation = zlTopLeft;
  int ShadowOffset() const { return shadowOffset_; }
  void SetShadowOffset(int offset);
  COLORREF ShadowColor = GetSysColor(COLOR_BTNSHADOW);
  bool ShowMargins = true;
  bool GradientBackground = true;
  COLORREF Color = GetSysColor(COLOR_BTNFACE);

  // The page shown, 1 to PageCount (0 with no pages); other numbers raise EPagePrinter.
  int PageNumber() const { return pageNumber_; }
  void SetPageNumber(int number);
  int PageCount() const { return prn_.PageCount(); }
  // After a new document: the first page (or none), the scroll bars and a repaint.
  void DocumentChanged();

  // The page's size on the screen at the zoom, and the scroll ranges.
  SIZE ScreenPageSize() const;
  int HorizontalRange() const { return ScrollRange(ScreenPageSize().cx, shadowOffset_); }
  int VerticalRange() const { return ScrollRange(ScreenPageSize().cy, shadowOffset_); }
  POINT ScrollPosition() const { return scroll_; }
  // The page's rectangle in client coordinates, as the last paint placed it.
  RECT PageRect() const;

  std::function<void()> OnResize;

 protected:
  LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  void Paint(HDC dc, const RECT& client);
  void UpdateScrollBars(bool reposition);
  void Scroll(int bar, int request, int track);
  int ScreenX(double units) const;
  int ScreenY(double units) const;
  int ScreenDpiX() const;
  int ScreenDpiY() const;

  TPagePrinter& prn_;
  int zoom_ = 25;
  int shadowOffset_ = 5;
  int pageNumber_ = 0;
  POINT scroll_{0, 0};
};
