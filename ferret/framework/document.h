// Documents and their observers: the portable half of FERRET's document/view layer.
//
// A document owns its data and tells every attached view what changed through
// UpdateAllViews(sender, hint code, object). Views implement CViewObserver; the Win32
// views of the framework derive from it. What a document needs of the application (closing
// it, the status bar, the recent-file list, the demonstration) goes through CDocumentHost,
// which the application implements and tests replace.
#pragma once

#include <string>
#include <vector>

#include "framework/command_target.h"
#include "framework/object.h"

class CDocument;

class CViewObserver {
 public:
  virtual ~CViewObserver() = default;
  // `sender` is the view that caused the change (or none), `hint` a notification code and
  // `object` an optional entry or progress record, as the document's notification table says.
  virtual void OnUpdate(CViewObserver* sender, int hint, CObject* object) = 0;
};

// What a document asks of the application that holds it.
class CDocumentHost {
 public:
  virtual ~CDocumentHost() = default;

  // Closes `document`: destroys its frames and views, then the document itself. The host
  // may do this after the current command or idle step returns, so the document must not
  // be touched once it has asked.
  virtual void CloseDocument(CDocument& document) = 0;
  // The document's title changed; frames showing it update their captions.
  virtual void DocumentTitleChanged(CDocument& document) = 0;

  // Text of the main frame's message pane; an empty text restores the idle text.
  virtual void SetStatusText(const std::string& text) = 0;

  // The recent-file list of the profile.
  virtual void AddToRecentFileList(const std::string& path) = 0;
  virtual void RemoveFromRecentFileList(const std::string& path) = 0;

  // The demonstration sequence: whether it runs, and the events that move it on or end it.
  virtual bool IsDemonstrationRunning() const = 0;
  virtual void DemonstrationMoveOn() = 0;
  virtual void EndDemonstration() = 0;
};

class CDocument : public CCmdTarget {
 public:
  CDocument() = default;
  CDocument(const CDocument&) = delete;
  CDocument& operator=(const CDocument&) = delete;
  ~CDocument() override = default;

  // The application that holds this document (none in some tests: then closing, status
  // text and the recent-file list do nothing).
  void SetHost(CDocumentHost* host) { m_pHost = host; }
  CDocumentHost* GetHost() const { return m_pHost; }

  // An empty new document; true on success.
  virtual bool OnNewDocument();
  // Opens the document from `path`; true on success.
  virtual bool OnOpenDocument(const std::string& path);
  // Closes the document through the host (which destroys it).
  virtual void OnCloseDocument();
  // Asked before the user's close (of its last window, or of the program): a document with
  // changes of its own to keep may offer to save them. False keeps it open.
  virtual bool SaveModified() { return true; }

  // Sets the path and, from its file name, the title; with `addToRecent` the path also
  // enters the recent-file list.
  virtual void SetPathName(const std::string& path, bool addToRecent = true);
  const std::string& GetPathName() const { return m_strPathName; }
  virtual void SetTitle(const std::string& title);
  const std::string& GetTitle() const { return m_strTitle; }

  bool IsModified() const { return m_bModified; }
  void SetModifiedFlag(bool modified = true) { m_bModified = modified; }

  // One step of background work from the application's idle processing; true while the
  // document wants more idle time.
  virtual bool IdleStep() { return false; }

  // Views attached to this document, in the order they were added.
  void AddView(CViewObserver* view);
  void RemoveView(CViewObserver* view);
  const std::vector<CViewObserver*>& GetViews() const { return m_views; }

  // Tells every view but `sender` about a change.
  void UpdateAllViews(CViewObserver* sender, int hint = 0, CObject* object = nullptr);

 private:
  CDocumentHost* m_pHost = nullptr;
  std::string m_strPathName;
  std::string m_strTitle;
  bool m_bModified = false;
  std::vector<CViewObserver*> m_views;
};
