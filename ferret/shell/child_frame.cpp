/*
 * Each activation shows the child, activates it, has the MDI client maximise it, then focuses its
 * view.
 */
#include "shell/child_frame.h"

#include "framework/mdi_frame.h"

void CChildFrame::ActivateFrame() {
  ShowWindow(m_hWnd, SW_SHOW);
  MDIActivate();
  SendMessageA(GetMDIFrame()->GetClient(), WM_MDIMAXIMIZE, reinterpret_cast<WPARAM>(m_hWnd), 0);
  if (GetActiveView()) SetFocus(*GetActiveView());
}
