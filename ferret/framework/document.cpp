/*
 * Holds a document's default behaviour. It keeps path, title, modified flag and attached views,
 * and sends closing, title changes and recent-file entries to its host when one is set.
 * UpdateAllViews notifies views from a snapshot and skips any view detached meanwhile.
 */
#include "framework/document.h"

#include <algorithm>

#include "framework/string_routines.h"

bool CDocument::OnNewDocument() {
  // Only the path and modified flag are reset; the title is kept until someone sets it.
  m_strPathName.clear();
  m_bModified = false;
  return true;
}

bool CDocument::OnOpenDocument(const std::string& path) {
  (void)path;
  // The base class does not read `path`. The path is stored later, by SetPathName.
  m_bModified = false;
  return true;
}

void CDocument::OnCloseDocument() {
  // Without a host nothing happens. With one, the host may destroy the document, so nothing may
  // follow this call.
  if (m_pHost) m_pHost->CloseDocument(*this);
}

void CDocument::SetPathName(const std::string& path, bool addToRecent) {
  m_strPathName = path;
  // SetTitle reports the new title to the host, so frames update their captions.
  SetTitle(BaseNameOfPath(path));
  if (addToRecent && m_pHost) m_pHost->AddToRecentFileList(path);
}

void CDocument::SetTitle(const std::string& title) {
  m_strTitle = title;
  if (m_pHost) m_pHost->DocumentTitleChanged(*this);
}

void CDocument::AddView(CViewObserver* view) {
  // A null view or one already attached is ignored, so each view is told only once.
  if (view && std::find(m_views.begin(), m_views.end(), view) == m_views.end()) {
    m_views.push_back(view);
  }
}

void CDocument::RemoveView(CViewObserver* view) {
  m_views.erase(std::remove(m_views.begin(), m_views.end(), view), m_views.end());
}

void CDocument::UpdateAllViews(CViewObserver* sender, int hint, CObject* object) {
  // A view may detach itself (or others) while it is told; work from a copy.
  const std::vector<CViewObserver*> views = m_views;
  for (CViewObserver* view : views) {
    if (view == sender) continue;
    // A view removed by an earlier OnUpdate is skipped. A view added during the loop is not told
    // this time.
    if (std::find(m_views.begin(), m_views.end(), view) == m_views.end()) continue;
    view->OnUpdate(sender, hint, object);
  }
}
