// CWinApp: the application object. It owns the document types and the main frame, runs the
// message loop with idle processing (every open document gets one IdleStep per pass, and
// the loop keeps asking for idle time while any document wants it), opens documents, keeps
// the recent-file list, and is the host of every document.
#pragma once

#include <windows.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/command_line_info.h"
#include "framework/command_target.h"
#include "framework/document.h"
#include "framework/help_map.h"
#include "framework/recent_file_list.h"

class CMDIFrameWnd;
class CMDIChildWnd;
class CMultiDocTemplate;

class CWinApp : public CCmdTarget, public CDocumentHost {
 public:
  CWinApp();
  ~CWinApp() override;
  CWinApp(const CWinApp&) = delete;
  CWinApp& operator=(const CWinApp&) = delete;

  // --- Start and run ---
  virtual bool InitInstance() { return true; }
  virtual int ExitInstance();
  // The message loop; returns the exit code once the main frame is gone.
  int Run();
  // Takes, translates and dispatches one message (waiting for it); false on WM_QUIT.
  bool PumpMessage();
  // Dispatches every message already waiting and runs idle passes until no document wants
  // more; for tests, which drive the program without a loop of their own.
  void PumpUntilIdle(DWORD timeoutMs = 10000);
  // One pass of idle processing: one IdleStep per document, then the frame's bars (on the
  // first pass after input and on the pass where the documents' work ends). True while
  // more idle time is wanted.
  virtual bool OnIdle(long count);

  CMDIFrameWnd* GetMainFrame() const { return m_pMainWnd.get(); }
  void SetMainFrame(std::unique_ptr<CMDIFrameWnd> frame);
  // Destroys the main frame (closing every document first).
  void DestroyMainFrame();

  // Modeless dialogs get their keyboard messages before the frame's accelerators.
  void AddModelessDialog(HWND dialog);
  void RemoveModelessDialog(HWND dialog);

  // --- Document types and documents ---
  CMultiDocTemplate& AddDocTemplate(std::unique_ptr<CMultiDocTemplate> type);
  const std::vector<std::unique_ptr<CMultiDocTemplate>>& GetDocTemplates() const {
    return m_templates;
  }
  std::vector<CDocument*> GetOpenDocuments() const;
  CMultiDocTemplate* GetTemplateOf(const CDocument& document) const;
  // Opens `path` (or activates the document already open on it); none on failure.
  virtual CDocument* OpenDocumentFile(const std::string& path);
  // The framework's choice of type: an already open document, else the type whose
  // extension matches, else the first type.
  CDocument* DefaultOpenDocumentFile(const std::string& path);
  // Activates the frame of the first view of `document` (and the main frame).
  void ActivateDocument(CDocument& document);
  // The frames showing `document`.
  std::vector<CMDIChildWnd*> GetFramesOf(const CDocument& document) const;
  int CountFramesOf(const CDocument& document) const;
  // Whether closing its last frame closes `document` (documents kept by the application
  // outlive their windows).
  bool IsAutoDelete(const CDocument& document) const;
  // Offers every document that closes with the program to save its changes; false when the
  // user chose to keep one open (the program then stays).
  bool SaveAllModified();
  // Closes every document now (at exit).
  void CloseAllDocuments();
  // Destroys `document`'s frames and the document itself now.
  void DestroyDocument(CDocument& document);
  // Carries out the closes documents asked for (they are deferred so that a document never
  // disappears under its own command or idle step).
  void ProcessPendingCloses();

  // The File Open dialog: every type's filter, then "All Files (*.*)".
  std::string BuildOpenFilter() const;
  void OnFileOpen();
  void OnFileNew();
  bool ProcessShellCommand(const CCommandLineInfo& info);

  // --- Profile (the private profile file m_strProfileName) ---
  virtual std::string GetProfileValue(const std::string& section, const std::string& key,
                                      const std::string& defaultValue = "") const;
  virtual void WriteProfileValue(const std::string& section, const std::string& key,
                                 const std::string& value);
  int GetProfileNumber(const std::string& section, const std::string& key, int defaultValue) const;
  void WriteProfileNumber(const std::string& section, const std::string& key, int value);
  // Reads the recent-file list of `maxFiles` entries.
  void LoadStdProfileSettings(std::size_t maxFiles = 4);
  void SaveStdProfileSettings();
  CRecentFileList& GetRecentFileList() { return m_recentFiles; }
  // Rebuilds the recent-file items of `menu` when it holds them.
  void UpdateRecentFileMenu(HMENU menu);

  // --- Help ---
  // Opens the page of help context `data` (HELP_CONTEXT, HELP_CONTEXTPOPUP) or the contents.
  virtual void ShowHelp(DWORD data, UINT command);
  // The help's context map, read from the help project shipped with the plain pages.
  const CHelpMap& HelpMap();
  // The folder of the plain help pages beside the program ("...\\help\\ferret\\").
  std::string HelpPagesFolder() const;

  // --- Commands ---
  bool OnCommand(unsigned id) override;
  bool OnUpdateCommand(unsigned id, CCmdUI& ui) override;

  // --- CDocumentHost ---
  void CloseDocument(CDocument& document) override;
  void DocumentTitleChanged(CDocument& document) override;
  void SetStatusText(const std::string& text) override;
  void AddToRecentFileList(const std::string& path) override;
  void RemoveFromRecentFileList(const std::string& path) override;
  bool IsDemonstrationRunning() const override { return false; }
  void DemonstrationMoveOn() override {}
  void EndDemonstration() override {}

  HINSTANCE m_hInstance = nullptr;
  std::string m_strProfileName;  // the profile file; without a folder it lies in the Windows folder
  std::string m_strHelpFilePath;   // the program's path with the extension ".HLP"
  std::string m_strCommandLine;    // the command-line tail
  int m_nCmdShow = SW_SHOWNORMAL;  // how the program was asked to show its main window

 protected:
  // Shows `page` in the compiled help, else the WinHelp file (with `data` and `command`) where
  // one exists, else the plain page in the default browser.
  virtual void OpenHelpPage(const std::string& page, DWORD data, UINT command);
  std::string HelpBaseName() const;

  std::unique_ptr<CMDIFrameWnd> m_pMainWnd;

 private:
  bool PreTranslateMessage(MSG& message);
  bool IsIdleMessage(const MSG& message);

  std::vector<std::unique_ptr<CMultiDocTemplate>> m_templates;
  std::vector<CDocument*> m_pendingCloses;
  std::vector<HWND> m_modeless;
  CRecentFileList m_recentFiles;
  std::optional<CHelpMap> m_helpMap;
  POINT m_ptLastMouse{-1, -1};
  MSG m_msgPumped{};  // the message PumpMessage handled last
};

// The application object (there is one per program).
CWinApp* AfxGetApp();
