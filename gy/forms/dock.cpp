/*
 * Lays out dockable toolbars in docks along a form's top or left edge, and moves them between
 * docks and floating tool windows. A TDock keeps bars_, the toolbars it holds. Its Arrange places
 * the visible ones in rows, writes back each one's row_ and position_, and raises OnResized when
 * the thickness changes. TDockableToolbar creates a holder window with a grip, the toolbar control
 * inside it and a floating frame. Dragging the grip draws a focus frame on the desktop, and on
 * release DropAt decides between DockTo and Float. Create must run before SetContent, and
 * SetContent before any layout, because SizeFor measures content_.
 */
#include "forms/dock.h"

#include <commctrl.h>

#include <algorithm>
#include <map>

#include "forms/dpi.h"
#include "forms/scoped_handles.h"

namespace gy::forms {

namespace {

constexpr char kDockClass[] = "TDock";
constexpr char kHolderClass[] = "TDockableToolbar";
constexpr char kFrameClass[] = "TDockFloatingWindow";
// Lengths at 96 DPI.
constexpr int kGrip = 9;
constexpr int kEmptyDockReach = 24;  // how near an empty dock's edge a drop docks
constexpr int kDockReach = 12;       // how far outside a dock a drop still docks

// The size of a toolbar control's buttons laid out as they are: the union of their places.
SIZE ToolbarSize(HWND toolbar) {
  // The size is the union's right and bottom edges measured from the control's origin, so a margin
  // before the first button counts in it; a button whose rectangle cannot be had is left out.
  RECT all{};
  int count = static_cast<int>(SendMessageA(toolbar, TB_BUTTONCOUNT, 0, 0));
  for (int i = 0; i < count; ++i) {
    RECT item{};
    if (SendMessageA(toolbar, TB_GETITEMRECT, i, reinterpret_cast<LPARAM>(&item)))
      UnionRect(&all, &all, &item);
  }
  return {all.right, all.bottom};
}

RECT ScreenRect(HWND window) {
  RECT rect{};
  GetWindowRect(window, &rect);
  return rect;
}

}  // namespace

void TDock::Create(HWND parent, TDockSide side, std::string name) {
  side_ = side;
  name_ = std::move(name);
  RegisterClassOnce(kDockClass, 0, reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1));
  CreateHandle({.className = kDockClass,
                .style = WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN | WS_CLIPSIBLINGS,
                .parent = parent});
}

int TDock::Thickness() const { return thickness_; }

void TDock::Add(TDockableToolbar* bar) {
  // A toolbar already held is not added twice, but the dock is still laid out again.
  if (std::find(bars_.begin(), bars_.end(), bar) == bars_.end()) bars_.push_back(bar);
  Arrange();
}

void TDock::Remove(TDockableToolbar* bar) {
  // Removes every copy of the pointer; for a toolbar not held, only the layout runs again.
  bars_.erase(std::remove(bars_.begin(), bars_.end(), bar), bars_.end());
  Arrange();
}

void TDock::Place(int x, int y, int length) {
  length_ = length;
  // Arrange runs before the move so the window gets the thickness just computed; a top dock is
  // length wide and thickness high, a left dock the other way round.
  Arrange();
  bool top = side_ == TDockSide::Top;
  MoveWindow(Handle(), x, y, top ? length : thickness_, top ? thickness_ : length, TRUE);
}

