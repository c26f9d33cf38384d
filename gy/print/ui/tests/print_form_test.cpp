// The print settings window: loading and saving the Print key's values, the working copy
// that previews read, the field codes, the band fonts and the help.
#include <windows.h>

#include <gtest/gtest.h>

#include "forms/tests/help_keys.h"
#include "print/ui/print_form.h"
#include "res/resource.h"

namespace {

// Tests the print settings window over an initially empty map of stored values, driving its
// controls with window messages and its hooks. Each test compares the working copy that
// ControlSettings returns with what ReadPrintSettings reads back from stored_ after OK, Print or
// SaveSettings. Tests also check that Cancel and Preview leave stored_ untouched. Callback members
// stand in for the preview, print, font dialog and help requests, so no printer or modal dialog is
// needed. The fixture's destructor hides the window after every test.
class PrintForm : public ::testing::Test {
 protected:
  // stored_ is declared before form_, so it is already constructed when the form's constructor
  // receives it.
  PrintForm() : form_(nullptr, stored_, nullptr) {}
  ~PrintForm() override { form_.Show(SW_HIDE); }

  // Sends one WM_CHAR per byte, so the box's own character handling runs, including control
  // characters such as Ctrl+T. The cast to unsigned char keeps bytes above 127 from being
  // sign-extended into wParam.
  static void Type(HWND box, const std::string& keys) {
    for (char key : keys) SendMessageA(box, WM_CHAR, static_cast<unsigned char>(key), 0);
  }

