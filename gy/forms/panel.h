// A panel: a child window that holds other controls, filled with a background colour and
// framed by an optional bevel. The WM_COMMAND and WM_NOTIFY messages of its children go on to
// the panel's parent, so the handlers stay on the form that owns the panel (nested panels
// pass them on until they reach it).
#pragma once

#include <windows.h>

#include <optional>

#include "forms/scoped_handles.h"
#include "forms/window.h"

namespace gy::forms {

enum class TBevel { None, Raised, Lowered };

struct TPanelStyle {
  // The button face unless a colour is given; labels on the panel take it as well.
  std::optional<COLORREF> color = {};
  TBevel bevel = TBevel::None;
};

class TPanel : public TWindow {
 public:
  static constexpr int kBevelWidth = 1;

  void Create(HWND parent, const TPanelStyle& style = {});
  void SetBounds(int x, int y, int width, int height);
  // The client area inside the bevel, where the panel's controls belong.
  RECT ContentRect() const;
  COLORREF Color() const;

 protected:
  LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  void Paint(HDC dc) const;

  TPanelStyle style_;
  TBrushHandle colorBrush_;
};

}  // namespace gy::forms
