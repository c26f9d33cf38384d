// A vertical splitter bar between a left pane and the rest. Dragging it asks its owner to
// give the left pane a new width, kept so that both panes stay at least MinSize wide.
#pragma once

#include <functional>

#include "forms/dpi.h"
#include "forms/window.h"

namespace gy::forms {

class TSplitter : public TWindow {
 public:
  // The bar's width at 96 DPI.
  static constexpr int kWidth = 5;

  void Create(HWND parent);
  // The bar's width at its window's DPI.
  int Width() const { return Scale(Handle(), kWidth); }
  void SetMinSize(int minSize) { minSize_ = minSize; }
  int MinSize() const { return minSize_; }
  // Called with the left pane's new width while the bar is dragged.
  std::function<void(int)> OnMoved;

  // The left pane width a drag to `x` (parent client coordinates) gives, for a parent
  // client area of `parentWidth`.
  int ClampedWidth(int x, int parentWidth) const;

 protected:
  LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  int minSize_ = 30;
  int grabOffset_ = 0;
};

}  // namespace gy::forms
