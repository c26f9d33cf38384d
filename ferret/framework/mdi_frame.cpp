/*
 * Implements the main frame: it creates the MDI client window on WM_CREATE and lays out the status
 * bar, the docked toolbar and the client in its area. It owns the child frames, which leave
 * through OnChildDestroyed, and it shows the active document type's menu in place of its default
 * one. Menus, accelerators and toolbar buttons reach RouteCommand through WM_COMMAND, which tries
 * the active child, then the frame, then the application, and only when RouteUpdate reports the
 * command enabled. The same update route greys menu items when a pop-up opens and sets toolbar
 * buttons in OnIdleUpdateCmdUI. The status bar shows prompts from string resources, help mode
 * captures the mouse for a click, and bar placement is saved to and read from the profile.
 */
#include "framework/mdi_frame.h"

#include <commctrl.h>

#include <algorithm>

#include "framework/doc_template.h"
#include "framework/dpi.h"
#include "framework/mdi_child.h"
#include "framework/win_app.h"

namespace {

// Help contexts of commands and of windows (by their resource number).
constexpr DWORD kCommandHelpBase = 0x10000;
constexpr DWORD kResourceHelpBase = 0x20000;

// The framework's commands handled by the frame.
constexpr UINT kWindowArrange = 57649;
constexpr UINT kWindowCascade = 57650;
constexpr UINT kWindowTile = 57651;
constexpr UINT kContextHelp = 57669;
constexpr UINT kHelp = 57670;
// The string resource shown in the status bar whenever no prompt applies.
constexpr UINT kIdleMessage = 57345;

// Dock bar ids under which the profile records where the toolbar is docked.
constexpr int kDockTop = 0xE81B;
constexpr int kDockLeft = 0xE81C;
constexpr int kDockRight = 0xE81D;
constexpr int kDockBottom = 0xE81E;

// Menu items whose state follows the route: commands, not pop-ups, separators or the MDI
// window list.
bool IsRoutedItem(UINT id) { return id != 0 && id < CMDIFrameWnd::kFirstMdiChild; }

// A CCmdUI that records what the route decides, for a menu item or toolbar button.
class CRecordingCmdUI : public CCmdUI {
 public:
  using CCmdUI::CCmdUI;
};

// The pop-up of `menu` that holds the window arrangement commands (the Window menu).
HMENU FindWindowMenu(HMENU menu) {
  // A null menu gives a count of 0. So does the -1 that GetMenuItemCount returns on an error,
  // because the loop does not run.
  int count = menu ? GetMenuItemCount(menu) : 0;
  for (int i = 0; i < count; ++i) {
    HMENU popup = GetSubMenu(menu, i);
    // GetMenuState returns -1 when the item is not found. The first top-level pop-up that has the
    // Cascade command is taken as the Window menu.
    if (popup && GetMenuState(popup, kWindowCascade, MF_BYCOMMAND) != static_cast<UINT>(-1))
      return popup;
  }
  return nullptr;
}

}  // namespace

CMDIFrameWnd::CMDIFrameWnd() = default;

CMDIFrameWnd::~CMDIFrameWnd() {
  // Each child's destructor sends WM_MDIDESTROY to the client, so the children go first, while the
  // client still exists. Only then does DestroyWindow take down the frame and the client.
  m_children.clear();
  DestroyWindow();
}

// `resourceId` names the icon, menu, accelerators and title string together. The frame is created
// hidden because WS_VISIBLE is removed from `style`.
bool CMDIFrameWnd::LoadFrame(UINT resourceId, DWORD style, const RECT& position) {
  m_nResourceId = resourceId;
  HINSTANCE module = AfxGetResourceHandle();
  HICON icon = LoadIconA(module, MAKEINTRESOURCEA(resourceId));
  const char* name = RegisterWindowClass("FerretMDIFrame", CS_DBLCLKS, icon, nullptr);
  m_hDefaultMenu.Reset(LoadMenuA(module, MAKEINTRESOURCEA(resourceId)));
  m_hAccelerators = LoadAcceleratorsA(module, MAKEINTRESOURCEA(resourceId));
  std::string title = AfxLoadString(resourceId);
  HMENU menu = m_hDefaultMenu.Get();
  // CreateEx sends WM_CREATE, which looks for the Window menu in m_hDefaultMenu. That is why the
  // menu is loaded before this call.
  if (!CreateEx(0, name, title.c_str(),
                WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN | (style & ~WS_VISIBLE), position.left,
                position.top, position.right - position.left, position.bottom - position.top,
                nullptr, menu))
    return false;
  return true;
}

