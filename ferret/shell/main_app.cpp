/*
 * The application object sets the program up, owns the documents it keeps for itself, and routes
 * application-wide commands. InitInstance runs in a fixed order: the settings store, the journal
 * and the document types, then the main frame, the browser object, the temporary dump and document
 * commands, the browser link and the grab cache. Each step uses what the earlier ones made. One
 * browser object is shared by the entry display and the DDE protocol server, and
 * CreateBrowserObject re-points both whenever the browser is replaced. Demonstration actions run
 * as commands routed to the document concerned, and ExitInstance takes these pieces down again
 * before the framework's exit.
 */
#include "shell/main_app.h"

#include <objbase.h>
#include <ole2.h>

#include <vector>

#include "base/dpapi_password_protector.h"
#include "base/journal.h"
#include "base/journal_setup.h"
#include "base/settings_store.h"
#include "base/win32_debug_output.h"
#include "base/win32_profile_backend.h"
#include "browser/bookmarks.h"
#include "browser/browser.h"
#include "browser/browser_detection.h"
#include "browser/dde.h"
#include "browser/select_browser_dlg.h"
#include "dump/dump_command.h"
#include "dump/temp_doc.h"
#include "entries/index_view.h"
#include "entries/list_font.h"
#include "framework/command_ids.h"
#include "framework/doc_template.h"
#include "framework/mdi_child.h"
#include "framework/prompt.h"
#include "framework/string_routines.h"
#include "grab/grab_cache_doc.h"
#include "grab/queue_doc.h"
#include "grab/queue_view.h"
#include "grab/win32_queue_fetcher.h"
#include "readers/index_formats.h"
#include "res/resource.h"
#include "shell/about_dlg.h"
#include "shell/child_frame.h"
#include "shell/demonstration_dlg.h"
#include "shell/options_sheet.h"
#include "shell/temp_directory.h"
#include "tools/app_dump_documents.h"
#include "tools/document_commands.h"

namespace {

// These are kept at namespace scope for the whole run, because the settings store and the journal
// are given their addresses.
CDpapiPasswordProtector gPasswordProtector;
CWin32DebugOutput gDebugOutput;

std::unique_ptr<CMDIChildWnd> MakeChildFrame() { return std::make_unique<CChildFrame>(); }

std::unique_ptr<CView> MakeIndexView() { return std::make_unique<CIndexView>(); }

}  // namespace

CMainApp::CMainApp() = default;

CMainApp::~CMainApp() {
  // The grab cache's frames go first. The index command handler is cleared only when one was set,
  // and OLE is shut down only when it was started.
  ReleaseGrabCache();
  if (m_pDocumentCommands) SetIndexCommandHandler(nullptr);
  if (m_bOleInitialised) OleUninitialize();
}

CMainFrame* CMainApp::GetFrame() const { return static_cast<CMainFrame*>(m_pMainWnd.get()); }

// ---- start-up -----------------------------------------------------------------------------

