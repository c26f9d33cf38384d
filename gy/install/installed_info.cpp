/*
 * Builds the installation summary window: an icon strip, three caption-and-number rows, an etched
 * rule, the Details and OK buttons, and below them a hidden lower panel listing the failed paths.
 * Lengths are given at 96 DPI and scaled to the window. The client height decides what shows: the
 * upper panel plus 8 when closed, plus 128 when the details are open. Layout, run on every
 * WM_SIZE, places all controls from that height. BeforeShow offers Details only when some file
 * failed.
 */
#include "install/installed_info.h"

#include "forms/dpi.h"
#include "res/resource.h"

using namespace gy::forms;

namespace {

constexpr char kInfoClass[] = "TfmInstalledInfo";
constexpr int kDetailsId = 100;
constexpr int kListId = 101;
// Lengths at 96 DPI.
constexpr int kWidth = 320;
constexpr int kStripWidth = 52;
constexpr int kRowHeight = 20;
constexpr int kTop = 10;
constexpr int kButtonWidth = 75;
constexpr int kButtonHeight = 23;
constexpr int kUpperHeight = 132;
constexpr int kClosedExtra = 8;
constexpr int kOpenExtra = 128;

}  // namespace

TfmInstalledInfo::TfmInstalledInfo(HWND owner, int selected, int installed,
                                   const std::vector<std::string>& failed) {
  // Button-face background; the class is registered once however many summaries are built.
  RegisterClassOnce(kInfoClass, 0, reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1));
  // Scaling follows the owner's DPI; all later lengths use Scale on this window.
  UINT dpi = WindowDpi(owner);
  CreateHandle({.className = kInfoClass,
                .exStyle = WS_EX_TOOLWINDOW | WS_EX_DLGMODALFRAME,
                .style = WS_POPUP | WS_CAPTION | WS_CLIPCHILDREN,
                .caption = "Status for Installation",
                .width = ScaleTo(dpi, kWidth),
                .height = ScaleTo(dpi, kUpperHeight + 40),
                .parent = owner});
  // Kept in font_ for the window's life and set on every label, button and the list.
  font_ = MessageFont(dpi);

  icon_ = CreateControl(
      {.className = "STATIC", .style = WS_CHILD | WS_VISIBLE | SS_ICON, .parent = Handle()});
  SendMessageA(
      icon_, STM_SETICON,
      reinterpret_cast<WPARAM>(LoadIconA(ModuleInstance(), MAKEINTRESOURCEA(IDI_MAINICON))), 0);
  const char* captions[] = {"Fonts selected for installation", "Fonts installed",
                            "Fonts not installed"};
  // The third number is the count of failed paths, not selected minus installed.
  int numbers[] = {selected, installed, static_cast<int>(failed.size())};
  for (int row = 0; row < 3; ++row) {
    captions_[row] = Label(captions[row], SS_LEFT);
    numbers_[row] = Label(std::to_string(numbers[row]).c_str(), SS_RIGHT);
  }
  rule_ = CreateControl(
      {.className = "STATIC", .style = WS_CHILD | WS_VISIBLE | SS_ETCHEDHORZ, .parent = Handle()});
  // Created without WS_VISIBLE; BeforeShow shows it only when a file failed.
  details_ = CreateControl({.className = "BUTTON",
                            .style = WS_CHILD | WS_TABSTOP | BS_PUSHBUTTON,
                            .caption = "Details >>",
                            .parent = Handle(),
                            .id = kDetailsId});
  ok_ = CreateControl({.className = "BUTTON",
                       .style = WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON,
                       .caption = "&OK",
                       .parent = Handle(),
                       .id = IDOK});
  failedCaption_ = Label("These fonts were not installed...", SS_LEFT);
  failedList_.Create(Handle(), kListId);
  for (HWND each : {details_, ok_, failedList_.Handle()})
    SendMessageA(each, WM_SETFONT, reinterpret_cast<WPARAM>(font_.Get()), FALSE);
  // The list's horizontal extent follows the widest item in this font, as the summary test checks.
  failedList_.SetFont(font_.Get());
  for (const std::string& path : failed) failedList_.Add(path);
  ShowWindow(failedCaption_, SW_HIDE);
  ShowWindow(failedList_.Handle(), SW_HIDE);
  // Read by BeforeShow, which decides there whether Details is shown.
  anyFailed_ = !failed.empty();
  // Starts closed: upper panel plus 8 scaled pixels, so the list's height clamps to 0.
  SetClientHeight(UpperPanelHeight() + Scale(Handle(), kClosedExtra));
}

HWND TfmInstalledInfo::Label(const char* text, DWORD alignment) {
  HWND label = CreateControl({.className = "STATIC",
                              .style = WS_CHILD | WS_VISIBLE | SS_NOPREFIX | alignment,
                              .caption = text,
                              .parent = Handle()});
  SendMessageA(label, WM_SETFONT, reinterpret_cast<WPARAM>(font_.Get()), FALSE);
  return label;
}