bool CMDIFrameWnd::AdoptChild(std::unique_ptr<CMDIChildWnd> child) {
  // A null child is refused. An adopted child stays owned here until OnChildDestroyed removes it.
  if (!child) return false;
  m_children.push_back(std::move(child));
  return true;
}

void CMDIFrameWnd::OnChildDestroyed(CMDIChildWnd* child) {
  // The cached active child is cleared first, so it can never point at a destroyed frame. A child
  // not in the list is otherwise ignored.
  if (m_pActiveChild == child) m_pActiveChild = nullptr;
  auto found = std::find_if(m_children.begin(), m_children.end(),
                            [&](const auto& c) { return c.get() == child; });
  if (found == m_children.end()) return;
  // The owning pointer is moved out and the vector entry erased before the child is destroyed. The
  // child object is deleted only when `gone` goes out of scope at the end of the function.
  std::unique_ptr<CMDIChildWnd> gone = std::move(*found);
  m_children.erase(found);
}

// A copy of the raw pointers, so the caller can walk it while the list changes. Each pointer is
// valid only until that child is destroyed.
std::vector<CMDIChildWnd*> CMDIFrameWnd::GetChildren() const {
  std::vector<CMDIChildWnd*> children;
  for (const auto& child : m_children) children.push_back(child.get());
  return children;
}

CMDIChildWnd* CMDIFrameWnd::MDIGetActive(bool* maximized) const {
  BOOL isMaximized = FALSE;
  // Asks the client window rather than using m_pActiveChild, so the answer follows the client's
  // own idea of the active window.
  HWND active = m_hClient
                    ? reinterpret_cast<HWND>(SendMessageA(m_hClient, WM_MDIGETACTIVE, 0,
                                                          reinterpret_cast<LPARAM>(&isMaximized)))
                    : nullptr;
  // With no active window, `maximized` is always false.
  if (maximized) *maximized = active && isMaximized;
  // Null when the active window is not a CMDIChildWnd.
  return dynamic_cast<CMDIChildWnd*>(FromHandle(active));
}

void CMDIFrameWnd::OnChildActivated(CMDIChildWnd* child) {
  m_pActiveChild = child;
  // The active child's document type menu if it has one; otherwise, and when no child is active,
  // the frame's default menu.
  HMENU menu = (child && child->GetDocTemplate() && child->GetDocTemplate()->GetMenu())
                   ? child->GetDocTemplate()->GetMenu()
                   : m_hDefaultMenu.Get();
  // WM_MDISETMENU is sent only when the menu actually changes. It passes the new menu's Window
  // pop-up so the client keeps the window list there, and DrawMenuBar repaints the bar.
  if (GetMenu(m_hWnd) != menu) {
    SendMessageA(m_hClient, WM_MDISETMENU, reinterpret_cast<WPARAM>(menu),
                 reinterpret_cast<LPARAM>(FindWindowMenu(menu)));
    DrawMenuBar(m_hWnd);
  }
}

// ---- routing ----------------------------------------------------------------------------

bool CMDIFrameWnd::RouteCommand(unsigned id) {
  // The first handler that returns true ends the route. The active child tries its view and
  // document before itself, then the frame tries, then the application.
  if (CMDIChildWnd* child = MDIGetActive(); child && child->RouteCommand(id)) return true;
  if (OnCommand(id)) return true;
  CWinApp* app = AfxGetApp();
  return app && app->OnCommand(id);
}

