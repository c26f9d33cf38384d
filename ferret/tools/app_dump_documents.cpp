/*
 * Opens dump documents through the dump type's document template and returns null when there is no
 * template.
 */
#include "tools/app_dump_documents.h"

#include "dump/dump_doc.h"
#include "framework/doc_template.h"

CDumpDoc* CAppDumpDocuments::OpenDump(const std::string& path) {
  if (m_pDumpType == nullptr) return nullptr;
  // A document that is already open with the same path is returned rather than opened a second
  // time.
  for (CDocument* document : m_pDumpType->GetDocuments())
    if (SamePath(document->GetPathName(), path)) return dynamic_cast<CDumpDoc*>(document);
  return dynamic_cast<CDumpDoc*>(m_pDumpType->OpenDocumentFile(path));
}

CDumpDoc* CAppDumpDocuments::NewDump(const std::string& path) {
  if (m_pDumpType == nullptr) return nullptr;
  auto* dump = dynamic_cast<CDumpDoc*>(m_pDumpType->OpenDocumentFile(""));
  if (dump != nullptr) dump->SetPath(path);
  return dump;
}
