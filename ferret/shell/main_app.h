// CMainApp: FERRET's application object. It starts the program (settings, journal, the nine
// document types, the main frame, the browser type, object and toolbar, the temporary directory,
// the browser cache and the command line), opens files by their names, runs the commands
// that need no document and shuts down.
#pragma once

#include <deque>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "base/clock.h"
#include "browser/entry_display.h"
#include "browser/win32_browser_system.h"
#include "framework/win_app.h"
#include "shell/demonstration.h"
#include "shell/main_frame.h"
#include "shell/options_values.h"

class CAppDumpDocuments;
class CBrowser;
class CProtocolServer;
class CGrabCacheDoc;
class CDemonstrationDlg;
class CDocumentCommands;
class CMultiDocTemplate;
class CTempDoc;
struct CIndexFormat;

class CMainApp : public CWinApp, private CDisplayWindows, private CDemonstrationActions {
 public:
  CMainApp();
  ~CMainApp() override;

  bool InitInstance() override;
  int ExitInstance() override;

  // Opening files: the document type of the format that takes the name (readers/
  // index_formats.h; the grab cache's own "fat.sac" shows the grab cache); a name no format takes
  // goes to the framework's choice. A document already open on the path is activated.
  CDocument* OpenDocumentFile(const std::string& path) override;
  // Opens `path` with `type` (activating a document of that type already open on it); when
  // that fails and `fallBack` is set, the framework chooses a type by the extension.
  CDocument* OpenWithType(CMultiDocTemplate& type, const std::string& path, bool fallBack);
  // The application's grab cache, opened at start-up in its directory (the "grab" path, the
  // program's "grab" folder, or one the user chooses) and kept until exit; when there was no
  // directory then, the next use asks again. None when there is still no directory.
  CGrabCacheDoc* GetGrabCache();
  // The Grab cache command: the grab cache's window, made when it has none.
  void ShowGrabCache();
  // The Browser cache command.
  void OpenBrowserCache();
  // The Settings command: the options sheet; a changed browser type replaces the browser
  // object and the toolbar.
  void RunSettings();
  // The paths a browser of `browserType` finds for itself: the options sheet's defaults.
  PathsValues BrowserDefaults(int browserType);

  bool OnCommand(unsigned id) override;
  bool OnUpdateCommand(unsigned id, CCmdUI& ui) override;

  // The demonstration (its dialog, Continue and Cancel); loading's end and the progress
  // dialog's OK move it on, a cancelled load or dump ends it.
  void StartDemonstration();
  bool IsDemonstrationRunning() const override { return m_demonstration.IsRunning(); }
  void DemonstrationMoveOn() override { m_demonstration.MoveOn(); }
  void EndDemonstration() override { m_demonstration.End(); }
  // The demonstration's dialog while one runs.
  CDemonstrationDlg* GetDemonstrationDialog() const { return m_pDemonstrationDlg.get(); }

  CMainFrame* GetFrame() const;
  const std::string& GetProgramDirectory() const { return m_strProgramDirectory; }
  const std::string& GetTempDirectory() const { return m_strTempDirectory; }
  // The temporary dump that entries are shown from (none without a temporary directory).
  CTempDoc* GetTempDoc() const { return m_pTempDoc.get(); }
  // The browser object for the configured browser type (none before start-up settled it).
  CBrowser* GetBrowser() const { return m_pBrowser.get(); }
  // Showing entries in the browser (none before start-up made it).
  CEntryDisplay* GetDisplay() const { return m_pDisplay.get(); }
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
  // Creates and initialises the browser object for `browserType`, replacing the one held.
  void CreateBrowserObject(int browserType);
  std::string GrabCacheDirectory();
  void OpenGrabCache();
  // Takes the grab cache's windows down and lets the document go.
  void ReleaseGrabCache();
  void OfferBrowserCache();

  void StartDocumentCommands();
  // The display of entries, the system's browser beside the configured one, and the DDE
  // service the browser hands followed links to.
  void StartBrowserLink();
  // The entry document of the active window, or none.
  CIndexDoc* ActiveIndexDocument() const;
  // Display entry and Revisit entry take the selection of an idle document or of the shown one.
  bool CanDisplayFrom(const CIndexDoc& document) const;
  // The followed links that arrived, each shown in turn.
  void ShowFollowedLinks();
  // A DDE service went without a name: when the browser no longer answers, it is gone.
  void CheckBrowserStillThere();

  // CDisplayWindows
  void ShowNextWindow(bool show) override;
  void BringProgramToFront() override;

  // CDemonstrationActions
  void ShowDemonstrationText(std::size_t step, const char* text, bool waiting) override;
  DemonstrationOutcome PerformDemonstrationAction(DemonstrationAction action) override;
  void CloseDemonstration() override;
  // The open document of the browser's cache, or none.
  CIndexDoc* OpenBrowserCacheDocument() const;
  // The open demonstration dump, or none.
  CIndexDoc* OpenDemonstrationDump() const;
  // The open entry document of `path`, or none.
  CIndexDoc* OpenEntryDocumentAt(const std::string& path) const;
  // Activates `document` and gives `command` to its window as the menu would; false when the
  // command is disabled there.
  bool RunCommandOn(CIndexDoc& document, unsigned command);
  // Ends a display of entries the user left running, so its document is free again.
  void EndRunningDisplay();

  std::string m_strProgramDirectory;
  std::string m_strTempDirectory;
  bool m_bOleInitialised = false;
  CWin32BrowserSystem m_browserSystem;
  CClock m_clock;  // before the objects that read it
  std::unique_ptr<CBrowser> m_pBrowser;
  std::unique_ptr<CBrowser> m_pSystemBrowser;
  std::unique_ptr<CEntryDisplay> m_pDisplay;
  std::unique_ptr<CProtocolServer> m_pProtocolServer;
  std::deque<std::string> m_followedLinks;
  std::unique_ptr<CTempDoc> m_pTempDoc;
  std::unique_ptr<CGrabCacheDoc> m_pGrabCache;
  std::unique_ptr<CAppDumpDocuments> m_pDumpDocuments;
  std::unique_ptr<CDocumentCommands> m_pDocumentCommands;
  // The document type registered for each line of the format table.
  std::vector<std::pair<const CIndexFormat*, CMultiDocTemplate*>> m_typeOfFormat;
  CDemonstration m_demonstration{*this};
  std::unique_ptr<CDemonstrationDlg> m_pDemonstrationDlg;
};