bool CMDIFrameWnd::RouteUpdate(unsigned id, CCmdUI& ui) {
  if (CMDIChildWnd* child = MDIGetActive(); child && child->RouteUpdate(id, ui)) return true;
  if (OnUpdateCommand(id, ui)) return true;
  CWinApp* app = AfxGetApp();
  return app && app->OnUpdateCommand(id, ui);
}

void CMDIFrameWnd::UpdateMenuItems(HMENU menu) {
  // The recent-file items are brought up to date first, so the loop below sees the current ones.
  if (CWinApp* app = AfxGetApp()) app->UpdateRecentFileMenu(menu);
  int count = GetMenuItemCount(menu);
  for (int i = 0; i < count; ++i) {
    UINT id = GetMenuItemID(menu, i);
    // GetMenuItemID gives -1 for a pop-up and 0 for a separator. Those, and the window list items,
    // keep their state.
    if (!IsRoutedItem(id) || id == static_cast<UINT>(-1)) continue;
    CRecordingCmdUI ui(id);
    bool handled = RouteUpdate(id, ui);
    // An item is enabled only when some handler claimed it and also enabled it; a command nobody
    // handles is greyed. The check mark is taken from `ui` whether or not the command was handled.
    EnableMenuItem(menu, static_cast<UINT>(i),
                   MF_BYPOSITION | ((handled && ui.m_bEnabled) ? MF_ENABLED : MF_GRAYED));
    CheckMenuItem(menu, static_cast<UINT>(i),
                  MF_BYPOSITION | (ui.m_nCheck ? MF_CHECKED : MF_UNCHECKED));
  }
}

void CMDIFrameWnd::OnIdleUpdateCmdUI() {
  // Buttons are updated only while the toolbar is visible. Id 0 marks a separator and is skipped.
  if (m_wndToolBar.GetSafeHwnd() && IsWindowVisible(m_wndToolBar)) {
    for (UINT id : m_wndToolBar.GetItems()) {
      if (!id) continue;
      CRecordingCmdUI ui(id);
      bool handled = RouteUpdate(id, ui);
      m_wndToolBar.SetButtonState(id, handled && ui.m_bEnabled, ui.m_nCheck != 0);
    }
  }
  if (m_wndStatusBar.GetSafeHwnd()) m_wndStatusBar.UpdateIndicators();
}

// ---- status bar and prompts ---------------------------------------------------------------

void CMDIFrameWnd::SetMessageText(const std::string& text) {
  // Pane 0 is the message pane. Without a status bar the text is dropped.
  if (m_wndStatusBar.GetSafeHwnd()) m_wndStatusBar.SetPaneText(0, text);
}

void CMDIFrameWnd::SetIdleText() { SetMessageText(AfxLoadString(kIdleMessage)); }

std::string CMDIFrameWnd::GetMessageText() const {
  return m_wndStatusBar.GetSafeHwnd() ? m_wndStatusBar.GetPaneText(0) : std::string();
}

// The string is split at the first line feed. For "Open a file\nOpen", the prompt is "Open a file"
// and the tool tip is "Open". With no line feed, the whole string is the prompt and the tool tip
// is empty.
std::string CMDIFrameWnd::PromptOf(UINT id, bool toolTip) const {
  // A command's string: the status bar prompt, then after a line feed its tool tip.
  std::string prompt = AfxLoadString(id);
  std::size_t lineFeed = prompt.find('\n');
  if (toolTip) return lineFeed == std::string::npos ? std::string() : prompt.substr(lineFeed + 1);
  return prompt.substr(0, lineFeed);
}

// ---- bars -------------------------------------------------------------------------------