void TDock::Arrange() {
  // Rows keep their order and close up; within a row the toolbars keep theirs and never
  // overlap.
  std::vector<TDockableToolbar*> shown;
  // Hidden toolbars keep their row_ and position_ but take no place.
  for (TDockableToolbar* bar : bars_)
    if (bar->Visible()) shown.push_back(bar);
  // A stable sort by row, then position, so toolbars with equal row and position keep their order
  // in bars_.
  std::stable_sort(shown.begin(), shown.end(),
                   [](const TDockableToolbar* a, const TDockableToolbar* b) {
                     return a->row_ != b->row_ ? a->row_ < b->row_ : a->position_ < b->position_;
                   });
  bool vertical = side_ == TDockSide::Left;
  // row counts rows as laid out, so stored rows 0, 2 and 5 become 0, 1 and 2; across is the
  // distance from the dock's edge to the current row, along is the end of the last toolbar placed
  // in it.
  int row = -1, previousRow = -1, across = 0, rowThickness = 0, along = 0;
  for (TDockableToolbar* bar : shown) {
    if (row < 0 || bar->row_ != previousRow) {
      across += rowThickness;
      rowThickness = 0;
      along = 0;
      previousRow = bar->row_;
      ++row;
    }
    SIZE size = bar->SizeFor(vertical);
    int extent = vertical ? size.cy : size.cx;
    // A toolbar never starts before the end of the one before it in its row.
    int position = std::max(bar->position_, along);
    // A toolbar that would run past the dock's end moves back as far as those before it in
    // its row allow, and to a row of its own below them when even that is not enough.
    if (length_ > 0 && position + extent > length_) {
      // With length_ 300, extent 120, stored position 250 and along 100, the toolbar moves back to
      // 180. Had along been 200, 200+120 passes 300 and it starts a new row at 0. A toolbar longer
      // than the dock stays alone at 0, since along is 0. With length_ 0 nothing is moved back.
      position = std::max(along, length_ - extent);
      if (position + extent > length_ && along > 0) {
        across += rowThickness;
        rowThickness = 0;
        position = 0;
        ++row;
      }
    }
    // The layout is written back, so the next Arrange starts from these rows and positions.
    bar->row_ = row;
    bar->position_ = position;
    if (vertical)
      MoveWindow(bar->Handle(), across, position, size.cx, size.cy, TRUE);
    else
      MoveWindow(bar->Handle(), position, across, size.cx, size.cy, TRUE);
    along = position + extent;
    // In a left dock a row is a column: its thickness is its widest toolbar, and its length runs
    // down.
    rowThickness = std::max<int>(rowThickness, vertical ? size.cx : size.cy);
  }
  int thickness = across + rowThickness;
  // With no visible toolbar the thickness is 0; OnResized fires only on a change, so a repeated
  // Arrange with the same result does not lay out the form again.
  if (thickness == thickness_) return;
  thickness_ = thickness;
  if (OnResized) OnResized();
}

int TDock::RowThickness(int row) const {
  int thickness = 0;
  // Reads the stored row_ values, which Arrange renumbers from 0 with no gaps among the visible
  // toolbars.
  for (const TDockableToolbar* bar : bars_)
    if (bar->Visible() && bar->row_ == row) {
      SIZE size = bar->SizeFor(side_ == TDockSide::Left);
      thickness = std::max<int>(thickness, side_ == TDockSide::Left ? size.cx : size.cy);
    }
  return thickness;
}

int TDock::RowCount() const {
  int rows = 0;
  for (const TDockableToolbar* bar : bars_)
    if (bar->Visible()) rows = std::max(rows, bar->row_ + 1);
  return rows;
}

int TDock::RowAt(POINT screen) const {
  RECT rect = ScreenRect(Handle());
  int offset = side_ == TDockSide::Top ? screen.y - rect.top : screen.x - rect.left;
  int rows = RowCount();
  // Sums row thicknesses from the dock's edge. With rows 30 and 26 thick, offset 40 falls in row 1
  // and offset 60 gives 2, the row after the last. A negative offset gives row 0.
  for (int row = 0, edge = 0; row < rows; ++row) {
    edge += RowThickness(row);
    if (offset < edge) return std::max(0, row);
  }
  return rows;
}

LRESULT TDock::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  // Commands and notifications from the toolbars laid in the dock go on to the dock's parent.
  if (message == WM_COMMAND || message == WM_NOTIFY)
    return SendMessageA(GetParent(Handle()), message, wParam, lParam);
  return TWindow::HandleMessage(message, wParam, lParam);
}

void TDockableToolbar::Create(HWND owner, std::string caption) {
  owner_ = owner;
  caption_ = std::move(caption);
  RegisterClassOnce(kHolderClass, 0, reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1));
  CreateHandle({.className = kHolderClass,
                .style = WS_CHILD | WS_CLIPCHILDREN | WS_CLIPSIBLINGS,
                .parent = owner});

  WNDCLASSEXA frameClass{};
  frameClass.cbSize = sizeof frameClass;
  // The floating frame's class is registered only when it is not yet known to this module, so
  // later toolbars reuse it.
  if (!GetClassInfoExA(ModuleInstance(), kFrameClass, &frameClass)) {
    frameClass.lpfnWndProc = FrameProc;
    frameClass.hInstance = ModuleInstance();
    frameClass.hCursor = LoadCursorA(nullptr, MAKEINTRESOURCEA(32512));  // IDC_ARROW
    frameClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    frameClass.lpszClassName = kFrameClass;
    RegisterClassExA(&frameClass);
  }
  frame_ = CreateWindowExA(WS_EX_TOOLWINDOW, kFrameClass, caption_.c_str(),
                           WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN, 0, 0, 100, 40,
                           owner, nullptr, ModuleInstance(), nullptr);
  // FrameProc finds the toolbar through this user data; messages that arrive before it is set,
  // such as those during creation, go to DefWindowProcA.
  SetWindowLongPtrA(frame_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
}

