// Pages recorded as enhanced metafiles whose reference device is the printer (Win32): the
// page surface the page writer draws on, and the list of recorded pages.
#pragma once

#include <windows.h>

#include <string_view>
#include <vector>

#include "forms/scoped_handles.h"
#include "print/page_surface.h"
#include "print/page_units.h"

// The printer's resolution, page and offsets; no printer (a null context) gives the
// metrics that stand for none.
TPrinterMetrics ReadPrinterMetrics(HDC printer);

// Records pages size.width by size.height printer pixels. Text is measured on the metafile's
// own context, bound to the printer, so a page breaks where the printout does. Without a
// printer the screen is the reference and fonts are made for the fallback resolution.
class TMetafilePages : public TPageSurface {
 public:
  TMetafilePages(HDC printer, int pixelsPerInchX, int pixelsPerInchY, TPagePixels size);
  ~TMetafilePages() override;

  void SetFont(const TPrintFont& font) override;
  int TextWidth(std::string_view text) const override;
  int TextHeight(std::string_view text) const override;
  int FontHeight() const override { return fontHeight_; }
  void DrawText(int x, int y, std::string_view text) override;
  void DrawLine(int x1, int y1, int x2, int y2, int penWidth) override;
  void StartNextPage() override;
  void DiscardPage() override;

  // Closes the page being recorded and hands over every page recorded, in order.
  std::vector<gy::forms::TEnhMetafile> Finish();

 private:
  void OpenPage();
  void ClosePage();

  HDC reference_;
  gy::forms::TWindowDC screen_;
  int pixelsPerInchX_;
  int pixelsPerInchY_;
  TPagePixels size_;
  HDC page_ = nullptr;  // the open metafile's context, closed by ClosePage
  gy::forms::TFontHandle font_;
  int fontHeight_ = 0;
  std::vector<gy::forms::TEnhMetafile> pages_;
};