bool CMainApp::InitInstance() {
  LoadStdProfileSettings(settings::kRecentFileCount);

  // On failure InitInstance returns false, and WinMain then destroys the frame and exits.
  if (FAILED(OleInitialize(nullptr))) {
    Prompt().Message("OLE initialization failed", PromptButtons::kOk, PromptIcon::kError);
    return false;
  }
  m_bOleInitialised = true;

  ReadVersionStrings();
  m_strProgramDirectory = DirectoryOfPath(m_strHelpFilePath);
  // Everything after this reads settings, so the store gets its backend, password protector and
  // file first.
  CSettingsStore& store = Settings();
  store.SetBackend(std::make_unique<CWin32ProfileBackend>());
  store.SetPasswordProtector(&gPasswordProtector);
  store.SetFile(m_strProfileName);

  Journal().SetDebugSink(&gDebugOutput);
  StartJournal(store, Journal(), m_strProductVersion);
  RegisterDocumentTypes();

  // A stored window state of 3 opens the frame maximised; any other value uses the show command
  // given to the program.
  const bool maximized = store.Get(settings::kWindowState) == 3;
  auto frame = std::make_unique<CMainFrame>();
  CMainFrame* main = frame.get();
  SetMainFrame(std::move(frame));
  if (!main->Create(maximized)) return false;
  ShowWindow(*main, maximized ? SW_SHOWMAXIMIZED : m_nCmdShow);
  UpdateWindow(*main);

  // The browser type is settled after the frame exists, so a browser choice dialog has the main
  // window as its owner.
  const int browserType = SettleBrowserType();
  main->LoadToolBarFor(browserType);
  CreateBrowserObject(browserType);
  // StartDocumentCommands needs the temporary directory, and StartBrowserLink needs the document
  // commands, to which it hands the page display.
  m_strTempDirectory = CheckTempDirectory(m_strProgramDirectory);
  StartDocumentCommands();
  StartBrowserLink();
  OpenGrabCache();

  CCommandLineInfoEx commandLine;
  commandLine.ParseCommandLine(m_strCommandLine);
  const bool hasCommandLine = !SplitCommandLine(m_strCommandLine).empty();
  // With neither a cache file nor the cache API set, only a warning is shown. With a command line
  // the cache is not offered, and the named files open instead.
  if (store.Get(settings::kCacheFile).empty() && !store.Get(settings::kUseCacheApi)) {
    Prompt().Message(
        "Cache Ferret is unable to determine the location of the cache directory. Use the options "
        "dialog to set it "
        "manually",
        PromptButtons::kOk, PromptIcon::kWarning);
  } else if (!hasCommandLine) {
    OfferBrowserCache();
  }

  if (hasCommandLine) {
    if (!ProcessShellCommand(commandLine)) return false;
    // The grab command is posted, so it starts from the message loop once start-up has returned.
    if (commandLine.m_bGrab) PostMessageA(*main, WM_COMMAND, cmd::kGrabPages, 0);
  }
  return true;
}

void CMainApp::ReadVersionStrings() {
  // One byte beyond the 256 passed stays zero, so the name always ends. A failure to read the
  // version block leaves all four strings empty.
  char module[257] = "";
  GetModuleFileNameA(nullptr, module, 256);
  DWORD handle = 0;
  DWORD size = GetFileVersionInfoSizeA(module, &handle);
  if (!size) return;
  std::vector<char> block(size);
  if (!GetFileVersionInfoA(module, 0, size, block.data())) return;
  auto value = [&](const char* name) {
    std::string path = std::string("\\StringFileInfo\\040904b0\\") + name;
    char* text = nullptr;
    UINT length = 0;
    // A value missing from the block gives an empty string.
    if (!VerQueryValueA(block.data(), path.c_str(), reinterpret_cast<void**>(&text), &length) ||
        !text)
      return std::string();
    return std::string(text);
  };
  m_strInternalName = value("InternalName");
  m_strLegalCopyright = value("LegalCopyright");
  m_strProductName = value("ProductName");
  m_strProductVersion = value("ProductVersion");
}

void CMainApp::RegisterDocumentTypes() {
  // One document type per index format, in the table's order. A format without a document
  // class yet is listed (its filter and menu) but opens nothing.
  for (const CIndexFormat& format : IndexFormats()) {
    CMultiDocTemplate::DocumentFactory document;
    CMultiDocTemplate::ViewFactory view;
    // A queue document reaches the grab cache through GetGrabCache, which opens it on first use,
    // and gets a factory that builds its fetcher.
    if (format.documentType == IDR_QUEUETYPE) {
      document = [this]() -> std::unique_ptr<CDocument> {
        return std::make_unique<CQueueDoc>(
            [this] { return GetGrabCache(); },
            [](CQueueDoc& queue) { return std::make_unique<CWin32QueueFetcher>(queue); });
      };
      view = MakeQueueView;
    } else if (format.documentType == IDR_GRABCACHETYPE) {
      document = []() -> std::unique_ptr<CDocument> { return std::make_unique<CGrabCacheDoc>(); };
      view = MakeIndexView;
    } else if (format.make != nullptr) {
      // The format's make function is copied into the factory, which calls it each time a document
      // is made.
      document = [make = format.make]() -> std::unique_ptr<CDocument> { return make(); };
      view = MakeIndexView;
    }
    CMultiDocTemplate& type = AddDocTemplate(std::make_unique<CMultiDocTemplate>(
        format.documentType, std::move(document), MakeChildFrame, std::move(view)));
    // The format's address is stored, so TypeOf finds a type by the identity of the table entry,
    // not by an equal copy.
    m_typeOfFormat.emplace_back(&format, &type);
  }
  // Each of these is null when no registered format has that resource id.
  m_pDumpType = TypeOfResource(IDR_DUMPTYPE);
  m_pExplorer3Type = TypeOfResource(IDR_EXPLORER3TYPE);
  m_pGrabCacheType = TypeOfResource(IDR_GRABCACHETYPE);
}