TDockableToolbar::~TDockableToolbar() {
  // The dock may be going too: it only forgets this toolbar, and lays out nothing.
  if (dock_) std::erase(dock_->bars_, this);
  if (frame_ && IsWindow(frame_)) {
    // The user data is cleared first, so messages sent while the frame is destroyed no longer
    // reach this object.
    SetWindowLongPtrA(frame_, GWLP_USERDATA, 0);
    // The holder goes with its own object, not with the floating window.
    if (Handle() && GetParent(Handle()) == frame_) SetParent(Handle(), owner_);
    DestroyWindow(frame_);
  }
}

void TDockableToolbar::SetContent(HWND toolbar) {
  content_ = toolbar;
  // The buttons start laid out horizontally.
  Orient(false);
}

// A floating toolbar has no grip, since it is dragged by its frame's caption; a docked one has 9
// pixels at 96 DPI, 18 at 192.
int TDockableToolbar::Grip() const { return Floating() ? 0 : Scale(Handle(), kGrip); }

SIZE TDockableToolbar::SizeFor(bool vertical) const {
  SIZE toolbar = ToolbarSize(content_);
  int grip = Grip();
  // The grip adds to the toolbar's length: to its height when vertical, to its width when
  // horizontal.
  return vertical ? SIZE{toolbar.cx, toolbar.cy + grip} : SIZE{toolbar.cx + grip, toolbar.cy};
}

void TDockableToolbar::Orient(bool vertical) {
  vertical_ = vertical;
  int count = static_cast<int>(SendMessageA(content_, TB_BUTTONCOUNT, 0, 0));
  for (int i = 0; i < count; ++i) {
    TBBUTTON button{};
    SendMessageA(content_, TB_GETBUTTON, i, reinterpret_cast<LPARAM>(&button));
    // TBSTATE_WRAP on every button puts each on a line of its own, giving a vertical toolbar;
    // clearing it lays them all in one line.
    BYTE state = vertical ? (button.fsState | TBSTATE_WRAP) : (button.fsState & ~TBSTATE_WRAP);
    TBBUTTONINFOA info{};
    info.cbSize = sizeof info;
    info.dwMask = TBIF_STATE | TBIF_BYINDEX;
    info.fsState = state;
    SendMessageA(content_, TB_SETBUTTONINFOA, i, reinterpret_cast<LPARAM>(&info));
  }
  // The control is autosized before it is measured, so ToolbarSize sees the new layout.
  SendMessageA(content_, TB_AUTOSIZE, 0, 0);
  SIZE size = ToolbarSize(content_);
  int grip = Grip();
  // The toolbar sits after the grip: to its right when horizontal, below it when vertical.
  MoveWindow(content_, vertical ? 0 : grip, vertical ? grip : 0, size.cx, size.cy, TRUE);
}

void TDockableToolbar::MoveTo(HWND parent) {
  if (GetParent(Handle()) != parent) SetParent(Handle(), parent);
}

void TDockableToolbar::ShowHolder() {
  ShowWindow(Handle(), visible_ ? SW_SHOW : SW_HIDE);
  // The frame shows only for a visible floating toolbar, and SW_SHOWNOACTIVATE leaves the focus
  // where it was.
  ShowWindow(frame_, visible_ && Floating() ? SW_SHOWNOACTIVATE : SW_HIDE);
}

void TDockableToolbar::DockTo(TDock* dock, int row, int position) {
  if (BeforeRebuild) BeforeRebuild();
  TDock* old = dock_;
  dock_ = dock;
  lastDock_ = dock;
  row_ = row;
  // Orient runs before Add, so Arrange measures the toolbar in the dock's orientation; lastDock_
  // is where a caption double click sends it back.
  position_ = std::max(0, position);
  MoveTo(dock->Handle());
  Orient(dock->Side() == TDockSide::Left);
  ShowHolder();
  // The old dock forgets it only after the holder has moved, and lays itself out again without it.
  if (old && old != dock) old->Remove(this);
  // A toolbar dropped on a row that holds others goes in front of those at its place.
  dock->Add(this);
  dock->Arrange();
  if (AfterRebuild) AfterRebuild();
}