bool CMDIFrameWnd::CreateToolBar(UINT resourceId) {
  // If creating or loading the bar fails, no drop handler is set and the layout is left alone.
  if (!m_wndToolBar.Create(m_hWnd, kToolBarId) || !m_wndToolBar.LoadToolBar(resourceId))
    return false;
  m_wndToolBar.m_onDrop = [this](POINT screen) {
    RECT area;
    GetClientRect(m_hWnd, &area);
    // The status bar's strip is taken off first, so a drop over it counts as near the bottom edge.
    // The test is whether the bar exists, not whether it is visible.
    area.bottom -= m_wndStatusBar.GetSafeHwnd() ? m_wndStatusBar.GetHeight() : 0;
    ScreenToClient(m_hWnd, &screen);
    // The side nearest to where the bar was dropped.
    const LONG distances[] = {screen.y - area.top, area.bottom - screen.y, screen.x - area.left,
                              area.right - screen.x};
    const CToolBar::DockSide sides[] = {CToolBar::DockSide::kTop, CToolBar::DockSide::kBottom,
                                        CToolBar::DockSide::kLeft, CToolBar::DockSide::kRight};
    std::size_t nearest = static_cast<std::size_t>(
        std::min_element(std::begin(distances), std::end(distances)) - distances);
    DockToolBar(sides[nearest]);
  };
  RecalcLayout();
  return true;
}

bool CMDIFrameWnd::CreateStatusBar(const std::vector<UINT>& indicators) {
  if (!m_wndStatusBar.Create(m_hWnd, kStatusBarId, indicators)) return false;
  // The idle text is shown at once, so the pane is never blank.
  SetIdleText();
  RecalcLayout();
  return true;
}

void CMDIFrameWnd::DockToolBar(CToolBar::DockSide side) {
  m_wndToolBar.SetDockSide(side);
  RecalcLayout();
}

void CMDIFrameWnd::ShowControlBar(UINT barId, bool show) {
  // Any id other than kToolBarId means the status bar.
  CWnd* bar =
      barId == kToolBarId ? static_cast<CWnd*>(&m_wndToolBar) : static_cast<CWnd*>(&m_wndStatusBar);
  // A bar that was never created is left alone.
  if (!bar->GetSafeHwnd()) return;
  ShowWindow(*bar, show ? SW_SHOW : SW_HIDE);
  RecalcLayout();
}

bool CMDIFrameWnd::IsControlBarVisible(UINT barId) const {
  const CWnd* bar = barId == kToolBarId ? static_cast<const CWnd*>(&m_wndToolBar)
                                        : static_cast<const CWnd*>(&m_wndStatusBar);
  // Tests the bar's own WS_VISIBLE style, so a bar counts as visible even while the frame itself
  // is hidden.
  return bar->GetSafeHwnd() && (GetWindowLongPtrA(*bar, GWL_STYLE) & WS_VISIBLE);
}

void CMDIFrameWnd::SaveBarState(const std::string& name) const {
  CWinApp* app = AfxGetApp();
  if (!app) return;
  // The profile holds a summary section with the bar count and screen size, then one section per
  // bar: Bar0 for the toolbar (its id, visibility, orientation and dock side) and Bar1 for the
  // status bar (its id and visibility).
  app->WriteProfileNumber(name + "-Summary", "Bars", 2);
  app->WriteProfileNumber(name + "-Summary", "ScreenCX", GetSystemMetrics(SM_CXSCREEN));
  app->WriteProfileNumber(name + "-Summary", "ScreenCY", GetSystemMetrics(SM_CYSCREEN));
  const std::string toolBar = name + "-Bar0";
  app->WriteProfileNumber(toolBar, "BarID", static_cast<int>(kToolBarId));
  app->WriteProfileNumber(toolBar, "Visible", IsControlBarVisible(kToolBarId) ? 1 : 0);
  app->WriteProfileNumber(toolBar, "Horz", m_wndToolBar.IsHorizontal() ? 1 : 0);
  int dock = kDockTop;
  switch (m_wndToolBar.GetDockSide()) {
    case CToolBar::DockSide::kTop:
      dock = kDockTop;
      break;
    case CToolBar::DockSide::kBottom:
      dock = kDockBottom;
      break;
    case CToolBar::DockSide::kLeft:
      dock = kDockLeft;
      break;
    case CToolBar::DockSide::kRight:
      dock = kDockRight;
      break;
  }
  app->WriteProfileNumber(toolBar, "MRUDockID", dock);
  const std::string statusBar = name + "-Bar1";
  app->WriteProfileNumber(statusBar, "BarID", static_cast<int>(kStatusBarId));
  app->WriteProfileNumber(statusBar, "Visible", IsControlBarVisible(kStatusBarId) ? 1 : 0);
}

