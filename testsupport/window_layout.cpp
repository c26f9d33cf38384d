/*
 * Reports layout faults of a window tree as readable lines, for tests. CheckChildren walks the
 * visible children depth-first. It reports each child that reaches outside its parent's client
 * rectangle or overlaps an earlier visible sibling. When the parent is a toolbar, it then hands
 * the same children to CheckToolbarButtons, which fetches every button through the program under
 * test and checks the buttons against the toolbar's edge, its controls and each other.
 * RectInParent puts child rectangles into the same client coordinates that the toolbar's button
 * rectangles use.
 */
#include "testsupport/window_layout.h"

#include <commctrl.h>

#include <cstdio>

namespace testsupport {

namespace {

// Names a window by class and control ID, for example "Button #1001"; the class name is cut to fit
// the 64-byte buffer.
std::string Describe(HWND window) {
  char className[64] = "";
  GetClassNameA(window, className, sizeof className);
  char text[160];
  std::snprintf(text, sizeof text, "%s #%d", className, GetDlgCtrlID(window));
  return text;
}

std::string Describe(const RECT& rect) {
  char text[80];
  std::snprintf(text, sizeof text, "(%ld,%ld)-(%ld,%ld)", rect.left, rect.top, rect.right,
                rect.bottom);
  return text;
}

// IntersectRect treats right and bottom as exclusive, so (0,0)-(10,10) and (10,0)-(20,10), which
// only share an edge, do not overlap.
bool Overlap(const RECT& a, const RECT& b) {
  RECT common{};
  return IntersectRect(&common, &a, &b) != FALSE;
}

// Shared edges pass: a child exactly filling its parent's client rectangle is inside.
bool Inside(const RECT& inner, const RECT& outer) {
  return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right &&
         inner.bottom <= outer.bottom;
}

std::vector<HWND> VisibleChildren(HWND parent) {
  std::vector<HWND> children;
  // Only direct children are listed, in Z order; deeper windows are reached by the recursion in
  // CheckChildren.
  for (HWND child = GetWindow(parent, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
    if (IsWindowVisible(child)) children.push_back(child);
  return children;
}

void CheckToolbarButtons(const ProgramUnderTest& program, HWND toolbar,
                         const std::vector<HWND>& controls, std::vector<std::string>& faults) {
  RECT client{};
  GetClientRect(toolbar, &client);
  std::vector<std::pair<int, RECT>> buttons;
  int count = static_cast<int>(SendMessageA(toolbar, TB_BUTTONCOUNT, 0, 0));
  for (int index = 0; index < count; ++index) {
    TBBUTTON button{};
    RECT rect{};
    // A button whose data or rectangle cannot be fetched, or whose rectangle is empty, is skipped
    // and never compared with later buttons.
    if (!program.SendWithData(toolbar, TB_GETBUTTON, index, button) ||
        !program.SendWithData(toolbar, TB_GETITEMRECT, index, rect) || IsRectEmpty(&rect))
      continue;
    bool gap = false;
    for (HWND control : controls) gap = gap || Overlap(RectInParent(control), rect);
    // A separator that a control lies on only makes room for that control, so it is dropped before
    // any check and not kept for later comparisons.
    if ((button.fsStyle & BTNS_SEP) && gap) continue;
    std::string name =
        Describe(toolbar) + " button " + std::to_string(index) + " " + Describe(rect);
    if (!Inside(rect, client)) faults.push_back(name + " is cut by the toolbar's edge");
    for (HWND control : controls)
      if (Overlap(RectInParent(control), rect))
        faults.push_back(name + " lies under " + Describe(control));
    // Each button is compared only with the buttons kept before it, so every overlapping pair is
    // reported once.
    for (const auto& [other, otherRect] : buttons)
      if (Overlap(otherRect, rect))
        faults.push_back(name + " overlaps button " + std::to_string(other));
    buttons.emplace_back(index, rect);
  }
}

void CheckChildren(const ProgramUnderTest& program, HWND parent, std::vector<std::string>& faults) {
  RECT client{};
  GetClientRect(parent, &client);
  std::vector<HWND> children = VisibleChildren(parent);
  for (size_t i = 0; i < children.size(); ++i) {
    RECT rect = RectInParent(children[i]);
    std::string name = Describe(children[i]) + " " + Describe(rect);
    if (!Inside(rect, client))
      faults.push_back(name + " is cut by the edge of " + Describe(parent) + " " +
                       Describe(client));
    // Only earlier siblings are compared, so each overlapping pair yields a single fault, named
    // after the later child.
    for (size_t j = 0; j < i; ++j)
      if (Overlap(rect, RectInParent(children[j])))
        faults.push_back(name + " overlaps " + Describe(children[j]));
    // The recursion runs before the toolbar check, so faults inside a child come before those of
    // its parent's buttons.
    CheckChildren(program, children[i], faults);
  }
  char className[64] = "";
  GetClassNameA(parent, className, sizeof className);
  // The toolbar's visible children are the controls placed on it, and RectInParent gives their
  // rectangles in the toolbar's client coordinates, matching TB_GETITEMRECT.
  if (std::string(className) == TOOLBARCLASSNAMEA)
    CheckToolbarButtons(program, parent, children, faults);
}

}  // namespace

RECT RectInParent(HWND window) {
  RECT rect{};
  GetWindowRect(window, &rect);
  // A RECT is laid out as two POINTs, so mapping two points converts both corners from screen
  // coordinates to the parent's client coordinates.
  MapWindowPoints(nullptr, GetParent(window), reinterpret_cast<POINT*>(&rect), 2);
  return rect;
}

std::vector<std::string> LayoutFaults(const ProgramUnderTest& program, HWND window) {
  std::vector<std::string> faults;
  // Only what lies inside `window` is checked; the window itself is not compared with its own
  // parent.
  CheckChildren(program, window, faults);
  return faults;
}

}  // namespace testsupport
