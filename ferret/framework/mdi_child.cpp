#include "framework/mdi_child.h"

#include "framework/doc_template.h"
#include "framework/mdi_frame.h"
#include "framework/win_app.h"

namespace {

constexpr unsigned kFileClose = 57602;

}  // namespace

CMDIChildWnd::~CMDIChildWnd() {
  if (m_hWnd) {
    // The view goes first, while its window still has a parent.
    m_pView.reset();
    HWND window = m_hWnd;
    Detach();
    if (m_pMainFrame)
      SendMessageA(m_pMainFrame->GetClient(), WM_MDIDESTROY, reinterpret_cast<WPARAM>(window), 0);
  }
}

DWORD CMDIChildWnd::FrameStyle() const {
  return WS_CHILD | WS_OVERLAPPEDWINDOW | WS_CLIPSIBLINGS | WS_CLIPCHILDREN;
}

bool CMDIChildWnd::Create(CMDIFrameWnd& mainFrame, CMultiDocTemplate& docType, CDocument& document,
                          std::unique_ptr<CView> view) {
  m_pMainFrame = &mainFrame;
  m_pDocTemplate = &docType;
  m_pDocument = &document;
  m_pView = std::move(view);
  const char* name = RegisterWindowClass("FerretMDIChild", CS_DBLCLKS, docType.GetIcon(), nullptr);
  // Each document type has its own icon, so each type has its own window class.
  std::string className = std::string(name) + std::to_string(docType.GetResourceId());
  RegisterWindowClass(className.c_str(), CS_DBLCLKS, docType.GetIcon(), nullptr);

  MDICREATESTRUCTA create{};
  create.szClass = className.c_str();
  create.szTitle = document.GetTitle().c_str();
  create.hOwner = GetModuleHandleA(nullptr);
  create.x = create.y = create.cx = create.cy = CW_USEDEFAULT;
  create.style = FrameStyle() & ~WS_VISIBLE;
  create.lParam = reinterpret_cast<LPARAM>(this);
  HWND window = reinterpret_cast<HWND>(
      SendMessageA(mainFrame.GetClient(), WM_MDICREATE, 0, reinterpret_cast<LPARAM>(&create)));
  if (!window) {
    m_pView.reset();
    return false;
  }
  m_pView->SetDocument(&document);
  if (!m_pView->Create(*this)) {
    m_pView.reset();
    return false;
  }
  return true;
}

void CMDIChildWnd::ActivateFrame() {
  ShowWindow(m_hWnd,
             (GetWindowLongPtrA(m_hWnd, GWL_STYLE) & WS_MAXIMIZE) ? SW_SHOWMAXIMIZED : SW_SHOW);
  MDIActivate();
  if (m_pView) SetFocus(*m_pView);
}

bool CMDIChildWnd::RouteCommand(unsigned id) {
  if (m_pView && m_pView->OnCommand(id)) return true;
  if (m_pDocument && m_pDocument->OnCommand(id)) return true;
  return OnCommand(id);
}

bool CMDIChildWnd::RouteUpdate(unsigned id, CCmdUI& ui) {
  if (m_pView && m_pView->OnUpdateCommand(id, ui)) return true;
  if (m_pDocument && m_pDocument->OnUpdateCommand(id, ui)) return true;
  return OnUpdateCommand(id, ui);
}

bool CMDIChildWnd::OnCommand(unsigned id) {
  if (id != kFileClose) return false;
  OnClose();
  return true;
}

bool CMDIChildWnd::OnUpdateCommand(unsigned id, CCmdUI& ui) {
  if (id != kFileClose) return false;
  ui.Enable(true);
  return true;
}

void CMDIChildWnd::OnUpdateFrameTitle() {
  if (!m_pDocument) return;
  SetText(m_pDocument->GetTitle());
  // The Window menu lists the windows by the titles they had when it was last built.
  if (m_pMainFrame && m_pMainFrame->GetClient()) {
    SendMessageA(m_pMainFrame->GetClient(), WM_MDIREFRESHMENU, 0, 0);
    DrawMenuBar(*m_pMainFrame);
  }
}

void CMDIChildWnd::MDIActivate() {
  SendMessageA(m_pMainFrame->GetClient(), WM_MDIACTIVATE, reinterpret_cast<WPARAM>(m_hWnd), 0);
}

void CMDIChildWnd::MDIDestroy() {
  m_pView.reset();
  SendMessageA(m_pMainFrame->GetClient(), WM_MDIDESTROY, reinterpret_cast<WPARAM>(m_hWnd), 0);
}

void CMDIChildWnd::OnClose() {
  // Closing the last frame of a document closes the document; documents that the
  // application keeps (the grab cache) only lose their window.
  CWinApp* app = AfxGetApp();
  if (m_pDocument && app && app->CountFramesOf(*m_pDocument) <= 1 &&
      app->IsAutoDelete(*m_pDocument)) {
    if (m_pDocument->SaveModified()) m_pDocument->OnCloseDocument();
    return;
  }
  MDIDestroy();
}

LRESULT CMDIChildWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_SIZE: {
      LRESULT result = DefaultWindowProc(message, wParam, lParam);
      if (m_pView && m_pView->GetSafeHwnd())
        MoveWindow(*m_pView, 0, 0, LOWORD(lParam), HIWORD(lParam), TRUE);
      return result;
    }
    case WM_SETFOCUS:
      if (m_pView && m_pView->GetSafeHwnd()) {
        SetFocus(*m_pView);
        return 0;
      }
      break;
    case WM_MDIACTIVATE: {
      bool active = reinterpret_cast<HWND>(lParam) == m_hWnd;
      if (active)
        m_pMainFrame->OnChildActivated(this);
      else if (!lParam)
        m_pMainFrame->OnChildActivated(nullptr);
      if (m_pView) m_pView->OnActivateView(active);
      break;
    }
    case WM_NOTIFY: {
      // The view's control reports to its parent, the frame; the view handles it.
      auto* header = reinterpret_cast<NMHDR*>(lParam);
      LRESULT result = 0;
      if (m_pView && header->hwndFrom == m_pView->GetSafeHwnd() &&
          m_pView->OnChildNotify(header, result))
        return result;
      break;
    }
    case WM_CLOSE:
      OnClose();
      return 0;
  }
  return CWnd::WindowProc(message, wParam, lParam);
}

LRESULT CMDIChildWnd::DefaultWindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  return DefMDIChildProcA(m_hWnd, message, wParam, lParam);
}

void CMDIChildWnd::PostNcDestroy() {
  // The main frame owns its child frames; it lets this one go now that its window is gone.
  if (m_pMainFrame) m_pMainFrame->OnChildDestroyed(this);
}