void CMDIFrameWnd::LoadBarState(const std::string& name) {
  CWinApp* app = AfxGetApp();
  if (!app) return;
  // A missing summary gives 0 bars, and then only the layout runs. At most 16 sections are read,
  // and ids other than the two bars are skipped.
  int bars = app->GetProfileNumber(name + "-Summary", "Bars", 0);
  for (int i = 0; i < bars && i < 16; ++i) {
    const std::string section = name + "-Bar" + std::to_string(i);
    UINT id = static_cast<UINT>(app->GetProfileNumber(section, "BarID", 0));
    if (id != kToolBarId && id != kStatusBarId) continue;
    if (id == kToolBarId) {
      // An unknown or missing dock id docks the toolbar at the top.
      switch (app->GetProfileNumber(section, "MRUDockID", kDockTop)) {
        case kDockBottom:
          m_wndToolBar.SetDockSide(CToolBar::DockSide::kBottom);
          break;
        case kDockLeft:
          m_wndToolBar.SetDockSide(CToolBar::DockSide::kLeft);
          break;
        case kDockRight:
          m_wndToolBar.SetDockSide(CToolBar::DockSide::kRight);
          break;
        default:
          m_wndToolBar.SetDockSide(CToolBar::DockSide::kTop);
          break;
      }
    }
    // A missing Visible entry shows the bar.
    ShowControlBar(id, app->GetProfileNumber(section, "Visible", 1) != 0);
  }
  // Runs once more so the layout is redone even when no bar section was read.
  RecalcLayout();
}

void CMDIFrameWnd::RecalcLayout() {
  // Does nothing until both the frame and its MDI client exist.
  if (!m_hWnd || !m_hClient) return;
  RECT area;
  GetClientRect(m_hWnd, &area);
  // The status bar takes a full-width strip at the bottom first; the toolbar docks in what
  // remains; the client gets the rest. In 800×600 with a 22-pixel status bar and a 28-pixel top
  // toolbar, the client is placed at y 28 with size 800×550.
  if (IsControlBarVisible(kStatusBarId)) {
    m_wndStatusBar.Reposition();
    area.bottom -= m_wndStatusBar.GetHeight();
  }
  if (IsControlBarVisible(kToolBarId)) {
    SIZE size = m_wndToolBar.CalcSize();
    RECT bar = area;
    switch (m_wndToolBar.GetDockSide()) {
      case CToolBar::DockSide::kTop:
        bar.bottom = area.top + size.cy;
        area.top = bar.bottom;
        break;
      case CToolBar::DockSide::kBottom:
        bar.top = area.bottom - size.cy;
        area.bottom = bar.top;
        break;
      case CToolBar::DockSide::kLeft:
        bar.right = area.left + size.cx;
        area.left = bar.right;
        break;
      case CToolBar::DockSide::kRight:
        bar.left = area.right - size.cx;
        area.right = bar.left;
        break;
    }
    MoveWindow(m_wndToolBar, bar.left, bar.top, bar.right - bar.left, bar.bottom - bar.top, TRUE);
  }
  // Width and height are clamped at 0, so a very small frame never gives the client a negative
  // size.
  MoveWindow(m_hClient, area.left, area.top, std::max<LONG>(0, area.right - area.left),
             std::max<LONG>(0, area.bottom - area.top), TRUE);
}

// ---- commands ---------------------------------------------------------------------------