int TfmInstalledInfo::UpperPanelHeight() const { return Scale(Handle(), kUpperHeight); }

int TfmInstalledInfo::ClientHeight() const {
  RECT client{};
  GetClientRect(Handle(), &client);
  return client.bottom;
}

// The frame is the window height minus the client height, and the window is made height plus frame
// tall. For example, a 171-pixel window with a 140-pixel client has a 31-pixel frame. Width and
// position stay as they are.
void TfmInstalledInfo::SetClientHeight(int height) {
  RECT window{}, client{};
  GetWindowRect(Handle(), &window);
  GetClientRect(Handle(), &client);
  int frame = (window.bottom - window.top) - client.bottom;
  SetWindowPos(Handle(), nullptr, 0, 0, window.right - window.left, height + frame,
               SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

// At 96 DPI the rows sit at 10, 40 and 60, and the rule at 33, between the first row and the other
// two. The icon sits at (52 - 32) / 2 = 10 in the strip.
void TfmInstalledInfo::Layout() {
  HWND window = Handle();
  RECT client{};
  GetClientRect(window, &client);
  int width = client.right;
  int strip = Scale(window, kStripWidth);
  int row = Scale(window, kRowHeight);
  int top = Scale(window, kTop);
  int right = width - Scale(window, 16);
  MoveWindow(icon_, (strip - Scale(window, 32)) / 2, top, Scale(window, 32), Scale(window, 32),
             TRUE);
  int numberWidth = Scale(window, 40);
  int y[] = {top, top + row + Scale(window, 10), top + 2 * row + Scale(window, 10)};
  for (int i = 0; i < 3; ++i) {
    MoveWindow(captions_[i], strip, y[i], right - numberWidth - strip, row, TRUE);
    MoveWindow(numbers_[i], right - numberWidth, y[i], numberWidth, row, TRUE);
  }
  // The rule spans the panel but 16 pixels; the buttons keep to the right edge.
  MoveWindow(rule_, strip, top + row + Scale(window, 3), width - Scale(window, 16) - strip, 2,
             TRUE);
  int buttonWidth = Scale(window, kButtonWidth), buttonHeight = Scale(window, kButtonHeight);
  // Buttons sit 8 pixels above the upper panel's bottom, from 101 to 124 at 96 DPI, so they stay
  // put whether the details are open or not.
  int buttonTop = UpperPanelHeight() - buttonHeight - Scale(window, 8);
  int okLeft = width - buttonWidth - Scale(window, 8);
  MoveWindow(ok_, okLeft, buttonTop, buttonWidth, buttonHeight, TRUE);
  MoveWindow(details_, okLeft - Scale(window, 8) - buttonWidth, buttonTop, buttonWidth,
             buttonHeight, TRUE);
  int lowerTop = UpperPanelHeight();
  int margin = Scale(window, 8);
  MoveWindow(failedCaption_, margin, lowerTop, width - 2 * margin, row, TRUE);
  // The list fills the rest of the client. Closed, that is 140 - 132 - 20 - 8 = -20 at 96 DPI,
  // hence the clamp to 0; open, it is 100.
  MoveWindow(failedList_.Handle(), margin, lowerTop + row, width - 2 * margin,
             std::max(0, static_cast<int>(client.bottom) - lowerTop - row - margin), TRUE);
}

// SetWindowPos sends WM_SIZE at once, so Layout gives the list its full height before it is shown.
void TfmInstalledInfo::ToggleDetails() {
  detailsOpen_ = !detailsOpen_;
  SetClientHeight(UpperPanelHeight() + Scale(Handle(), detailsOpen_ ? kOpenExtra : kClosedExtra));
  ShowWindow(failedCaption_, detailsOpen_ ? SW_SHOW : SW_HIDE);
  ShowWindow(failedList_.Handle(), detailsOpen_ ? SW_SHOW : SW_HIDE);
  SetWindowTextA(details_, detailsOpen_ ? "<< Details" : "Details >>");
}

// Sized before centring so the final size is centred; focus starts on OK.
void TfmInstalledInfo::BeforeShow() {
  ShowWindow(details_, anyFailed_ ? SW_SHOW : SW_HIDE);
  SetClientHeight(UpperPanelHeight() + Scale(Handle(), kClosedExtra));
  CentreWindow(Handle());
  SetFocus(ok_);
}

// OK and Cancel both end the modal run. Every other message, including unhandled commands, goes to
// TModalForm.
LRESULT TfmInstalledInfo::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_SIZE:
      Layout();
      return 0;
    case WM_COMMAND:
      if (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL) {
        CloseModal();
        return 0;
      }
      if (LOWORD(wParam) == kDetailsId) {
        ToggleDetails();
        return 0;
      }
      break;
  }
  return TModalForm::HandleMessage(message, wParam, lParam);
}
