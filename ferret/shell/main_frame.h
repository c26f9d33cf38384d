// CMainFrame: FERRET's main window. The toolbar shows the pictures of the configured
// browser; the status bar has the message pane and the caps, num and scroll lock
// indicators; the "Next" window is created hidden. The frame remembers its last normal
// rectangle and writes its placement when it closes.
#pragma once

#include <windows.h>

#include <functional>
#include <memory>
#include <utility>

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

  // Posted when the browser handed a followed link to FERRET: the links wait with the
  // application, never in the message, which any program could post.
  static constexpr UINT kFollowedLinkMessage = WM_USER + 100;
  // Posted when the system said a DDE service went without naming it: the browser may be gone.
  static constexpr UINT kServiceGoneMessage = WM_USER + 101;
  void SetBrowserHandlers(std::function<void()> followedLinks, std::function<void()> serviceGone) {
    m_followedLinks = std::move(followedLinks);
    m_serviceGone = std::move(serviceGone);
  }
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
  std::function<void()> m_followedLinks;
  std::function<void()> m_serviceGone;
};
