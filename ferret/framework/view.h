// CView: a window that shows a document inside a child frame. It observes the document
// (UpdateAllViews reaches OnUpdate) and takes commands before the document does.
#pragma once

#include <windows.h>

#include "framework/command_target.h"
#include "framework/document.h"
#include "framework/wnd.h"

class CMDIChildWnd;

class CView : public CWnd, public CViewObserver, public CCmdTarget {
 public:
  ~CView() override;

  // Attaches the view to `document` (the document lists it among its views).
  void SetDocument(CDocument* document);
  CDocument* GetDocument() const { return m_pDocument; }
  CMDIChildWnd* GetParentFrame() const { return m_pFrame; }

  // Creates the view window filling `frame`'s client area.
  virtual bool Create(CMDIChildWnd& frame);

  // After the frame is created and the document opened: the first OnUpdate.
  virtual void OnInitialUpdate() { OnUpdate(nullptr, 0, nullptr); }
  // The default repaints the view.
  void OnUpdate(CViewObserver* sender, int hint, CObject* object) override;
  // The view's frame became the active one, or stopped being it.
  virtual void OnActivateView(bool active) { (void)active; }
  // The main frame moved to a screen of another scaling: the view's window is laid out for
  // `to` DPI from now on, its lengths in pixels were taken at `from`. The default does nothing.
  virtual void OnDpiChanged(UINT from, UINT to) {
    (void)from;
    (void)to;
  }
  // A notification the view's own control sent to its frame; true when handled.
  virtual bool OnChildNotify(NMHDR* header, LRESULT& result) {
    (void)header;
    (void)result;
    return false;
  }

 protected:
  CDocument* m_pDocument = nullptr;
  CMDIChildWnd* m_pFrame = nullptr;
};