bool CMDIFrameWnd::OnCommand(unsigned id) {
  switch (id) {
    // The bar ids also serve as command ids that toggle each bar's visibility.
    case kToolBarId:
    case kStatusBarId:
      ShowControlBar(id, !IsControlBarVisible(id));
      return true;
    case kWindowCascade:
      SendMessageA(m_hClient, WM_MDICASCADE, 0, 0);
      return true;
    case kWindowTile:
      SendMessageA(m_hClient, WM_MDITILE, MDITILE_HORIZONTAL, 0);
      return true;
    case kWindowArrange:
      SendMessageA(m_hClient, WM_MDIICONARRANGE, 0, 0);
      return true;
    case kContextHelp:
      EnterHelpMode();
      return true;
    case kHelp: {
      CMDIChildWnd* child = MDIGetActive();
      // Help for the active document type's resource if there is one, otherwise for the frame's.
      // For example, resource 128 gives context 0x20080.
      UINT resource = child && child->GetDocTemplate() ? child->GetDocTemplate()->GetResourceId()
                                                       : m_nResourceId;
      if (CWinApp* app = AfxGetApp()) app->ShowHelp(kResourceHelpBase + resource, HELP_CONTEXT);
      return true;
    }
  }
  return false;
}

bool CMDIFrameWnd::OnUpdateCommand(unsigned id, CCmdUI& ui) {
  switch (id) {
    case kToolBarId:
    case kStatusBarId:
      ui.Enable(true);
      // The bar commands are checked while their bar is visible.
      ui.SetCheck(IsControlBarVisible(id) ? 1 : 0);
      return true;
    case kWindowCascade:
    case kWindowTile:
    case kWindowArrange:
    case kContextHelp:
    case kHelp:
      ui.Enable(true);
      return true;
  }
  return false;
}

// ---- help mode ----------------------------------------------------------------------------

void CMDIFrameWnd::EnterHelpMode() {
  m_bHelpMode = true;
  // Capturing the mouse sends every click to the frame. The mode ends on the next left click, on
  // Escape, or when the capture is lost.
  SetCapture(m_hWnd);
  SetCursor(LoadCursorA(nullptr, MAKEINTRESOURCEA(32651)));  // the arrow with a question mark
}

void CMDIFrameWnd::ShowHelpForPoint(POINT screen) {
  CWinApp* app = AfxGetApp();
  if (!app) return;
  HWND target = WindowFromPoint(screen);
  // On the toolbar, TB_HITTEST gives a non-negative index only over a button. That button's
  // command id plus kCommandHelpBase becomes the help context.
  if (target == m_wndToolBar.GetSafeHwnd()) {
    POINT local = screen;
    ScreenToClient(target, &local);
    int index =
        static_cast<int>(SendMessageA(target, TB_HITTEST, 0, reinterpret_cast<LPARAM>(&local)));
    TBBUTTON button{};
    if (index >= 0 &&
        SendMessageA(target, TB_GETBUTTON, index, reinterpret_cast<LPARAM>(&button))) {
      app->ShowHelp(kCommandHelpBase + static_cast<DWORD>(button.idCommand), HELP_CONTEXT);
      return;
    }
  }
  // Any other place: the topic of the document type under the pointer, else the frame's.
  UINT resource = m_nResourceId;
  // Walks up the parent chain from the window under the pointer, stopping at the frame. The first
  // CMDIChildWnd with a document type decides the topic.
  for (HWND window = target; window && window != m_hWnd; window = GetParent(window)) {
    if (auto* child = dynamic_cast<CMDIChildWnd*>(FromHandle(window));
        child && child->GetDocTemplate()) {
      resource = child->GetDocTemplate()->GetResourceId();
      break;
    }
  }
  app->ShowHelp(kResourceHelpBase + resource, HELP_CONTEXT);
}

// ---- messages -----------------------------------------------------------------------------

void CMDIFrameWnd::OnClose() {
  // Every document is asked to close first, and then the frame is destroyed.
  if (CWinApp* app = AfxGetApp()) app->CloseAllDocuments();
  DestroyWindow();
}

