/*
 * Builds the Settings sheet from six pages and moves their values between stored settings, page
 * fields and dialog controls. Each page reads its values when constructed, DataToControls copies
 * them into the controls, ControlsToData copies them back, and OnDefaults resets them. The Browser
 * page reports a new choice through m_onBrowserChanged, which the sheet routes to the Paths page
 * so its paths follow the chosen browser. Run writes every page's values only when the sheet ends
 * with OK.
 */
#include "shell/options_sheet.h"

#include "framework/prompt.h"
#include "res/resource.h"
#include "shell/login_dlg.h"

namespace {

// A list's position is what the pages store: choosing the second entry stores 1, and FillList
// selects the stored index again.
const std::vector<const char*> kPresentChoices = {"Convert to full URL", "Convert to file",
                                                  "Leave unchanged"};
const std::vector<const char*> kMissingChoices = {"Convert to full URL", "Convert to missing",
                                                  "Leave unchanged"};
const std::vector<const char*> kLoadChoices = {"Always load at start-up", "Ask user before loading",
                                               "Don't load at start-up"};
// Listed in display order, which is not the browser type numbering, so page 4 converts with
// BrowserTypeToListIndex and ListIndexToBrowserType.
const std::vector<const char*> kBrowserChoices = {
    "Internet Explorer", "NCSA Mosaic", "Netscape Navigator", "Opera", "System default browser"};

// The system version query reports platform 0 on Win32s.
bool IsWin32s() {
  OSVERSIONINFOA version{};
  version.dwOSVersionInfoSize = sizeof version;
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
  // A failed query counts as not Win32s.
  if (!GetVersionExA(&version)) return false;
#pragma GCC diagnostic pop
  return version.dwPlatformId == 0;
}

}  // namespace

// ---- common -------------------------------------------------------------------------------

void CMyPropertyPage::FillList(int id, const std::vector<const char*>& choices, int index) {
  HWND list = Item(id);
  // Emptied first, so refilling after defaults or a browser change does not duplicate entries.
  SendMessageA(list, CB_RESETCONTENT, 0, 0);
  for (const char* choice : choices)
    SendMessageA(list, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(choice));
  SetListIndex(id, index);
}

int CMyPropertyPage::GetListIndex(int id) const {
  // CB_ERR (-1) when nothing is selected; page 4 is the page that guards against it.
  return static_cast<int>(SendMessageA(Item(id), CB_GETCURSEL, 0, 0));
}

void CMyPropertyPage::SetListIndex(int id, int index) {
  SendMessageA(Item(id), CB_SETCURSEL, static_cast<WPARAM>(index), 0);
}

// ---- Paths --------------------------------------------------------------------------------

CMyPropertyPage1::CMyPropertyPage1() : CMyPropertyPage(IDD_PAGE_PATHS) { m_values.Read(); }

void CMyPropertyPage1::DataToControls() {
  SetItemText(IDC_EXE_PATH, m_values.exePath);
  SetItemText(IDC_CACHE_FILE, m_values.cacheFile);
  SetItemText(IDC_HISTORY_FILE, m_values.historyFile);
  SetItemText(IDC_BOOKMARK_FILE, m_values.bookmarkFile);
  SetChecked(IDC_USE_CACHE_API, m_values.useCacheApi);
  // Run after the checkbox is set so the fields' enabled state matches the loaded values.
  ApplyCacheApiRule();
}

void CMyPropertyPage1::ControlsToData() {
  m_values.exePath = GetItemText(IDC_EXE_PATH);
  m_values.cacheFile = GetItemText(IDC_CACHE_FILE);
  m_values.historyFile = GetItemText(IDC_HISTORY_FILE);
  m_values.bookmarkFile = GetItemText(IDC_BOOKMARK_FILE);
  m_values.useCacheApi = IsChecked(IDC_USE_CACHE_API);
}

void CMyPropertyPage1::ApplyCacheApiRule() {
  // Through the cache interface there is no cache or history file to name.
  bool api = IsChecked(IDC_USE_CACHE_API);
  // Only the controls are disabled; ControlsToData still reads their text into m_values.
  for (int field : {IDC_CACHE_FILE, IDC_BROWSE_CACHE, IDC_HISTORY_FILE, IDC_BROWSE_HISTORY})
    EnableWindow(Item(field), !api);
  // On Win32s the checkbox is greyed whatever its state, so its stored value cannot be changed
  // here.
  EnableWindow(Item(IDC_USE_CACHE_API), !IsWin32s());
}

