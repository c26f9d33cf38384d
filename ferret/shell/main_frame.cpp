/*
 * Creates the main frame at its stored or DPI-scaled designed position, builds the toolbar for the
 * configured browser type, the status bar and the Next window, and restores the docked bars'
 * layout. WindowProc keeps m_rectNormal current after each move or size in the normal state.
 * OnClose writes the bar layout, whether the frame and the active child are maximised, and that
 * rectangle, so the next Create starts from them.
 */
#include "shell/main_frame.h"

#include "base/settings_store.h"
#include "framework/dpi.h"
#include "framework/prompt.h"
#include "res/resource.h"

namespace {

// The one key under which OnClose saves and OnCreateFrame reloads the bars' layout.
const char kBarState[] = "Bar State";

}  // namespace

CMainFrame::~CMainFrame() {
  m_pShowFrame.reset();
  DestroyWindow();
}

// Type 1 and any unlisted value fall to the Netscape toolbar.
UINT CMainFrame::ToolBarResourceFor(int browserType) {
  switch (browserType) {
    case 0:
      return IDR_TOOLBAR_EXPLORER;
    case 2:
      return IDR_TOOLBAR_OPERA;
    case 3:
      return IDR_TOOLBAR_MOSAIC;
  }
  return IDR_TOOLBAR_NETSCAPE;
}

bool CMainFrame::Create(bool maximized) {
  // A stored position is used as it is, even off the screen: it is in pixels of the screen
  // it was taken on. The designed one is scaled to the screen's DPI.
  const RectSetting& setting = settings::kWindowPosition;
  ProfileRect position = setting.defaultValue;
  if (!Settings().GetRect(setting.section, setting.key, position)) {
    UINT dpi = GetWindowDpi(nullptr);
    position = {ScaleToDpi(dpi, position.left), ScaleToDpi(dpi, position.top),
                ScaleToDpi(dpi, position.right), ScaleToDpi(dpi, position.bottom)};
  }
  // Seeding m_rectNormal here means a frame closed before it ever moves still writes a usable
  // position.
  m_rectNormal = {position.left, position.top, position.right, position.bottom};
  return LoadFrame(IDR_MAINFRAME, maximized ? WS_MAXIMIZE : 0, m_rectNormal);
}

bool CMainFrame::OnCreateFrame() {
  // A failed toolbar or status bar stops the frame's creation; a failed Next window only warns.
  if (!CreateToolBar(ToolBarResourceFor(Settings().Get(settings::kBrowserType)))) return false;
  if (!CreateStatusBar({0, ID_INDICATOR_CAPS, ID_INDICATOR_NUM, ID_INDICATOR_SCRL})) return false;
  DockToolBar(CToolBar::DockSide::kTop);
  m_pShowFrame = std::make_unique<CShowFrame>();
  if (!m_pShowFrame->Create(m_hWnd)) {
    m_pShowFrame.reset();
    Prompt().Message("Unable to create button window", PromptButtons::kOk, PromptIcon::kWarning);
  }
  // Loaded after docking, so a saved layout overrides the default top dock.
  LoadBarState(kBarState);
  return true;
}

void CMainFrame::LoadToolBarFor(int browserType) {
  GetToolBar().LoadToolBar(ToolBarResourceFor(browserType));
  RecalcLayout();
}

void CMainFrame::RememberNormalRect() {
  // Maximised and minimised rectangles are skipped, so the rectangle written on close is the last
  // normal one.
  if (!m_hWnd || IsZoomed(m_hWnd) || IsIconic(m_hWnd)) return;
  GetWindowRect(m_hWnd, &m_rectNormal);
}

void CMainFrame::OnClose() {
  SaveBarState(kBarState);
  bool childMaximized = false;
  MDIGetActive(&childMaximized);
  CSettingsStore& store = Settings();
  store.Write(settings::kWindowState, IsZoomed(m_hWnd) ? 3 : 1);
  store.Write(settings::kWindowPosition, ProfileRect{m_rectNormal.left, m_rectNormal.top,
                                                     m_rectNormal.right, m_rectNormal.bottom});
  store.Write(settings::kMdiState, childMaximized ? 3 : 1);
  m_pShowFrame.reset();
  CMDIFrameWnd::OnClose();
}

LRESULT CMainFrame::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  // The base handles the message first, so the window rectangle read afterwards already reflects
  // the move or size.
  LRESULT result = CMDIFrameWnd::WindowProc(message, wParam, lParam);
  // After every move or size that leaves the frame neither maximised nor minimised.
  if (message == WM_MOVE || message == WM_SIZE) RememberNormalRect();
  return result;
}
