// The print progress dialog.
#include "print/win/progress_dialog.h"

#include <commctrl.h>

#include "forms/dpi.h"
#include "forms/modal_form.h"

using namespace gy::forms;

namespace {

// Window class name of the progress dialog, registered once.
constexpr char kProgressClass[] = "TPPPrnPrgDlg";
// Lengths at 96 DPI.
constexpr int kClientWidth = 293;
constexpr int kClientHeight = 133;
// Just below the bar, which ends at 76 + 13 = 89, so the Cancel button's row (100 to 125) is cut
// off.
constexpr int kClientHeightWithoutCancel = 98;

}  // namespace

TPPPrnPrgDlg::TPPPrnPrgDlg(const std::string& caption, bool showCancel,
                           std::function<void()> onCancel)
    : onCancel_(std::move(onCancel)) {
  // By the Win32 convention, the system colour index plus one serves as the class background
  // brush.
  RegisterClassOnce(kProgressClass, 0, reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1));
  UINT dpi = WindowDpi(nullptr);
  auto scaled = [dpi](int length) { return ScaleTo(dpi, length); };
  DWORD style = WS_POPUP | WS_CAPTION | WS_CLIPCHILDREN;
  DWORD exStyle = WS_EX_DLGMODALFRAME;
  RECT frame{0, 0, scaled(kClientWidth),
             scaled(showCancel ? kClientHeight : kClientHeightWithoutCancel)};
  // Grows the client rectangle to the window's outer size for this style, so the client area has
  // the scaled size.
  AdjustWindowRectEx(&frame, style, FALSE, exStyle);
  CreateHandle({.className = kProgressClass,
                .exStyle = exStyle,
                .style = style,
                .caption = caption.empty() ? "Print Progress" : caption,
                .width = frame.right - frame.left,
                .height = frame.bottom - frame.top});
  // Kept as a member because controls given a font with WM_SETFONT use it without copying, so it
  // must outlive them.
  font_ = MessageFont(dpi);
  auto make = [&](const char* className, DWORD controlStyle, const char* text, int x, int y,
                  int width, int height, int id) {
    HWND control = CreateControl({.className = className,
                                  .style = WS_CHILD | WS_VISIBLE | controlStyle,
                                  .caption = text,
                                  .x = scaled(x),
                                  .y = scaled(y),
                                  .width = scaled(width),
                                  .height = scaled(height),
                                  .parent = Handle(),
                                  .id = id});
    // FALSE because the control has just been created and will paint with the font anyway.
    SendMessageA(control, WM_SETFONT, reinterpret_cast<WPARAM>(font_.Get()), FALSE);
    return control;
  };
  bevel_ = make("STATIC", SS_ETCHEDFRAME, "", 8, 8, 277, 57, 0);
  status_ = make("STATIC", SS_CENTER | SS_NOPREFIX, "", 20, 20, 249, 16, 0);
  pageNumber_ = make("STATIC", SS_CENTER | SS_NOPREFIX, "", 20, 40, 253, 16, 0);
  bar_ = make(PROGRESS_CLASSA, 0, "", 8, 76, 277, 13, 0);
  // The IDCANCEL id sends its click to HandleMessage as a WM_COMMAND.
  cancel_ = make("BUTTON", WS_TABSTOP | BS_DEFPUSHBUTTON, "&Cancel", 109, 100, 75, 25, IDCANCEL);
  if (!showCancel) {
    // Disabled as well as hidden, so HandleMessage ignores any IDOK or IDCANCEL command and
    // onCancel_ is never called.
    EnableWindow(cancel_, FALSE);
    ShowWindow(cancel_, SW_HIDE);
  }
  CentreWindow(Handle());
  // Shown without taking activation from the window that started printing.
  ShowWindow(Handle(), SW_SHOWNOACTIVATE);
}

void TPPPrnPrgDlg::ShowPage(const std::string& message, int page, const TPageRange& range,
                            int copies) {
  SetWindowTextA(status_, message.empty() ? kDefaultProgressMessage : message.c_str());
  // The range is set again on every call, but the position is only stepped, so it counts the
  // calls. Example: 3 pages and 2 copies give a maximum of 6; after the fourth call the bar stands
  // at 4 of 6.
  SendMessageA(bar_, PBM_SETRANGE32, 0, copies * range.Count());
  SendMessageA(bar_, PBM_SETSTEP, 1, 0);
  SendMessageA(bar_, PBM_STEPIT, 0, 0);
  SetWindowTextA(pageNumber_, ProgressPageText(page, range, copies).c_str());
  // Repaints at once, because Print may not pump messages between pages.
  UpdateWindow(Handle());
}

std::string TPPPrnPrgDlg::StatusText() const { return WindowText(status_); }
std::string TPPPrnPrgDlg::PageText() const { return WindowText(pageNumber_); }
int TPPPrnPrgDlg::BarPosition() const {
  return static_cast<int>(SendMessageA(bar_, PBM_GETPOS, 0, 0));
}
int TPPPrnPrgDlg::BarMaximum() const {
  // With FALSE, PBM_GETRANGE returns the upper limit.
  return static_cast<int>(SendMessageA(bar_, PBM_GETRANGE, FALSE, 0));
}

LRESULT TPPPrnPrgDlg::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_COMMAND && (LOWORD(wParam) == IDCANCEL || LOWORD(wParam) == IDOK)) {
    // A disabled Cancel button drops the command, so a hidden button cannot cancel through Enter
    // or Esc.
    if (IsWindowEnabled(cancel_) && onCancel_) onCancel_();
    return 0;
  }
  if (message == WM_CLOSE) return 0;  // only Print closes it
  return TWindow::HandleMessage(message, wParam, lParam);
}
