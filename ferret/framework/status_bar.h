// CStatusBar: the message pane, then indicator panes (caps lock, num lock, scroll lock)
// whose texts come from the string resources of their ids.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "framework/scoped_handles.h"
#include "framework/wnd.h"

class CStatusBar : public CWnd {
 public:
  // `indicators`: 0 for the message pane, or a key indicator id (its string names it).
  bool Create(HWND parent, UINT controlId, const std::vector<UINT>& indicators);
  void SetPaneText(int index, const std::string& text);
  std::string GetPaneText(int index) const;
  // Shows or blanks the key indicators by the state of their keys.
  void UpdateIndicators();
  // Re-places the control along the bottom of its parent and sizes the panes.
  void Reposition();
  int GetHeight() const;
  // Takes a font for the DPI its window moved to, `from` being the DPI it was laid out for.
  void OnDpiChanged(UINT from, UINT to);

 private:
  std::vector<UINT> m_indicators;
  CScopedGdiObject<HFONT> m_hFont;  // none while the control keeps the system's font
};
