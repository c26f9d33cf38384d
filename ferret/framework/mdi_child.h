// CMDIChildWnd: the frame of one view of a document inside the main frame's client area.
// It owns its view, keeps its caption on the document's title, gives the main frame its
// document type's menu while active, and routes commands to the view and the document.
#pragma once

#include <windows.h>

#include <memory>

#include "framework/command_target.h"
#include "framework/view.h"
#include "framework/wnd.h"

class CMDIFrameWnd;
class CMultiDocTemplate;

class CMDIChildWnd : public CWnd, public CCmdTarget {
 public:
  ~CMDIChildWnd() override;

  // Creates the frame (hidden) in `mainFrame` for `document` of type `docType`, with `view`.
  bool Create(CMDIFrameWnd& mainFrame, CMultiDocTemplate& docType, CDocument& document,
              std::unique_ptr<CView> view);
  // Shows and activates the frame (maximised frames stay maximised).
  virtual void ActivateFrame();

  CView* GetActiveView() const { return m_pView.get(); }
  CDocument* GetActiveDocument() const { return m_pDocument; }
  CMultiDocTemplate* GetDocTemplate() const { return m_pDocTemplate; }
  CMDIFrameWnd* GetMDIFrame() const { return m_pMainFrame; }

  // Command routing: the view, its document, then this frame.
  bool RouteCommand(unsigned id);
  bool RouteUpdate(unsigned id, CCmdUI& ui);

  // Close (cmd::kFileClose): closes the document, or only this frame when the application keeps the
  // document or other frames show it.
  bool OnCommand(unsigned id) override;
  bool OnUpdateCommand(unsigned id, CCmdUI& ui) override;

  // Sets the caption from the document's title.
  void OnUpdateFrameTitle();
  void MDIActivate();
  void MDIDestroy();

 protected:
  // Window style of the frame; CChildFrame adds WS_MAXIMIZE.
  virtual DWORD FrameStyle() const;

  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
  LRESULT DefaultWindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
  void PostNcDestroy() override;

 private:
  void OnClose();

  CMDIFrameWnd* m_pMainFrame = nullptr;
  CMultiDocTemplate* m_pDocTemplate = nullptr;
  CDocument* m_pDocument = nullptr;
  std::unique_ptr<CView> m_pView;
};
