// TMainForm: the ANSI table and the font properties windows.
#include <windows.h>

#include <algorithm>

#include "fontproc/win/font_enum.h"
#include "main/main_form.h"

// When the compare list has focus, the entry comes from its caret item, whose object is the
// font-list index that AddCompareItem stored; only that path reports a missing font itself.
// Otherwise the first selected row of the font list is used, and nothing selected gives an empty
// result with no message.
std::optional<int> TMainForm::PropertiesEntry() {
  if (GetFocus() == compareList_.Handle()) {
    int item = compareList_.CaretIndex();
    if (item < 0 || item >= compareList_.Count()) {
      asker_.ShowMessage("No font selected in listbox. Can't show Font Properties");
      return std::nullopt;
    }
    return static_cast<int>(compareList_.Object(item));
  }
  int selected = fonts_.View().FirstSelected();
  if (selected < 0) return std::nullopt;
  return selected;
}

void TMainForm::ShowFontProperties() {
  // Windows closed since the last request are freed here.
  std::erase_if(propertiesWindows_, [](const auto& window) { return !window->Exists(); });
  // The focus is read before PropertiesEntry runs, because that call already showed its own
  // message when the compare list had focus; the message below is only for the font list.
  bool compareFocused = GetFocus() == compareList_.Handle();
  std::optional<int> entry = PropertiesEntry();
  if (!entry) {
    if (!compareFocused) asker_.ShowMessage("Can not show Font Properties - no font selected");
    return;
  }
  std::optional<TFontFileDescription> file;
  // When the entry has no TrueType font object, file stays empty: FillNames gets nothing and
  // FillDetails falls back to the list caption as the family.
  if (const TTrueTypeFont* font = fonts_.Font(*entry)) {
    TTTFNameTable names = font->GetNameTable();
    file = TFontFileDescription{.path = fonts_.FilePath(*entry),
                                .copyright = names.Notice,
                                .family = names.FontFamily,
                                .subfamily = names.FontSubfamily,
                                .fullName = names.FullName,
                                .version = names.Version,
                                .trademark = names.Trademark};
  }
  std::string caption = fonts_.View().Caption(*entry);
  auto window = std::make_unique<TfrmFontProperties>(Handle(), asker_);
  window->IsInstalled = [](const std::string& name) { return IsTrueTypeFontInstalled(name); };
  window->OnHelp = [this](int context) { ShowHelpContext(context); };
  window->FillGeneral(caption, file);
  window->FillDetails(file ? file->family : caption);
  window->FillNames(file);
  window->Show(SW_SHOW);
  // The window is kept here so it outlives this call; several can be open at once, and closed ones
  // are dropped at the next request.
  propertiesWindows_.push_back(std::move(window));
}

void TMainForm::CreateAnsiTable() {
  ansiTable_ = std::make_unique<TfmASCII>(Handle(), settings_.ANSITableValues);
  ansiTable_->OnCloseTable = [this] { SetCommandChecked(IDM_ANSI_TABLE, false); };
  // Text is inserted into the edit area only while compare mode is off.
  ansiTable_->EditMode = [this] { return !compareMode_; };
  ansiTable_->InsertText = [this](const std::string& text) {
    // EM_REPLACESEL replaces the edit area's selection, or inserts at the caret when nothing is
    // selected, and TRUE lets the user undo it.
    SendMessageA(editArea_.Handle(), EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(text.c_str()));
  };
  ansiTable_->OnFollowFont = [this] { FollowAnsiTableFont(); };
  ansiTable_->OnHelp = [this](int context) { ShowHelpContext(context); };
}

void TMainForm::ToggleAnsiTable() {
  // The menu check mark records whether the table is shown; OnCloseTable clears it when the table
  // closes itself.
  bool show = !gy::forms::ItemChecked(MainMenu(), IDM_ANSI_TABLE);
  SetCommandChecked(IDM_ANSI_TABLE, show);
  if (show)
    ansiTable_->ShowTable();
  else
    ansiTable_->Show(SW_HIDE);
}

// The face comes from the compare list's caret item when that list has focus, falling back to "MS
// Sans Serif" if the caret is out of range. Otherwise it comes from the first selected row, and if
// neither applies the table keeps its current face. In the Folder and Installed views the caption
// adds the file-name column, for example "Arial (arial.ttf)".
void TMainForm::FollowAnsiTableFont() {
  std::string face = ansiTable_->Face();
  std::string caption;
  const gy::forms::TListView& list = fonts_.View();
  int selected = list.FirstSelected();
  if (GetFocus() == compareList_.Handle()) {
    int item = compareList_.CaretIndex();
    face = item >= 0 && item < compareList_.Count() ? compareList_.Text(item) : "MS Sans Serif";
  } else if (selected >= 0) {
    face = list.Caption(selected);
    if (viewType_ == TViewType::Folder || viewType_ == TViewType::Installed)
      caption = face + " (" + list.SubItem(selected, 1) + ")";
  }
  if (caption.empty()) caption = "ANSI Table for " + face;
  ansiTable_->SetTableFace(face, false, false, caption);
}

void TMainForm::MainFontChanged() {
  // The table follows the main font only while it is visible and its auto-update option is on.
  if (ansiTable_ && IsWindowVisible(ansiTable_->Handle()) && ansiTable_->AutoUpdate())
    FollowAnsiTableFont();
}