void CMyPropertyPage1::RefillFor(int browserType) {
  // Without a provider, or when it finds nothing for this type (an empty optional), the current
  // values stay.
  if (!m_browserPaths) return;
  std::optional<PathsValues> found = m_browserPaths(browserType);
  if (!found) return;
  m_values.exePath = found->exePath;
  m_values.cacheFile = found->cacheFile;
  m_values.historyFile = found->historyFile;
  m_values.bookmarkFile = found->bookmarkFile;
  m_values.useCacheApi = found->useCacheApi;
  // Without a page window only m_values changes; with one, the new paths are shown at once.
  if (IsCreated()) DataToControls();
}

// Defaults here are what the browser of the current type finds, not a fixed table;
// m_values.browserType is kept current by OnBrowserChanged.
void CMyPropertyPage1::OnDefaults() { RefillFor(m_values.browserType); }

void CMyPropertyPage1::OnBrowserChanged(int browserType) {
  // User edits go into m_values first, so they survive when the new browser type offers no
  // defaults.
  if (IsCreated()) ControlsToData();
  m_values.browserType = browserType;
  RefillFor(browserType);
}

void CMyPropertyPage1::Browse(int editId, const char* filter) {
  // Captures edits in the other fields before the modal dialog; after a choice the edit box gets
  // the name and m_values is synced again, while a cancel leaves both unchanged.
  ControlsToData();
  FileDialogRequest request;
  request.title = "Select file";
  request.fileName = GetItemText(editId);
  request.filter = filter;
  request.fileMustExist = true;
  request.hideReadOnly = true;
  if (std::optional<std::string> chosen = Prompt().ChooseOpenFile(request)) {
    SetItemText(editId, *chosen);
    ControlsToData();
  }
}

bool CMyPropertyPage1::OnCommand(UINT id, UINT code, HWND control) {
  // Only button clicks are handled here; other notifications such as edit changes go to the base.
  if (code != BN_CLICKED) return CMyPropertyPage::OnCommand(id, code, control);
  switch (id) {
    case IDC_USE_CACHE_API:
      ApplyCacheApiRule();
      return true;
    case IDC_BROWSE_EXE:
      // Filters are description and pattern pairs separated by '|' and ended by '||'.
      Browse(IDC_EXE_PATH, "Program Files (*.exe) |*.exe| All Files (*.*) |*.*||");
      return true;
    case IDC_BROWSE_CACHE:
      Browse(IDC_CACHE_FILE, "All Files (*.*) |*.*||");
      return true;
    case IDC_BROWSE_HISTORY:
      Browse(IDC_HISTORY_FILE, "History Files (*.hst) |*.hst|All Files (*.*) |*.*||");
      return true;
    case IDC_BROWSE_BOOKMARK:
      Browse(IDC_BOOKMARK_FILE, "Bookmark Files (*.htm) |*.htm|All Files (*.*) | *.* ||");
      return true;
  }
  return CMyPropertyPage::OnCommand(id, code, control);
}

// ---- Dump parameters ----------------------------------------------------------------------

CMyPropertyPage2::CMyPropertyPage2() : CMyPropertyPage(IDD_PAGE_DUMP) { m_values.Read(); }

void CMyPropertyPage2::DataToControls() {
  // Same lists and layout as the Cache display page, which keeps its own values under different
  // controls.
  FillList(IDC_DUMP_LINK_PRESENT, kPresentChoices, m_values.linkPresent);
  FillList(IDC_DUMP_LINK_MISSING, kMissingChoices, m_values.linkMissing);
  FillList(IDC_DUMP_IMAGE_PRESENT, kPresentChoices, m_values.imagePresent);
  FillList(IDC_DUMP_IMAGE_MISSING, kMissingChoices, m_values.imageMissing);
  SetChecked(IDC_DUMP_HOME_IS_INDEX, m_values.homeIsIndex);
  SetChecked(IDC_DUMP_SKIP_SCRIPTS, m_values.skipScripts);
  SetChecked(IDC_DUMP_LINKED_IMAGES, m_values.dumpLinkedImages);
}

