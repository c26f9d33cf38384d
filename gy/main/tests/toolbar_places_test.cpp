// The main window's docking toolbars: their places come from the settings and go back to
// them, and the Text toolbar's size box survives every move.
#include "main/tests/form_fixture.h"

#include "forms/menu.h"

namespace gytest {
namespace {

using gy::forms::TDockableToolbar;

class ToolbarPlaces : public MainFormTest {};

TEST_F(ToolbarPlaces, StartWhereTheyWereLeftAndAreStoredAgain) {
  store.Given.Toolbars[kOperationToolbarName] = {true, "dckLeft", 0, 0, 0, 0};
  store.Given.Toolbars[kTextToolbarName] = {true, "", 0, 0, 300, 250};
  auto form = Create();
  TDockableToolbar& operation = form->OperationToolbarHolder();
  TDockableToolbar& text = form->TextToolbarHolder();
  EXPECT_EQ(operation.Dock(), &form->LeftDock());
  EXPECT_TRUE(text.Floating());
  EXPECT_TRUE(IsWindowVisible(text.FloatingWindow()));
  EXPECT_TRUE(IsWindowVisible(form->SizeBox().Handle()));
  RECT floating{};
  GetWindowRect(text.FloatingWindow(), &floating);
  EXPECT_EQ(floating.left, 300);
  EXPECT_EQ(floating.top, 250);
  EXPECT_EQ(form->TopDock().Thickness(), 0);
  // The font list starts right of the left dock.
  RECT list{}, dock{};
  GetWindowRect(form->Fonts().View().Handle(), &list);
  GetWindowRect(form->LeftDock().Handle(), &dock);
  EXPECT_EQ(list.left, dock.right);

  // Docked again at the top, the size box keeps its text and its sizes.
  form->SizeBox().SetText("36");
  text.DockTo(&form->TopDock(), 1, 0);
  EXPECT_EQ(form->SizeBox().Text(), "36");
  EXPECT_EQ(form->SizeBox().Count(), 16);
  EXPECT_GT(form->TopDock().Thickness(), 0);

  // Closing the floating window unchecks the toolbar's menu item.
  operation.Float({120, 140});
  SendMessageA(operation.FloatingWindow(), WM_CLOSE, 0, 0);
  EXPECT_FALSE(gy::forms::ItemChecked(form->MainMenu(), IDM_OPERATION_TOOLBAR));
  form->Command(IDM_OPERATION_TOOLBAR);
  EXPECT_TRUE(IsWindowVisible(operation.FloatingWindow()));

  form.reset();
  EXPECT_EQ(store.Written.Toolbars[kTextToolbarName],
            (TToolbarPlacement{true, "dckTop", 0, 0, 300, 250}));
  EXPECT_EQ(store.Written.Toolbars[kOperationToolbarName],
            (TToolbarPlacement{true, "", 0, 0, 120, 140}));
  EXPECT_TRUE(store.Written.OperationToolbarVisible);
}

TEST_F(ToolbarPlaces, BothStartInTheTopDockOnOneRow) {
  // The designed width at the screen's scaling holds both side by side.
  gy::forms::TWindowDC screen(nullptr);
  store.Given.Width = 540 * GetDeviceCaps(screen.Get(), LOGPIXELSX) / 96;
  auto form = Create();
  RECT operation{}, text{};
  GetWindowRect(form->OperationToolbarHolder().Handle(), &operation);
  GetWindowRect(form->TextToolbarHolder().Handle(), &text);
  EXPECT_EQ(form->OperationToolbarHolder().Dock(), &form->TopDock());
  EXPECT_EQ(text.top, operation.top);
  EXPECT_GE(text.left, operation.right);
  EXPECT_EQ(form->LeftDock().Thickness(), 0);
}

}  // namespace
}  // namespace gytest
