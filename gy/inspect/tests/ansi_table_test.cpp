// The ANSI table window: its stored settings, the three layouts keeping the selected code,
// the selected character's texts, the size box, inserting and closing, the hints of its
// controls and of its grid menu in the status bar, its help.
#include <windows.h>

#include <commctrl.h>

#include <gtest/gtest.h>

#include "forms/dpi.h"
#include "forms/tests/help_keys.h"
#include "inspect/ansi_table.h"
#include "res/resource.h"
#include "testsupport/window_picture.h"

namespace {

using Table = TfmASCII;

class AnsiTable : public ::testing::Test {
 protected:
  std::unique_ptr<Table> Make() { return std::make_unique<Table>(nullptr, stored_); }
  // A click into the middle of a cell.
  static void Click(Table& table, int column, int row, UINT button = WM_LBUTTONDOWN) {
    RECT client{};
    GetClientRect(table.GridHandle(), &client);
    TAnsiGridShape shape = ShapeOf(table.Grid());
    int pitch = client.right / shape.columns;
    int x = column * pitch + pitch / 2, y = row * pitch + pitch / 2;
    SendMessageA(table.GridHandle(), button, 0, MAKELPARAM(x, y));
  }
  std::map<std::string, std::string> stored_;
};

TEST_F(AnsiTable, StartsFromItsStoredSettings) {
  auto table = Make();
  EXPECT_EQ(table->Grid(), TAnsiGrid::Vertical);
  EXPECT_TRUE(table->AutoUpdate());
  EXPECT_TRUE(table->StayOnTop());
  EXPECT_EQ(table->SizeBox().Text(), "10");
  EXPECT_EQ(gy::forms::WindowText(table->Handle()), "ANSI-table for");
  // The default place keeps 20 pixels clear of the screen's (or taskbar's) lower right.
  RECT window{};
  GetWindowRect(table->Handle(), &window);
  EXPECT_LE(window.right, GetSystemMetrics(SM_CXSCREEN) - 20);
  EXPECT_LE(window.bottom, GetSystemMetrics(SM_CYSCREEN) - 20);
  EXPECT_GT(window.left, GetSystemMetrics(SM_CXSCREEN) / 3);

  for (const char* grid : {"Standard", "Something"}) {
    stored_ = {
        {"Grid", grid}, {"AutoUpdate", "0"}, {"Left", "33"}, {"Top", "44"}, {"FontSize", "14"}};
    auto stored = Make();
    EXPECT_EQ(stored->Grid(), TAnsiGrid::Standard) << grid;
    EXPECT_FALSE(stored->AutoUpdate());
    EXPECT_EQ(stored->TableFontSize(), 14);
    GetWindowRect(stored->Handle(), &window);
    EXPECT_EQ(window.left, 33);
    EXPECT_EQ(window.top, 44);
  }
}

TEST_F(AnsiTable, LayoutsKeepTheSelectedCode) {
  auto table = Make();
  Click(*table, 1, 4);  // 16 columns: code 65
  EXPECT_EQ(table->SelectedCode(), 65);
  EXPECT_EQ(table->PanelText(), "A");
  EXPECT_EQ(table->StatusText(1), "Alt + 0065");
  EXPECT_EQ(table->StatusText(2), "Char: A");

  struct Case {
    int command;
    TAnsiGrid grid;
    int columns, width, height;
  };
  const Case kCases[] = {
      {Table::kHorizontalId, TAnsiGrid::Horizontal, 32, 32 * 19 + 1, 8 * 19 + 1},
      {Table::kMenuStandard, TAnsiGrid::Standard, 8, 8 * 41 + 1, 6 * 40 + 7},
      {Table::kMenuVertical, TAnsiGrid::Vertical, 16, 16 * 19 + 1, 16 * 19 + 1},
  };
  UINT dpi = gy::forms::WindowDpi(table->Handle());
  for (const Case& c : kCases) {
    SendMessageA(table->Handle(), WM_COMMAND, c.command, 0);
    EXPECT_EQ(table->Grid(), c.grid);
    EXPECT_EQ(table->SelectedCode(), 65) << "the code stays selected";
    EXPECT_EQ(table->StatusText(1), "Alt + 0065");
    RECT client{};
    GetClientRect(table->GridHandle(), &client);
    EXPECT_NEAR(client.bottom, MulDiv(c.height, dpi, 96), 1);
    EXPECT_GE(client.right, MulDiv(c.width, dpi, 96) - 1);
    // The window is the grid and 20 pixels wider.
    RECT window{};
    GetClientRect(table->Handle(), &window);
    RECT grid = table->GridRect();
    EXPECT_GE(window.right - (grid.right - grid.left), MulDiv(20, dpi, 96) - 1);
    UINT state = GetMenuState(GetSubMenu(table->GridMenu(), 0),
                              Table::kMenuHorizontal + static_cast<int>(c.grid), MF_BYCOMMAND);
    EXPECT_TRUE(state & MF_CHECKED);
  }
  // A right click selects the cell under the pointer too.
  Click(*table, 0, 0, WM_RBUTTONDOWN);
  EXPECT_EQ(table->SelectedCode(), 0);
  EXPECT_EQ(table->PanelText(), "");
  EXPECT_EQ(table->StatusText(1), "Alt + 0000");
  EXPECT_EQ(table->StatusText(2), std::string("Char: ") + '\0');
}

TEST_F(AnsiTable, SizeBoxTakesNumbersOnly) {
  auto table = Make();
  table->SizeBox().SetText("24");
  table->SizeChanged();
  EXPECT_EQ(table->TableFontSize(), 24);
  table->SizeBox().SetText("");
  table->SizeChanged();
  EXPECT_EQ(table->TableFontSize(), 24) << "an empty box leaves the size";
  ASSERT_TRUE(table->SizeBox().OnKeyPress);
  EXPECT_TRUE(table->SizeBox().OnKeyPress('x')) << "a letter is discarded";
  EXPECT_FALSE(table->SizeBox().OnKeyPress('7'));
  EXPECT_FALSE(table->SizeBox().OnKeyPress('\b'));
}

TEST_F(AnsiTable, InsertsInEditModeAndClosesThroughTheToggle) {
  auto table = Make();
  bool editMode = false;
  std::string inserted;
  int toggles = 0;
  table->EditMode = [&] { return editMode; };
  table->InsertText = [&](const std::string& text) { inserted += text; };
  table->OnCloseTable = [&] { ++toggles; };
  table->ShowTable();
  Click(*table, 2, 4);  // 'B'
  SendMessageA(table->GridHandle(), WM_LBUTTONDBLCLK, 0, 0);
  EXPECT_EQ(inserted, "") << "not in edit mode";
  editMode = true;
  SendMessageA(table->GridHandle(), WM_LBUTTONDBLCLK, 0, 0);
  EXPECT_EQ(inserted, "B");
  SendMessageA(table->GridHandle(), WM_KEYDOWN, VK_ESCAPE, 0);
  SendMessageA(table->GridHandle(), WM_KEYUP, VK_ESCAPE, 0);
  EXPECT_EQ(toggles, 1);
  EXPECT_FALSE(IsWindowVisible(table->Handle()));

  table->SetGrid(TAnsiGrid::Horizontal);
  table->SetTableFace("Arial", false, false, "ANSI Table for Arial");
  EXPECT_EQ(gy::forms::WindowText(table->Handle()), "ANSI Table for Arial");
  table->SaveSettings();
  EXPECT_EQ(stored_.at("Grid"), "Horiz");
  EXPECT_EQ(stored_.at("AutoUpdate"), "1");
  EXPECT_EQ(stored_.at("FontSize"), "10");
}

// Esc pressed and released as the keyboard queues it for the window with the focus.
void PostEscape(HWND window) {
  PostMessageA(window, WM_KEYDOWN, VK_ESCAPE, 0x00010001);
  PostMessageA(window, WM_KEYUP, VK_ESCAPE, static_cast<LPARAM>(0xC0010001u));
}

void HandleQueuedMessages() {
  MSG message;
  while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
    TranslateMessage(&message);
    DispatchMessageA(&message);
  }
}

