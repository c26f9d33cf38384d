// Docking toolbars under a real form: rows in the top dock, a column in the left dock,
// floating, where a drag would drop, and the toolbar's notifications reaching the form.
#include <gtest/gtest.h>

#include "forms/dock.h"
#include "forms/tool_bar.h"
#include "forms/window.h"

namespace gy::forms {
namespace {

class TDockForm : public TWindow {
 public:
  TDockForm() {
    RegisterClassOnce("TDockTestForm", 0, reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1));
    CreateHandle({.className = "TDockTestForm",
                  .style = WS_OVERLAPPEDWINDOW | WS_VISIBLE,
                  .x = 40,
                  .y = 40,
                  .width = 600,
                  .height = 400});
  }
  std::vector<int> Commands;

 protected:
  LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override {
    if (message == WM_COMMAND) Commands.push_back(LOWORD(wParam));
    return TWindow::HandleMessage(message, wParam, lParam);
  }
};

class Docking : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    INITCOMMONCONTROLSEX init{sizeof init, ICC_WIN95_CLASSES};
    InitCommonControlsEx(&init);
  }
  void SetUp() override {
    top.Create(form.Handle(), TDockSide::Top, "dckTop");
    left.Create(form.Handle(), TDockSide::Left, "dckLeft");
    top.OnResized = left.OnResized = [this] { Place(); };
    for (int i = 0; i < 2; ++i) {
      holders[i].Create(form.Handle(), i == 0 ? "First Toolbar" : "Second Toolbar");
      bars[i].Create(holders[i].Handle(), 300 + i, nullptr);
      for (int button = 0; button < 4; ++button)
        bars[i].AddButton(1000 * (i + 1) + button, button, TButtonKind::Plain, "");
      SendMessageA(bars[i].Handle(), TB_AUTOSIZE, 0, 0);
      holders[i].SetContent(bars[i].Handle());
      holders[i].SetDocks({&top, &left});
    }
    Place();
  }
  void Place() {
    RECT client{};
    GetClientRect(form.Handle(), &client);
    top.Place(0, 0, client.right);
    left.Place(0, top.Thickness(), client.bottom - top.Thickness());
  }
  RECT Bounds(HWND window) {
    RECT rect{};
    GetWindowRect(window, &rect);
    return rect;
  }

  TDockForm form;
  TDock top, left;
  TDockableToolbar holders[2];
  TToolBar bars[2];
};

TEST_F(Docking, DocksInRowsAndColumnsAndFloats) {
  holders[0].DockTo(&top, 0, 0);
  holders[1].DockTo(&top, 0, 0);  // the same row: it goes after the first
  RECT first = Bounds(holders[0].Handle()), second = Bounds(holders[1].Handle());
  EXPECT_EQ(second.top, first.top);
  EXPECT_EQ(second.left, first.right);
  EXPECT_EQ(top.Thickness(), first.bottom - first.top);
  EXPECT_EQ(left.Thickness(), 0);

  holders[1].DockTo(&top, 1, 30);  // a row of its own
  second = Bounds(holders[1].Handle());
  EXPECT_EQ(second.top, first.bottom);
  EXPECT_EQ(second.left - Bounds(top.Handle()).left, 30);
  EXPECT_EQ(top.Thickness(), 2 * (first.bottom - first.top));

  // The left dock stacks the buttons.
  holders[0].DockTo(&left, 0, 0);
  EXPECT_EQ(holders[0].Dock(), &left);
  SIZE vertical = holders[0].SizeFor(true);
  EXPECT_GT(vertical.cy, vertical.cx);
  EXPECT_EQ(left.Thickness(), vertical.cx);
  EXPECT_EQ(top.Thickness(), second.bottom - second.top);  // the emptied row closed up
  EXPECT_EQ(holders[1].Row(), 0);

  holders[1].Float({300, 260});
  EXPECT_TRUE(holders[1].Floating());
  EXPECT_EQ(top.Thickness(), 0);
  EXPECT_TRUE(IsWindowVisible(holders[1].FloatingWindow()));
  EXPECT_EQ(WindowText(holders[1].FloatingWindow()), "Second Toolbar");
  EXPECT_EQ(Bounds(holders[1].FloatingWindow()).left, 300);
  EXPECT_TRUE(IsWindowVisible(bars[1].Handle()));

  // Closing the floating window hides the toolbar and says so.
  bool closed = false;
  holders[1].OnClosed = [&] { closed = true; };
  SendMessageA(holders[1].FloatingWindow(), WM_CLOSE, 0, 0);
  EXPECT_TRUE(closed);
  EXPECT_FALSE(holders[1].Visible());
  EXPECT_FALSE(IsWindowVisible(holders[1].FloatingWindow()));
}

