#include "browser/select_browser_dlg.h"

#include <windows.h>

#include <gtest/gtest.h>

#include "framework/tests/scripted_modal_runner.h"
#include "res/resource.h"

namespace {

std::vector<std::string> ListLines(HWND dialog) {
  HWND list = GetDlgItem(dialog, IDC_BROWSER_LIST);
  std::vector<std::string> lines;
  const LRESULT count = SendMessageA(list, CB_GETCOUNT, 0, 0);
  for (LRESULT i = 0; i < count; ++i) {
    char text[64] = "";
    SendMessageA(list, CB_GETLBTEXT, i, reinterpret_cast<LPARAM>(text));
    lines.push_back(text);
  }
  return lines;
}

TEST(SelectBrowserDlgTest, ListsTheFoundBrowsersSortedAndAnswersTheChosenType) {
  CScriptedModalRunner runner;
  // Given out of order: the list sorts them and selects the first.
  const std::vector<BrowserChoice> found = {{"Opera", 2}, {"Netscape Navigator", 1}};
  std::vector<std::string> shown;
  LRESULT firstSelected = -1;
  runner.Queue([&](HWND dialog) {
    shown = ListLines(dialog);
    HWND list = GetDlgItem(dialog, IDC_BROWSER_LIST);
    firstSelected = SendMessageA(list, CB_GETCURSEL, 0, 0);
    SendMessageA(list, CB_SETCURSEL, 1, 0);
    SendMessageA(dialog, WM_COMMAND, IDOK, 0);
  });
  EXPECT_EQ(ChooseBrowserInDialog(nullptr, found), std::optional<int>(2));
  EXPECT_EQ(shown, (std::vector<std::string>{"Netscape Navigator", "Opera"}));
  EXPECT_EQ(firstSelected, 0);
  ASSERT_EQ(runner.Captions().size(), 1u);
  EXPECT_EQ(runner.Captions()[0], "Select default browser");

  runner.Queue([](HWND dialog) { SendMessageA(dialog, WM_COMMAND, IDCANCEL, 0); });
  EXPECT_EQ(ChooseBrowserInDialog(nullptr, found), std::nullopt);
}

}  // namespace