void TDockableToolbar::Float(POINT screen) {
  if (BeforeRebuild) BeforeRebuild();
  TDock* old = dock_;
  dock_ = nullptr;
  // floatPosition_ is set first because FitFloatingWindow places the frame there.
  floatPosition_ = screen;
  MoveTo(frame_);
  Orient(false);
  // dock_ is already null, so Grip() is 0 and the size has no grip.
  FitFloatingWindow();
  ShowHolder();
  if (old) old->Remove(this);
  if (AfterRebuild) AfterRebuild();
}

void TDockableToolbar::FitFloatingWindow() {
  SIZE size = SizeFor(false);
  MoveWindow(Handle(), 0, 0, size.cx, size.cy, TRUE);
  RECT frame{0, 0, size.cx, size.cy};
  // The frame is sized so its client area is exactly the holder's size, whatever its caption and
  // borders take.
  AdjustWindowRectEx(&frame, static_cast<DWORD>(GetWindowLongA(frame_, GWL_STYLE)), FALSE,
                     static_cast<DWORD>(GetWindowLongA(frame_, GWL_EXSTYLE)));
  SetWindowPos(frame_, nullptr, floatPosition_.x, floatPosition_.y, frame.right - frame.left,
               frame.bottom - frame.top, SWP_NOZORDER | SWP_NOACTIVATE);
}

void TDockableToolbar::Refit() {
  // Without a toolbar control there is nothing to measure.
  if (!content_) return;
  Orient(vertical_);
  if (Floating())
    FitFloatingWindow();
  else
    dock_->Arrange();
}

void TDockableToolbar::Raise() const {
  if (visible_ && Floating())
    SetWindowPos(frame_, HWND_TOP, 0, 0, 0, 0,
                 SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE | SWP_SHOWWINDOW);
}

void TDockableToolbar::SetVisible(bool visible) {
  visible_ = visible;
  ShowHolder();
  // A hidden toolbar gives up its place; Arrange leaves it out and the dock may get thinner.
  if (dock_) dock_->Arrange();
}

TDockableToolbar::TDrop TDockableToolbar::DropAt(POINT screen) const {
  // Docks are tried in the order SetDocks gave, so where their areas overlap the first one wins.
  for (TDock* dock : docks_) {
    RECT rect = ScreenRect(dock->Handle());
    bool top = dock->Side() == TDockSide::Top;
    // An empty dock has thickness 0, so its area is just its reach from the edge: 24 pixels at 96
    // DPI, against 12 beyond a dock that holds toolbars.
    int reach = Scale(dock->Handle(), dock->Thickness() == 0 ? kEmptyDockReach : kDockReach);
    // A dock takes drops a little beyond its inner edge, an empty one along its whole edge.
    if (top)
      rect.bottom = rect.top + dock->Thickness() + reach;
    else
      rect.right = rect.left + dock->Thickness() + reach;
    if (!PtInRect(&rect, screen)) continue;
    // grab_ is the point inside the holder that was pressed, so this is the toolbar's leading edge
    // rather than the cursor; a place before the dock's start gives 0.
    int along = top ? screen.x - rect.left - grab_.x : screen.y - rect.top - grab_.y;
    return {dock, dock->RowAt(screen), std::max(0, along)};
  }
  return {};
}

void TDockableToolbar::DrawDragFrame(POINT screen) {
  TWindowDC desktop(nullptr);
  // A focus rectangle drawn twice at one place erases itself, so the old frame is drawn over
  // first; the new one has the size the toolbar would take in the dock under the cursor.
  if (frameDrawn_) DrawFocusRect(desktop.Get(), &dragFrame_);
  TDrop drop = DropAt(screen);
  SIZE size = SizeFor(drop.dock && drop.dock->Side() == TDockSide::Left);
  dragFrame_ = {screen.x - grab_.x, screen.y - grab_.y, screen.x - grab_.x + size.cx,
                screen.y - grab_.y + size.cy};
  DrawFocusRect(desktop.Get(), &dragFrame_);
  frameDrawn_ = true;
}

void TDockableToolbar::EndDrag(POINT screen) {
  // The last frame is erased before the drop moves any window under it.
  if (frameDrawn_) {
    TWindowDC desktop(nullptr);
    DrawFocusRect(desktop.Get(), &dragFrame_);
    frameDrawn_ = false;
  }
  dragging_ = false;
  TDrop drop = DropAt(screen);
  if (drop.dock)
    DockTo(drop.dock, drop.row, drop.position);
  else
    Float({screen.x - grab_.x, screen.y - grab_.y});
}