// The saved grab path wins when anything exists at it. Otherwise the program directory's grab
// folder is used when it is a directory, or else the user picks one. Cancelling gives an empty
// result and writes nothing; any non-empty result is saved with a trailing backslash.
std::string CMainApp::GrabCacheDirectory() {
  CSettingsStore& store = Settings();
  std::string directory = store.Get(settings::kGrabPath);
  if (!directory.empty() && GetFileAttributesA(directory.c_str()) != INVALID_FILE_ATTRIBUTES) {
    EnsureTrailing(directory, '\\');
    return directory;
  }
  directory = m_strProgramDirectory + "grab";
  const DWORD attributes = GetFileAttributesA(directory.c_str());
  if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY)) {
    directory += '\\';
  } else {
    directory = Prompt().ChooseFolder("Select Directory").value_or("");
    if (!directory.empty()) EnsureTrailing(directory, '\\');
  }
  if (!directory.empty()) store.Write(settings::kGrabPath, directory);
  return directory;
}

// The cache is opened on first use; the result is still null when there is no grab cache type or
// no directory could be found.
CGrabCacheDoc* CMainApp::GetGrabCache() {
  if (!m_pGrabCache) OpenGrabCache();
  return m_pGrabCache.get();
}

void CMainApp::OpenGrabCache() {
  // Without a grab cache type, nothing is opened and nothing is reported.
  if (!m_pGrabCacheType) return;
  const std::string directory = GrabCacheDirectory();
  if (directory.empty()) {
    Prompt().Message("Unable to create or open grab cache index", PromptButtons::kOk,
                     PromptIcon::kError);
    return;
  }
  auto cache = std::make_unique<CGrabCacheDoc>();
  cache->SetHost(this);
  cache->OpenIn(directory);
  // Listed with its type, but kept by the application: closing its window leaves it open.
  m_pGrabCacheType->AddDocument(*cache);
  m_pGrabCache = std::move(cache);
}

void CMainApp::ShowGrabCache() {
  CGrabCacheDoc* cache = GetGrabCache();
  if (!cache) return;
  // A window is made only when the cache has none, since closing its window leaves the document
  // open.
  if (GetFramesOf(*cache).empty()) {
    if (CMDIChildWnd* frame = m_pGrabCacheType->CreateNewFrame(*cache))
      m_pGrabCacheType->InitialUpdateFrame(*frame);
  }
  ActivateDocument(*cache);
}

void CMainApp::ReleaseGrabCache() {
  if (!m_pGrabCache) return;
  // The frames go first, then the document's listing with its type, so neither refers to the
  // document once it is freed.
  for (CMDIChildWnd* frame : GetFramesOf(*m_pGrabCache)) frame->MDIDestroy();
  m_pGrabCacheType->RemoveDocument(*m_pGrabCache);
  m_pGrabCache.reset();
}

CMultiDocTemplate* CMainApp::TypeOf(const CIndexFormat& format) const {
  for (const auto& [registered, type] : m_typeOfFormat)
    if (registered == &format) return type;
  return nullptr;
}

