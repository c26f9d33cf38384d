/*
 * Drives Win32 property sheets built from page objects. Describe turns each added page into a
 * PROPSHEETPAGEA whose lParam is the page, and StaticPageProc recovers that page when its dialog
 * initialises. The first page to initialise attaches the sheet window, which centres it and puts a
 * "Defaults" button in the Apply button's place. Pages answer the sheet's notifications: leaving a
 * page or applying reads the controls back, and an apply caused by OK sets the sheet's flag that
 * GetResult turns into IDOK. The sheet's WindowProc sends the Defaults command to whichever page
 * is active.
 */
#include "framework/property_sheet.h"

#include "framework/help_map.h"
#include "framework/win_app.h"

namespace {

// The leading fields of an extended dialog template.
struct DLGTEMPLATEEX_HEADER {
  WORD dlgVer;
  WORD signature;
  DWORD helpID;
  // Comes after helpID, unlike DLGTEMPLATE's dwExtendedStyle, so SheetCallback must tell the two
  // layouts apart before writing the style.
  DWORD exStyle;
  DWORD style;
};

constexpr int kApplyButton = 0x3021;

// Before the sheet is created: it gets the title-bar help button.
int CALLBACK SheetCallback(HWND, UINT message, LPARAM lParam) {
  // On PSCB_PRECREATE, lParam is the sheet's in-memory dialog template, which can still be changed
  // before the window is made. Any other callback message is ignored.
  if (message != PSCB_PRECREATE || !lParam) return 0;
  // An extended template starts with version 1 and the signature 0xFFFF; its extended
  // style follows the help id.
  auto* words = reinterpret_cast<WORD*>(lParam);
  // Writing through the wrong layout would set bits in the help id or the style instead of the
  // extended style.
  if (words[0] == 1 && words[1] == 0xFFFF)
    reinterpret_cast<DLGTEMPLATEEX_HEADER*>(lParam)->exStyle |= WS_EX_CONTEXTHELP;
  else
    reinterpret_cast<DLGTEMPLATE*>(lParam)->dwExtendedStyle |= WS_EX_CONTEXTHELP;
  return 0;
}

}  // namespace

// ---- CPropertyPage --------------------------------------------------------------------

bool CPropertyPage::OnInitDialog() {
  // The page's parent is the sheet window, and only the first page to initialise attaches it,
  // because m_hWnd is set afterwards. In a modal run this is the only attach, since PropertySheetA
  // returns only after the sheet closes.
  if (m_pSheet && !m_pSheet->m_hWnd) m_pSheet->AttachSheetWindow(GetParent(m_hWnd));
  DataToControls();
  return true;
}

bool CPropertyPage::OnCommand(UINT, UINT, HWND) { return false; }

bool CPropertyPage::OnMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
  if (message == WM_HELP) {
    // The control the help was asked for (the "?" button's click or F1 on a focused control);
    // without one, the control under the mouse pointer.
    const auto* info = reinterpret_cast<const HELPINFO*>(lParam);
    int id = 0;
    // A help request for a window inside this page uses that control's id. Menu help, or a window
    // outside the page, falls back to the control under the pointer.
    if (info && info->iContextType == HELPINFO_WINDOW &&
        IsChild(m_hWnd, static_cast<HWND>(info->hItemHandle))) {
      id = info->iCtrlId;
    } else {
      POINT pointer;
      GetCursorPos(&pointer);
      ScreenToClient(m_hWnd, &pointer);
      HWND child = ChildWindowFromPointEx(m_hWnd, pointer, CWP_SKIPINVISIBLE);
      id = (child && child != m_hWnd) ? GetDlgCtrlID(child) : 0;
    }
    // Zero or negative ids, such as statics, show no pop-up, but the message still counts as
    // handled.
    if (id > 0) OnHelpOverControl(id);
    result = TRUE;
    return true;
  }
  if (message != WM_NOTIFY) return false;
  auto* header = reinterpret_cast<NMHDR*>(lParam);
  (void)wParam;
  switch (header->code) {
    case PSN_KILLACTIVE:
      ControlsToData();
      // Reading back before leaving keeps the edits when the user switches tabs.
      result = FALSE;  // leaving is allowed
      return true;
    case PSN_APPLY:
      ControlsToData();
      // PSHNOTIFY's lParam is nonzero when OK, rather than Apply, caused the notification. Every
      // created page sets the same flag, and Describe clears it before each run.
      if (m_pSheet && reinterpret_cast<PSHNOTIFY*>(lParam)->lParam) m_pSheet->m_bOkPressed = true;
      result = PSNRET_NOERROR;
      return true;
    case PSN_HELP:
      OnHelpTopic();
      return true;
    case PSN_SETACTIVE:
      // Lets the sheet enable or disable Defaults for the page now shown.
      if (m_pSheet) m_pSheet->OnPageActivated(*this);
      result = 0;
      return true;
  }
  return false;
}

