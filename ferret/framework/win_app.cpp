/*
 * Runs the application. The constructor registers the single instance and derives the help and
 * profile file names from the executable, and Run pumps messages while giving idle time to open
 * documents. The application owns the document templates, through which it finds, opens and
 * activates documents, and the main MDI frame whose children show them. CloseDocument only queues
 * a document; ProcessPendingCloses, called after each dispatched message and around idle work,
 * destroys it once the asking handler has returned. The application also keeps the recent-file
 * list in the profile, builds the recent-file menu, opens help and handles the file, exit and help
 * commands.
 */
#include "framework/win_app.h"

#include <commctrl.h>
#include <shellapi.h>

#include <algorithm>
#include <cctype>
#include <fstream>

#include "framework/doc_template.h"
#include "framework/html_help.h"
#include "framework/mdi_child.h"
#include "framework/mdi_frame.h"
#include "framework/prompt.h"

namespace {

// The running application, set by the constructor and cleared by the destructor only if no later
// instance replaced it.
CWinApp* gApp = nullptr;

constexpr UINT kFileNew = 57600;
constexpr UINT kFileOpen = 57601;
constexpr UINT kFileMruFirst = 57616;
constexpr UINT kFileMruLast = 57631;
constexpr UINT kAppExit = 57665;
constexpr UINT kHelpFinder = 57667;

// Falls back to the path as given when the call fails or the full path would not fit in MAX_PATH.
std::string FullPath(const std::string& path) {
  char buffer[MAX_PATH];
  DWORD length = GetFullPathNameA(path.c_str(), MAX_PATH, buffer, nullptr);
  return (length > 0 && length < MAX_PATH) ? std::string(buffer, length) : path;
}

}  // namespace

CWinApp* AfxGetApp() { return gApp; }

// For C:\Apps\Viewer.exe the help file becomes C:\Apps\Viewer.HLP and the profile Viewer.INI, a
// bare name with no folder; a dot before the last backslash is not taken as an extension.
CWinApp::CWinApp() : m_hInstance(GetModuleHandleA(nullptr)) {
  gApp = this;
  // Common controls are initialised here, before any toolbar or list view can be created.
  INITCOMMONCONTROLSEX controls{sizeof controls,
                                ICC_WIN95_CLASSES | ICC_BAR_CLASSES | ICC_LISTVIEW_CLASSES};
  InitCommonControlsEx(&controls);
  char module[MAX_PATH] = "";
  GetModuleFileNameA(nullptr, module, MAX_PATH);
  std::string path = module;
  std::size_t slash = path.find_last_of('\\');
  std::size_t dot = path.find_last_of('.');
  std::string stem = (dot != std::string::npos && (slash == std::string::npos || dot > slash))
                         ? path.substr(0, dot)
                         : path;
  m_strHelpFilePath = stem + ".HLP";
  std::string base = slash == std::string::npos ? stem : stem.substr(slash + 1);
  m_strProfileName = base + ".INI";
}

// The main window goes first, then documents are taken from their templates, and only then are the
// frame object and the templates freed.
CWinApp::~CWinApp() {
  if (m_pMainWnd) m_pMainWnd->DestroyWindow();
  for (const auto& type : m_templates)
    for (CDocument* document : type->GetDocuments()) type->RemoveDocument(*document);
  m_pMainWnd.reset();
  m_templates.clear();
  if (gApp == this) gApp = nullptr;
}

// ---- running --------------------------------------------------------------------------

int CWinApp::ExitInstance() {
  // Closing saves the recent-file list to the profile.
  SaveStdProfileSettings();
  return 0;
}

// Returns true when the message should restart idle processing. A mouse move counts only when the
// pointer really moved, so two moves reported at the same point start idle work once.
bool CWinApp::IsIdleMessage(const MSG& message) {
  // The mouse resting, a repaint or the caret's blink (which idle processing may itself
  // cause) is not worth another round of idle processing.
  if (message.message == WM_MOUSEMOVE || message.message == WM_NCMOUSEMOVE) {
    if (message.pt.x == m_ptLastMouse.x && message.pt.y == m_ptLastMouse.y) return false;
    m_ptLastMouse = message.pt;
    return true;
  }
  return message.message != WM_PAINT && message.message != 0x0118;  // the caret's system timer
}