// The grid's context menu takes the press of Esc that closes it; the release then reaches the
// grid, which must not close the window for a press it never got.
TEST_F(AnsiTable, EscClosesTheWindowButNotWhenItClosedTheGridMenu) {
  auto table = Make();
  int toggles = 0;
  table->OnCloseTable = [&] { ++toggles; };
  table->ShowTable();
  HWND grid = table->GridHandle();
  SetForegroundWindow(table->Handle());
  SetFocus(grid);
  RECT rect{};
  GetWindowRect(grid, &rect);
  PostEscape(grid);
  // The menu runs until the queued press closes it.
  SendMessageA(grid, WM_CONTEXTMENU, reinterpret_cast<WPARAM>(grid),
               MAKELPARAM((rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2));
  HandleQueuedMessages();
  EXPECT_EQ(toggles, 0);
  EXPECT_TRUE(IsWindowVisible(table->Handle())) << "the menu's Esc closed the window";

  PostEscape(grid);
  HandleQueuedMessages();
  EXPECT_EQ(toggles, 1);
  EXPECT_FALSE(IsWindowVisible(table->Handle()));
}

// The pointer over the middle of a control: the window the system finds there (a control
// that lets the pointer through leaves it to the window below) is asked for the cursor, and
// its default handling asks its parent first, as when the mouse moves over it.
void PointAt(HWND control) {
  RECT rect{};
  GetWindowRect(control, &rect);
  HWND under = WindowFromPoint({(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2});
  SendMessageA(under, WM_SETCURSOR, reinterpret_cast<WPARAM>(under),
               MAKELPARAM(HTCLIENT, WM_MOUSEMOVE));
}

// Whether the status bar shows all of `hint`: the text of the part it shows in (the whole bar
// in the bar's simple mode, else the first panel), and room there for its width in the bar's
// font, with the bar's border and a few pixels each side.
::testing::AssertionResult ShowsWholeHint(const Table& table, const std::string& hint) {
  HWND bar = table.Control(Table::kStatusId);
  bool simple = SendMessageA(bar, SB_ISSIMPLE, 0, 0) != 0;
  char shown[256] = "";
  if (simple) SendMessageA(bar, SB_GETTEXTA, SB_SIMPLEID, reinterpret_cast<LPARAM>(shown));
  // Some versions of the control answer for the simple text as for the first panel.
  if (!shown[0]) SendMessageA(bar, SB_GETTEXTA, 0, reinterpret_cast<LPARAM>(shown));
  RECT room{};
  if (simple)
    GetClientRect(bar, &room);
  else
    SendMessageA(bar, SB_GETRECT, 0, reinterpret_cast<LPARAM>(&room));
  auto font = reinterpret_cast<HFONT>(SendMessageA(bar, WM_GETFONT, 0, 0));
  HDC dc = GetDC(bar);
  HGDIOBJ old = SelectObject(dc, font ? font : GetStockObject(DEFAULT_GUI_FONT));
  SIZE size{};
  GetTextExtentPoint32A(dc, hint.data(), static_cast<int>(hint.size()), &size);
  SelectObject(dc, old);
  ReleaseDC(bar, dc);
  int borders[3]{};
  SendMessageA(bar, SB_GETBORDERS, 0, reinterpret_cast<LPARAM>(borders));
  int width = room.right - room.left - 2 * (borders[0] + 3);
  if (std::string(shown) != hint)
    return ::testing::AssertionFailure() << "the bar shows \"" << shown << "\"";
  if (size.cx > width)
    return ::testing::AssertionFailure()
           << "\"" << hint << "\" is " << size.cx << " pixels wide in a part of " << width;
  return ::testing::AssertionSuccess();
}

TEST_F(AnsiTable, ShowsTheHintOfTheControlOrMenuItemUnderThePointer) {
  auto table = Make();
  table->ShowTable();
  HWND sizeField = FindWindowExA(table->SizeBox().Handle(), nullptr, "Edit", nullptr);
  ASSERT_NE(sizeField, nullptr);
  // The window lies on top (Stay On Top), where nothing else covers its controls.
  SetWindowPos(table->Handle(), HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
  const struct {
    HWND control;
    const char* hint;
  } kControls[] = {
      {table->Control(Table::kAutoUpdateId), "Auto-update window with selected font"},
      {table->Control(Table::kStayOnTopId), "Have window on top of all others"},
      {table->GridHandle(), ""},
      {sizeField, "Select fontsize for table."},
      {table->Control(Table::kHorizontalId), "View table horizontal (in a 32x8 grid)"},
      {table->Control(Table::kVerticalId), "View table vertical (in a 16x16 grid)"},
      {table->Control(Table::kStandardId), "View table with large fields."},
      {table->Control(Table::kPanelId), "Selected character."},
      {table->Control(Table::kCloseId), "Close ANSI-table"},
      {table->Handle(), ""},
  };
  for (const auto& c : kControls) {
    PointAt(c.control);
    EXPECT_EQ(table->StatusText(0), c.hint) << gy::forms::WindowText(c.control);
    EXPECT_TRUE(ShowsWholeHint(*table, c.hint)) << gy::forms::WindowText(c.control);
  }
  // The selected character's panels keep their texts.
  EXPECT_EQ(table->StatusText(1), "Alt + 0000");

  HMENU gridMenu = GetSubMenu(table->GridMenu(), 0);
  const struct {
    int item;
    const char* hint;
  } kItems[] = {
      {Table::kMenuCopy, "Copy selected character to clipboard."},
      {Table::kMenuHorizontal, ""},
      {Table::kMenuCopy, "Copy selected character to clipboard."},
  };
  for (const auto& c : kItems) {
    SendMessageA(table->Handle(), WM_MENUSELECT, MAKEWPARAM(c.item, MF_HILITE),
                 reinterpret_cast<LPARAM>(gridMenu));
    EXPECT_EQ(table->StatusText(0), c.hint) << c.item;
    EXPECT_TRUE(ShowsWholeHint(*table, c.hint)) << c.item;
  }
  testsupport::SaveWindowPicture(table->Handle(), "gy-ansi-table-menu-hint");
  SendMessageA(table->Handle(), WM_MENUSELECT, MAKEWPARAM(0, 0xFFFF), 0);
  EXPECT_EQ(table->StatusText(0), "") << "the closed menu leaves no hint";
  EXPECT_TRUE(ShowsWholeHint(*table, "")) << "the selected character's panels are back";
  PointAt(table->Control(Table::kCloseId));
  EXPECT_EQ(table->StatusText(0), "Close ANSI-table") << "the pointer back on a control";
}

TEST_F(AnsiTable, AsksForItsHelpOnF1AndTheHelpButton) {
  auto table = Make();
  std::vector<int> asked;
  table->OnHelp = [&](int context) { asked.push_back(context); };
  table->ShowTable();
  gy::forms::HelpClickOn(table->Control(Table::kCloseId));
  EXPECT_EQ(asked, std::vector<int>{HIDD_ANSI_TABLE});
  asked.clear();
  if (!gy::forms::PressF1(table->GridHandle(), [&] { return !asked.empty(); }))
    GTEST_SKIP() << "the keyboard cannot be pressed here";
  EXPECT_EQ(asked, std::vector<int>{HIDD_ANSI_TABLE});
}

}  // namespace
