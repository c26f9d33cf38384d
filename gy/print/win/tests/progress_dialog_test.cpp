// The print progress dialog: its texts, its bar over pages and copies, its Cancel button.
#include <windows.h>

#include <gtest/gtest.h>

#include "forms/dpi.h"
#include "print/win/progress_dialog.h"

namespace {

// Checks the print progress dialog: its caption, given or the default, the status and page texts,
// a bar over pages times copies, and Cancel reaching the callback. It also checks a client area
// shortened when Cancel is hidden, which ClientHeight reads to compare with DPI-scaled heights.
int ClientHeight(HWND window) {
  RECT client{};
  GetClientRect(window, &client);
  return client.bottom;
}

TEST(ProgressDialog, ShowsEachPageAndStepsOverPagesAndCopies) {
  int cancels = 0;
  TPPPrnPrgDlg dialog("Sheet", true, [&] { ++cancels; });
  EXPECT_EQ(gy::forms::WindowText(dialog.Handle()), "Sheet");
  EXPECT_TRUE(IsWindowVisible(dialog.Handle()));
  UINT dpi = gy::forms::WindowDpi(dialog.Handle());
  EXPECT_NEAR(ClientHeight(dialog.Handle()), gy::forms::ScaleTo(dpi, 133), 1);

  TPageRange all{.first = 1, .last = 12};
  dialog.ShowPage("", 1, all, 2);
  dialog.ShowPage("", 2, all, 2);
  dialog.ShowPage("Printing the sheet", 3, all, 2);
  EXPECT_EQ(dialog.StatusText(), "Printing the sheet");
  EXPECT_EQ(dialog.PageText(), "Page 3 of 12 x 2 Copies");
  // Pages 1 to 12 over 2 copies give a maximum of 12 x 2 = 24, and the third page shown puts the
  // bar at 3.
  EXPECT_EQ(dialog.BarMaximum(), 24);
  EXPECT_EQ(dialog.BarPosition(), 3);
  dialog.ShowPage("", 4, TPageRange{.first = 3, .last = 5}, 1);
  EXPECT_EQ(dialog.StatusText(), "Sending Pages To Printer");
  EXPECT_EQ(dialog.PageText(), "Page 4");

  SendMessageA(dialog.CancelButton(), BM_CLICK, 0, 0);
  EXPECT_EQ(cancels, 1);
}

TEST(ProgressDialog, HidesCancelAndShortensWithoutIt) {
  int cancels = 0;
  TPPPrnPrgDlg dialog("", false, [&] { ++cancels; });
  EXPECT_EQ(gy::forms::WindowText(dialog.Handle()), "Print Progress");
  EXPECT_FALSE(IsWindowVisible(dialog.CancelButton()));
  UINT dpi = gy::forms::WindowDpi(dialog.Handle());
  EXPECT_NEAR(ClientHeight(dialog.Handle()), gy::forms::ScaleTo(dpi, 98), 1);
  // With Cancel hidden, IDCANCEL sent to the dialog does not reach the callback.
  SendMessageA(dialog.Handle(), WM_COMMAND, IDCANCEL, 0);
  EXPECT_EQ(cancels, 0);
}

}  // namespace
