/*
 * Builds the modal error window, which has two tab pages: "Message" shows the error name above the
 * message text, and "Solution" shows the solution text. The constructor creates the controls and
 * places them with Layout. The texts are siblings laid over the tab control, not its children, so
 * a page change only toggles their visibility in SetActivePage. BeforeShow drops the Solution tab
 * when there is no solution, then selects the first page. HandleMessage closes the window on
 * Close, follows tab changes and paints the read-only texts in tool-tip colours. ShowErrorMessage
 * fills a messenger and runs it through the asker.
 */
#include "install/error_messenger.h"

#include <commctrl.h>

#include "forms/dpi.h"

using namespace gy::forms;

namespace {

constexpr char kMessengerClass[] = "TfmErrorMsg";
// The Close button's id; WM_COMMAND is checked against this value, so the button and any other
// source of IDCANCEL close the window alike.
constexpr int kCloseId = IDCANCEL;
// Lengths at 96 DPI.
constexpr int kWidth = 359;
// Each of these lengths goes through ScaleTo or Scale before use, so the window and controls grow
// with the owner's or window's DPI.
constexpr int kHeight = 186;
constexpr int kMargin = 6;
constexpr int kNameHeight = 20;
constexpr int kButtonWidth = 75;
constexpr int kButtonHeight = 23;

// Creates one child control and gives it the shared font; passing FALSE skips a redraw, which is
// not needed because nothing is shown yet.
HWND Child(HWND parent, const char* className, DWORD exStyle, DWORD style, HFONT font, int id = 0) {
  HWND child = CreateControl({.className = className,
                              .exStyle = exStyle,
                              .style = WS_CHILD | style,
                              .parent = parent,
                              .id = id});
  SendMessageA(child, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
  return child;
}

// Appends a tab with only its caption; the tab carries no page window of its own.
void AddPage(HWND tabs, int index, const char* caption) {
  TCITEMA item{};
  item.mask = TCIF_TEXT;
  item.pszText = const_cast<char*>(caption);
  SendMessageA(tabs, TCM_INSERTITEMA, index, reinterpret_cast<LPARAM>(&item));
}

}  // namespace

TfmErrorMsg::TfmErrorMsg(HWND owner) {
  RegisterClassOnce(kMessengerClass, 0, reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1));
  UINT dpi = WindowDpi(owner);
  CreateHandle({.className = kMessengerClass,
                .exStyle = WS_EX_TOOLWINDOW | WS_EX_DLGMODALFRAME,
                .style = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN,
                .caption = "Glyphary Messenger",
                .width = ScaleTo(dpi, kWidth),
                .height = ScaleTo(dpi, kHeight),
                .parent = owner});
  // The font and brush are members, so they stay alive as long as the controls draw with them; the
  // brush is also handed back from WM_CTLCOLORSTATIC.
  font_ = MessageFont(dpi);
  infoBrush_.Reset(CreateSolidBrush(GetSysColor(COLOR_INFOBK)));
  HFONT font = font_.Get();