int CWinApp::Run() {
  bool idle = true;
  long idleCount = 0;
  MSG message;
  for (;;) {
    // Idle work runs only while the queue is empty, with a count that restarts at 0 after
    // idle-worthy input; OnIdle returning false stops it until such a message arrives.
    while (idle && !PeekMessageA(&message, nullptr, 0, 0, PM_NOREMOVE)) {
      if (!OnIdle(idleCount++)) idle = false;
    }
    do {
      // PumpMessage is false on WM_QUIT, which ends the loop with ExitInstance's exit code.
      if (!PumpMessage()) return ExitInstance();
      // The message just handled decides (a command starts idle work, a repaint does not).
      if (IsIdleMessage(m_msgPumped)) {
        idle = true;
        idleCount = 0;
      }
    } while (PeekMessageA(&message, nullptr, 0, 0, PM_NOREMOVE));
  }
}

bool CWinApp::PumpMessage() {
  MSG& message = m_msgPumped;
  // GetMessage returns 0 for WM_QUIT and -1 on error; both end the loop.
  if (GetMessageA(&message, nullptr, 0, 0) <= 0) return false;
  if (!PreTranslateMessage(message)) {
    TranslateMessage(&message);
    DispatchMessageA(&message);
  }
  // Closes requested while the message was handled are carried out now that the handler has
  // returned.
  ProcessPendingCloses();
  return true;
}

// Runs messages and idle work until OnIdle has nothing more and the queue is empty, or timeoutMs
// has passed. The unsigned tick subtraction stays correct across the counter's wrap.
void CWinApp::PumpUntilIdle(DWORD timeoutMs) {
  DWORD start = GetTickCount();
  long idleCount = 0;
  for (;;) {
    MSG message;
    while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
      if (message.message == WM_QUIT) {
        // WM_QUIT taken from the queue is posted again so the outer Run loop still ends.
        PostQuitMessage(static_cast<int>(message.wParam));
        return;
      }
      if (!PreTranslateMessage(message)) {
        TranslateMessage(&message);
        DispatchMessageA(&message);
      }
      ProcessPendingCloses();
    }
    if (!OnIdle(idleCount++) && !PeekMessageA(&message, nullptr, 0, 0, PM_NOREMOVE)) return;
    if (GetTickCount() - start > timeoutMs) return;
  }
}

// Modeless dialogs get keyboard navigation first, then the MDI system keys, then the frame's
// accelerator table; true means the message was consumed and must not be dispatched.
bool CWinApp::PreTranslateMessage(MSG& message) {
  for (HWND dialog : m_modeless)
    if (IsWindow(dialog) && IsDialogMessageA(dialog, &message)) return true;
  if (m_pMainWnd && m_pMainWnd->GetSafeHwnd()) {
    if (TranslateMDISysAccel(m_pMainWnd->GetClient(), &message)) return true;
    if (m_pMainWnd->GetAccelerators() &&
        TranslateAcceleratorA(*m_pMainWnd, m_pMainWnd->GetAccelerators(), &message))
      return true;
  }
  return false;
}

bool CWinApp::OnIdle(long count) {
  // Closes are processed before and after the documents' idle steps, since a step may itself ask
  // its document to close.
  ProcessPendingCloses();
  bool more = false;
  for (CDocument* document : GetOpenDocuments())
    if (document->IdleStep()) more = true;
  ProcessPendingCloses();
  // The bars follow the last input, and again when the documents' long work has ended (a
  // search that selected its matches enables the commands on the selection).
  if ((count == 0 || !more) && m_pMainWnd && m_pMainWnd->GetSafeHwnd())
    m_pMainWnd->OnIdleUpdateCmdUI();
  return more;
}

void CWinApp::SetMainFrame(std::unique_ptr<CMDIFrameWnd> frame) { m_pMainWnd = std::move(frame); }

void CWinApp::DestroyMainFrame() {
  if (!m_pMainWnd) return;
  // Documents are closed while the frame's window and its child frames still exist.
  CloseAllDocuments();
  m_pMainWnd->DestroyWindow();
}

void CWinApp::AddModelessDialog(HWND dialog) { m_modeless.push_back(dialog); }

void CWinApp::RemoveModelessDialog(HWND dialog) {
  m_modeless.erase(std::remove(m_modeless.begin(), m_modeless.end(), dialog), m_modeless.end());
}

