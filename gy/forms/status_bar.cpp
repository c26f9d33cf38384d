/*
 * Wraps the common status bar and progress bar controls. TStatusBar keeps panel widths, texts and
 * per-panel flags in parallel vectors sized by SetPanelWidths, and every change is pushed to the
 * control through ApplyText or Apply. Resize recomputes panel 0 from the bar's width and
 * re-applies everything. TProgressBar forwards each call to its progress control.
 */
#include "forms/status_bar.h"

#include <commctrl.h>

#include <algorithm>
#include <numeric>

#include "forms/scoped_handles.h"
#include "forms/window.h"

namespace gy::forms {

void TStatusBar::Create(HWND parent, int id, bool sizeGrip) {
  handle_ = CreateControl({.className = STATUSCLASSNAMEA,
                           .style = WS_CHILD | WS_VISIBLE | (sizeGrip ? SBARS_SIZEGRIP : 0u),
                           .parent = parent,
                           .id = id});
}

// Must come before any per-panel call: SetOwnerDraw, SetCentred, SetText and Text index the
// vectors sized here, so panel must be below widths.size().
void TStatusBar::SetPanelWidths(const std::vector<int>& widths) {
  widths_ = widths;
  texts_.resize(widths.size());
  ownerDraw_.resize(widths.size());
  centred_.resize(widths.size());
  Apply();
}

void TStatusBar::SetOwnerDraw(int panel) {
  ownerDraw_[static_cast<size_t>(panel)] = true;
  ApplyText(panel);
}

void TStatusBar::SetCentred(int panel) {
  centred_[static_cast<size_t>(panel)] = true;
  ApplyText(panel);
}

void TStatusBar::SetText(int panel, const std::string& text) {
  texts_[static_cast<size_t>(panel)] = text;
  ApplyText(panel);
}

std::string TStatusBar::Text(int panel) const { return texts_[static_cast<size_t>(panel)]; }

void TStatusBar::ApplyText(int panel) {
  auto i = static_cast<size_t>(panel);
  // Owner-drawn panels pass no text pointer, so the stored text is kept but not shown by the
  // control.
  if (ownerDraw_[i]) {
    SendMessageA(handle_, SB_SETTEXTA, panel | SBT_OWNERDRAW, 0);
    return;
  }
  // A leading tab centres a panel's text.
  std::string shown = centred_[i] ? "\t" + texts_[i] : texts_[i];
  SendMessageA(handle_, SB_SETTEXTA, panel, reinterpret_cast<LPARAM>(shown.c_str()));
}

void TStatusBar::SetSimpleText(const std::string& text) {
  // An empty text leaves the simple part's old text in place and only switches simple mode off.
  if (!text.empty())
    SendMessageA(handle_, SB_SETTEXTA, SB_SIMPLEID, reinterpret_cast<LPARAM>(text.c_str()));
  SendMessageA(handle_, SB_SIMPLE, !text.empty(), 0);
}

bool TStatusBar::ShowsSimpleText() const { return SendMessageA(handle_, SB_ISSIMPLE, 0, 0) != 0; }

bool TStatusBar::FitsPanel(int panel, const std::string& text) const {
  auto font = reinterpret_cast<HFONT>(SendMessageA(handle_, WM_GETFONT, 0, 0));
  TWindowDC dc(handle_);
  // Without a font set on the bar, measures in the default GUI font.
  TSelectedObject selected(dc.Get(), font ? font : GetStockObject(DEFAULT_GUI_FONT));
  SIZE size{};
  GetTextExtentPoint32A(dc.Get(), text.data(), static_cast<int>(text.size()), &size);
  // The bar keeps its border and a few pixels clear on each side of a panel's text. The
  // panel's own width: while the bar shows a simple text, it reports that text's room.
  int borders[3]{};
  SendMessageA(handle_, SB_GETBORDERS, 0, reinterpret_cast<LPARAM>(borders));
  return size.cx + 2 * (borders[0] + 3) <= widths_[static_cast<size_t>(panel)];
}

RECT TStatusBar::PanelRect(int panel) const {
  RECT rect{};
  SendMessageA(handle_, SB_GETRECT, panel, reinterpret_cast<LPARAM>(&rect));
  return rect;
}

void TStatusBar::Resize() {
  SendMessageA(handle_, WM_SIZE, 0, 0);
  if (widths_.empty()) return;
  RECT client{};
  GetClientRect(handle_, &client);
  int others = std::accumulate(widths_.begin() + 1, widths_.end(), 0);
  // With a 600-pixel bar and others 140+21+100+19 = 280, panel 0 gets 320; it never goes below 0.
  widths_[0] = std::max(0, static_cast<int>(client.right) - others);
  Apply();
}

void TStatusBar::Apply() {
  std::vector<int> edges(widths_.size());
  int right = 0;
  // Edges are running right ends: widths {320,140,21,100,19} give {320,460,481,581,600}, and the
  // last becomes -1 so the final panel reaches the bar's end.
  for (size_t i = 0; i < widths_.size(); ++i) edges[i] = right += widths_[i];
  if (!edges.empty()) edges.back() = -1;
  SendMessageA(handle_, SB_SETPARTS, edges.size(), reinterpret_cast<LPARAM>(edges.data()));
  // Re-sends every panel's text and its owner-draw or centring flag after the parts change.
  for (size_t i = 0; i < widths_.size(); ++i) ApplyText(static_cast<int>(i));
}

int TStatusBar::Height() const {
  // A hidden bar reports 0, not its window height.
  if (!Visible()) return 0;
  RECT rect{};
  GetWindowRect(handle_, &rect);
  return rect.bottom - rect.top;
}

void TProgressBar::Create(HWND parent, bool smooth) {
  handle_ = CreateControl({.className = PROGRESS_CLASSA,
                           .style = WS_CHILD | (smooth ? PBS_SMOOTH : 0u),
                           .parent = parent});
  // Sets the step size to 1, so each Step advances the position by one.
  SendMessageA(handle_, PBM_SETSTEP, 1, 0);
}

// The range always starts at 0; a negative max is raised to 0.
void TProgressBar::SetMax(int max) { SendMessageA(handle_, PBM_SETRANGE32, 0, std::max(max, 0)); }
void TProgressBar::SetPosition(int position) { SendMessageA(handle_, PBM_SETPOS, position, 0); }
int TProgressBar::Position() const {
  return static_cast<int>(SendMessageA(handle_, PBM_GETPOS, 0, 0));
}
void TProgressBar::Step() { SendMessageA(handle_, PBM_STEPIT, 0, 0); }

void TProgressBar::SetBounds(const RECT& rect) {
  MoveWindow(handle_, rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top, TRUE);
}

}  // namespace gy::forms
