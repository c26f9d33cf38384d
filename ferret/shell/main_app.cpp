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
#include "dump/temp_doc.h"
#include "entries/index_view.h"
#include "entries/list_font.h"
#include "framework/command_ids.h"
#include "framework/doc_template.h"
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
#include "shell/options_sheet.h"
#include "shell/temp_directory.h"
#include "tools/app_dump_documents.h"
#include "tools/document_commands.h"

namespace {

CDpapiPasswordProtector gPasswordProtector;
CWin32DebugOutput gDebugOutput;

std::unique_ptr<CMDIChildWnd> MakeChildFrame() { return std::make_unique<CChildFrame>(); }

std::unique_ptr<CView> MakeIndexView() { return std::make_unique<CIndexView>(); }

}  // namespace

CMainApp::CMainApp() = default;

CMainApp::~CMainApp() {
  if (m_pDocumentCommands) SetIndexCommandHandler(nullptr);
  if (m_bOleInitialised) OleUninitialize();
}

CMainFrame* CMainApp::GetFrame() const { return static_cast<CMainFrame*>(m_pMainWnd.get()); }

// ---- start-up -----------------------------------------------------------------------------

bool CMainApp::InitInstance() {
  LoadStdProfileSettings(settings::kRecentFileCount);

  if (FAILED(OleInitialize(nullptr))) {
    Prompt().Message("OLE initialization failed", PromptButtons::kOk, PromptIcon::kError);
    return false;
  }
  m_bOleInitialised = true;

  ReadVersionStrings();
  m_strProgramDirectory = DirectoryOfPath(m_strHelpFilePath);
  CSettingsStore& store = Settings();
  store.SetBackend(std::make_unique<CWin32ProfileBackend>());
  store.SetPasswordProtector(&gPasswordProtector);
  store.SetFile(m_strProfileName);

  Journal().SetDebugSink(&gDebugOutput);
  StartJournal(store, Journal(), m_strProductVersion);
  RegisterDocumentTypes();

  const bool maximized = store.Get(settings::kWindowState) == 3;
  auto frame = std::make_unique<CMainFrame>();
  CMainFrame* main = frame.get();
  SetMainFrame(std::move(frame));
  if (!main->Create(maximized)) return false;
  ShowWindow(*main, maximized ? SW_SHOWMAXIMIZED : m_nCmdShow);
  UpdateWindow(*main);

  main->LoadToolBarFor(SettleBrowserType());
  m_strTempDirectory = CheckTempDirectory(m_strProgramDirectory);
  StartDocumentCommands();

  CCommandLineInfoEx commandLine;
  commandLine.ParseCommandLine(m_strCommandLine);
  const bool hasCommandLine = !SplitCommandLine(m_strCommandLine).empty();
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
    if (commandLine.m_bGrab) PostMessageA(*main, WM_COMMAND, cmd::kGrabPages, 0);
  }
  return true;
}

void CMainApp::ReadVersionStrings() {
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
      document = [make = format.make]() -> std::unique_ptr<CDocument> { return make(); };
      view = MakeIndexView;
    }
    CMultiDocTemplate& type = AddDocTemplate(std::make_unique<CMultiDocTemplate>(
        format.documentType, std::move(document), MakeChildFrame, std::move(view)));
    m_typeOfFormat.emplace_back(&format, &type);
  }
  m_pDumpType = TypeOfResource(IDR_DUMPTYPE);
  m_pExplorer3Type = TypeOfResource(IDR_EXPLORER3TYPE);
  m_pGrabCacheType = TypeOfResource(IDR_GRABCACHETYPE);
}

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