LRESULT TDockableToolbar::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_COMMAND:
    case WM_NOTIFY:
      return SendMessageA(owner_, message, wParam, lParam);
    case WM_PAINT: {
      TPaintDC paint(Handle());
      int grip = Grip();
      // A floating holder has no grip to paint.
      if (grip == 0) return 0;
      // Two raised lines along the grip, as a handle to take hold of.
      RECT client{};
      GetClientRect(Handle(), &client);
      int inset = Scale(Handle(), 2);
      for (int line = 0; line < 2; ++line) {
        int at = inset + line * Scale(Handle(), 3);
        // Lines are 3 pixels thick and start 2 scaled pixels in, each 3 scaled pixels after the
        // last; vertical grips run across the top, horizontal ones down the left.
        RECT edge = vertical_ ? RECT{inset, at, client.right - inset, at + 3}
                              : RECT{at, inset, at + 3, client.bottom - inset};
        DrawEdge(paint.Get(), &edge, BDR_RAISEDINNER, BF_RECT);
      }
      return 0;
    }
    case WM_SETCURSOR:
      // Only the holder's own area shows the move cursor, not the toolbar control lying over it.
      if (reinterpret_cast<HWND>(wParam) == Handle() && Grip() > 0) {
        SetCursor(LoadCursorA(nullptr, MAKEINTRESOURCEA(32646)));  // IDC_SIZEALL
        return TRUE;
      }
      break;
    case WM_LBUTTONDOWN:
      if (Grip() > 0) {
        // Coordinates are taken as signed shorts, so places left of or above the window stay
        // negative.
        POINT point{static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
        grab_ = point;
        dragging_ = true;
        // With the capture, moves and the release outside the holder still arrive here.
        SetCapture(Handle());
        return 0;
      }
      break;
    case WM_MOUSEMOVE:
      if (dragging_) {
        POINT screen{};
        GetCursorPos(&screen);
        DrawDragFrame(screen);
        return 0;
      }
      break;
    case WM_LBUTTONUP:
      if (dragging_) {
        POINT screen{};
        GetCursorPos(&screen);
        ReleaseCapture();
        EndDrag(screen);
        return 0;
      }
      break;
    case WM_CAPTURECHANGED:
      // ReleaseCapture in WM_LBUTTONUP also passes through here before EndDrag, so the frame is
      // erased and dragging_ ends; a capture lost with no release leaves the toolbar where it was.
      if (dragging_ && reinterpret_cast<HWND>(lParam) != Handle()) {
        if (frameDrawn_) {
          TWindowDC desktop(nullptr);
          DrawFocusRect(desktop.Get(), &dragFrame_);
          frameDrawn_ = false;
        }
        dragging_ = false;
      }
      break;
  }
  return TWindow::HandleMessage(message, wParam, lParam);
}

LRESULT CALLBACK TDockableToolbar::FrameProc(HWND frame, UINT message, WPARAM wParam,
                                             LPARAM lParam) {
  auto* self = reinterpret_cast<TDockableToolbar*>(GetWindowLongPtrA(frame, GWLP_USERDATA));
  if (self) {
    switch (message) {
      case WM_CLOSE:
        // Closing hides the toolbar rather than destroying the frame; OnClosed lets the owner
        // learn of it.
        self->SetVisible(false);
        if (self->OnClosed) self->OnClosed();
        return 0;
      case WM_NCLBUTTONDBLCLK:
        if (wParam == HTCAPTION && !self->docks_.empty()) {
          // Docks at row 0, position 0 of the last dock, or of the first dock when it never
          // docked; with no docks the double click gets the default handling.
          self->DockTo(self->lastDock_ ? self->lastDock_ : self->docks_.front(), 0, 0);
          return 0;
        }
        break;
      case WM_EXITSIZEMOVE: {
        // A floating toolbar dragged onto a dock docks there.
        RECT rect{};
        GetWindowRect(frame, &rect);
        POINT cursor{};
        GetCursorPos(&cursor);
        // grab_ becomes the cursor's offset from the frame's corner, so DropAt measures from the
        // frame's leading edge, as a grip drag does from the holder's.
        self->grab_ = {cursor.x - rect.left, cursor.y - rect.top};
        TDrop drop = self->DropAt(cursor);
        if (drop.dock)
          self->DockTo(drop.dock, drop.row, drop.position);
        else
          self->floatPosition_ = {rect.left, rect.top};
        return 0;
      }
    }
  }
  return DefWindowProcA(frame, message, wParam, lParam);
}

}  // namespace gy::forms