void CPropertyPage::OnHelpOverControl(int controlId) {
  // The pop-up id is kControlHelpBase plus the control id, so control 1001 asks for
  // kControlHelpBase + 1001. Without an application object nothing is shown.
  if (CWinApp* app = AfxGetApp())
    app->ShowHelp(kControlHelpBase + static_cast<DWORD>(controlId), HELP_CONTEXTPOPUP);
}

void CPropertyPage::OnHelpTopic() {
  // The topic id is kResourceHelpBase plus the page's dialog template id.
  if (CWinApp* app = AfxGetApp()) app->ShowHelp(kResourceHelpBase + GetTemplateId(), HELP_CONTEXT);
}

INT_PTR CALLBACK CPropertyPage::StaticPageProc(HWND window, UINT message, WPARAM wParam,
                                               LPARAM lParam) {
  // A page's WM_INITDIALOG carries its PROPSHEETPAGE, whose lParam is the page object.
  if (message == WM_INITDIALOG) {
    // StaticDialogProc receives the page pointer instead of the PROPSHEETPAGE. All later messages
    // pass through unchanged.
    auto* page =
        reinterpret_cast<CPropertyPage*>(reinterpret_cast<PROPSHEETPAGEA*>(lParam)->lParam);
    return CDialog::StaticDialogProc(window, message, wParam, reinterpret_cast<LPARAM>(page));
  }
  return CDialog::StaticDialogProc(window, message, wParam, lParam);
}

// ---- CPropertySheet -------------------------------------------------------------------

CPropertySheet::~CPropertySheet() {
  // Only a sheet that still holds a window, meaning a modeless one, has anything to destroy,
  // because RunSystemModal detaches after its run.
  if (m_hWnd) {
    HWND window = m_hWnd;
    Detach();
    ::DestroyWindow(window);
  }
}

void CPropertySheet::AddPage(CPropertyPage* page) {
  // The back pointer is needed for attaching the sheet window, the OK flag and the Defaults
  // button. The sheet does not own the page, so the page must outlive the sheet.
  page->m_pSheet = this;
  m_pages.push_back(page);
}

CPropertyPage* CPropertySheet::GetActivePage() const {
  int index = GetActiveIndex();
  return index >= 0 ? m_pages[static_cast<std::size_t>(index)] : nullptr;
}

int CPropertySheet::GetActiveIndex() const {
  if (!m_hWnd) return -1;
  HWND tab = reinterpret_cast<HWND>(SendMessageA(m_hWnd, PSM_GETTABCONTROL, 0, 0));
  int index = tab ? static_cast<int>(SendMessageA(tab, TCM_GETCURSEL, 0, 0)) : -1;
  // The selected tab is mapped to a page. Any index outside m_pages gives -1, so GetActivePage
  // returns nullptr.
  return index >= 0 && index < static_cast<int>(m_pages.size()) ? index : -1;
}

void CPropertySheet::SetActivePage(int index) {
  if (m_hWnd) SendMessageA(m_hWnd, PSM_SETCURSEL, static_cast<WPARAM>(index), 0);
}

INT_PTR CPropertySheet::DoModal(HWND parent) { return ModalRunner().Run(*this, parent); }