// A dock narrower than its row (a small window, or places stored at another scaling) never
// cuts a toolbar off: it moves back, and to a row of its own when that is not enough.
TEST_F(Docking, AToolbarThatRunsPastTheEndMovesBackOrToTheNextRow) {
  int width = holders[0].SizeFor(false).cx;
  holders[0].DockTo(&top, 0, 0);
  holders[1].DockTo(&top, 0, 3 * width);
  top.Place(0, 0, 3 * width);
  RECT dock = Bounds(top.Handle()), second = Bounds(holders[1].Handle());
  EXPECT_EQ(second.right, dock.right);
  EXPECT_EQ(holders[1].Row(), 0);

  top.Place(0, 0, width + width / 2);
  RECT first = Bounds(holders[0].Handle());
  second = Bounds(holders[1].Handle());
  EXPECT_EQ(holders[1].Row(), 1);
  EXPECT_EQ(second.top, first.bottom);
  EXPECT_EQ(second.left, first.left);
  EXPECT_EQ(top.Thickness(), 2 * (first.bottom - first.top));
}

TEST_F(Docking, ADragDropsIntoTheDockUnderThePointerOrFloats) {
  holders[0].DockTo(&top, 0, 0);
  holders[1].DockTo(&top, 0, 0);
  RECT dock = Bounds(top.Handle());
  // Over the top dock's row.
  auto drop = holders[1].DropAt({dock.left + 200, dock.top + 5});
  EXPECT_EQ(drop.dock, &top);
  EXPECT_EQ(drop.row, 0);
  // Just below the row: a new row.
  drop = holders[1].DropAt({dock.left + 200, dock.bottom + 4});
  EXPECT_EQ(drop.dock, &top);
  EXPECT_EQ(drop.row, 1);
  // Near the empty left dock's edge.
  RECT column = Bounds(left.Handle());
  drop = holders[1].DropAt({column.left + 5, column.top + 100});
  EXPECT_EQ(drop.dock, &left);
  // In the middle of the form: floating.
  drop = holders[1].DropAt({dock.left + 300, dock.bottom + 200});
  EXPECT_EQ(drop.dock, nullptr);
}

TEST_F(Docking, TheFormHearsTheToolbarWhereverItLies) {
  holders[0].DockTo(&top, 0, 0);
  SendMessageA(holders[0].Handle(), WM_COMMAND, 1001, reinterpret_cast<LPARAM>(bars[0].Handle()));
  holders[0].Float({100, 100});
  SendMessageA(holders[0].Handle(), WM_COMMAND, 1002, reinterpret_cast<LPARAM>(bars[0].Handle()));
  EXPECT_EQ(form.Commands, (std::vector<int>{1001, 1002}));
  // A double click on the floating window's caption docks it again.
  SendMessageA(holders[0].FloatingWindow(), WM_NCLBUTTONDBLCLK, HTCAPTION, 0);
  EXPECT_EQ(holders[0].Dock(), &top);
  EXPECT_FALSE(IsWindowVisible(holders[0].FloatingWindow()));
}

}  // namespace
}  // namespace gy::forms
