// CMainFrame: FERRET's main window. The toolbar shows the pictures of the configured
// browser; the status bar has the message pane and the caps, num and scroll lock
// indicators; the "Next" window is created hidden. The frame remembers its last normal
// rectangle and writes its placement when it closes.
#pragma once

#include <windows.h>

#include <memory>

#include "base/settings_table.h"
#include "framework/mdi_frame.h"
#include "shell/show_frame.h"

class CMainFrame : public CMDIFrameWnd {
 public:
  ~CMainFrame() override;

  // Creates the frame at the stored position, maximised when `maximized`.
  bool Create(bool maximized);
  // Puts up the toolbar drawn for browser type `browserType`.
  void LoadToolBarFor(int browserType);
  CShowFrame* GetShowFrame() const { return m_pShowFrame.get(); }
  const RECT& GetNormalRect() const { return m_rectNormal; }

  // The toolbar resource for a browser type: 0 Internet Explorer 149, 2 Opera 138,
  // 3 Mosaic 139, any other (Netscape) 128.
  static UINT ToolBarResourceFor(int browserType);

 protected:
  bool OnCreateFrame() override;
  void OnClose() override;
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  void RememberNormalRect();

  RECT m_rectNormal{50, 50, 550, 350};
  std::unique_ptr<CShowFrame> m_pShowFrame;
};