  TPrintValues stored_;
  TfrmPrint form_;
};

TEST_F(PrintForm, LoadsTheDefaultsAndStoresTheControlsOnOk) {
  // With nothing stored, every control shows its default, and the working copy reflects those
  // defaults.
  TPrintSettings shown = form_.ControlSettings();
  EXPECT_EQ(shown.printMethod, 0);
  EXPECT_FALSE(shown.allFonts);
  EXPECT_EQ(shown.fontNameSize, "6");
  EXPECT_EQ(shown.fontSampleSize, "24");
  EXPECT_EQ(shown.headerLeft, "Glyphary");
  EXPECT_EQ(shown.footerRight, "Page [Page #]");
  // The description label shows two lines for the selected method 0.
  EXPECT_EQ(gy::forms::WindowText(form_.Control(TfrmPrint::kDescriptionId)),
            "Every font prints a single line\nMany fonts per page");
  // The header font field reads as "size pt. face".
  EXPECT_EQ(gy::forms::WindowText(form_.Control(TfrmPrint::kHeaderFieldId)), "14 pt. Arial");
  EXPECT_FALSE(form_.NameFaces().empty());
  EXPECT_FALSE(shown.fontName.empty()) << "some face is always selected";
  EXPECT_EQ(gy::forms::WindowText(form_.Control(TfrmPrint::kSampleFieldId)), "Sampled Font");

  form_.ShowSettings();
  form_.SetMethod(2);
  form_.SetAllFonts(true);
  form_.NameSize().SetText("9");
  // Box 1 feeds headerCenter. The six boxes are numbered from 0, and box 5 holds the footer's
  // right-hand default.
  SetWindowTextA(form_.TextBox(1), "Centre");
  // The working copy is what a preview reads, saved or not.
  EXPECT_EQ(form_.ControlSettings().printMethod, 2);
  EXPECT_EQ(form_.ControlSettings().headerCenter, "Centre");
  // Changing controls alone writes nothing to the store.
  EXPECT_TRUE(stored_.empty());
  // OK both hides the window and saves.
  SendMessageA(form_.Handle(), WM_COMMAND, IDOK, 0);
  EXPECT_FALSE(IsWindowVisible(form_.Handle()));
  TPrintSettings saved = ReadPrintSettings(stored_);
  EXPECT_EQ(saved.printMethod, 2);
  EXPECT_TRUE(saved.allFonts);
  EXPECT_EQ(saved.fontNameSize, "9");
  EXPECT_EQ(saved.headerCenter, "Centre");
  // OK writes all 15 values, not only the four that changed.
  EXPECT_EQ(stored_.size(), 15u);
}

TEST_F(PrintForm, CancelDropsTheChangesAndStoredValuesComeBack) {
  // The stored header text has two lines, and the stored face is one that no printer offers.
  stored_ = {
      {"PrintMethod", "1"}, {"HeaderLeft", "First line\r\nsecond"}, {"FontName", "Gone Face"}};
  form_.ShowSettings();
  EXPECT_EQ(form_.ControlSettings().printMethod, 1);
  // Only the text before the first line break reaches the single-line box.
  EXPECT_EQ(form_.ControlSettings().headerLeft, "First line");
  // Showing the window always starts on the first tab.
  EXPECT_EQ(form_.ActiveTab(), 0);
  form_.SelectTab(2);
  form_.SetMethod(0);
  // Cancel reloads the working copy from the store and returns to tab 0, undoing SetMethod(0) and
  // SelectTab(2).
  SendMessageA(form_.Handle(), WM_COMMAND, IDCANCEL, 0);
  EXPECT_EQ(form_.ControlSettings().printMethod, 1);
  EXPECT_EQ(form_.ActiveTab(), 0);
  EXPECT_EQ(stored_.at("PrintMethod"), "1") << "Cancel stores nothing";
  // A stored face the printer lacks: one of the fallbacks, else the first face.
  EXPECT_NE(form_.ControlSettings().fontName, "Gone Face");
  EXPECT_FALSE(form_.ControlSettings().fontName.empty());
}

TEST_F(PrintForm, PrintAndPreviewUseTheButtonsWork) {
  int previews = 0, prints = 0;
  // Preview keeps the window open. Print hides it and saves, which the checks after each button
  // confirm.
  form_.OnPreview = [&] { ++previews; };
  form_.OnPrint = [&] {
    ++prints;
    // An empty store here shows that OnPrint runs before the controls are saved.
    EXPECT_TRUE(stored_.empty()) << "printing reads the controls before they are stored";
  };
  form_.ShowSettings();
  SendMessageA(form_.Handle(), WM_COMMAND, TfrmPrint::kPreviewId, 0);
  EXPECT_EQ(previews, 1);
  EXPECT_TRUE(IsWindowVisible(form_.Handle()));
  SendMessageA(form_.Handle(), WM_COMMAND, TfrmPrint::kPrintId, 0);
  EXPECT_EQ(prints, 1);
  EXPECT_FALSE(IsWindowVisible(form_.Handle()));
  EXPECT_EQ(stored_.size(), 15u);
}

TEST_F(PrintForm, FieldCodesGoIntoTheFocusedBox) {
  form_.ShowSettings();
  form_.SelectTab(2);
  HWND codeButton = form_.Control(TfrmPrint::kPageCodeId);
  // The field-code button is enabled only while one of the six text boxes has the focus.
  EXPECT_FALSE(IsWindowEnabled(codeButton)) << "no box has the focus";
  HWND box = form_.TextBox(5);  // lower right: "Page [Page #]"
  SetFocus(box);
  ASSERT_EQ(GetFocus(), box);
  EXPECT_TRUE(IsWindowEnabled(codeButton));
  // Puts the caret at position 0 with nothing selected.
  SendMessageA(box, EM_SETSEL, 0, 0);
  SendMessageA(form_.Handle(), WM_COMMAND, TfrmPrint::kPageCodeId, 0);
  // Inserted at the start; the caret goes after the first occurrence.
  EXPECT_EQ(gy::forms::WindowText(box), "[Page #]Page [Page #]");
  DWORD start = 0, end = 0;
  SendMessageA(box, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
  // "[Page #]" is 8 characters long, so the caret lands at 8, right after the inserted code.
  EXPECT_EQ(start, 8u);

  // Ctrl+T and Ctrl+D type their codes; Enter moves on, from the last box to the first.
  HWND first = form_.TextBox(0);
  SetFocus(first);
  SetWindowTextA(first, "");
  // 'T' - '@' is 20, the character code Ctrl+T produces. In the same way, 'D' - '@' is 4, for
  // Ctrl+D.
  Type(first, std::string(1, 'T' - '@'));
  Type(first, " ");
  Type(first, std::string(1, 'D' - '@'));
  EXPECT_EQ(gy::forms::WindowText(first), "[Time Printed] [Date Printed]");
  SetFocus(box);
  // Enter in box 5, the last box, wraps the focus to box 0.
  Type(box, "\r");
  EXPECT_EQ(GetFocus(), first);
  // From box 0, Enter moves to box 1.
  Type(first, "\r");
  EXPECT_EQ(GetFocus(), form_.TextBox(1));

  SetFocus(form_.Control(IDOK));
  EXPECT_FALSE(IsWindowEnabled(codeButton)) << "leaving the boxes disables the codes";
}

TEST_F(PrintForm, BandFontsFromTheMenuAndTheDialog) {
  // While the header and footer fonts are equal, menu item 4 reads as a plain "same as" entry.
  EXPECT_EQ(form_.FontMenuText(4), "Same As Header/Footer");
  // The first argument picks the header band, and menu index 3 names a face.
  form_.FontMenuItem(true, 3);  // "&Verdana"
  EXPECT_EQ(form_.HeaderFont().face, "Verdana");
  EXPECT_EQ(gy::forms::WindowText(form_.Control(TfrmPrint::kHeaderFieldId)), "14 pt. Verdana");

  // Replaces the modal font dialog. Returning true means the caller takes the filled-in font.
  form_.ChooseFontDialog = [](TFontSetting& font) {
    font = {.face = "Courier New", .size = 9, .bold = true, .color = "clNavy"};
    return true;
  };
  form_.ChooseBandFont(false);
  EXPECT_EQ(form_.FooterFont().face, "Courier New");
  // Once the footer differs, item 4 offers to copy the header font instead.
  EXPECT_EQ(form_.FontMenuText(4), "Same as &Header Font");
  form_.FontMenuItem(true, 4);  // the header takes the footer's font whole
  // The whole setting is copied: face, size, bold and colour.
  EXPECT_EQ(form_.HeaderFont(), form_.FooterFont());
  EXPECT_EQ(gy::forms::WindowText(form_.Control(TfrmPrint::kHeaderFieldId)), "9 pt. Courier New");

  form_.ChooseFontDialog = [](TFontSetting&) { return false; };  // cancelled
  // Item 5 goes through the dialog hook. The hook returns false, so the footer font stays as it
  // was.
  form_.FontMenuItem(false, 5);
  EXPECT_EQ(form_.FooterFont().face, "Courier New");
  form_.SaveSettings();
  // The stored form is the quoted face, then the size, then the style and colour in brackets.
  EXPECT_EQ(stored_.at("FooterFont"), "\"Courier New\", 9, [Bold], [clNavy]");
}

TEST_F(PrintForm, AsksForItsHelpOnF1AndTheHelpButton) {
  std::vector<int> asked;
  form_.OnHelp = [&](int context) { asked.push_back(context); };
  form_.ShowSettings();
  // A control on a tab page: the page passes the request on to the window.
  gy::forms::HelpClickOn(form_.Control(TfrmPrint::kMethodsId));
  EXPECT_EQ(asked, std::vector<int>{HIDD_PRINT_SETTINGS});
  asked.clear();
  // PressF1 returns false when the key cannot be injected. The predicate waits until a help
  // request has been recorded.
  if (!gy::forms::PressF1(form_.TextBox(0), [&] { return !asked.empty(); }))
    GTEST_SKIP() << "the keyboard cannot be pressed here";
  EXPECT_EQ(asked, std::vector<int>{HIDD_PRINT_SETTINGS});
}

}  // namespace
