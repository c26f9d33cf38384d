// A status bar with fixed-width panels, some owner-drawn (the parent draws them on
// WM_DRAWITEM), and a progress bar that can lie over one panel.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

namespace gy::forms {

class TStatusBar {
 public:
  // A window that cannot be resized gets its bar without the size grip.
  void Create(HWND parent, int id, bool sizeGrip = true);
  HWND Handle() const { return handle_; }

  // Panel widths, left to right; the first takes what the others leave (see Resize).
  void SetPanelWidths(const std::vector<int>& widths);
  int PanelWidth(int panel) const { return widths_[static_cast<size_t>(panel)]; }
  void SetOwnerDraw(int panel);
  void SetCentred(int panel);
  void SetText(int panel, const std::string& text);
  std::string Text(int panel) const;
  RECT PanelRect(int panel) const;
  // Shows `text` across the whole bar, over the panels, which keep their texts; an empty
  // text shows the panels again.
  void SetSimpleText(const std::string& text);
  bool ShowsSimpleText() const;
  // Whether all of `text` shows in the panel, in the bar's font.
  bool FitsPanel(int panel, const std::string& text) const;
  // Gives panel 0 the bar's width less the other panels; call on every resize.
  void Resize();
  int Height() const;
  bool Visible() const { return IsWindowVisible(handle_) != FALSE; }
  void SetVisible(bool visible) { ShowWindow(handle_, visible ? SW_SHOW : SW_HIDE); }

 private:
  void Apply();
  void ApplyText(int panel);
  HWND handle_ = nullptr;
  std::vector<int> widths_;
  std::vector<std::string> texts_;
  std::vector<bool> ownerDraw_;
  std::vector<bool> centred_;
};

class TProgressBar {
 public:
  void Create(HWND parent, bool smooth);
  HWND Handle() const { return handle_; }
  void SetMax(int max);
  void SetPosition(int position);
  int Position() const;
  void Step();
  void SetVisible(bool visible) { ShowWindow(handle_, visible ? SW_SHOW : SW_HIDE); }
  bool Visible() const { return IsWindowVisible(handle_) != FALSE; }
  void SetBounds(const RECT& rect);

 private:
  HWND handle_ = nullptr;
};

}  // namespace gy::forms