void CMyPropertyPage2::ControlsToData() {
  m_values.linkPresent = GetListIndex(IDC_DUMP_LINK_PRESENT);
  m_values.linkMissing = GetListIndex(IDC_DUMP_LINK_MISSING);
  m_values.imagePresent = GetListIndex(IDC_DUMP_IMAGE_PRESENT);
  m_values.imageMissing = GetListIndex(IDC_DUMP_IMAGE_MISSING);
  m_values.homeIsIndex = IsChecked(IDC_DUMP_HOME_IS_INDEX);
  m_values.skipScripts = IsChecked(IDC_DUMP_SKIP_SCRIPTS);
  m_values.dumpLinkedImages = IsChecked(IDC_DUMP_LINKED_IMAGES);
}

void CMyPropertyPage2::OnDefaults() {
  // Defaults() resets the values and DataToControls redraws every control from them.
  m_values.Defaults();
  DataToControls();
}

// ---- Misc. --------------------------------------------------------------------------------

CMyPropertyPage3::CMyPropertyPage3() : CMyPropertyPage(IDD_PAGE_MISC) { m_values.Read(); }

void CMyPropertyPage3::DataToControls() {
  FillList(IDC_LOAD_CACHE_AT_START, kLoadChoices, m_values.loadCacheAtStart);
  SetChecked(IDC_CONFIRM_REMOVES, m_values.confirmRemoves);
  SetChecked(IDC_DIAGNOSTIC_TRACE, m_values.diagnosticTrace);
}

void CMyPropertyPage3::ControlsToData() {
  m_values.loadCacheAtStart = GetListIndex(IDC_LOAD_CACHE_AT_START);
  m_values.confirmRemoves = IsChecked(IDC_CONFIRM_REMOVES);
  m_values.diagnosticTrace = IsChecked(IDC_DIAGNOSTIC_TRACE);
}

void CMyPropertyPage3::OnDefaults() {
  m_values.Defaults();
  DataToControls();
}

// ---- Browser ------------------------------------------------------------------------------

CMyPropertyPage4::CMyPropertyPage4() : CMyPropertyPage(IDD_PAGE_BROWSER) { m_values.Read(); }

void CMyPropertyPage4::DataToControls() {
  FillList(IDC_ACTIVE_BROWSER, kBrowserChoices, BrowserTypeToListIndex(m_values.browserType));
  SetChecked(IDC_USE_DUMMY_WINSOCK, m_values.useDummyWinsock);
  SetChecked(IDC_ACTIVATE_ON_SHOW, m_values.activateOnShow);
}

void CMyPropertyPage4::ControlsToData() {
  // A list without a choice keeps the stored type.
  int chosen = ListIndexToBrowserType(GetListIndex(IDC_ACTIVE_BROWSER));
  if (chosen >= 0) m_values.browserType = chosen;
  m_values.useDummyWinsock = IsChecked(IDC_USE_DUMMY_WINSOCK);
  m_values.activateOnShow = IsChecked(IDC_ACTIVATE_ON_SHOW);
}

void CMyPropertyPage4::OnDefaults() {
  m_values.Defaults();
  DataToControls();
}

bool CMyPropertyPage4::OnCommand(UINT id, UINT code, HWND control) {
  // Page 4's own values are read at once so the Paths page receives the type just chosen, not the
  // stored one.
  if (id == IDC_ACTIVE_BROWSER && code == CBN_SELCHANGE) {
    ControlsToData();
    if (m_onBrowserChanged) m_onBrowserChanged(m_values.browserType);
    return true;
  }
  return CMyPropertyPage::OnCommand(id, code, control);
}

// ---- Cache display ------------------------------------------------------------------------

CMyPropertyPage5::CMyPropertyPage5() : CMyPropertyPage(IDD_PAGE_CACHE_DISPLAY) { m_values.Read(); }

void CMyPropertyPage5::DataToControls() {
  FillList(IDC_SHOW_LINK_PRESENT, kPresentChoices, m_values.linkPresent);
  FillList(IDC_SHOW_LINK_MISSING, kMissingChoices, m_values.linkMissing);
  FillList(IDC_SHOW_IMAGE_PRESENT, kPresentChoices, m_values.imagePresent);
  FillList(IDC_SHOW_IMAGE_MISSING, kMissingChoices, m_values.imageMissing);
  SetChecked(IDC_SHOW_HOME_IS_INDEX, m_values.homeIsIndex);
  SetChecked(IDC_SHOW_SKIP_SCRIPTS, m_values.skipScripts);
}