  tabs_ = Child(Handle(), WC_TABCONTROLA, 0, WS_VISIBLE | WS_CLIPSIBLINGS, font);
  AddPage(tabs_, 0, " Message ");
  AddPage(tabs_, 1, " Solution ");
  DWORD text = WS_VSCROLL | ES_MULTILINE | ES_READONLY | ES_AUTOVSCROLL;
  name_ = Child(Handle(), "STATIC", WS_EX_STATICEDGE,
                WS_VISIBLE | SS_LEFT | SS_CENTERIMAGE | SS_PATHELLIPSIS, font);
  message_ = Child(Handle(), "EDIT", WS_EX_CLIENTEDGE, WS_VISIBLE | text, font);
  // The solution text is created hidden because the Message page is the one shown first.
  solution_ = Child(Handle(), "EDIT", WS_EX_CLIENTEDGE, text, font);
  close_ = Child(Handle(), "BUTTON", 0, WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON, font, kCloseId);
  SetWindowTextA(close_, "&Close");
  // The texts sit above the page control.
  for (HWND each : {name_, message_, solution_})
    SetWindowPos(each, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  Layout();
}

// Puts Close at the lower right and lets the tab control fill the rest. Worked at 96 DPI: the
// button is 75 by 23 and its top is 29 pixels above the client's bottom; the tab ends 6 pixels
// above that.
void TfmErrorMsg::Layout() {
  HWND window = Handle();
  RECT client{};
  GetClientRect(window, &client);
  int margin = Scale(window, kMargin);
  int buttonWidth = Scale(window, kButtonWidth), buttonHeight = Scale(window, kButtonHeight);
  int buttonTop = client.bottom - margin - buttonHeight;
  MoveWindow(close_, client.right - margin - buttonWidth, buttonTop, buttonWidth, buttonHeight,
             TRUE);
  RECT page{margin, margin, client.right - margin, buttonTop - margin};
  MoveWindow(tabs_, page.left, page.top, page.right - page.left, page.bottom - page.top, TRUE);
  RECT inside{0, 0, page.right - page.left, page.bottom - page.top};
  // FALSE turns the tab's window rectangle into its display area, relative to the tab; the offset
  // then moves it into the parent's coordinates, and the inset keeps the texts off the tab's
  // border.
  TabCtrl_AdjustRect(tabs_, FALSE, &inside);
  OffsetRect(&inside, page.left, page.top);
  InflateRect(&inside, -2, -2);
  int nameHeight = Scale(window, kNameHeight);
  MoveWindow(name_, inside.left, inside.top, inside.right - inside.left, nameHeight, TRUE);
  int gap = Scale(window, 2);
  MoveWindow(message_, inside.left, inside.top + nameHeight + gap, inside.right - inside.left,
             inside.bottom - inside.top - nameHeight - gap, TRUE);
  // The solution text has no name above it, so it takes the whole display area.
  MoveWindow(solution_, inside.left, inside.top, inside.right - inside.left,
             inside.bottom - inside.top, TRUE);
}

int TfmErrorMsg::PageCount() const {
  return static_cast<int>(SendMessageA(tabs_, TCM_GETITEMCOUNT, 0, 0));
}

std::string TfmErrorMsg::PageCaption(int page) const {
  // Captions longer than 63 characters come back cut short.
  char caption[64] = "";
  TCITEMA item{};
  item.mask = TCIF_TEXT;
  item.pszText = caption;
  item.cchTextMax = sizeof caption;
  SendMessageA(tabs_, TCM_GETITEMA, page, reinterpret_cast<LPARAM>(&item));
  return caption;
}

int TfmErrorMsg::ActivePage() const {
  return static_cast<int>(SendMessageA(tabs_, TCM_GETCURSEL, 0, 0));
}

void TfmErrorMsg::SetActivePage(int page) {
  SendMessageA(tabs_, TCM_SETCURSEL, page, 0);
  // The selection is read back rather than taken from `page`, because an out-of-range index leaves
  // the selection as it was; the shown texts then still match the highlighted tab.
  bool message = ActivePage() == 0;
  ShowWindow(name_, message ? SW_SHOW : SW_HIDE);
  ShowWindow(message_, message ? SW_SHOW : SW_HIDE);
  ShowWindow(solution_, message ? SW_HIDE : SW_SHOW);
}

void TfmErrorMsg::BeforeShow() {
  // Without a solution its page is not offered.
  if (SolutionText().empty() && PageCount() > 1) SendMessageA(tabs_, TCM_DELETEITEM, 1, 0);
  SetActivePage(0);
  CentreWindow(Handle());
  SetFocus(close_);
}

LRESULT TfmErrorMsg::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_COMMAND:
      if (LOWORD(wParam) == kCloseId) {
        CloseModal();
        return 0;
      }
      break;
    case WM_NOTIFY: {
      const auto& header = *reinterpret_cast<const NMHDR*>(lParam);
      // The tab control has already changed its selection, so re-applying it only swaps which
      // texts are visible. Every WM_NOTIFY returns 0.
      if (header.hwndFrom == tabs_ && header.code == TCN_SELCHANGE) SetActivePage(ActivePage());
      return 0;
    }
    case WM_CTLCOLORSTATIC: {
      // The read-only texts are drawn in the tool-tip background colour.
      auto control = reinterpret_cast<HWND>(lParam);
      // Read-only edit controls ask for their colours through WM_CTLCOLORSTATIC. The name label is
      // not listed here, so it keeps the default colours.
      if (control == message_ || control == solution_) {
        HDC dc = reinterpret_cast<HDC>(wParam);
        SetBkColor(dc, GetSysColor(COLOR_INFOBK));
        SetTextColor(dc, GetSysColor(COLOR_INFOTEXT));
        return reinterpret_cast<LRESULT>(infoBrush_.Get());
      }
      break;
    }
  }
  return TModalForm::HandleMessage(message, wParam, lParam);
}

void ShowErrorMessage(TAsker& asker, HWND owner, const std::string& errorName,
                      const std::string& message, const std::string& solution) {
  // The messenger lives on the stack only for the call, so RunModal must return before it is
  // destroyed.
  TfmErrorMsg messenger(owner);
  messenger.SetErrorName(errorName);
  messenger.SetMessage(message);
  messenger.SetSolution(solution);
  asker.RunModal(messenger);
}