// ---- document types and documents ---------------------------------------------------------

CMultiDocTemplate& CWinApp::AddDocTemplate(std::unique_ptr<CMultiDocTemplate> type) {
  m_templates.push_back(std::move(type));
  return *m_templates.back();
}

std::vector<CDocument*> CWinApp::GetOpenDocuments() const {
  std::vector<CDocument*> documents;
  for (const auto& type : m_templates)
    for (CDocument* document : type->GetDocuments()) documents.push_back(document);
  return documents;
}

CMultiDocTemplate* CWinApp::GetTemplateOf(const CDocument& document) const {
  for (const auto& type : m_templates) {
    std::vector<CDocument*> documents = type->GetDocuments();
    if (std::find(documents.begin(), documents.end(), &document) != documents.end())
      return type.get();
  }
  return nullptr;
}

CDocument* CWinApp::OpenDocumentFile(const std::string& path) {
  return DefaultOpenDocumentFile(path);
}

// The template with the highest confidence wins, the earliest one on a tie, because only a
// strictly higher value replaces the best. A document already open stops the search and is brought
// forward instead of being opened again. If every template answers noAttempt, best stays null.
CDocument* CWinApp::DefaultOpenDocumentFile(const std::string& path) {
  const std::string full = FullPath(path);
  CMultiDocTemplate* best = nullptr;
  CMultiDocTemplate::Confidence bestConfidence = CMultiDocTemplate::noAttempt;
  CDocument* open = nullptr;
  for (const auto& type : m_templates) {
    CDocument* match = nullptr;
    CMultiDocTemplate::Confidence confidence = type->MatchDocType(full, match);
    if (confidence > bestConfidence) {
      best = type.get();
      bestConfidence = confidence;
      open = match;
    }
    if (confidence == CMultiDocTemplate::yesAlreadyOpen) break;
  }
  if (bestConfidence == CMultiDocTemplate::yesAlreadyOpen) {
    ActivateDocument(*open);
    return open;
  }
  if (!best) return nullptr;
  if (!best->CanCreateDocuments()) {
    Prompt().Message("Failed to open document.", PromptButtons::kOk, PromptIcon::kError);
    return nullptr;
  }
  return best->OpenDocumentFile(full);
}

void CWinApp::ActivateDocument(CDocument& document) {
  std::vector<CMDIChildWnd*> frames = GetFramesOf(document);
  if (!frames.empty()) frames.front()->ActivateFrame();
  if (m_pMainWnd && m_pMainWnd->GetSafeHwnd()) {
    if (IsIconic(*m_pMainWnd)) ShowWindow(*m_pMainWnd, SW_RESTORE);
    SetForegroundWindow(*m_pMainWnd);
  }
}

std::vector<CMDIChildWnd*> CWinApp::GetFramesOf(const CDocument& document) const {
  std::vector<CMDIChildWnd*> frames;
  if (!m_pMainWnd) return frames;
  for (CMDIChildWnd* child : m_pMainWnd->GetChildren())
    if (child->GetActiveDocument() == &document) frames.push_back(child);
  return frames;
}

int CWinApp::CountFramesOf(const CDocument& document) const {
  return static_cast<int>(GetFramesOf(document).size());
}

bool CWinApp::IsAutoDelete(const CDocument& document) const {
  CMultiDocTemplate* type = GetTemplateOf(document);
  return type && type->IsOwned(document);
}

// Only documents their template owns are asked, and the first one that returns false stops the
// rest and reports failure.
bool CWinApp::SaveAllModified() {
  for (CDocument* document : GetOpenDocuments())
    if (IsAutoDelete(*document) && !document->SaveModified()) return false;
  return true;
}

// Owned documents are closed and their queued closes carried out first, so the second pass sees
// only the documents that remain.
void CWinApp::CloseAllDocuments() {
  for (CDocument* document : GetOpenDocuments())
    if (IsAutoDelete(*document)) document->OnCloseDocument();
  ProcessPendingCloses();
  // Documents the application keeps lose their windows.
  for (CDocument* document : GetOpenDocuments())
    for (CMDIChildWnd* frame : GetFramesOf(*document)) frame->MDIDestroy();
}