void CMyPropertyPage5::ControlsToData() {
  m_values.linkPresent = GetListIndex(IDC_SHOW_LINK_PRESENT);
  m_values.linkMissing = GetListIndex(IDC_SHOW_LINK_MISSING);
  m_values.imagePresent = GetListIndex(IDC_SHOW_IMAGE_PRESENT);
  m_values.imageMissing = GetListIndex(IDC_SHOW_IMAGE_MISSING);
  m_values.homeIsIndex = IsChecked(IDC_SHOW_HOME_IS_INDEX);
  m_values.skipScripts = IsChecked(IDC_SHOW_SKIP_SCRIPTS);
}

void CMyPropertyPage5::OnDefaults() {
  m_values.Defaults();
  DataToControls();
}

// ---- Grab Pages ---------------------------------------------------------------------------

CMyPropertyPage6::CMyPropertyPage6() : CMyPropertyPage(IDD_PAGE_GRAB) { m_values.Read(); }

void CMyPropertyPage6::DataToControls() {
  SetItemText(IDC_PROXY_ADDRESS, m_values.httpProxy);
  // The port is shown in decimal; the login list is filled from m_values.logins by name.
  SetItemText(IDC_PROXY_PORT, std::to_string(m_values.httpProxyPort));
  HWND list = Item(IDC_LOGIN_LIST);
  SendMessageA(list, LB_RESETCONTENT, 0, 0);
  for (const ServerLogin& login : m_values.logins)
    SendMessageA(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(login.name.c_str()));
  // Buttons follow the refilled list, which has no selection after LB_RESETCONTENT.
  UpdateButtons();
}

void CMyPropertyPage6::ControlsToData() {
  m_values.httpProxy = GetItemText(IDC_PROXY_ADDRESS);
  BOOL valid = FALSE;
  // Read unsigned; empty or non-numeric text gives valid FALSE and stores port 0.
  UINT port = GetDlgItemInt(m_hWnd, IDC_PROXY_PORT, &valid, FALSE);
  m_values.httpProxyPort = valid ? static_cast<int>(port) : 0;
}

void CMyPropertyPage6::OnDefaults() {
  // Rewrites only the two proxy fields rather than calling DataToControls.
  m_values.Defaults();
  SetItemText(IDC_PROXY_ADDRESS, m_values.httpProxy);
  SetItemText(IDC_PROXY_PORT, std::to_string(m_values.httpProxyPort));
}

std::string CMyPropertyPage6::SelectedName() const {
  HWND list = Item(IDC_LOGIN_LIST);
  LRESULT index = SendMessageA(list, LB_GETCURSEL, 0, 0);
  // No selection gives an empty name.
  if (index == LB_ERR) return {};
  LRESULT length = SendMessageA(list, LB_GETTEXTLEN, static_cast<WPARAM>(index), 0);
  // One extra byte for the terminator LB_GETTEXT writes, dropped by the resize: length 5 makes a
  // 6-char buffer and a 5-char name.
  std::string text(static_cast<std::size_t>(length) + 1, '\0');
  SendMessageA(list, LB_GETTEXT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(text.data()));
  text.resize(static_cast<std::size_t>(length));
  return text;
}

void CMyPropertyPage6::UpdateButtons() {
  // Remove and Modify are enabled only while a login is selected.
  bool selected = SendMessageA(Item(IDC_LOGIN_LIST), LB_GETCURSEL, 0, 0) != LB_ERR;
  EnableWindow(Item(IDC_LOGIN_REMOVE), selected);
  EnableWindow(Item(IDC_LOGIN_MODIFY), selected);
}

void CMyPropertyPage6::OnAdd() {
  CLoginDlg dialog{ServerLogin{}};
  // A cancelled dialog or a login without a name adds nothing.
  if (dialog.DoModal(m_hWnd) != IDOK || dialog.GetLogin().name.empty()) return;
  SendMessageA(Item(IDC_LOGIN_LIST), LB_ADDSTRING, 0,
               reinterpret_cast<LPARAM>(dialog.GetLogin().name.c_str()));
  // The list shows names and m_values.logins holds the records; both are updated together.
  m_values.logins.push_back(dialog.GetLogin());
  UpdateButtons();
}

