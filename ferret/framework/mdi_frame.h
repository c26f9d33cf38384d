// CMDIFrameWnd: the main frame. It owns the MDI client window, the toolbar and the status
// bar, and the child frames; it routes commands (active child's view and document, the
// child frame, this frame, the application), updates menu items and toolbar buttons, shows
// the commands' prompts in the status bar and their tool tips, and keeps the bars' state in
// the profile.
#pragma once

#include <windows.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/command_target.h"
#include "framework/scoped_handles.h"
#include "framework/status_bar.h"
#include "framework/toolbar.h"
#include "framework/wnd.h"

class CMDIChildWnd;

class CMDIFrameWnd : public CWnd, public CCmdTarget {
 public:
  static constexpr UINT kToolBarId = 59392;    // also the command that shows or hides it
  static constexpr UINT kStatusBarId = 59393;  // likewise
  static constexpr UINT kFirstMdiChild = 0xFF00;

  CMDIFrameWnd();
  ~CMDIFrameWnd() override;

  // Creates the frame with the title, menu, icon and accelerators of resource `resourceId`
  // at `position`; `style` may hold WS_MAXIMIZE.
  bool LoadFrame(UINT resourceId, DWORD style, const RECT& position);
  HWND GetClient() const { return m_hClient; }
  HACCEL GetAccelerators() const { return m_hAccelerators; }
  HMENU GetDefaultMenu() const { return m_hDefaultMenu.Get(); }

  // Children.
  bool AdoptChild(std::unique_ptr<CMDIChildWnd> child);
  void OnChildDestroyed(CMDIChildWnd* child);
  std::vector<CMDIChildWnd*> GetChildren() const;
  CMDIChildWnd* MDIGetActive(bool* maximized = nullptr) const;
  // A child became active (its type's menu shows), or none is.
  void OnChildActivated(CMDIChildWnd* child);

  // Command routing and updates.
  bool RouteCommand(unsigned id);
  bool RouteUpdate(unsigned id, CCmdUI& ui);
  // Updates every item of `menu` (not its sub-menus) as the route says: items nobody
  // handles are disabled. Used when a menu opens.
  void UpdateMenuItems(HMENU menu);
  // Updates the toolbar's buttons and the status bar's indicators (from idle time).
  void OnIdleUpdateCmdUI();

  // Status bar.
  CStatusBar& GetStatusBar() { return m_wndStatusBar; }
  CToolBar& GetToolBar() { return m_wndToolBar; }
  void SetMessageText(const std::string& text);
  // The idle text ("Ready").
  void SetIdleText();
  std::string GetMessageText() const;

  // Bars.
  bool CreateToolBar(UINT resourceId);
  bool CreateStatusBar(const std::vector<UINT>& indicators);
  void DockToolBar(CToolBar::DockSide side);
  void ShowControlBar(UINT barId, bool show);
  bool IsControlBarVisible(UINT barId) const;
  // The bars' placement and visibility under the profile sections "<name>-Summary" and
  // "<name>-Bar<n>".
  void SaveBarState(const std::string& name) const;
  void LoadBarState(const std::string& name);
  void RecalcLayout();

  bool OnCommand(unsigned id) override;
  bool OnUpdateCommand(unsigned id, CCmdUI& ui) override;

 protected:
  // After the frame window and its client exist; create the bars here. False fails creation.
  virtual bool OnCreateFrame() { return true; }
  // WM_CLOSE: the default closes every document and destroys the frame.
  virtual void OnClose();

  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
  LRESULT DefaultWindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  bool OnNotify(NMHDR* header, LRESULT& result);
  void OnDpiChanged(UINT dpi, const RECT& suggested);
  std::string PromptOf(UINT id, bool toolTip) const;
  void EnterHelpMode();
  void ShowHelpForPoint(POINT screen);

  HWND m_hClient = nullptr;
  CScopedMenu m_hDefaultMenu;
  HACCEL m_hAccelerators = nullptr;
  UINT m_nResourceId = 0;
  CToolBar m_wndToolBar;
  CStatusBar m_wndStatusBar;
  std::vector<std::unique_ptr<CMDIChildWnd>> m_children;
  CMDIChildWnd* m_pActiveChild = nullptr;
  bool m_bHelpMode = false;
  bool m_bMenuActive = false;
};