void CWinApp::DestroyDocument(CDocument& document) {
  // Removing the document from the queue first is what lets ProcessPendingCloses move on. Frames
  // go next, and an owned document is deleted when gone leaves the block.
  m_pendingCloses.erase(std::remove(m_pendingCloses.begin(), m_pendingCloses.end(), &document),
                        m_pendingCloses.end());
  for (CMDIChildWnd* frame : GetFramesOf(document)) frame->MDIDestroy();
  if (CMultiDocTemplate* type = GetTemplateOf(document); type && type->IsOwned(document)) {
    std::unique_ptr<CDocument> gone = type->RemoveDocument(document);
  }
}

void CWinApp::ProcessPendingCloses() {
  // Each round destroys the first queued document, which DestroyDocument also removes from the
  // queue; a close requested during that destruction is added and handled in a later round.
  while (!m_pendingCloses.empty()) {
    CDocument* document = m_pendingCloses.front();
    DestroyDocument(*document);
  }
}

// ---- opening ------------------------------------------------------------------------------

std::string CWinApp::BuildOpenFilter() const {
  // Entries take the form name|*ext|, with trailing spaces trimmed from the extension, and a type
  // with no name or extension is left out. A type Text Files with extension ".txt " gives "Text
  // Files|*.txt|", and the filter ends with the all-files entry and a second bar.
  std::string filter;
  std::vector<std::string> listed;  // types that share their resources share a filter, listed once
  for (const auto& type : m_templates) {
    std::string name = type->GetDocString(CMultiDocTemplate::filterName);
    std::string extension = type->GetDocString(CMultiDocTemplate::filterExt);
    while (!extension.empty() && extension.back() == ' ') extension.pop_back();
    std::string entry = name + "|*" + extension + "|";
    if (name.empty() || extension.empty() ||
        std::find(listed.begin(), listed.end(), entry) != listed.end())
      continue;
    filter += entry;
    listed.push_back(std::move(entry));
  }
  return filter + "All Files (*.*)|*.*||";
}

void CWinApp::OnFileOpen() {
  FileDialogRequest request;
  request.title = "Open";
  request.filter = BuildOpenFilter();
  request.fileMustExist = true;
  if (std::optional<std::string> path = Prompt().ChooseOpenFile(request)) OpenDocumentFile(*path);
}

void CWinApp::OnFileNew() {
  for (const auto& type : m_templates) {
    if (!type->GetDocString(CMultiDocTemplate::fileNewName).empty() && type->CanCreateDocuments()) {
      // An empty path asks the template for a new, unnamed document.
      type->OpenDocumentFile("");
      return;
    }
  }
}

bool CWinApp::ProcessShellCommand(const CCommandLineInfo& info) {
  switch (info.m_nShellCommand) {
    case CCommandLineInfo::FileNew:
      OnFileNew();
      // A new file counts as done once the main frame exists.
      return m_pMainWnd != nullptr;
    case CCommandLineInfo::FileOpen:
      return OpenDocumentFile(info.m_strFileName) != nullptr;
    case CCommandLineInfo::FileNothing:
      return true;
  }
  return false;
}

// ---- profile ------------------------------------------------------------------------------

std::string CWinApp::GetProfileValue(const std::string& section, const std::string& key,
                                     const std::string& defaultValue) const {
  // Values longer than the buffer come back truncated; the returned length excludes the
  // terminating null.
  char buffer[1024];
  DWORD length = GetPrivateProfileStringA(section.c_str(), key.c_str(), defaultValue.c_str(),
                                          buffer, sizeof buffer, m_strProfileName.c_str());
  return std::string(buffer, length);
}

void CWinApp::WriteProfileValue(const std::string& section, const std::string& key,
                                const std::string& value) {
  WritePrivateProfileStringA(section.c_str(), key.c_str(), value.c_str(), m_strProfileName.c_str());
}

int CWinApp::GetProfileNumber(const std::string& section, const std::string& key,
                              int defaultValue) const {
  std::string text = GetProfileValue(section, key, "");
  if (text.empty()) return defaultValue;
  // Text that is not a number reads as 0, not as defaultValue.
  return static_cast<int>(std::strtol(text.c_str(), nullptr, 10));
}

void CWinApp::WriteProfileNumber(const std::string& section, const std::string& key, int value) {
  WriteProfileValue(section, key, std::to_string(value));
}

