// CMainApp: FERRET's application object. It starts the program (settings, journal, the nine
// document types, the main frame, the browser type and toolbar, the temporary directory,
// the browser cache and the command line), opens files by their names, runs the commands
// that need no document and shuts down.
#pragma once

#include <memory>
#include <string>

#include "framework/win_app.h"
#include "shell/main_frame.h"

class CAppDumpDocuments;
class CDocumentCommands;
class CMultiDocTemplate;
class CTempDoc;

class CMainApp : public CWinApp {
 public:
  CMainApp();
  ~CMainApp() override;

  bool InitInstance() override;
  int ExitInstance() override;

  // Opening files: "fat.sac" shows the grab cache, "fat" and "fat." are Netscape 1 caches,
  // "MAIN.IDX" an Explorer 16 cache; other names go by their extension. A document already
  // open on the path is activated.
  CDocument* OpenDocumentFile(const std::string& path) override;
  // Opens `path` with `type` (activating a document of that type already open on it),
  // falling back to the framework's choice when that fails.
  CDocument* OpenWithType(CMultiDocTemplate& type, const std::string& path);
  // The Browser cache command.
  void OpenBrowserCache();
  // The Settings command: the options sheet; a changed browser type changes the toolbar.
  void RunSettings();

  bool OnCommand(unsigned id) override;
  bool OnUpdateCommand(unsigned id, CCmdUI& ui) override;

  CMainFrame* GetFrame() const;
  const std::string& GetProgramDirectory() const { return m_strProgramDirectory; }
  const std::string& GetTempDirectory() const { return m_strTempDirectory; }
  // The temporary dump that entries are shown from (none without a temporary directory).
  CTempDoc* GetTempDoc() const { return m_pTempDoc.get(); }
  // The commands of entry documents that dump, search, export and show image summaries.
  CDocumentCommands* GetDocumentCommands() const { return m_pDocumentCommands.get(); }

  // Reads the four strings below from the program's version resource.
  void ReadVersionStrings();

  // From the version resource.
  std::string m_strInternalName;
  std::string m_strProductName;
  std::string m_strProductVersion;
  std::string m_strLegalCopyright;

  // The document types opened by name.
  CMultiDocTemplate* m_pDumpType = nullptr;
  CMultiDocTemplate* m_pNetscape1Type = nullptr;
  CMultiDocTemplate* m_pExplorer3Type = nullptr;
  CMultiDocTemplate* m_pExplorer16Type = nullptr;
  CMultiDocTemplate* m_pGrabCacheType = nullptr;

 private:
  void RegisterDocumentTypes();
  int SettleBrowserType();
  void OfferBrowserCache();

  void StartDocumentCommands();

  std::string m_strProgramDirectory;
  std::string m_strTempDirectory;
  bool m_bOleInitialised = false;
  std::unique_ptr<CTempDoc> m_pTempDoc;
  std::unique_ptr<CAppDumpDocuments> m_pDumpDocuments;
  std::unique_ptr<CDocumentCommands> m_pDocumentCommands;
};