PROPSHEETHEADERA CPropertySheet::Describe(HWND parent, DWORD flags) {
  m_bOkPressed = false;
  // Rebuilt on every run. header.ppsp points into this vector and pszCaption into m_strCaption, so
  // both must stay unchanged while the sheet exists.
  m_pageDescriptions.clear();
  for (CPropertyPage* page : m_pages) {
    PROPSHEETPAGEA description{};
    description.dwSize = sizeof description;
    // PSP_HASHELP gives each page a Help button, which arrives as PSN_HELP and goes to
    // OnHelpTopic.
    description.dwFlags = PSP_HASHELP;
    description.hInstance = AfxGetResourceHandle();
    description.pszTemplate = MAKEINTRESOURCEA(page->GetTemplateId());
    description.pfnDlgProc = CPropertyPage::StaticPageProc;
    description.lParam = reinterpret_cast<LPARAM>(page);
    m_pageDescriptions.push_back(description);
  }
  PROPSHEETHEADERA header{};
  header.dwSize = sizeof header;
  // PSH_USECALLBACK enables SheetCallback, and `flags` adds PSH_MODELESS for CreateModeless.
  header.dwFlags = PSH_PROPSHEETPAGE | PSH_HASHELP | PSH_USECALLBACK | flags;
  header.pfnCallback = SheetCallback;
  header.hwndParent = parent;
  header.hInstance = AfxGetResourceHandle();
  header.pszCaption = m_strCaption.c_str();
  header.nPages = static_cast<UINT>(m_pageDescriptions.size());
  header.ppsp = m_pageDescriptions.data();
  return header;
}

INT_PTR CPropertySheet::RunSystemModal(HWND parent) {
  PROPSHEETHEADERA header = Describe(parent, 0);
  // The return value is not used; the result comes from the OK flag that the pages set.
  PropertySheetA(&header);
  // The window attached during the run is gone by now. Detaching makes HasEnded true and leaves
  // the destructor nothing to destroy.
  if (m_hWnd) Detach();
  return GetResult();
}

bool CPropertySheet::CreateModeless(HWND parent) {
  PROPSHEETHEADERA header = Describe(parent, PSH_MODELESS);
  HWND sheet = reinterpret_cast<HWND>(PropertySheetA(&header));
  if (!sheet) return false;
  // A page may already have attached the window while PropertySheetA was creating it.
  if (!m_hWnd) AttachSheetWindow(sheet);
  return true;
}

bool CPropertySheet::HasEnded() const {
  // A modeless sheet has ended once it has no current page any more.
  return !m_hWnd || !SendMessageA(m_hWnd, PSM_GETCURRENTPAGEHWND, 0, 0);
}

void CPropertySheet::Abandon() {
  // Pressing Cancel as the user would ends the sheet. GetResult then gives IDCANCEL unless OK was
  // pressed first.
  if (m_hWnd && !HasEnded()) PressButton(PSBTN_CANCEL);
}

void CPropertySheet::PressButton(int button) {
  SendMessageA(m_hWnd, PSM_PRESSBUTTON, static_cast<WPARAM>(button), 0);
}

void CPropertySheet::AttachSheetWindow(HWND sheet) {
  // Subclassing routes the sheet's messages through WindowProc, so the Defaults command reaches
  // it.
  Subclass(sheet);
  CenterWindowOver(sheet, ::GetWindow(sheet, GW_OWNER));
  // The "Defaults" button takes the Apply button's place, font and tab position.
  HWND apply = GetDlgItem(sheet, kApplyButton);
  // Without an Apply button no Defaults button is made. m_hDefaults stays null and OnPageActivated
  // does nothing.
  if (!apply) return;
  RECT area;
  GetWindowRect(apply, &area);
  // Converts the rectangle, as two points, from screen coordinates to the sheet's client
  // coordinates.
  MapWindowPoints(nullptr, sheet, reinterpret_cast<POINT*>(&area), 2);
  m_hDefaults =
      CreateWindowExA(0, "BUTTON", "Defaults", WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON,
                      area.left, area.top, area.right - area.left, area.bottom - area.top, sheet,
                      reinterpret_cast<HMENU>(static_cast<UINT_PTR>(kDefaultsCommand)),
                      AfxGetResourceHandle(), nullptr);
  SendMessageA(m_hDefaults, WM_SETFONT, SendMessageA(apply, WM_GETFONT, 0, 0), FALSE);
  // Placing it right after Apply in z-order gives it Apply's place in the tab order.
  SetWindowPos(m_hDefaults, apply, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  ShowWindow(apply, SW_HIDE);
  // Both hidden and disabled, so neither the mouse nor the keyboard can reach Apply.
  EnableWindow(apply, FALSE);
}

void CPropertySheet::OnPageActivated(CPropertyPage& page) {
  if (m_hDefaults) EnableWindow(m_hDefaults, page.HasDefaults());
}

LRESULT CPropertySheet::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_COMMAND && LOWORD(wParam) == kDefaultsCommand) {
    // With no valid active page the command is dropped. It is never passed on to CWnd.
    if (CPropertyPage* page = GetActivePage()) page->OnDefaults();
    return 0;
  }
  return CWnd::WindowProc(message, wParam, lParam);
}
