// CMainApp: FERRET's application object. It starts the program (settings, journal, the nine
// document types, the main frame, the browser type and toolbar, the temporary directory,
// the browser cache and the command line), opens files by their names, runs the commands
// that need no document and shuts down.
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "framework/win_app.h"
#include "shell/main_frame.h"

class CAppDumpDocuments;
class CGrabCacheDoc;
class CDocumentCommands;
class CMultiDocTemplate;
class CTempDoc;
struct CIndexFormat;

class CMainApp : public CWinApp {
 public:
  CMainApp();
  ~CMainApp() override;

  bool InitInstance() override;
  int ExitInstance() override;

  // Opening files: the document type of the format that takes the name (readers/
  // index_formats.h; "fat.sac" shows the grab cache when it is open); a name no format takes
  // goes to the framework's choice. A document already open on the path is activated.
  CDocument* OpenDocumentFile(const std::string& path) override;
  // Opens `path` with `type` (activating a document of that type already open on it); when
  // that fails and `fallBack` is set, the framework chooses a type by the extension.
  CDocument* OpenWithType(CMultiDocTemplate& type, const std::string& path, bool fallBack);
  // The application's grab cache, opened on first use in its directory (the "grab" path, the
  // program's "grab" folder, or one the user chooses); none when there is no directory.
  CGrabCacheDoc* GetGrabCache();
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

  // The document types the application uses by name.
  CMultiDocTemplate* m_pDumpType = nullptr;
  CMultiDocTemplate* m_pExplorer3Type = nullptr;
  CMultiDocTemplate* m_pGrabCacheType = nullptr;

 private:
  void RegisterDocumentTypes();
  CMultiDocTemplate* TypeOf(const CIndexFormat& format) const;
  CMultiDocTemplate* TypeOfResource(unsigned resourceId) const;
  int SettleBrowserType();
  std::string GrabCacheDirectory();
  void OfferBrowserCache();

  void StartDocumentCommands();

  std::string m_strProgramDirectory;
  std::string m_strTempDirectory;
  bool m_bOleInitialised = false;
  std::unique_ptr<CTempDoc> m_pTempDoc;
  std::unique_ptr<CAppDumpDocuments> m_pDumpDocuments;
  std::unique_ptr<CDocumentCommands> m_pDocumentCommands;
  // The document type registered for each line of the format table.
  std::vector<std::pair<const CIndexFormat*, CMultiDocTemplate*>> m_typeOfFormat;
};