void CWinApp::LoadStdProfileSettings(std::size_t maxFiles) {
  m_recentFiles = CRecentFileList(maxFiles);
  // Keys are read from the highest index down to 0, and empty values are skipped.
  for (std::size_t i = maxFiles; i-- > 0;) {
    std::string path = GetProfileValue(CRecentFileList::kSection, CRecentFileList::KeyFor(i));
    if (!path.empty()) m_recentFiles.Add(path);
  }
}

// Every key up to the list's maximum is written. With a maximum of 4 and 2 paths, keys 0 and 1 get
// the paths, and keys 2 and 3 are deleted by writing a null value.
void CWinApp::SaveStdProfileSettings() {
  const std::vector<std::string>& paths = m_recentFiles.GetPaths();
  for (std::size_t i = 0; i < m_recentFiles.GetMaxSize(); ++i) {
    std::string key = CRecentFileList::KeyFor(i);
    if (i < paths.size())
      WriteProfileValue(CRecentFileList::kSection, key, paths[i]);
    else
      WritePrivateProfileStringA(CRecentFileList::kSection, key.c_str(), nullptr,
                                 m_strProfileName.c_str());
  }
}

// Does nothing when the menu holds no recent-file id, since there is then no place to put the
// list.
void CWinApp::UpdateRecentFileMenu(HMENU menu) {
  // The list replaces the placeholder item "Recent File" (or the entries shown last time).
  int position = -1;
  for (int i = 0, count = GetMenuItemCount(menu); i < count; ++i) {
    UINT id = GetMenuItemID(menu, i);
    if (id >= kFileMruFirst && id <= kFileMruLast) {
      position = i;
      break;
    }
  }
  if (position < 0) return;
  // The inner loop removes every item with the id, in case one appears more than once.
  for (UINT id = kFileMruFirst; id <= kFileMruLast; ++id)
    while (DeleteMenu(menu, id, MF_BYCOMMAND)) {
    }
  const std::vector<std::string>& paths = m_recentFiles.GetPaths();
  if (paths.empty()) {
    InsertMenuA(menu, static_cast<UINT>(position), MF_BYPOSITION | MF_STRING | MF_GRAYED,
                kFileMruFirst, "Recent File");
    return;
  }
  // Entries go in order from the placeholder's old position: path i gets command kFileMruFirst +
  // i.
  for (std::size_t i = 0; i < paths.size(); ++i)
    InsertMenuA(menu, static_cast<UINT>(position) + static_cast<UINT>(i), MF_BYPOSITION | MF_STRING,
                kFileMruFirst + static_cast<UINT>(i), m_recentFiles.MenuText(i).c_str());
}

// ---- help ---------------------------------------------------------------------------------

void CWinApp::ShowHelp(DWORD data, UINT command) {
  // Context requests show the page the help project maps data to; any other command opens the
  // contents page.
  bool context = command == HELP_CONTEXT || command == HELP_CONTEXTPOPUP;
  OpenHelpPage(context ? HelpMap().PageFor(data) : CHelpMap::kContentsPage, data, command);
}

const CHelpMap& CWinApp::HelpMap() {
  if (!m_helpMap) {
    // The map is read from the help project on first use and then kept.
    std::ifstream project(HelpPagesFolder() + HelpBaseName() + ".hhp");
    m_helpMap = CHelpMap::Read(project);
  }
  return *m_helpMap;
}

