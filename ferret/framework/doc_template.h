// CMultiDocTemplate: one document type. Resource N supplies its menu, icon and document
// string (window title, document name, new-file name, filter name, filter extension,
// registry type id and name, separated by line feeds). The type creates documents, their
// frames and views, and knows the documents of its type that are open.
#pragma once

#include <windows.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/document.h"
#include "framework/scoped_handles.h"

class CMDIChildWnd;
class CView;
class CMDIFrameWnd;

class CMultiDocTemplate {
 public:
  enum DocStringIndex {
    windowTitle,
    docName,
    fileNewName,
    filterName,
    filterExt,
    regFileTypeId,
    regFileTypeName
  };
  enum Confidence {
    noAttempt,
    maybeAttemptForeign,
    maybeAttemptNative,
    yesAttemptForeign,
    yesAttemptNative,
    yesAlreadyOpen
  };

  using DocumentFactory = std::function<std::unique_ptr<CDocument>()>;
  using FrameFactory = std::function<std::unique_ptr<CMDIChildWnd>()>;
  using ViewFactory = std::function<std::unique_ptr<CView>()>;

  // A type whose document factory is empty is registered (its filter and menu exist) but
  // cannot open documents yet.
  CMultiDocTemplate(UINT resourceId, DocumentFactory document, FrameFactory frame,
                    ViewFactory view);
  ~CMultiDocTemplate();
  CMultiDocTemplate(const CMultiDocTemplate&) = delete;
  CMultiDocTemplate& operator=(const CMultiDocTemplate&) = delete;

  UINT GetResourceId() const { return m_nResourceId; }
  std::string GetDocString(DocStringIndex index) const;
  HMENU GetMenu() const { return m_hMenu.Get(); }
  HICON GetIcon() const { return m_hIcon; }
  bool CanCreateDocuments() const { return static_cast<bool>(m_documentFactory); }

  // Documents of this type: owned ones are destroyed when they close; others (kept by the
  // application) are only listed.
  void AddDocument(std::unique_ptr<CDocument> document);
  void AddDocument(CDocument& document);
  // Takes `document` off the list; returns it when this type owned it.
  std::unique_ptr<CDocument> RemoveDocument(CDocument& document);
  std::vector<CDocument*> GetDocuments() const;
  bool IsOwned(const CDocument& document) const;

  // How well `path` suits this type: already open (`match` is that document), the right
  // extension, or any file.
  Confidence MatchDocType(const std::string& path, CDocument*& match) const;

  // Creates a document of this type with a frame and view, opens it from `path` (or as a new
  // document when `path` is empty) and shows it. Returns none, having cleaned up, on failure.
  CDocument* OpenDocumentFile(const std::string& path, bool makeVisible = true);
  // A new frame and view on `document` in the main frame.
  CMDIChildWnd* CreateNewFrame(CDocument& document);
  // The frame's view gets its initial update; the frame is shown and activated.
  void InitialUpdateFrame(CMDIChildWnd& frame, bool makeVisible = true);

 private:
  UINT m_nResourceId;
  DocumentFactory m_documentFactory;
  FrameFactory m_frameFactory;
  ViewFactory m_viewFactory;
  std::string m_strDocStrings;
  CScopedMenu m_hMenu;
  HICON m_hIcon = nullptr;
  std::vector<CDocument*> m_documents;
  std::vector<std::unique_ptr<CDocument>> m_owned;
  int m_nUntitledCount = 0;
};

// Names compared as the file system compares them: without regard to case.
bool SamePath(const std::string& a, const std::string& b);
