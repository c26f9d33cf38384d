// TMainForm: the sample display's commands: the size box, the styles, the colours, word wrap,
// the sample texts, importing text, exporting the sample as a bitmap and the two external
// viewers.
#include <windows.h>
#include <shellapi.h>

#include <fstream>
#include <iterator>

#include "forms/menu.h"
#include "main/execute_command.h"
#include "main/main_form.h"
#include "main/sample_bitmap.h"
#include "main/sample_rules.h"

using namespace gy::forms;

namespace {

// The custom colours the colour dialog offers ("ColorA=000000" to "ColorI=FFFFFF"; each
// number is a colour as 0xBBGGRR).
const std::vector<std::uint32_t> kCustomColors = {0x000000, 0xF00000, 0xFF0000, 0x0FF000, 0x00FF00,
                                                  0x000FF0, 0x0000FF, 0x00000F, 0xFFFFFF};

// Any command other than IDM_BOLD and IDM_ITALIC maps to underline.
TFontStyle StyleOf(int command) {
  return command == IDM_BOLD ? fsBold : command == IDM_ITALIC ? fsItalic : fsUnderline;
}

}  // namespace

void TMainForm::ConnectSampleControls() {
  // Returning true swallows the key; Enter is always swallowed after the size is applied.
  sizeBox_.OnKeyPress = [this](char key) {
    if (key == '\r') {
      SizeBoxEnter();
      return true;
    }
    return SizeBoxSwallows(key);
  };
  // A list choice uses the chosen item's text, while leaving the box uses whatever was typed.
  sizeBox_.OnSelect = [this] { SizeBoxChosen(sizeBox_.Item(sizeBox_.ItemIndex())); };
  sizeBox_.OnExit = [this] { SizeBoxChosen(sizeBox_.Text()); };
  // The external commands run through these members; ShellOpen returns ShellExecuteA's result as a
  // number, where values of 32 or less are errors.
  RunCommand = [this](const std::string& commandLine, bool wait) {
    return ExecuteCommand(asker_, commandLine, wait);
  };
  ShellOpen = [this](const std::string& file) {
    return reinterpret_cast<INT_PTR>(
        ShellExecuteA(Handle(), "open", file.c_str(), nullptr, nullptr, SW_SHOWNORMAL));
  };
}

// SetSampleFont compares appliedSize_ with sampleSize_, so a new size always makes a new font; the
// compare items are re-measured because their height depends on the size.
void TMainForm::SetSampleSize(int size) {
  sampleSize_ = size;
  SetSampleFont(appliedFace_, appliedStyle_);
  RefreshCompareList();
  InvalidateRect(compareList_.Handle(), nullptr, TRUE);
}

// Enter applies even an unchanged size, while SizeBoxChosen skips it; text that does not parse
// puts the current size back in the box.
void TMainForm::SizeBoxEnter() {
  std::optional<int> size = ParseSampleSize(sizeBox_.Text());
  if (!size) {
    sizeBox_.SetText(std::to_string(sampleSize_));
    return;
  }
  SetSampleSize(*size);
}

void TMainForm::SizeBoxChosen(const std::string& text) {
  std::optional<int> size = ParseSampleSize(text);
  if (!size) {
    sizeBox_.SetText(std::to_string(sampleSize_));
    return;
  }
  if (*size != sampleSize_) SetSampleSize(*size);
}

void TMainForm::ToggleStyle(int command) {
  // The menu item and its key flip the toolbar toggle, then act as its click does.
  textToolbar_.SetChecked(command, !textToolbar_.Checked(command));
  StyleButtonClick(command);
}

void TMainForm::StyleButtonClick(int command) {
  // The toggle's state is read after it has flipped, so the menu check and the style set follow
  // it.
  bool on = textToolbar_.Checked(command);
  CheckItem(MainMenu(), command, on);
  if (on)
    styleSet_.add(StyleOf(command));
  else
    styleSet_.remove(StyleOf(command));
  // The edit area shows the style set alone until the next selection change.
  SetSampleFont(appliedFace_, styleSet_);
  RefreshCompareList();
  InvalidateRect(compareList_.Handle(), nullptr, TRUE);
}

void TMainForm::ChooseColor(bool foreground) {
  // The reference selects which settings colour the dialog edits and writes back.
  std::int32_t& color = foreground ? settings_.FontColor : settings_.BackgroundColor;
  std::optional<std::uint32_t> chosen = asker_.PickColor({ColorOf(color), kCustomColors});
  if (!chosen) return;
  color = static_cast<std::int32_t>(*chosen);
  // Compare items are filled with this brush, so it is remade for a new background; the font
  // colour is read from settings at each paint.
  if (!foreground) backgroundBrush_.Reset(CreateSolidBrush(ColorOf(color)));
  InvalidateRect(editArea_.Handle(), nullptr, TRUE);
  InvalidateRect(compareList_.Handle(), nullptr, TRUE);
}