CMultiDocTemplate* CMainApp::TypeOfResource(unsigned resourceId) const {
  // The first format with that resource id gives the type.
  for (const auto& [format, type] : m_typeOfFormat)
    if (format->documentType == resourceId) return type;
  return nullptr;
}

int CMainApp::SettleBrowserType() {
  CSettingsStore& store = Settings();
  int type = store.Get(settings::kBrowserType);
  // -1 means no browser type has been chosen. The detected type, or the fallback, is written back,
  // so detection runs only once.
  if (type == -1) {
    HWND main = GetFrame() ? GetFrame()->GetSafeHwnd() : nullptr;
    type = DetectBrowser(m_browserSystem, [main](const std::vector<BrowserChoice>& choices) {
      return ChooseBrowserInDialog(main, choices);
    });
    if (type == -1) type = kBrowserNetscape;  // nothing found: the most common browser
    store.Write(settings::kBrowserType, type);
  }
  return type;
}

void CMainApp::CreateBrowserObject(int browserType) {
  // The old browser is released before the new one is made. The display and the protocol server
  // are re-pointed only if they already exist, which they do not during start-up.
  m_pBrowser.reset();
  m_pBrowser = CreateBrowser(browserType, m_browserSystem);
  m_pBrowser->SetProgramDirectory(m_strProgramDirectory);
  m_pBrowser->SetClock(&m_clock);
  m_pBrowser->Init();
  if (m_pDisplay) m_pDisplay->SetBrowser(m_pBrowser.get());
  if (m_pProtocolServer) m_pProtocolServer->SetBrowserService(m_pBrowser->GetService());
}

void CMainApp::StartBrowserLink() {
  m_pSystemBrowser = CreateBrowser(kBrowserSystemDefault, m_browserSystem);
  m_pDisplay = std::make_unique<CEntryDisplay>(static_cast<CDisplayWindows&>(*this), m_clock);
  m_pDisplay->SetBrowser(m_pBrowser.get());
  m_pDisplay->SetSystemBrowser(m_pSystemBrowser.get());
  m_pDisplay->SetTemporaryDump(m_pTempDoc.get());
  // From here on, the document commands show their pages through the entry display.
  m_pDocumentCommands->SetPageDisplay(
      [this](CIndexDoc& source, const std::vector<CCacheEntry*>& pages) {
        m_pDisplay->ShowPages(source, pages);
      });
  CMainFrame* frame = GetFrame();
  HWND main = frame->GetSafeHwnd();
  frame->SetBrowserHandlers([this] { ShowFollowedLinks(); }, [this] { CheckBrowserStillThere(); });
  try {
    // Each callback only posts to the main window, so a DDE event is handled later by the message
    // loop. A followed link is queued with its URL, and the message carries its window id.
    m_pProtocolServer = std::make_unique<CProtocolServer>(
        [this] { return m_pBrowser && m_pBrowser->IsProtocolRegistered(); },
        [this, main](long windowId, std::string url) {
          m_followedLinks.push_back(std::move(url));
          PostMessageA(main, CMainFrame::kFollowedLinkMessage, static_cast<WPARAM>(windowId), 0);
        },
        [main] { PostMessageA(main, WM_COMMAND, cmd::kBrowserGone, 0); },
        [main] { PostMessageA(main, CMainFrame::kServiceGoneMessage, 0, 0); });
    // If the constructor throws, m_pProtocolServer stays null, and the later uses check for that.
    if (m_pBrowser) m_pProtocolServer->SetBrowserService(m_pBrowser->GetService());
  } catch (const DDEError& error) {
    // Without DDE the system's default browser still shows entries.
    Journal().Log(CJournal::kError, "%s", error.what());
  }
}

// The result is null when there is no frame, no active child, or the active document is not an
// index document.
CIndexDoc* CMainApp::ActiveIndexDocument() const {
  CMDIChildWnd* child = GetFrame() ? GetFrame()->MDIGetActive() : nullptr;
  return child ? dynamic_cast<CIndexDoc*>(child->GetActiveDocument()) : nullptr;
}

