// Asking a window for its help as the user does: F1 on the keyboard, or the caption's help
// button and then a click on a control.
#pragma once

#include <windows.h>

#include <functional>

namespace gy::forms {

// Presses F1 while `control` has the focus and handles the thread's messages until `heard`
// says the help was asked for (or a while has passed). False when the control cannot take the
// focus or the keyboard cannot be pressed (a session without input).
bool PressF1(HWND control, const std::function<bool()>& heard);

// The system's WM_HELP for a click on `control` in help mode; the control's default handling
// passes it on to its window.
void HelpClickOn(HWND control);

}  // namespace gy::forms
