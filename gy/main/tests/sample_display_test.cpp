// The sample display of the real main window: the size box, the styles, the colours, word
// wrap, the sample texts, importing, exporting and the external viewers.
#include "main/tests/form_fixture.h"

#include <commctrl.h>

#include "forms/menu.h"
#include "main/sample_rules.h"

namespace gytest {
namespace {

using gy::forms::TAnswer;

// Reads back the font the edit area is actually drawing with: it asks the control for its HFONT
// with WM_GETFONT and fills a LOGFONT from it, so the tests can check the height, weight and
// italic that the commands set.
LOGFONTA EditFont(TMainForm& form) {
  auto font = reinterpret_cast<HFONT>(SendMessageA(form.EditArea().Handle(), WM_GETFONT, 0, 0));
  LOGFONTA logFont{};
  GetObjectA(font, sizeof logFont, &logFont);
  return logFont;
}

// The lfHeight of a font at `points` on the form's DPI, made with the same MakeFont. The face is
// irrelevant because only the height is compared with the edit font.
LONG HeightOf(const TMainForm& form, int points) {
  LOGFONTA logFont{};
  GetObjectA(MakeFont("Arial", points, form.Dpi()).Get(), sizeof logFont, &logFont);
  return logFont.lfHeight;
}

// Sends each character as WM_CHAR to the EDIT child inside the size box's combo, so the box's own
// key filtering runs as it would for typed input. The cast through unsigned char keeps bytes above
// 127 from becoming negative wParam values.
void Type(TMainForm& form, const std::string& keys) {
  HWND edit = FindWindowExA(form.SizeBox().Handle(), nullptr, "EDIT", nullptr);
  for (char key : keys) SendMessageA(edit, WM_CHAR, static_cast<unsigned char>(key), 0);
}

class SampleDisplay : public MainFormTest {};

TEST_F(SampleDisplay, TheSizeBoxTakesNumbersAndPutsTheSizeBackOtherwise) {
  auto form = Create();
  // Compare mode gives the compare list an entry whose height must follow the new size.
  form->Command(IDM_MODE_COMPARE);
  auto& box = form->SizeBox();
  box.SetText("");
  Type(*form, "3a6.");
  EXPECT_EQ(box.Text(), "36");  // letters and points are swallowed
  // Enter applies the typed size: the edit area's font and the compare entry's height both follow
  // it.
  Type(*form, "\r");
  EXPECT_EQ(form->SampleSize(), 36);
  EXPECT_EQ(EditFont(*form).lfHeight, HeightOf(*form, 36));
  // The single compare entry must be as tall as CompareItemHeight computes for its text, which
  // shows the list was measured again at 36 points.
  ASSERT_EQ(form->CompareList().Count(), 1);
  EXPECT_EQ(form->CompareList().ItemHeight(0),
            form->CompareItemHeight(form->CompareList().Text(0), 0));

  // Enter on an empty box, and leaving the box with text that is not a number, both put the last
  // valid size, 36, back in the box.
  box.SetText("");
  Type(*form, "\r");
  EXPECT_EQ(box.Text(), "36");
  box.SetText("abc");
  form->SizeBoxChosen(box.Text());  // leaving the box
  EXPECT_EQ(box.Text(), "36");

  // Choosing from the list.
  box.SetItemIndex(1);
  // Sends the CBN_SELCHANGE notification the combo would send its parent toolbar, with the box's
  // handle as lParam. List entry 1 gives 9 points.
  SendMessageA(form->TextToolbar().Handle(), WM_COMMAND, MAKEWPARAM(IDC_SIZE_BOX, CBN_SELCHANGE),
               reinterpret_cast<LPARAM>(box.Handle()));
  EXPECT_EQ(form->SampleSize(), 9);
  EXPECT_EQ(EditFont(*form).lfHeight, HeightOf(*form, 9));
  // Destroying the form writes its settings; the stored font size is text.
  form.reset();
  EXPECT_EQ(store.Written.FontSize, "9");
}

TEST_F(SampleDisplay, StylesComeFromTheTogglesAndTheMenu) {
  auto form = Create();
  form->Command(IDM_BOLD);  // the menu item or Ctrl+B
  EXPECT_TRUE(form->TextToolbar().Checked(IDM_BOLD));
  EXPECT_TRUE(gy::forms::ItemChecked(form->MainMenu(), IDM_BOLD));
  EXPECT_EQ(EditFont(*form).lfWeight, FW_BOLD);
  EXPECT_TRUE(form->StyleSet().has(fsBold));

  // The toolbar toggle flips itself, then tells the window.
  form->TextToolbar().SetChecked(IDM_ITALIC, true);
  // With the toolbar's handle as lParam the command looks as if it came from the toggle itself.
  // Italic ends up on, matching the state the toggle was set to.
  SendMessageA(form->Handle(), WM_COMMAND, IDM_ITALIC,
               reinterpret_cast<LPARAM>(form->TextToolbar().Handle()));
  EXPECT_TRUE(gy::forms::ItemChecked(form->MainMenu(), IDM_ITALIC));
  EXPECT_TRUE(EditFont(*form).lfItalic);
  // A second Bold switches bold off while italic stays on, and the settings written on destruction
  // keep that final state.
  form->Command(IDM_BOLD);
  EXPECT_EQ(EditFont(*form).lfWeight, FW_NORMAL);
  EXPECT_TRUE(EditFont(*form).lfItalic);
  form.reset();
  EXPECT_FALSE(store.Written.Bold);
  EXPECT_TRUE(store.Written.Italic);
}

TEST_F(SampleDisplay, ColoursAreChosenWithThePresetCustomColours) {
  auto form = Create();
  // The three queued answers serve the three colour dialogs in order; nullopt stands for a
  // cancelled dialog.
  asker.ColorAnswers = {0x0000FF, std::nullopt, 0x00FFFF};
  form->Command(IDM_FOREGROUND_COLOR);
  EXPECT_EQ(form->FontColor(), 0x0000FF);
  ASSERT_EQ(asker.ColorRequests.size(), 1u);
  // The dialog is offered these nine preset custom colours and starts on the system window-text
  // colour, because no foreground had been chosen yet.
  EXPECT_EQ(asker.ColorRequests[0].customColors,
            (std::vector<std::uint32_t>{0x000000, 0xF00000, 0xFF0000, 0x0FF000, 0x00FF00, 0x000FF0,
                                        0x0000FF, 0x00000F, 0xFFFFFF}));
  EXPECT_EQ(asker.ColorRequests[0].color, GetSysColor(COLOR_WINDOWTEXT));
  form->Command(IDM_BACKGROUND_COLOR);  // cancelled
  EXPECT_EQ(form->BackgroundColor(), kWindowColor);
  form->Command(IDM_BACKGROUND_COLOR);
  EXPECT_EQ(form->BackgroundColor(), 0x00FFFF);
  form.reset();
  EXPECT_EQ(store.Written.FontColor, 0x0000FF);
  EXPECT_EQ(store.Written.BackgroundColor, 0x00FFFF);
}

TEST_F(SampleDisplay, WordWrapRemakesTheEditAreaWithItsText) {
  auto form = Create();
  // A 400-character line with no spaces is long enough to need either wrapping or horizontal
  // scrolling.
  std::string paragraph(400, 'w');
  form->EditArea().SetText(paragraph + "\r\nsecond");
  EXPECT_TRUE(gy::forms::ItemChecked(form->MainMenu(), IDM_WORD_WRAP));
  // Switching wrap off remakes the edit control with ES_AUTOHSCROLL. The new control is visible
  // and holds the same text, line break included.
  form->Command(IDM_WORD_WRAP);
  HWND edit = form->EditArea().Handle();
  EXPECT_TRUE(GetWindowLongA(edit, GWL_STYLE) & ES_AUTOHSCROLL);
  EXPECT_TRUE(IsWindowVisible(edit));
  EXPECT_EQ(form->EditArea().Text(), paragraph + "\r\nsecond");
  EXPECT_FALSE(gy::forms::ItemChecked(form->MainMenu(), IDM_WORD_WRAP));
  // Wrap is switched back on, so the setting written at the end is true.
  form->Command(IDM_WORD_WRAP);
  // Compare mode takes the whole first paragraph, however it wraps.
  form->Command(IDM_MODE_COMPARE);
  EXPECT_EQ(form->SampleLine(), paragraph);
  form.reset();
  EXPECT_TRUE(store.Written.WordWrap);
}

TEST_F(SampleDisplay, TheTextCommandsFillTheEditArea) {
  auto form = Create();
  // After Clear All, compare mode still shows the built-in alphabet line and three sample lines.
  form->Command(IDM_CLEAR_ALL);
  EXPECT_EQ(form->EditArea().Text(), "");
  form->Command(IDM_MODE_COMPARE);
  EXPECT_EQ(form->SampleLine(), "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ");
  EXPECT_EQ(form->SampleLines().size(), 3u);
  // The text commands belong to edit mode.
  form->Command(IDM_ANSI_CHARACTERS);
  // In compare mode the ANSI command leaves the edit area empty.
  EXPECT_EQ(form->EditArea().Text(), "");
  form->Command(IDM_MODE_EDIT);

  // In edit mode the ANSI command fills the area with AnsiCharactersText and leaves the first
  // status panel blank.
  form->Command(IDM_ANSI_CHARACTERS);
  EXPECT_EQ(form->EditArea().Text(), AnsiCharactersText());
  EXPECT_EQ(form->StatusBar().Text(0), "");
  form->Command(IDM_DEFAULT_TEXT);
  EXPECT_EQ(form->EditArea().Text(),
            "abcdefghijklmnopqrstuvwxyz\r\nABCDEFGHIJKLMNOPQRSTUVWXYZ\r\n1234567890 +-*/");
}

TEST_F(SampleDisplay, ImportedTextCanBecomeTheDefaultText) {
  fs::path folder = FreshFolder("import-text");
  // The file is written in binary mode, so its CRLF reaches the import unchanged.
  std::ofstream(folder / "sample.txt", std::ios::binary) << "Quick zephyrs blow\r\nvexing daft Jim";
  std::string path = WindowsFile(folder / "sample.txt");
  auto form = Create();
  // The three imports take these file answers in order: the same file twice, then a missing one.
  // No and Yes answer the default-text questions of the first two imports.
  asker.FileAnswers = {path, path, WindowsFile(folder / "missing.txt")};
  asker.Answers = {TAnswer::No, TAnswer::Yes};
  form->Command(IDM_IMPORT_TEXT);
  ASSERT_EQ(asker.FileRequests.size(), 1u);
  EXPECT_EQ(asker.FileRequests[0].title, "Import default text...");
  EXPECT_EQ(asker.FileRequests[0].filter, "Text files (*.txt)|*.txt|All files (*.*)|*.*");
  EXPECT_FALSE(asker.FileRequests[0].save);
  // The file's first line becomes the sample line. Answering No keeps the stored default text at
  // ".Default".
  EXPECT_EQ(form->SampleLine(), "Quick zephyrs blow");
  EXPECT_EQ(asker.Asked[0].Text, "Do you want to use this file as your default text?");
  EXPECT_EQ(asker.Asked[0].Caption, "Glyphary Question");
  EXPECT_EQ(form->DefaultTextSetting(), ".Default");
  // The second import is answered Yes, so the file's path becomes the default text setting.
  form->Command(IDM_IMPORT_TEXT);
  EXPECT_EQ(form->DefaultTextSetting(), path);

  form->Command(IDM_IMPORT_TEXT);
  EXPECT_EQ(asker.Texts().back(),
            "Glyphary failed to read: " + WindowsFile(folder / "missing.txt"));
  // Use standard-text goes back to the built-in text for good.
  form->Command(IDM_STANDARD_TEXT);
  EXPECT_EQ(form->DefaultTextSetting(), ".Default");
  EXPECT_EQ(form->SampleLine(), "abcdefghijklmnopqrstuvwxyz");
}

TEST_F(SampleDisplay, ExportDrawsTheSampleLineAtTheBoxsSizeOr24) {
  fs::path folder = FreshFolder("export-bitmap");
  auto form = Create();
  form->Fonts().View().SelectAll(false);
  // With nothing selected, the export refuses before any file dialog is shown.
  form->Command(IDM_EXPORT_BITMAP);
  EXPECT_EQ(asker.Texts(),
            std::vector<std::string>{
                "Please select a font from the left\rlist of fonts before using this command."});

  // Arial is used when it is listed; otherwise the first entry is used.
  int index = IndexOf(*form, "Arial") >= 0 ? IndexOf(*form, "Arial") : 0;
  form->Fonts().View().SetSelected(index, true);
  std::string caption = form->Fonts().View().Caption(index);
  // Size text that is not a number makes the export fall back to 24 points, as the measurement
  // below expects.
  form->SizeBox().SetText("abc");
  // The first save dialog is cancelled and nothing is written; the second one gives the target
  // path.
  asker.FileAnswers = {std::nullopt, WindowsFile(folder / "sample.bmp")};
  form->Command(IDM_EXPORT_BITMAP);  // cancelled
  EXPECT_FALSE(fs::exists(folder / "sample.bmp"));
  ASSERT_EQ(asker.FileRequests.size(), 1u);
  EXPECT_EQ(asker.FileRequests[0].title, "Save \"" + caption + "\" bitmap As...");
  EXPECT_EQ(asker.FileRequests[0].fileName, caption + ".bmp");
  EXPECT_TRUE(asker.FileRequests[0].save && asker.FileRequests[0].confirmOverwrite);

  form->Command(IDM_EXPORT_BITMAP);
  std::ifstream file(folder / "sample.bmp", std::ios::binary);
  BITMAPFILEHEADER header{};
  BITMAPINFOHEADER info{};
  file.read(reinterpret_cast<char*>(&header), sizeof header);
  file.read(reinterpret_cast<char*>(&info), sizeof info);
  // The file must start with the BMP file signature.
  ASSERT_EQ(header.bfType, 0x4D42);
  // The sample line at 24 points of a 96-DPI screen in the entry's face, 5 pixels around it.
  gy::forms::TFontHandle font = MakeFont(form->SampleFace(index).Face, 24, 96);
  // Measures the sample line on a screen DC in the same face at 24 points of a fixed 96 DPI. The
  // bitmap is expected to be that extent plus 5 pixels on each side, so 10 is added to each
  // dimension.
  gy::forms::TWindowDC screen(nullptr);
  gy::forms::TSelectedObject selected(screen.Get(), font.Get());
  SIZE size{};
  GetTextExtentPoint32A(screen.Get(), form->SampleLine().c_str(),
                        static_cast<int>(form->SampleLine().size()), &size);
  EXPECT_EQ(info.biWidth, size.cx + 10);
  EXPECT_EQ(info.biHeight, size.cy + 10);
  EXPECT_EQ(info.biBitCount, 24);
}

TEST_F(SampleDisplay, TheWindowsSampleOpensTheFileInTheFontViewer) {
  fs::path folder = FreshFolder("windows-sample fonts");
  // A names-only font file goes into a temporary folder, and the user's Fonts shell folder points
  // there while `fonts` lives, so the Installed view lists the file.
  WriteNamesOnlyFont(folder / "gy sample.ttf", "Gy Sample");
  gy::forms::TScopedRegistryValue fonts(
      HKEY_CURRENT_USER, "Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Shell Folders",
      "Fonts", WindowsFolder(folder));
  auto form = Create();
  std::vector<std::string> started;
  // Records each command line instead of starting a program; " (wait)" marks the calls that wait
  // for the program.
  form->RunCommand = [&](const std::string& commandLine, bool wait) {
    started.push_back(commandLine + (wait ? " (wait)" : ""));
    return true;
  };
  form->Command(IDM_WINDOWS_SAMPLE);  // the Screen view has no files
  EXPECT_FALSE(form->CommandEnabled(IDM_WINDOWS_SAMPLE));
  form->Command(IDM_VIEW_INSTALLED);
  // In the Installed view the command runs FONTVIEW.EXE on the selected file's quoted full path.
  // WindowsFolder's result already ends with a separator.
  form->Command(IDM_WINDOWS_SAMPLE);
  EXPECT_EQ(started, std::vector<std::string>{"FONTVIEW.EXE \"" + WindowsFolder(folder) +
                                              "gy sample.ttf\""});
  form->Fonts().View().SelectAll(false);
  form->Command(IDM_WINDOWS_SAMPLE);
  // With no selection the command shows only this message, and no command line is recorded.
  EXPECT_EQ(asker.Texts(), std::vector<std::string>{
                               "(Error: #3846.5378) No font selected. Can't show Win95Sample."});
}

TEST_F(SampleDisplay, TheCharacterMapOpensOnTheSelectedFont) {
  // hadFont is true only when the win.ini entry exists with text. The "\x01" default cannot be
  // mistaken for a real face name.
  char kept[256] = "";
  bool hadFont =
      GetProfileStringA("MSCharMap", "Font", "\x01", kept, sizeof kept) > 0 && kept[0] != '\x01';
  auto form = Create();
  std::vector<std::string> opened;
  // The fake ShellOpen's result picks the outcome: 2 shows the not-installed message, 5 the start
  // error with its number, and 42 no message at all.
  INT_PTR result = 2;
  form->ShellOpen = [&](const std::string& file) {
    opened.push_back(file);
    return result;
  };
  // Before opening charmap, the command writes the selected face, here the first entry, to the
  // MSCharMap Font entry in win.ini.
  form->Command(IDM_CHARACTER_MAP);
  char font[256] = "";
  GetProfileStringA("MSCharMap", "Font", "", font, sizeof font);
  EXPECT_EQ(std::string(font), form->Fonts().View().Caption(0));
  EXPECT_EQ(opened, std::vector<std::string>{"charmap"});
  EXPECT_EQ(asker.Texts(),
            std::vector<std::string>{"Microsoft Character Map is not installed. Install "
                                     "it\rby using Add/Remove programs from within "
                                     "Control Panel."});
  result = 5;
  form->Command(IDM_CHARACTER_MAP);
  EXPECT_EQ(asker.Texts().back(), "Character Map was unable to start! Error: 5");
  result = 42;
  form->Command(IDM_CHARACTER_MAP);
  EXPECT_EQ(asker.Asked.size(), 2u);
  // Restores the saved entry, or deletes it by passing nullptr when there was none.
  WriteProfileStringA("MSCharMap", "Font", hadFont ? kept : nullptr);
}

TEST_F(SampleDisplay, ExecuteCommandReportsAProgramThatCannotStart) {
  auto form = Create();
  // For a program on a path that does not exist, RunCommand returns false and shows exactly one
  // message with the error icon. Its text contains "\xA0 (Error: ".
  EXPECT_FALSE(form->RunCommand("Z:\\no\\such\\program-gy.exe", false));
  ASSERT_EQ(asker.Asked.size(), 1u);
  EXPECT_NE(asker.Asked[0].Text.find("\xA0 (Error: "), std::string::npos);
  EXPECT_EQ(asker.Asked[0].Icon, gy::forms::TIcon::Error);
}

}  // namespace
}  // namespace gytest