bool CMainApp::CanDisplayFrom(const CIndexDoc& document) const {
  // An idle document, or the one whose entries are shown: a new choice replaces the list.
  const int state = document.GetState();
  return m_pDisplay && (state == CIndexDoc::kIdle || state == CIndexDoc::kShownInBrowser);
}

void CMainApp::ShowFollowedLinks() {
  std::deque<std::string> links;
  // The links are swapped out first, so links that arrive while these are shown wait for the next
  // message instead of extending this loop.
  links.swap(m_followedLinks);
  for (const std::string& url : links)
    if (m_pDisplay) m_pDisplay->ShowUrl(url);
}

void CMainApp::CheckBrowserStillThere() {
  // This check runs only for a DDE browser while entries are showing; a browser that has gone is
  // reported through a posted command.
  if (!m_pBrowser || !m_pBrowser->SpeaksDde() || !m_pDisplay || !m_pDisplay->IsShowing()) return;
  if (m_pBrowser->IsRunning()) return;
  PostMessageA(GetFrame()->GetSafeHwnd(), WM_COMMAND, cmd::kBrowserGone, 0);
}

void CMainApp::ShowNextWindow(bool show) {
  if (CMainFrame* frame = GetFrame())
    if (CShowFrame* next = frame->GetShowFrame()) next->Show(show);
}

void CMainApp::BringProgramToFront() {
  if (CMainFrame* frame = GetFrame(); frame && frame->GetSafeHwnd())
    SetForegroundWindow(frame->GetSafeHwnd());
  // The demonstration sent the user to the browser: its dialog takes them on.
  if (m_pDemonstrationDlg) m_pDemonstrationDlg->BringToFront();
}

PathsValues CMainApp::BrowserDefaults(int browserType) {
  // A separate browser object supplies the defaults, so the one in use is not replaced.
  std::unique_ptr<CBrowser> browser = CreateBrowser(browserType, m_browserSystem);
  PathsValues paths;
  paths.browserType = browserType;
  browser->GetExePath(paths.exePath);
  browser->GetCacheFile(paths.cacheFile, paths.useCacheApi);
  browser->GetHistoryFile(paths.historyFile);
  browser->GetBookmarkFile(paths.bookmarkFile);
  return paths;
}

void CMainApp::OfferBrowserCache() {
  // A setting of 0 opens the cache at once, 1 asks first, and any other value opens nothing.
  switch (Settings().Get(settings::kLoadCacheAtStart)) {
    case 0:
      OpenBrowserCache();
      break;
    case 1:
      if (Prompt().Message("Do you wish to examine the information in the browser cache?",
                           PromptButtons::kYesNo, PromptIcon::kQuestion) == PromptAnswer::kYes)
        OpenBrowserCache();
      break;
  }
}

void CMainApp::StartDocumentCommands() {
  if (!m_strTempDirectory.empty()) {
    std::string directory = m_strTempDirectory;
    // The temporary directory gets a trailing separator. Without a temporary directory there is no
    // temporary dump, and the dump documents get null.
    if (directory.back() != '\\' && directory.back() != '/') directory += '\\';
    m_pTempDoc = std::make_unique<CTempDoc>(directory);
  }
  m_pDumpDocuments =
      std::make_unique<CAppDumpDocuments>(m_pDumpType, m_pTempDoc.get(), m_strProgramDirectory);
  m_pDocumentCommands = std::make_unique<CDocumentCommands>(*m_pDumpDocuments);
  SetIndexCommandHandler(m_pDocumentCommands.get());
}

int CMainApp::ExitInstance() {
  // The demonstration and its dialog go first. The display lets go of the browser, and the
  // protocol server is freed before the browser whose service it was given.
  EndDemonstration();
  if (m_pBrowser) m_pBrowser->UnregisterProtocol();
  if (m_pDisplay) m_pDisplay->SetBrowser(nullptr);
  m_pProtocolServer.reset();
  m_pBrowser.reset();
  if (m_pTempDoc) m_pTempDoc->RemoveAllFiles();  // the temporary dump's copies go with the program
  // The grab cache is saved only when it is modified, then released with its frames.
  if (m_pGrabCache && m_pGrabCache->IsModified()) m_pGrabCache->Save();
  ReleaseGrabCache();
  return CWinApp::ExitInstance();
}

