// Command handling shared by views, documents, frames and the application. The Win32
// framework routes a menu, accelerator or toolbar command through the active view, its
// document, the frame and the application until one of them handles it; enable and check
// updates for menu items and toolbar buttons travel the same route.
#pragma once

// The state a command target gives a menu item or toolbar button. The Win32 framework
// derives from it to apply the state to the real item; tests read it back.
class CCmdUI {
 public:
  explicit CCmdUI(unsigned id) : m_nID(id) {}
  virtual ~CCmdUI() = default;

  virtual void Enable(bool on = true) {
    m_bEnabled = on;
    m_bEnableChanged = true;
  }
  // 0 unchecked, 1 checked.
  virtual void SetCheck(int check = 1) {
    m_nCheck = check;
    m_bCheckChanged = true;
  }

  unsigned m_nID;
  bool m_bEnabled = true;
  int m_nCheck = 0;
  bool m_bEnableChanged = false;
  bool m_bCheckChanged = false;
};

class CCmdTarget {
 public:
  virtual ~CCmdTarget() = default;

  // Runs command `id`; true when this target handled it (routing stops there).
  virtual bool OnCommand(unsigned id) {
    (void)id;
    return false;
  }
  // Sets the enable and check state of command `id`; true when this target handles `id`.
  virtual bool OnUpdateCommand(unsigned id, CCmdUI& ui) {
    (void)id;
    (void)ui;
    return false;
  }
};