void CMyPropertyPage6::OnRemove() {
  HWND list = Item(IDC_LOGIN_LIST);
  LRESULT index = SendMessageA(list, LB_GETCURSEL, 0, 0);
  if (index == LB_ERR) return;
  // The name is taken before the string is deleted, since SelectedName reads it from the list.
  std::string name = SelectedName();
  SendMessageA(list, LB_DELETESTRING, static_cast<WPARAM>(index), 0);
  // m_values drops the record by name, not by list position.
  m_values.Remove(name);
  UpdateButtons();
}

void CMyPropertyPage6::OnModify() {
  HWND list = Item(IDC_LOGIN_LIST);
  LRESULT index = SendMessageA(list, LB_GETCURSEL, 0, 0);
  if (index == LB_ERR) return;
  std::string name = SelectedName();
  // Records are found by their shown name; a name with no record leaves the dialog unopened.
  ServerLogin* login = m_values.Find(name);
  if (!login) return;
  CLoginDlg dialog{*login};
  // Cancel or an emptied name leaves the record as it was.
  if (dialog.DoModal(m_hWnd) != IDOK || dialog.GetLogin().name.empty()) return;
  // The record may have moved while the dialog was open; look it up again.
  login = m_values.Find(name);
  if (!login) return;
  // On a rename the old string is replaced and the selection follows the index LB_ADDSTRING
  // returns for the new string, which may differ from the old one.
  if (dialog.GetLogin().name != name) {
    SendMessageA(list, LB_DELETESTRING, static_cast<WPARAM>(index), 0);
    LRESULT added = SendMessageA(list, LB_ADDSTRING, 0,
                                 reinterpret_cast<LPARAM>(dialog.GetLogin().name.c_str()));
    SendMessageA(list, LB_SETCURSEL, static_cast<WPARAM>(added), 0);
  }
  *login = dialog.GetLogin();
  UpdateButtons();
}

bool CMyPropertyPage6::OnCommand(UINT id, UINT code, HWND control) {
  switch (id) {
    case IDC_LOGIN_LIST:
      // A single click changes which buttons are enabled; a double click opens the selected login
      // for editing.
      if (code == LBN_SELCHANGE) UpdateButtons();
      if (code == LBN_DBLCLK) OnModify();
      return true;
    case IDC_LOGIN_ADD:
      if (code == BN_CLICKED) OnAdd();
      return true;
    case IDC_LOGIN_REMOVE:
      if (code == BN_CLICKED) OnRemove();
      return true;
    case IDC_LOGIN_MODIFY:
      if (code == BN_CLICKED) OnModify();
      return true;
  }
  return CMyPropertyPage::OnCommand(id, code, control);
}

// ---- the sheet ----------------------------------------------------------------------------

CMyPropertySheet::CMyPropertySheet(std::string programDirectory)
    : CPropertySheet("Settings"), m_strProgramDirectory(std::move(programDirectory)) {
  AddPage(&m_page1);
  AddPage(&m_page2);
  AddPage(&m_page3);
  AddPage(&m_page4);
  AddPage(&m_page5);
  AddPage(&m_page6);
  // Couples page 4's browser choice to page 1's path refilling; the lambda lives in a member page,
  // so the captured sheet outlives it.
  m_page4.m_onBrowserChanged = [this](int type) { m_page1.OnBrowserChanged(type); };
}

INT_PTR CMyPropertySheet::Run(HWND parent) {
  // Cancel discards every page's edits; only OK writes them.
  INT_PTR result = DoModal(parent);
  if (result == IDOK) WriteAll();
  return result;
}

// Pages are written in order; each Write takes the values held in its page, edited or not.
void CMyPropertySheet::WriteAll() const {
  m_page1.m_values.Write();
  m_page2.m_values.Write();
  // Page 3 is the only page whose writing needs the program directory.
  m_page3.m_values.Write(m_strProgramDirectory);
  m_page4.m_values.Write();
  m_page5.m_values.Write();
  m_page6.m_values.Write();
}