// ---- opening files ------------------------------------------------------------------------

CDocument* CMainApp::OpenDocumentFile(const std::string& path) {
  const CIndexFormat* format = FindIndexFormat(path);
  CMultiDocTemplate* type = format != nullptr ? TypeOf(*format) : nullptr;
  // A path of no known format, or of a format with no registered type, is left to the framework.
  if (type == nullptr) return DefaultOpenDocumentFile(path);
  // The application's grab cache is shown in its window; another folder's "fat.sac" (one that
  // ferret-cli grabbed into, say) opens as a document of its own.
  if (type == m_pGrabCacheType && m_pGrabCache && SamePath(m_pGrabCache->GetPathName(), path)) {
    ShowGrabCache();
    return m_pGrabCache.get();
  }
  // A whole name may belong to another kind of file too ("MAIN.IDX" can be a dump): when its
  // type cannot open it, the framework tries the file by its extension.
  return OpenWithType(*type, path, TakesWholeName(*format, path));
}

// A document already open at that path is activated instead of being opened twice. fallBack lets
// the framework try the file by its extension when the type fails to open it.
CDocument* CMainApp::OpenWithType(CMultiDocTemplate& type, const std::string& path, bool fallBack) {
  for (CDocument* document : type.GetDocuments()) {
    if (SamePath(document->GetPathName(), path)) {
      ActivateDocument(*document);
      return document;
    }
  }
  // A type without a document class yet is the framework's to refuse.
  if (!type.CanCreateDocuments()) return DefaultOpenDocumentFile(path);
  if (CDocument* document = type.OpenDocumentFile(path)) return document;
  return fallBack ? DefaultOpenDocumentFile(path) : nullptr;
}

void CMainApp::OpenBrowserCache() {
  CSettingsStore& store = Settings();
  if (store.Get(settings::kUseCacheApi)) {
    // With the cache API setting, the Explorer type opens at a fixed path, with the framework's
    // fallback.
    if (m_pExplorer3Type) OpenWithType(*m_pExplorer3Type, "c:\\API", true);
    return;
  }
  const std::string cacheFile = store.Get(settings::kCacheFile);
  if (cacheFile.empty()) {
    Prompt().Message("Location of cache file unknown. Please specify through the Options dialog",
                     PromptButtons::kOk, PromptIcon::kWarning);
    return;
  }
  OpenDocumentFile(cacheFile);
}

// ---- commands -----------------------------------------------------------------------------

void CMainApp::RunSettings() {
  // The browser object and the toolbar are rebuilt only when the sheet ends with OK and the
  // browser type has changed.
  const int before = Settings().Get(settings::kBrowserType);
  CMyPropertySheet sheet(m_strProgramDirectory);
  sheet.m_page1.m_browserPaths = [this](int type) -> std::optional<PathsValues> {
    return BrowserDefaults(type);
  };
  if (sheet.Run(GetFrame() ? GetFrame()->GetSafeHwnd() : nullptr) != IDOK) return;
  const int after = Settings().Get(settings::kBrowserType);
  if (after == before) return;
  CreateBrowserObject(after);
  if (GetFrame()) GetFrame()->LoadToolBarFor(after);
}

