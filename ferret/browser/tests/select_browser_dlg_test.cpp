/*
 * Tests the browser-choice dialog by queuing a script on a CScriptedModalRunner, which receives
 * the dialog's window while ChooseBrowserInDialog holds it open. The script records the combo box
 * entries, whether its edit part is read-only and the first selection, then picks another entry
 * and presses OK. The test then compares the returned type and the recorded values, and a second
 * run that cancels expects no answer.
 */
#include "browser/select_browser_dlg.h"

#include <windows.h>

#include <gtest/gtest.h>

#include "framework/tests/scripted_modal_runner.h"
#include "res/resource.h"
#include "testsupport/window_picture.h"

namespace {

// Reads the combo box entries by index, 0 first, so the result shows the order in which the dialog
// sorted them.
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
  bool typingRefused = false;
  runner.Queue([&](HWND dialog) {
    testsupport::SaveWindowPicture(dialog, "select-browser");
    shown = ListLines(dialog);
    HWND list = GetDlgItem(dialog, IDC_BROWSER_LIST);
    COMBOBOXINFO parts{};
    parts.cbSize = sizeof parts;
    typingRefused = GetComboBoxInfo(list, &parts) &&
                    (GetWindowLongA(parts.hwndItem, GWL_STYLE) & ES_READONLY) != 0;
    // The selection is read before it is changed: with the sorted list [Netscape Navigator,
    // Opera], index 1 is Opera, whose type 2 is the answer expected below.
    firstSelected = SendMessageA(list, CB_GETCURSEL, 0, 0);
    SendMessageA(list, CB_SETCURSEL, 1, 0);
    SendMessageA(dialog, WM_COMMAND, IDOK, 0);
  });
  EXPECT_EQ(ChooseBrowserInDialog(nullptr, found), std::optional<int>(2));
  EXPECT_EQ(shown, (std::vector<std::string>{"Netscape Navigator", "Opera"}));
  EXPECT_EQ(firstSelected, 0);
  EXPECT_TRUE(typingRefused) << "the edit field only shows the choice";
  // Exactly one modal window ran, so its caption is the dialog's own.
  ASSERT_EQ(runner.Captions().size(), 1u);
  EXPECT_EQ(runner.Captions()[0], "Select default browser");

  runner.Queue([](HWND dialog) { SendMessageA(dialog, WM_COMMAND, IDCANCEL, 0); });
  EXPECT_EQ(ChooseBrowserInDialog(nullptr, found), std::nullopt);
}

}  // namespace
