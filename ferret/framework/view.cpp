/*
 * Ties a view window to its child frame and keeps the document's list of views in step with the
 * view's own document pointer.
 */
#include "framework/view.h"

#include "framework/mdi_child.h"

CView::~CView() {
  DestroyWindow();
  // Unregistering after the window is gone means the document stops listing the view before the
  // view object disappears.
  if (m_pDocument) m_pDocument->RemoveView(this);
}

void CView::SetDocument(CDocument* document) {
  if (m_pDocument) m_pDocument->RemoveView(this);
  m_pDocument = document;
  if (m_pDocument) m_pDocument->AddView(this);
}

bool CView::Create(CMDIChildWnd& frame) {
  m_pFrame = &frame;
  const char* name = RegisterWindowClass("FerretView", CS_DBLCLKS, nullptr,
                                         reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1));
  RECT client;
  GetClientRect(frame, &client);
  return CreateEx(
      0, name, nullptr, WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS, 0, 0, client.right, client.bottom,
      frame,
      reinterpret_cast<HMENU>(static_cast<UINT_PTR>(0xE900)));  // the framework's first pane id
}

void CView::OnUpdate(CViewObserver*, int, CObject*) {
  if (m_hWnd) InvalidateRect(m_hWnd, nullptr, TRUE);
}