bool CMDIFrameWnd::OnNotify(NMHDR* header, LRESULT& result) {
  switch (header->code) {
    case TTN_GETDISPINFOA: {
      auto* info = reinterpret_cast<NMTTDISPINFOA*>(header);
      std::string tip = PromptOf(static_cast<UINT>(header->idFrom), true);
      // lstrcpynA counts the terminator, so a long tip is cut to fit the fixed buffer. The wide
      // case below converts from the ANSI code page with the same limit.
      lstrcpynA(info->szText, tip.c_str(), sizeof info->szText);
      info->lpszText = info->szText;
      result = 0;
      return true;
    }
    case TTN_GETDISPINFOW: {
      auto* info = reinterpret_cast<NMTTDISPINFOW*>(header);
      std::string tip = PromptOf(static_cast<UINT>(header->idFrom), true);
      MultiByteToWideChar(CP_ACP, 0, tip.c_str(), -1, info->szText,
                          static_cast<int>(std::size(info->szText)));
      info->lpszText = info->szText;
      result = 0;
      return true;
    }
    case TBN_HOTITEMCHANGE: {
      // Fly-by help: the prompt of the button under the pointer.
      auto* change = reinterpret_cast<NMTBHOTITEM*>(header);
      // Leaving the toolbar restores the idle text; moving onto a button shows that command's
      // prompt.
      if (change->dwFlags & HICF_LEAVING)
        SetIdleText();
      else
        SetMessageText(PromptOf(static_cast<UINT>(change->idNew), false));
      result = 0;
      return true;
    }
  }
  return false;
}

// The bars and the views are laid out for the new DPI first, so that the frame is never
// shown stretched; then the frame takes the place the system suggests. Document windows that
// are not maximised keep their size on the screen.
void CMDIFrameWnd::OnDpiChanged(UINT dpi, const RECT& suggested) {
  // The old DPI must be read before SetWindowDpi records the new one. A zero on either side is
  // ignored, so Rescaled never divides by zero.
  UINT old = GetWindowDpi(m_hWnd);
  if (dpi == 0 || old == 0) return;
  SetWindowDpi(m_hWnd, dpi);
  m_wndToolBar.OnDpiChanged();
  m_wndStatusBar.OnDpiChanged(old, dpi);
  for (CMDIChildWnd* child : GetChildren()) {
    if (CView* view = child->GetActiveView()) view->OnDpiChanged(old, dpi);
    // Maximised and minimised children are sized by the client, so only their views are rescaled.
    // A normal child at (20,10), 400×300, going from 96 to 144 DPI becomes (30,15), 600×450.
    if (IsZoomed(*child) || IsIconic(*child)) continue;
    RECT place;
    GetWindowRect(*child, &place);
    // SetWindowPos places a child in its parent's client coordinates, so the screen rectangle is
    // mapped into the client first.
    MapWindowPoints(nullptr, m_hClient, reinterpret_cast<POINT*>(&place), 2);
    SetWindowPos(*child, nullptr, Rescaled(place.left, old, dpi), Rescaled(place.top, old, dpi),
                 Rescaled(place.right - place.left, old, dpi),
                 Rescaled(place.bottom - place.top, old, dpi), SWP_NOZORDER | SWP_NOACTIVATE);
  }
  SetWindowPos(m_hWnd, nullptr, suggested.left, suggested.top, suggested.right - suggested.left,
               suggested.bottom - suggested.top, SWP_NOZORDER | SWP_NOACTIVATE);
  // The bars and client are laid out again for the frame's new size.
  RecalcLayout();
}

