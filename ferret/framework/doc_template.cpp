/*
 * Implements one document type. It loads the type's menu, icon and line-feed-separated document
 * string from a single resource id. It creates documents through factories and owns the ones it
 * creates, while also listing documents that the application keeps. OpenDocumentFile works in a
 * fixed order: create the document, register it, build the frame and view, open or initialise the
 * document, name it, then run the initial update. Each failure undoes what came before.
 * MatchDocType ranks a path against the open documents and against the type's filter extension.
 */
#include "framework/doc_template.h"

#include <algorithm>
#include <cctype>

#include "framework/mdi_child.h"
#include "framework/mdi_frame.h"
#include "framework/view.h"
#include "framework/win_app.h"

bool SamePath(const std::string& a, const std::string& b) {
  return a.size() == b.size() &&
         std::equal(a.begin(), a.end(), b.begin(), [](unsigned char x, unsigned char y) {
           return std::toupper(x) == std::toupper(y);
         });
}

CMultiDocTemplate::CMultiDocTemplate(UINT resourceId, DocumentFactory document, FrameFactory frame,
                                     ViewFactory view)
    : m_nResourceId(resourceId),
      m_documentFactory(std::move(document)),
      m_frameFactory(std::move(frame)),
      m_viewFactory(std::move(view)),
      m_strDocStrings(AfxLoadString(resourceId)) {
  // The menu belongs to a scoped handle and is released with the type. The icon is only kept.
  m_hMenu.Reset(LoadMenuA(AfxGetResourceHandle(), MAKEINTRESOURCEA(resourceId)));
  m_hIcon = LoadIconA(AfxGetResourceHandle(), MAKEINTRESOURCEA(resourceId));
}

// Owned documents are destroyed in the destructor body, while the factories, the menu and the
// document list still exist.
CMultiDocTemplate::~CMultiDocTemplate() { m_owned.clear(); }

// Skips `index` line feeds and returns the text up to the next one. With "A\nB\nC", index 1 gives
// "B" and index 2 gives "C". An index past the last field gives an empty string.
std::string CMultiDocTemplate::GetDocString(DocStringIndex index) const {
  std::size_t start = 0;
  for (int i = 0; i < index; ++i) {
    start = m_strDocStrings.find('\n', start);
    if (start == std::string::npos) return {};
    ++start;
  }
  std::size_t end = m_strDocStrings.find('\n', start);
  return m_strDocStrings.substr(start, end == std::string::npos ? std::string::npos : end - start);
}

void CMultiDocTemplate::AddDocument(std::unique_ptr<CDocument> document) {
  // Every document appears in m_documents, and only owned ones also appear in m_owned.
  m_documents.push_back(document.get());
  m_owned.push_back(std::move(document));
}

void CMultiDocTemplate::AddDocument(CDocument& document) { m_documents.push_back(&document); }

std::unique_ptr<CDocument> CMultiDocTemplate::RemoveDocument(CDocument& document) {
  m_documents.erase(std::remove(m_documents.begin(), m_documents.end(), &document),
                    m_documents.end());
  auto owned = std::find_if(m_owned.begin(), m_owned.end(),
                            [&](const auto& d) { return d.get() == &document; });
  // A document the type did not own is still taken off the list, and null is returned.
  if (owned == m_owned.end()) return nullptr;
  std::unique_ptr<CDocument> result = std::move(*owned);
  m_owned.erase(owned);
  return result;
}

// A copy is returned, so a caller may close documents while walking the result.
std::vector<CDocument*> CMultiDocTemplate::GetDocuments() const { return m_documents; }

bool CMultiDocTemplate::IsOwned(const CDocument& document) const {
  return std::any_of(m_owned.begin(), m_owned.end(),
                     [&](const auto& d) { return d.get() == &document; });
}

CMultiDocTemplate::Confidence CMultiDocTemplate::MatchDocType(const std::string& path,
                                                              CDocument*& match) const {
  match = nullptr;
  for (CDocument* document : m_documents) {
    // An open document with the same path wins before any check on the extension.
    if (SamePath(document->GetPathName(), path)) {
      match = document;
      return yesAlreadyOpen;
    }
  }
  std::string extension = GetDocString(filterExt);
  while (!extension.empty() && extension.back() == ' ') extension.pop_back();
  std::size_t dot = path.find_last_of('.');
  std::size_t separator = path.find_last_of("\\/");
  if (!extension.empty() && dot != std::string::npos &&
      (separator == std::string::npos || dot > separator) && SamePath(path.substr(dot), extension))
    return yesAttemptNative;
  // Every other path is still accepted as foreign. This function never returns noAttempt or the
  // maybe values.
  return yesAttemptForeign;
}

CMDIChildWnd* CMultiDocTemplate::CreateNewFrame(CDocument& document) {
  CWinApp* app = AfxGetApp();
  if (!app || !app->GetMainFrame() || !m_frameFactory || !m_viewFactory) return nullptr;
  std::unique_ptr<CMDIChildWnd> frame = m_frameFactory();
  CMDIChildWnd* raw = frame.get();
  // The main frame takes ownership first, so `raw` stays valid. If creation fails, the main frame
  // is told the child is gone.
  if (!app->GetMainFrame()->AdoptChild(std::move(frame))) return nullptr;
  if (!raw->Create(*app->GetMainFrame(), *this, document, m_viewFactory())) {
    raw->DestroyWindow();
    app->GetMainFrame()->OnChildDestroyed(raw);
    return nullptr;
  }
  return raw;
}

void CMultiDocTemplate::InitialUpdateFrame(CMDIChildWnd& frame, bool makeVisible) {
  // The view gets its initial update before the caption is set and the frame is shown.
  if (CView* view = frame.GetActiveView()) view->OnInitialUpdate();
  frame.OnUpdateFrameTitle();
  if (makeVisible) frame.ActivateFrame();
}

CDocument* CMultiDocTemplate::OpenDocumentFile(const std::string& path, bool makeVisible) {
  CWinApp* app = AfxGetApp();
  if (!m_documentFactory || !app) return nullptr;
  std::unique_ptr<CDocument> created = m_documentFactory();
  CDocument* document = created.get();
  // The host is set and the document listed before the frame exists, so the frame and view find
  // the document fully registered.
  document->SetHost(app);
  AddDocument(std::move(created));
  // The frame and view exist before the document opens, so they see what it reports.
  CMDIChildWnd* frame = CreateNewFrame(*document);
  if (!frame) {
    // The returned owner is dropped here, which destroys the document.
    RemoveDocument(*document);
    return nullptr;
  }
  bool opened = path.empty() ? document->OnNewDocument() : document->OnOpenDocument(path);
  if (!opened) {
    // A frame and view now refer to the document, so the application tears down all of them.
    app->DestroyDocument(*document);
    return nullptr;
  }
  if (path.empty()) {
    std::string title = GetDocString(docName);
    // The counter only grows for the life of the type. A document name "Cache" gives "Cache1",
    // then "Cache2"; an empty name gives "Untitled1".
    document->SetTitle((title.empty() ? std::string("Untitled") : title) +
                       std::to_string(++m_nUntitledCount));
  } else {
    // With the default addToRecent, the path also enters the recent-file list, and the title
    // becomes the file name.
    document->SetPathName(path);
  }
  InitialUpdateFrame(*frame, makeVisible);
  return document;
}
