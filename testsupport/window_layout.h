// Checks of a program's window layout seen from a test: no control covers another and none
// is cut by the edge of the window it lies in.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "testsupport/program_under_test.h"

namespace testsupport {

// The faults of the layout inside `window`, one line each, empty when there are none:
// - a visible child window overlapping a visible sibling or reaching outside its parent's
//   client area, at every depth;
// - a toolbar button overlapping another button or a control on the toolbar, or reaching
//   outside the toolbar (a separator that a control lies on is a gap, not a button).
std::vector<std::string> LayoutFaults(const ProgramUnderTest& program, HWND window);

// `window`'s rectangle in the client coordinates of its parent.
RECT RectInParent(HWND window);

}  // namespace testsupport