LRESULT CMDIFrameWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  LRESULT result = 0;
  switch (message) {
    case WM_CREATE: {
      CLIENTCREATESTRUCT client{};
      // The client adds its window list to the default menu's Window pop-up, giving the items ids
      // from kFirstMdiChild upwards.
      client.hWindowMenu = FindWindowMenu(m_hDefaultMenu.Get());
      client.idFirstChild = kFirstMdiChild;
      m_hClient = CreateWindowExA(
          WS_EX_CLIENTEDGE, "MDICLIENT", nullptr,
          WS_CHILD | WS_CLIPCHILDREN | WS_CLIPSIBLINGS | WS_VSCROLL | WS_HSCROLL | WS_VISIBLE, 0, 0,
          0, 0, m_hWnd, nullptr, GetModuleHandleA(nullptr), &client);
      // Returning -1 cancels creation, so CreateEx in LoadFrame fails. The client starts at zero
      // size until RecalcLayout places it.
      if (!m_hClient || !OnCreateFrame()) return -1;
      RecalcLayout();
      return 0;
    }
    case WM_SIZE:
      // A minimised frame keeps its last layout.
      if (wParam != SIZE_MINIMIZED) RecalcLayout();
      return 0;
    case kDpiChangedMessage:
      // The low word of wParam is the new DPI, and lParam points to the suggested window
      // rectangle.
      OnDpiChanged(LOWORD(wParam), *reinterpret_cast<const RECT*>(lParam));
      return 0;
    case WM_COMMAND: {
      UINT id = LOWORD(wParam);
      // Window list ids go on to DefFrameProcA, which activates that child. Notification codes 0
      // and 1 are menus and accelerators. A higher code comes from a control and is routed only
      // when it is the toolbar.
      if (id >= kFirstMdiChild || (lParam && HIWORD(wParam) > 1 &&
                                   reinterpret_cast<HWND>(lParam) != m_wndToolBar.GetSafeHwnd()))
        break;  // the MDI window list, or a control's notification
      // A command runs only while its route enables it (an accelerator may name a disabled one).
      CRecordingCmdUI ui(id);
      // The command is consumed whether or not it ran.
      if (RouteUpdate(id, ui) && ui.m_bEnabled) RouteCommand(id);
      return 0;
    }
    case WM_INITMENUPOPUP:
      // A non-zero high word marks the window menu, which keeps its default handling.
      if (HIWORD(lParam)) break;  // the system menu
      UpdateMenuItems(reinterpret_cast<HMENU>(wParam));
      return 0;
    case WM_MENUSELECT: {
      UINT item = LOWORD(wParam);
      UINT flags = HIWORD(wParam);
      // Flags of 0xFFFF with no menu handle mean the menu has closed.
      m_bMenuActive = !(flags == 0xFFFF && !lParam);
      if (!m_bMenuActive || (flags & (MF_POPUP | MF_SEPARATOR)) || !IsRoutedItem(item))
        SetIdleText();
      else
        SetMessageText(PromptOf(item, false));
      return 0;
    }
    case WM_EXITMENULOOP:
      SetIdleText();
      break;
    case WM_NOTIFY:
      if (OnNotify(reinterpret_cast<NMHDR*>(lParam), result)) return result;
      break;
    case WM_SETCURSOR:
      if (m_bHelpMode) {
        // Keeps the help cursor while the mode lasts, whatever window the pointer is over.
        SetCursor(LoadCursorA(nullptr, MAKEINTRESOURCEA(32651)));
        return TRUE;
      }
      break;
    case WM_LBUTTONDOWN:
      if (m_bHelpMode) {
        m_bHelpMode = false;
        ReleaseCapture();
        // Coordinates are taken as signed shorts, so positions left of or above the frame stay
        // negative.
        POINT point{static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
        ClientToScreen(m_hWnd, &point);
        ShowHelpForPoint(point);
        return 0;
      }
      break;
    case WM_KEYDOWN:
      if (m_bHelpMode && wParam == VK_ESCAPE) {
        m_bHelpMode = false;
        ReleaseCapture();
        return 0;
      }
      break;
    case WM_CAPTURECHANGED:
      // Any loss of capture ends help mode, including the ReleaseCapture calls above.
      m_bHelpMode = false;
      break;
    case WM_CLOSE:
      OnClose();
      return 0;
    case WM_DESTROY:
      // Document types keep their menus: the frame gives back whatever menu it shows.
      SetMenu(m_hWnd, nullptr);
      // Only the application's main frame ends the message loop when it goes.
      if (CWinApp* app = AfxGetApp(); app && app->GetMainFrame() == this) PostQuitMessage(0);
      break;
  }
  // Messages not fully handled go to DefFrameProcA, which needs the client handle to pass MDI work
  // on to the client.
  return DefaultWindowProc(message, wParam, lParam);
}

LRESULT CMDIFrameWnd::DefaultWindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  return DefFrameProcA(m_hWnd, m_hClient, message, wParam, lParam);
}