bool CMainApp::OnCommand(unsigned id) {
  HWND main = GetFrame() ? GetFrame()->GetSafeHwnd() : nullptr;
  switch (id) {
    // The demonstration dialog's buttons arrive here as posted commands, so the dialog can be
    // destroyed while they are handled.
    case cmd::kDemonstration:
      StartDemonstration();
      return true;
    case cmd::kDemoContinue:
      m_demonstration.Continue();
      return true;
    case cmd::kDemoCancel:
      EndDemonstration();
      return true;
    case cmd::kBrowserCache:
      OpenBrowserCache();
      return true;
    case cmd::kSettings:
      RunSettings();
      return true;
    case cmd::kGrabCache:
      ShowGrabCache();
      return true;
    case cmd::kListFont:
      ChooseListFont(main);
      return true;
    case cmd::kAbout: {
      CAboutDlg about(m_strProductName, m_strProductVersion, m_strLegalCopyright);
      about.DoModal(main);
      return true;
    }
    case cmd::kDisplayEntry:
    case cmd::kRevisitEntry:
      // Display starts only from an idle document or from the one being shown; revisit passes
      // true.
      if (CIndexDoc* document = ActiveIndexDocument(); document && CanDisplayFrom(*document))
        m_pDisplay->Start(*document, id == cmd::kRevisitEntry);
      return true;
    case cmd::kAddBookmark:
      if (CIndexDoc* document = ActiveIndexDocument(); document && m_pBrowser)
        AddSelectedToBookmarks(*document, *m_pBrowser);
      return true;
    case cmd::kNextEntry:
      if (m_pDisplay) m_pDisplay->Next();
      return true;
    case cmd::kEndDisplay:
      if (m_pDisplay) m_pDisplay->End();
      return true;
    case cmd::kBrowserGone:
      if (m_pDisplay) m_pDisplay->BrowserGone();
      return true;
  }
  return CWinApp::OnCommand(id);
}

bool CMainApp::OnUpdateCommand(unsigned id, CCmdUI& ui) {
  switch (id) {
    case cmd::kBrowserCache:
    case cmd::kGrabCache:
    case cmd::kSettings:
    case cmd::kListFont:
    case cmd::kAbout:
      ui.Enable(true);
      return true;
    // Starting is offered only while no demonstration runs, and Continue and Cancel only while one
    // does.
    case cmd::kDemonstration:
      ui.Enable(!m_demonstration.IsRunning());
      return true;
    case cmd::kDemoContinue:
    case cmd::kDemoCancel:
      ui.Enable(m_demonstration.IsRunning());
      return true;
    case cmd::kDisplayEntry:
    case cmd::kRevisitEntry: {
      CIndexDoc* document = ActiveIndexDocument();
      ui.Enable(document && CanDisplayFrom(*document) && !document->GetSelectedEntries().empty());
      return true;
    }
    case cmd::kAddBookmark: {
      CIndexDoc* document = ActiveIndexDocument();
      ui.Enable(document && m_pBrowser && !document->GetSelectedEntries().empty());
      return true;
    }
    case cmd::kNextEntry:
    case cmd::kEndDisplay:
      // Next and End are enabled only while the display is showing entries in the browser.
      ui.Enable(m_pDisplay && m_pDisplay->GetState() == CIndexDoc::kShownInBrowser);
      return true;
  }
  return CWinApp::OnUpdateCommand(id, ui);
}

// ---- demonstration ------------------------------------------------------------------------

void CMainApp::StartDemonstration() {
  // The dialog is created before Start, because Start shows the first text through
  // ShowDemonstrationText, which needs the dialog. A failed Create leaves the demonstration
  // stopped.
  if (m_demonstration.IsRunning() || !GetFrame()) return;
  HWND main = GetFrame()->GetSafeHwnd();
  auto dialog = std::make_unique<CDemonstrationDlg>(main);
  if (!dialog->Create(main)) return;
  m_pDemonstrationDlg = std::move(dialog);
  m_demonstration.Start();
}

void CMainApp::ShowDemonstrationText(std::size_t, const char* text, bool waiting) {
  if (m_pDemonstrationDlg) m_pDemonstrationDlg->ShowText(text, waiting);
}

void CMainApp::CloseDemonstration() {
  // Reached from the application's own commands, a document's operation or the exit, never
  // from inside the dialog's handling: its buttons post their commands.
  m_pDemonstrationDlg.reset();
}

