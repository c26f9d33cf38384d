/*
 * Provides TModalForm's own modal loop, along with two helpers for small dialog windows. ShowModal
 * disables the owner, shows the form, and pumps messages until CloseModal sets closing_ or the
 * window is gone. It then re-enables and activates the owner and destroys the window. WM_CLOSE is
 * routed to CloseModal, so closing only hides the window and ends the loop.
 */
#include "forms/modal_form.h"

#include "forms/dpi.h"

namespace gy::forms {

TFontHandle MessageFont(UINT dpi) {
  NONCLIENTMETRICSA metrics{};
  metrics.cbSize = sizeof metrics;
  SystemParametersInfoA(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0);
  // Keeps the system face and style but sets the height to 8 points at `dpi`.
  metrics.lfMessageFont.lfHeight = FontHeightForPoints(8, dpi);
  return TFontHandle(CreateFontIndirectA(&metrics.lfMessageFont));
}

void CentreWindow(HWND window) {
  RECT area{};
  HWND owner = GetWindow(window, GW_OWNER);
  if (owner && IsWindowVisible(owner))
    GetWindowRect(owner, &area);
  else
    SystemParametersInfoA(SPI_GETWORKAREA, 0, &area, 0);
  RECT rect{};
  GetWindowRect(window, &rect);
  int width = rect.right - rect.left, height = rect.bottom - rect.top;
  // A window larger than the area gets a negative offset and overhangs both sides equally.
  SetWindowPos(window, nullptr, area.left + (area.right - area.left - width) / 2,
               area.top + (area.bottom - area.top - height) / 2, 0, 0,
               SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void TModalForm::ShowWithoutLoop() {
  closing_ = false;
  BeforeShow();
  Show(SW_SHOW);
}

void TModalForm::CloseShown() { DestroyHandle(); }

void TModalForm::ShowModal() {
  HWND owner = GetWindow(Handle(), GW_OWNER);
  // Only an owner that was enabled is enabled again, so an owner already disabled by an outer
  // modal form stays disabled.
  bool ownerWasEnabled = owner && IsWindowEnabled(owner);
  if (ownerWasEnabled) EnableWindow(owner, FALSE);
  ShowWithoutLoop();
  MSG message;
  while (!closing_ && Exists()) {
    // 0 means WM_QUIT and -1 an error. The quit is posted again so the program's own loop sees it
    // and ends.
    if (GetMessageA(&message, nullptr, 0, 0) <= 0) {
      PostQuitMessage(static_cast<int>(message.wParam));  // the program's loop ends too
      break;
    }
    // IsDialogMessageA gives the form dialog keyboard handling such as Tab between controls.
    if (IsDialogMessageA(Handle(), &message)) continue;
    TranslateMessage(&message);
    DispatchMessageA(&message);
  }
  // The owner takes the activation back before this window goes.
  if (ownerWasEnabled) EnableWindow(owner, TRUE);
  if (owner) SetActiveWindow(owner);
  DestroyHandle();
}

void TModalForm::CloseModal() {
  closing_ = true;
  ShowWindow(Handle(), SW_HIDE);
}

LRESULT TModalForm::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_CLOSE) {
    CloseModal();
    return 0;
  }
  return TWindow::HandleMessage(message, wParam, lParam);
}

}  // namespace gy::forms