void TMainForm::SetWordWrap(bool wordWrap) {
  editArea_.SetWordWrap(wordWrap);
  CheckItem(MainMenu(), IDM_WORD_WRAP, wordWrap);
  Layout();
}

void TMainForm::AnsiCharacters() {
  editArea_.SetText("");
  statusBar_.SetText(0, "Generating all ANSI Characters...");
  editArea_.SetText(AnsiCharactersText());
  statusBar_.SetText(0, "");
}

TAnswer TMainForm::AskUser(int kind) {
  // Only kind 0 asks the user; any other kind answers No without a prompt.
  if (kind != 0) return TAnswer::No;
  return asker_.Ask("Do you want to use this file as your default text?", "Glyphary Question",
                    TButtons::YesNo, TIcon::Question);
}

void TMainForm::ImportText() {
  std::optional<std::string> path =
      asker_.ChooseFile({.title = "Import default text...",
                         .filter = "Text files (*.txt)|*.txt|All files (*.*)|*.*",
                         .defaultExtension = "*.txt",
                         .fileName = "",
                         .confirmOverwrite = false});
  if (!path) return;
  // Binary mode keeps the file's bytes as they are, with no line-ending translation.
  std::ifstream file(*path, std::ios::binary);
  if (!file) {
    asker_.ShowMessage("Glyphary failed to read: " + *path);
    return;
  }
  editArea_.SetText(
      std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()));
  // The file's path, not its text, becomes the default text setting, and only when the user
  // answers Yes.
  if (AskUser(0) == TAnswer::Yes) settings_.DefaultText = *path;
}

void TMainForm::ExportSampleAsBitmap() {
  int index = fonts_.View().FirstSelected();
  if (index < 0) {
    asker_.ShowMessage(
        "Please select a font from the left\rlist of fonts before using this command.");
    return;
  }
  std::string caption = fonts_.View().Caption(index);
  std::optional<std::string> path =
      asker_.ChooseFile({.save = true,
                         .title = "Save \"" + caption + "\" bitmap As...",
                         .filter = "Bitmaps (*.bmp)|*.bmp|All Files (*.*)|*.*",
                         .defaultExtension = "bmp",
                         .fileName = caption + ".bmp",
                         .confirmOverwrite = true});
  if (!path) return;
  TSampleFace sample = fonts_.SampleFace(index);
  // The bitmap is drawn for a 96-DPI screen whatever the window's scaling.
  constexpr UINT kBitmapDpi = 96;
  // The size comes from the size box's text, and text that does not parse gives 24.
  TFontHandle font = MakeFont(sample.Face, ParseSampleSize(sizeBox_.Text()).value_or(24),
                              kBitmapDpi, sample.Style);
  if (!font) {
    asker_.ShowMessage("Failed to generate bitmap of selected font");
    return;
  }
  // The bitmap shows the single sample line in the chosen font and background colours.
  if (!WriteSampleBitmap(*path, font.Get(), sampleLine_, ColorOf(settings_.FontColor),
                         ColorOf(settings_.BackgroundColor)))
    asker_.ShowMessage("Glyphary failed to write: " + *path);
}

void TMainForm::WindowsSample() {
  int index = fonts_.View().FirstSelected();
  if (index < 0) {
    asker_.ShowMessage("(Error: #3846.5378) No font selected. Can't show Win95Sample.");
    return;
  }
  const TListView& view = fonts_.View();
  // The path column is joined directly to the file-name column, so the path must end with a
  // separator, as in "C:\Fonts\" plus "a.ttf".
  RunCommand(WindowsSampleCommandLine(view.SubItem(index, 2) + view.SubItem(index, 1)), false);
}

void TMainForm::CharacterMap() {
  int index = fonts_.View().FirstSelected();
  if (index >= 0) {
    // The Character Map opens on the font that win.ini names.
    WriteProfileStringA("MSCharMap", "Font", nullptr);
    WriteProfileStringA("MSCharMap", "Font", fonts_.View().Caption(index).c_str());
  }
  INT_PTR result = ShellOpen("charmap");
  // ShellExecute's results of 32 or less are errors, and 2 means the file was not found.
  if (result == 2)
    asker_.ShowMessage(
        "Microsoft Character Map is not installed. Install it\rby using Add/Remove programs from "
        "within Control Panel.");
  else if (result <= 32)
    asker_.ShowMessage("Character Map was unable to start! Error: " + std::to_string(result));
}
