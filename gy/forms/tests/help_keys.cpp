/*
 * Drives a window's help the way a user would. PressF1 focuses the control, injects an F1 press
 * and release with SendInput, then runs this thread's messages until the caller's predicate
 * reports the request; HelpClickOn sends the WM_HELP a help-mode click produces.
 */
#include "forms/tests/help_keys.h"

namespace gy::forms {

bool PressF1(HWND control, const std::function<bool()>& heard) {
  SetForegroundWindow(GetAncestor(control, GA_ROOT));
  SetFocus(control);
  // Focus can fail when the window cannot be brought forward, and the key would then go elsewhere.
  if (GetFocus() != control) return false;
  INPUT keys[2]{};
  for (INPUT& key : keys) {
    key.type = INPUT_KEYBOARD;
    key.ki.wVk = VK_F1;
  }
  keys[1].ki.dwFlags = KEYEVENTF_KEYUP;
  if (SendInput(2, keys, sizeof(INPUT)) != 2) return false;
  // The key arrives through the input queue: handle messages until the window has heard it.
  for (int round = 0; round < 100 && !heard(); ++round) {
    MSG message;
    while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
      TranslateMessage(&message);
      DispatchMessageA(&message);
    }
    if (!heard()) Sleep(10);
  }
  return true;
}

void HelpClickOn(HWND control) {
  HELPINFO info{};
  info.cbSize = sizeof info;
  info.iContextType = HELPINFO_WINDOW;
  info.iCtrlId = GetDlgCtrlID(control);
  info.hItemHandle = control;
  GetCursorPos(&info.MousePos);
  SendMessageA(control, WM_HELP, 0, reinterpret_cast<LPARAM>(&info));
}

}  // namespace gy::forms
