#include "framework/status_bar.h"

#include <commctrl.h>

#include "framework/dpi.h"

namespace {

// The key behind an indicator id (the framework's ids for caps, num and scroll lock).
int KeyOfIndicator(UINT id) {
  switch (id) {
    case 59137:
      return VK_CAPITAL;
    case 59138:
      return VK_NUMLOCK;
    case 59139:
      return VK_SCROLL;
  }
  return 0;
}

}  // namespace

bool CStatusBar::Create(HWND parent, UINT controlId, const std::vector<UINT>& indicators) {
  if (!CreateEx(0, STATUSCLASSNAMEA, nullptr,
                WS_CHILD | WS_VISIBLE | SBARS_SIZEGRIP | WS_CLIPSIBLINGS, 0, 0, 0, 0, parent,
                reinterpret_cast<HMENU>(static_cast<UINT_PTR>(controlId))))
    return false;
  m_indicators = indicators;
  Reposition();
  UpdateIndicators();
  return true;
}

void CStatusBar::SetPaneText(int index, const std::string& text) {
  if (GetPaneText(index) == text) return;  // no flicker for an unchanged text
  SendMessageA(m_hWnd, SB_SETTEXTA, static_cast<WPARAM>(index),
               reinterpret_cast<LPARAM>(text.c_str()));
}

std::string CStatusBar::GetPaneText(int index) const {
  LRESULT length = LOWORD(SendMessageA(m_hWnd, SB_GETTEXTLENGTHA, static_cast<WPARAM>(index), 0));
  std::string text(static_cast<std::size_t>(length) + 1, '\0');
  SendMessageA(m_hWnd, SB_GETTEXTA, static_cast<WPARAM>(index),
               reinterpret_cast<LPARAM>(text.data()));
  text.resize(static_cast<std::size_t>(length));
  return text;
}

void CStatusBar::UpdateIndicators() {
  for (std::size_t i = 0; i < m_indicators.size(); ++i) {
    int key = KeyOfIndicator(m_indicators[i]);
    if (!key) continue;
    bool on = (GetKeyState(key) & 1) != 0;
    SetPaneText(static_cast<int>(i), on ? AfxLoadString(m_indicators[i]) : std::string());
  }
}

void CStatusBar::Reposition() {
  SendMessageA(m_hWnd, WM_SIZE, 0, 0);  // the control docks itself along the bottom
  RECT client;
  GetClientRect(m_hWnd, &client);
  CClientDC dc(m_hWnd);
  CScopedSelection font(dc, reinterpret_cast<HFONT>(SendMessageA(m_hWnd, WM_GETFONT, 0, 0)));
  // Indicator panes are as wide as their texts; the message pane takes the rest. edges[i]
  // is the right edge of pane i; the last pane runs to the end.
  const std::size_t count = m_indicators.size();
  std::vector<int> edges(count);
  int edge = client.right;
  for (std::size_t i = count; i-- > 0;) {
    edges[i] = i + 1 == count ? -1 : edge;
    if (i == 0) break;
    std::string label = AfxLoadString(m_indicators[i]);
    SIZE text{};
    GetTextExtentPoint32A(dc, label.c_str(), static_cast<int>(label.size()), &text);
    edge -= text.cx + Scaled(m_hWnd, 14) +
            (i + 1 == count ? SystemMetricForDpi(SM_CXVSCROLL, GetWindowDpi(m_hWnd)) : 0);
  }
  SendMessageA(m_hWnd, SB_SETPARTS, edges.size(), reinterpret_cast<LPARAM>(edges.data()));
}

void CStatusBar::OnDpiChanged(UINT from, UINT to) {
  // The control is told of its new font before the old one is freed.
  CScopedGdiObject<HFONT> font =
      RescaledFont(reinterpret_cast<HFONT>(SendMessageA(m_hWnd, WM_GETFONT, 0, 0)), from, to);
  if (!font) return;
  SendMessageA(m_hWnd, WM_SETFONT, reinterpret_cast<WPARAM>(font.Get()), TRUE);
  m_hFont = std::move(font);
  Reposition();
}

int CStatusBar::GetHeight() const {
  if (!IsWindowVisible(m_hWnd)) return 0;
  RECT area;
  GetWindowRect(m_hWnd, &area);
  return area.bottom - area.top;
}
