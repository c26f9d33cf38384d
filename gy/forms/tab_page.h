// The page of one tab of a tabbed window: a plain child of the window that holds the tab's
// controls and hands their notifications, drawing and colour requests on to the window, so
// that the window handles its controls wherever they sit.
#pragma once

#include "forms/window.h"

namespace gy::forms {

class TTabPage : public TWindow {
 public:
  explicit TTabPage(HWND form);

 protected:
  LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
};

}  // namespace gy::forms