CGrabCacheDoc* CMainApp::GetGrabCache() {
  if (!m_pGrabCacheType) return nullptr;
  for (CDocument* document : m_pGrabCacheType->GetDocuments())
    if (auto* cache = dynamic_cast<CGrabCacheDoc*>(document)) return cache;
  const std::string directory = GrabCacheDirectory();
  if (directory.empty()) {
    Prompt().Message("Unable to create or open grab cache index", PromptButtons::kOk,
                     PromptIcon::kError);
    return nullptr;
  }
  return dynamic_cast<CGrabCacheDoc*>(
      OpenWithType(*m_pGrabCacheType, CGrabCacheDoc::IndexPathIn(directory), false));
}

CMultiDocTemplate* CMainApp::TypeOf(const CIndexFormat& format) const {
  for (const auto& [registered, type] : m_typeOfFormat)
    if (registered == &format) return type;
  return nullptr;
}

CMultiDocTemplate* CMainApp::TypeOfResource(unsigned resourceId) const {
  for (const auto& [format, type] : m_typeOfFormat)
    if (format->documentType == resourceId) return type;
  return nullptr;
}

int CMainApp::SettleBrowserType() {
  // Until browsers can be detected, an unset type means Netscape.
  CSettingsStore& store = Settings();
  int type = store.Get(settings::kBrowserType);
  if (type == -1) {
    type = 1;
    store.Write(settings::kBrowserType, type);
  }
  return type;
}

void CMainApp::OfferBrowserCache() {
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
    if (directory.back() != '\\' && directory.back() != '/') directory += '\\';
    m_pTempDoc = std::make_unique<CTempDoc>(directory);
  }
  m_pDumpDocuments =
      std::make_unique<CAppDumpDocuments>(m_pDumpType, m_pTempDoc.get(), m_strProgramDirectory);
  m_pDocumentCommands = std::make_unique<CDocumentCommands>(*m_pDumpDocuments);
  SetIndexCommandHandler(m_pDocumentCommands.get());
}

int CMainApp::ExitInstance() {
  if (m_pTempDoc) m_pTempDoc->RemoveAllFiles();  // the temporary dump's copies go with the program
  return CWinApp::ExitInstance();
}

// ---- opening files ------------------------------------------------------------------------

CDocument* CMainApp::OpenDocumentFile(const std::string& path) {
  const CIndexFormat* format = FindIndexFormat(path);
  CMultiDocTemplate* type = format != nullptr ? TypeOf(*format) : nullptr;
  if (type == nullptr) return DefaultOpenDocumentFile(path);
  if (type == m_pGrabCacheType) {
    // The grab cache is one document: shown again when it is open.
    std::vector<CDocument*> grabCache = m_pGrabCacheType->GetDocuments();
    if (!grabCache.empty()) {
      ActivateDocument(*grabCache.front());
      return grabCache.front();
    }
  }
  // A whole name may belong to another kind of file too ("MAIN.IDX" can be a dump): when its
  // type cannot open it, the framework tries the file by its extension.
  return OpenWithType(*type, path, TakesWholeName(*format, path));
}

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
  const int before = Settings().Get(settings::kBrowserType);
  CMyPropertySheet sheet(m_strProgramDirectory);
  if (sheet.Run(GetFrame() ? GetFrame()->GetSafeHwnd() : nullptr) != IDOK) return;
  const int after = Settings().Get(settings::kBrowserType);
  if (after != before && GetFrame()) GetFrame()->LoadToolBarFor(after);
}

bool CMainApp::OnCommand(unsigned id) {
  HWND main = GetFrame() ? GetFrame()->GetSafeHwnd() : nullptr;
  switch (id) {
    case cmd::kBrowserCache:
      OpenBrowserCache();
      return true;
    case cmd::kSettings:
      RunSettings();
      return true;
    case cmd::kGrabCache:
      if (CGrabCacheDoc* cache = GetGrabCache()) ActivateDocument(*cache);
      return true;
    case cmd::kListFont:
      ChooseListFont(main);
      return true;
    case cmd::kAbout: {
      CAboutDlg about(m_strProductName, m_strProductVersion, m_strLegalCopyright);
      about.DoModal(main);
      return true;
    }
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
  }
  return CWinApp::OnUpdateCommand(id, ui);
}