DemonstrationOutcome CMainApp::PerformDemonstrationAction(DemonstrationAction action) {
  switch (action) {
    case DemonstrationAction::kNone:
      return DemonstrationOutcome::kDone;
    case DemonstrationAction::kOpenCache: {
      // OpenBrowserCache may open the cache or activate it. The document is then looked up among
      // the open documents, so a failed open ends the demonstration.
      OpenBrowserCache();
      CIndexDoc* cache = OpenBrowserCacheDocument();
      if (!cache) return DemonstrationOutcome::kFailed;
      ActivateDocument(*cache);
      // A cache opened before is listed already; a new one tells when its loading ends.
      return cache->GetState() == CIndexDoc::kLoading ? DemonstrationOutcome::kRunning
                                                      : DemonstrationOutcome::kDone;
    }
    case DemonstrationAction::kDisplayFirst: {
      CIndexDoc* cache = OpenBrowserCacheDocument();
      if (!cache) return DemonstrationOutcome::kFailed;
      RunCommandOn(*cache, cmd::kDemoDisplayFirst);
      return DemonstrationOutcome::kDone;
    }
    case DemonstrationAction::kDump: {
      CIndexDoc* cache = OpenBrowserCacheDocument();
      if (!cache) return DemonstrationOutcome::kFailed;
      // Any running display is ended first. The dump counts only if its command was routed and
      // left the cache in the dumping state.
      EndRunningDisplay();
      if (!RunCommandOn(*cache, cmd::kDemoDump) || cache->GetState() != CIndexDoc::kDumping)
        return DemonstrationOutcome::kFailed;
      return DemonstrationOutcome::kRunning;  // until the progress dialog's OK
    }
    case DemonstrationAction::kDisplayThree: {
      CIndexDoc* dump = OpenDemonstrationDump();
      if (!dump) return DemonstrationOutcome::kFailed;
      RunCommandOn(*dump, cmd::kDemoDisplayThree);
      return DemonstrationOutcome::kDone;
    }
    case DemonstrationAction::kRemoveDump: {
      EndRunningDisplay();
      // The dump is deleted only if it is open. Pending closes are processed before the cache is
      // looked up and activated.
      if (CIndexDoc* dump = OpenDemonstrationDump()) RunCommandOn(*dump, cmd::kDemoDeleteDump);
      ProcessPendingCloses();
      if (CIndexDoc* cache = OpenBrowserCacheDocument()) ActivateDocument(*cache);
      return DemonstrationOutcome::kDone;
    }
  }
  return DemonstrationOutcome::kFailed;
}

CIndexDoc* CMainApp::OpenBrowserCacheDocument() const {
  CSettingsStore& store = Settings();
  return OpenEntryDocumentAt(store.Get(settings::kUseCacheApi) ? std::string("c:\\API")
                                                               : store.Get(settings::kCacheFile));
}

CIndexDoc* CMainApp::OpenDemonstrationDump() const {
  return OpenEntryDocumentAt(DemonstrationDumpPath(m_strProgramDirectory));
}

CIndexDoc* CMainApp::OpenEntryDocumentAt(const std::string& path) const {
  // This looks only among open documents and never opens one. It returns null for an empty path or
  // for a document of another kind.
  if (path.empty()) return nullptr;
  for (CDocument* document : GetOpenDocuments())
    if (SamePath(document->GetPathName(), path)) return dynamic_cast<CIndexDoc*>(document);
  return nullptr;
}

bool CMainApp::RunCommandOn(CIndexDoc& document, unsigned command) {
  // Activation may not bring the document in front, so the active child is checked. The command
  // must also be enabled through the update route before it is sent.
  ActivateDocument(document);
  CMainFrame* frame = GetFrame();
  CMDIChildWnd* child = frame ? frame->MDIGetActive() : nullptr;
  if (!child || child->GetActiveDocument() != &document) return false;
  CCmdUI ui(command);
  if (!frame->RouteUpdate(command, ui) || !ui.m_bEnabled) return false;
  return frame->RouteCommand(command);
}

void CMainApp::EndRunningDisplay() {
  // The display is ended only while it is showing entries.
  if (m_pDisplay && m_pDisplay->IsShowing()) m_pDisplay->End();
}
