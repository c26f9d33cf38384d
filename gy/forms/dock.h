// Docking toolbars: a toolbar lies in a holder (TDockableToolbar) that sits in a dock at the
// top or the left edge of a form, in rows, or floats in a small tool window of its own. The
// user drags a docked toolbar by its grip into another dock or out of every dock (it floats),
// and drags a floating one by its caption onto a dock (a double click on the caption sends it
// back to its last dock). The toolbar's notifications reach the form wherever it lies.
#pragma once

#include <windows.h>

#include <functional>
#include <string>
#include <vector>

#include "forms/window.h"

namespace gy::forms {

enum class TDockSide { Top, Left };

class TDockableToolbar;

class TDock : public TWindow {
 public:
  // `name` identifies the dock in stored places ("dckTop", "dckLeft").
  void Create(HWND parent, TDockSide side, std::string name);
  TDockSide Side() const { return side_; }
  const std::string& Name() const { return name_; }
  // The height of a top dock or the width of a left dock; 0 while it holds no visible bar.
  int Thickness() const;
  // Places the dock along its edge of `client` (the form's client area less the top dock
  // for the left dock) and lays out its toolbars.
  void Place(int x, int y, int length);
  // The row (counted from the form's edge) a point in screen coordinates falls in; the row
  // after the last for a point beyond it.
  int RowAt(POINT screen) const;
  // Called when the dock's thickness changes (the form lays itself out again).
  std::function<void()> OnResized;

  void Add(TDockableToolbar* bar);
  void Remove(TDockableToolbar* bar);
  void Arrange();

 protected:
  LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  friend class TDockableToolbar;
  int RowThickness(int row) const;
  int RowCount() const;
  TDockSide side_ = TDockSide::Top;
  std::string name_;
  std::vector<TDockableToolbar*> bars_;
  int length_ = 0;
  int thickness_ = 0;
};

class TDockableToolbar : public TWindow {
 public:
  // `owner` receives the toolbar's commands and notifications; `caption` titles the floating
  // window ("Operation Toolbar").
  void Create(HWND owner, std::string caption);
  ~TDockableToolbar() override;
  // The toolbar control lying in the holder (created with the holder as its parent).
  void SetContent(HWND toolbar);
  HWND Content() const { return content_; }
  // The docks the toolbar may be dragged into.
  void SetDocks(std::vector<TDock*> docks) { docks_ = std::move(docks); }

  void DockTo(TDock* dock, int row, int position);
  // Floats with the floating window's top-left corner at `screen`.
  void Float(POINT screen);
  bool Floating() const { return dock_ == nullptr; }
  TDock* Dock() const { return dock_; }
  int Row() const { return row_; }
  int Position() const { return position_; }
  POINT FloatPosition() const { return floatPosition_; }
  HWND FloatingWindow() const { return frame_; }

  void SetVisible(bool visible);
  bool Visible() const { return visible_; }
  // Brings a floating window above its owner again (after the owner first shows: a window
  // shown before its owner may otherwise end up below it).
  void Raise() const;
  // The holder's size for an orientation: the grip and the toolbar.
  SIZE SizeFor(bool vertical) const;
  // Sizes the toolbar and its place again after its buttons, images or gaps changed size.
  void Refit();

  // Around every change of place (the toolbar may change its orientation).
  std::function<void()> BeforeRebuild;
  std::function<void()> AfterRebuild;
  // The user closed the floating window: the toolbar is hidden.
  std::function<void()> OnClosed;

  // The drop a drag ending at `screen` makes: a dock with its row and position, or none for
  // floating. Exposed so that a test can check where a drag would go.
  struct TDrop {
    TDock* dock = nullptr;
    int row = 0;
    int position = 0;
  };
  TDrop DropAt(POINT screen) const;

 protected:
  LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  friend class TDock;
  static LRESULT CALLBACK FrameProc(HWND frame, UINT message, WPARAM wParam, LPARAM lParam);
  void Orient(bool vertical);
  void FitFloatingWindow();
  void MoveTo(HWND parent);
  void ShowHolder();
  void DrawDragFrame(POINT screen);
  void EndDrag(POINT screen);
  int Grip() const;

  HWND owner_ = nullptr;
  HWND content_ = nullptr;
  HWND frame_ = nullptr;
  std::string caption_;
  std::vector<TDock*> docks_;
  TDock* dock_ = nullptr;
  TDock* lastDock_ = nullptr;
  int row_ = 0;
  int position_ = 0;
  POINT floatPosition_{0, 0};
  bool visible_ = true;
  bool vertical_ = false;
  bool dragging_ = false;
  POINT grab_{0, 0};
  RECT dragFrame_{};
  bool frameDrawn_ = false;
};

}  // namespace gy::forms