// For C:\Apps\Viewer.HLP this gives viewer, and HelpPagesFolder gives C:\Apps\help\viewer\.
std::string CWinApp::HelpBaseName() const {
  std::size_t slash = m_strHelpFilePath.find_last_of('\\');
  std::size_t start = slash == std::string::npos ? 0 : slash + 1;
  std::size_t dot = m_strHelpFilePath.find_last_of('.');
  std::string name = m_strHelpFilePath.substr(start, dot > start ? dot - start : std::string::npos);
  std::transform(name.begin(), name.end(), name.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return name;
}

std::string CWinApp::HelpPagesFolder() const {
  std::size_t slash = m_strHelpFilePath.find_last_of('\\');
  std::string folder = slash == std::string::npos ? "" : m_strHelpFilePath.substr(0, slash + 1);
  return folder + "help\\" + HelpBaseName() + "\\";
}

// The compiled help first; a WinHelp file only where one really exists (no system of today
// has the viewer otherwise); else the same page in the default browser.
void CWinApp::OpenHelpPage(const std::string& page, DWORD data, UINT command) {
  HWND owner = m_pMainWnd ? m_pMainWnd->GetSafeHwnd() : nullptr;
  // With no backslash, npos + 1 wraps to 0 and the folder is empty, so the compiled help is looked
  // for by bare name.
  std::string folder = m_strHelpFilePath.substr(0, m_strHelpFilePath.find_last_of('\\') + 1);
  if (ShowHtmlHelpTopic(owner, folder + HelpBaseName() + ".chm", page)) return;
  if (GetFileAttributesA(m_strHelpFilePath.c_str()) != INVALID_FILE_ATTRIBUTES &&
      ::WinHelpA(owner, m_strHelpFilePath.c_str(), command, data))
    return;
  // The browser fallback opens nothing when the page file is missing.
  std::string plain = HelpPagesFolder() + page;
  if (GetFileAttributesA(plain.c_str()) != INVALID_FILE_ATTRIBUTES)
    ShellExecuteA(owner, "open", plain.c_str(), nullptr, nullptr, SW_SHOWNORMAL);
}

// ---- commands -----------------------------------------------------------------------------

bool CWinApp::OnCommand(unsigned id) {
  // An id past the list's end is still consumed, and a path that fails to open is dropped from the
  // list.
  if (id >= kFileMruFirst && id <= kFileMruLast) {
    std::size_t index = id - kFileMruFirst;
    if (index >= m_recentFiles.GetPaths().size()) return true;
    std::string path = m_recentFiles.GetPaths()[index];
    if (!OpenDocumentFile(path)) m_recentFiles.Remove(path);
    return true;
  }
  switch (id) {
    case kFileNew:
      OnFileNew();
      return true;
    case kFileOpen:
      OnFileOpen();
      return true;
    case kAppExit:
      if (m_pMainWnd && m_pMainWnd->GetSafeHwnd()) PostMessageA(*m_pMainWnd, WM_CLOSE, 0, 0);
      return true;
    case kHelpFinder:
      ShowHelp(0, HELP_FINDER);
      return true;
  }
  return false;
}

bool CWinApp::OnUpdateCommand(unsigned id, CCmdUI& ui) {
  if (id >= kFileMruFirst && id <= kFileMruLast) {
    // Recent-file items are enabled only for indexes inside the list.
    ui.Enable(id - kFileMruFirst < m_recentFiles.GetPaths().size());
    return true;
  }
  switch (id) {
    case kFileNew: {
      // File New is enabled when some template passes the same test OnFileNew uses.
      bool creatable = std::any_of(m_templates.begin(), m_templates.end(), [](const auto& type) {
        return !type->GetDocString(CMultiDocTemplate::fileNewName).empty() &&
               type->CanCreateDocuments();
      });
      ui.Enable(creatable);
      return true;
    }
    case kFileOpen:
    case kAppExit:
    case kHelpFinder:
      ui.Enable(true);
      return true;
  }
  return false;
}

// ---- the documents' host -----------------------------------------------------------------

void CWinApp::CloseDocument(CDocument& document) {
  // A document is queued once, however often it asks.
  if (std::find(m_pendingCloses.begin(), m_pendingCloses.end(), &document) == m_pendingCloses.end())
    m_pendingCloses.push_back(&document);
  // Wakes the message loop, which carries out the close.
  if (m_pMainWnd && m_pMainWnd->GetSafeHwnd()) PostMessageA(*m_pMainWnd, WM_NULL, 0, 0);
}

void CWinApp::DocumentTitleChanged(CDocument& document) {
  for (CMDIChildWnd* frame : GetFramesOf(document)) frame->OnUpdateFrameTitle();
}

void CWinApp::SetStatusText(const std::string& text) {
  if (!m_pMainWnd) return;
  // Empty text restores the frame's idle text.
  if (text.empty())
    m_pMainWnd->SetIdleText();
  else
    m_pMainWnd->SetMessageText(text);
}

void CWinApp::AddToRecentFileList(const std::string& path) { m_recentFiles.Add(path); }

void CWinApp::RemoveFromRecentFileList(const std::string& path) { m_recentFiles.Remove(path); }
