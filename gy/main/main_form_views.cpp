// TMainForm: the view types, the display modes, the font list's selection and the compare list.
#include <windows.h>
#include <commctrl.h>

#include <algorithm>
#include <cstdio>

#include "fontproc/win/font_enum.h"
#include "forms/scoped_handles.h"
#include "main/main_form.h"
#include "main/printer_dc.h"
#include "main/sample_text.h"

using namespace gy::forms;

namespace {

// The result holds at most 127 characters; longer output is cut off by snprintf.
std::string Format(const char* format, int a) {
  char text[128];
  std::snprintf(text, sizeof text, format, a);
  return text;
}

std::string SelectedText(int selected, int count) {
  char text[128];
  std::snprintf(text, sizeof text, "%d of %d fonts selected", selected, count);
  return text;
}

// Each of the four styles set in b is added to a, giving the union of the two sets.
TFontStyles Joined(TFontStyles a, TFontStyles b) {
  for (TFontStyle style : {fsBold, fsItalic, fsUnderline, fsStrikeOut})
    if (b.has(style)) a.add(style);
  return a;
}

// Holds the painting of a list while it changes.
template <typename TList>
class THeldUpdate {
 public:
  // BeginUpdate and EndUpdate stay paired even when the scope is left early or by an exception.
  explicit THeldUpdate(TList& list) : list_(list) { list_.BeginUpdate(); }
  ~THeldUpdate() { list_.EndUpdate(); }
  THeldUpdate(const THeldUpdate&) = delete;
  THeldUpdate& operator=(const THeldUpdate&) = delete;

 private:
  TList& list_;
};

// The current folder, put back when the load ends.
class TKeptCurrentDirectory {
 public:
  // The working directory is restored when the object leaves scope.
  TKeptCurrentDirectory() { GetCurrentDirectoryA(sizeof folder_, folder_); }
  ~TKeptCurrentDirectory() { SetCurrentDirectoryA(folder_); }
  TKeptCurrentDirectory(const TKeptCurrentDirectory&) = delete;
  TKeptCurrentDirectory& operator=(const TKeptCurrentDirectory&) = delete;

 private:
  char folder_[MAX_PATH] = "";
};

// "*.ttf" is appended directly, so folder must end with a separator. Only bare file names are
// returned, not full paths, with directories skipped; no match gives an empty list.
std::vector<std::string> TrueTypeFilesIn(const std::string& folder) {
  std::vector<std::string> files;
  WIN32_FIND_DATAA found{};
  TFindHandle search(FindFirstFileA((folder + "*.ttf").c_str(), &found));
  if (!search) return files;
  do {
    if (!(found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) files.push_back(found.cFileName);
  } while (FindNextFileA(search.Get(), &found));
  return files;
}

const std::vector<std::string> kScreenColumns = {"Font Name", "Style", "Family", "Type"};
const std::vector<std::string> kFileColumns = {"Font Name", "File Name", "Path"};

}  // namespace

void TMainForm::EmptyFontList() {
  // Raising the generation tells a folder read that is working off messages that the list is no
  // longer its own, so that read stops.
  ++listGeneration_;
  THeldUpdate heldCompare(compareList_);
  fonts_.Clear();
  // The compare list mirrors the selection of a list that is now empty.
  compareList_.Clear();
}

// This begins an update on the font view that the matching FinishLoad ends, so every BeginLoad
// must be followed by FinishLoad.
void TMainForm::BeginLoad(TViewType viewType, const std::vector<std::string>& columns) {
  UpdateViewTypeControls(viewType);
  fonts_.View().BeginUpdate();
  EmptyFontList();
  // The broadcast gives each hung window at most a second, so the load does not stall on it.
  SendMessageTimeoutA(HWND_BROADCAST, WM_FONTCHANGE, 0, 0, SMTO_ABORTIFHUNG, 1000, nullptr);
  fonts_.View().SetColumns(columns);
}

void TMainForm::FinishLoad(const char* focusError, const std::string& loadedText) {
  // The flag that a folder read sets is cleared, because this list holds no temporary fonts.
  fonts_.SetTemporaryFonts(false);
  fonts_.View().SizeColumnsToContents();
  fonts_.View().EndUpdate();
  // The current mode is applied again, so the shown panel and the sample follow the new list.
  if (compareMode_)
    ViewCompareMode();
  else
    ViewEditMode();
  if (fonts_.View().Empty()) {
    asker_.ShowMessage(focusError);
  } else {
    fonts_.View().SetSelected(0, true);
    fonts_.View().SetFocusedItem(0);
  }
  statusBar_.SetText(0, loadedText);
  statusBar_.SetText(1, SelectedText(fonts_.View().SelectedCount(), fonts_.View().Count()));
}

void TMainForm::SetScreenViewType() {
  BeginLoad(TViewType::Screen, kScreenColumns);
  EnumScreenFonts(fonts_.View());
  FinishLoad("Error: Could not focus first Screen Font!",
             Format("Loaded %d Screen Fonts", fonts_.View().Count()));
}

void TMainForm::SetPrinterViewType() {
  BeginLoad(TViewType::Printer, kScreenColumns);
  EnumPrinterFonts(printer_->Handle(), fonts_.View());
  FinishLoad("Error: Could not focus first Printer Font!",
             printer_->Handle() ? Format("Loaded %d Printer Fonts.", fonts_.View().Count())
                                : std::string("No printer is installed."));
  // Without a printer the sample no longer shows the face of the list before.
  if (!printer_->Handle()) SetSampleFont("MS Sans Serif", {});
}

void TMainForm::SetInstalledViewType() {
  // The directory is restored at the end of the load, however the function returns.
  TKeptCurrentDirectory keptDirectory;
  UpdateViewTypeControls(TViewType::Installed);
  HCURSOR oldCursor = SetCursor(LoadCursorA(nullptr, MAKEINTRESOURCEA(32514)));  // IDC_WAIT
  std::vector<std::string> files = TrueTypeFilesIn(fontsFolder_);
  int count = static_cast<int>(files.size());

  BeginLoad(TViewType::Installed, kFileColumns);
  statusBar_.SetText(0, "Loading fonts from Fonts Folder...");
  UpdateWindow(statusBar_.Handle());
  progress_.SetMax(count - 1);
  progress_.SetPosition(0);
  progress_.SetVisible(true);
  std::unique_ptr<TfmRetrievingFonts> retrieving;
  // The retrieving window is shown only while the splash window exists.
  if (splash_ && splash_->Exists())
    retrieving = std::make_unique<TfmRetrievingFonts>(splash_->Bounds(), count - 1);

  // A progress bar repaints itself at once on every move, which costs more than reading a
  // font: it moves in twenty steps, however many files there are.
  int stride = std::max(1, count / 20);
  int done = 0;
  TInstalledFontsKey installed(installedFontsRoot_, installedFontsKey_);
  for (const std::string& file : files) {
    AddInstalledFontItem(fonts_, fontsFolder_, file, installed);
    // With 45 files the stride is 2, so the bar moves at 2, 4, up to 44, and the done != count
    // test adds a last move to 45.
    if (++done % stride != 0 && done != count) continue;
    progress_.SetPosition(done);
    if (retrieving) retrieving->SetPosition(done);
  }
  fonts_.SetTemporaryFonts(false);
  progress_.SetPosition(0);
  progress_.SetVisible(false);
  retrieving.reset();
  SetCursor(oldCursor);
  FinishLoad("Error: Could not focus first Installed Font!",
             Format("Loaded %d Installed Fonts.", fonts_.View().Count()));
}

// Nothing is loaded here: the list is emptied and the folder area is shown, and fonts are read
// when the folder area fires OnReadFolder. Edit and Compare are unchecked because neither panel is
// visible.
void TMainForm::SetFolderViewType() {
  HMENU menu = MainMenu();
  CheckItem(menu, IDM_MODE_EDIT, false);
  CheckItem(menu, IDM_MODE_COMPARE, false);
  operationToolbar_.SetChecked(IDM_MODE_EDIT, false);
  operationToolbar_.SetChecked(IDM_MODE_COMPARE, false);
  ShowRightPanel(folderArea_.Handle());
  // The folder box is set to kNotAValidFolder, marking that no folder has been chosen yet.
  folderArea_.SetFolderPath(kNotAValidFolder);
  UpdateViewTypeControls(TViewType::Folder);
  {
    // The block ends the held update before the columns are changed below.
    THeldUpdate held(fonts_.View());
    EmptyFontList();
  }
  fonts_.View().DeleteColumnsAfterFirst();
  fonts_.View().SetColumnWidth(0, Scaled(120));
  folderArea_.FocusTree();
  statusBar_.SetText(1, SelectedText(0, 0));
}

void TMainForm::UpdateViewTypeControls(TViewType viewType) {
  // The view-type commands must be numbered in the same order as TViewType, starting at
  // IDM_VIEW_SCREEN.
  int command = IDM_VIEW_SCREEN + static_cast<int>(viewType);
  CheckRadioItem(MainMenu(), IDM_VIEW_SCREEN, IDM_VIEW_INSTALLED, command);
  CheckRadioItem(ViewTypesPopup(), IDM_VIEW_SCREEN, IDM_VIEW_INSTALLED, command);
  switch (viewType) {
    case TViewType::Screen:
    case TViewType::Printer:
      SetCommandEnabled(IDM_INSTALL, false);
      SetCommandEnabled(IDM_DELETE, false);
      break;
    case TViewType::Folder:
      // Before a folder was read, Install and Delete keep what they were.
      if (fonts_.TemporaryFonts()) {
        SetCommandEnabled(IDM_INSTALL, true);
        SetCommandEnabled(IDM_DELETE, false);
      }
      break;
    case TViewType::Installed:
      SetCommandEnabled(IDM_INSTALL, false);
      SetCommandEnabled(IDM_DELETE, true);
      break;
  }
  operationToolbar_.SetImage(IDM_VIEW_TYPES, kViewTypeGlyphs + static_cast<int>(viewType));
  // The Windows sample needs the file-name and path columns, which only the Folder and Installed
  // views have.
  bool filesListed = viewType == TViewType::Folder || viewType == TViewType::Installed;
  SetCommandEnabled(IDM_WINDOWS_SAMPLE, filesListed);
  viewType_ = viewType;
  InvalidateRect(statusBar_.Handle(), nullptr, TRUE);
}

void TMainForm::ShowRightPanel(HWND panel) {
  // Exactly the given panel is shown; the other two are hidden.
  for (HWND each : {editArea_.Handle(), compareList_.Handle(), folderArea_.Handle()})
    ShowWindow(each, each == panel ? SW_SHOW : SW_HIDE);
}

void TMainForm::ViewEditMode() {
  SetCommandChecked(IDM_MODE_EDIT, true);
  SetCommandChecked(IDM_MODE_COMPARE, false);
  for (int command : {IDM_TEXT_SAMPLES, IDM_IMPORT_TEXT, IDM_CLEAR_ALL, IDM_DEFAULT_TEXT,
                      IDM_ANSI_CHARACTERS, IDM_STANDARD_TEXT})
    SetCommandEnabled(command, true);
  ShowRightPanel(editArea_.Handle());
  // Focus and the sample font are set only while the main window is visible and the font list is
  // shown; the sample follows the first selected font.
  if (IsWindowVisible(Handle()) && fontListVisible_) {
    SetFocus(fonts_.View().Handle());
    ApplySampleFont(fonts_.View().FirstSelected());
  }
  compareMode_ = false;
}

void TMainForm::ViewCompareMode() {
  SetCommandChecked(IDM_MODE_COMPARE, true);
  SetCommandChecked(IDM_MODE_EDIT, false);
  for (int command : {IDM_TEXT_SAMPLES, IDM_IMPORT_TEXT, IDM_CLEAR_ALL, IDM_DEFAULT_TEXT,
                      IDM_ANSI_CHARACTERS, IDM_STANDARD_TEXT})
    SetCommandEnabled(command, false);
  ShowRightPanel(compareList_.Handle());
  EditTextChanged();  // UpdateSampleText
  try {
    // If syncing throws, the message is shown and compare mode is still switched on.
    SyncCompareList();
  } catch (const std::exception&) {
    asker_.ShowMessage("Err: #7891.7895: Failed to update list with selected fonts");
  }
  compareMode_ = true;
}

// Each compare item's object is a font-list index. Selected rows with no compare item get one, and
// items whose row is no longer selected are deleted, so the compare list keeps the order in which
// items were added.
void TMainForm::SyncCompareList() {
  THeldUpdate held(compareList_);
  const TListView& view = fonts_.View();
  for (int i = 0, count = view.Count(); i < count; ++i) {
    int item = compareList_.IndexOfObject(i);
    if (view.Selected(i) && item < 0) AddCompareItem(i);
    if (!view.Selected(i) && item >= 0) compareList_.Delete(item);
  }
}

void TMainForm::AddCompareItem(int fontIndex) {
  std::string caption = fonts_.View().Caption(fontIndex);
  int item = compareList_.Add(caption, fontIndex);
  // A negative result means nothing was added, so no height is set.
  if (item >= 0) compareList_.SetItemHeight(item, CompareItemHeight(caption, fontIndex));
}

// An index below zero means the whole list changed and the compare list is synced in full;
// otherwise only that row's compare item is added or removed.
void TMainForm::FontListChanged(int index, bool stateChanged) {
  const TListView& view = fonts_.View();
  int selected = view.FirstSelected();
  if (selected >= 0 && !compareMode_) ApplySampleFont(selected);
  if (compareMode_ && stateChanged) {
    if (index < 0) {
      SyncCompareList();
    } else {
      int item = compareList_.IndexOfObject(index);
      if (view.Selected(index) && item < 0) AddCompareItem(index);
      if (!view.Selected(index) && item >= 0) compareList_.Delete(item);
    }
  }
  // A change that leaves nothing selected keeps the old selection text in the status bar.
  if (view.SelectedCount() > 0) UpdateSelectionCount();
  MainFontChanged();
}

void TMainForm::UpdateSelectionCount() {
  statusBar_.SetText(1, SelectedText(fonts_.View().SelectedCount(), fonts_.View().Count()));
}

void TMainForm::ApplySampleFont(int index) {
  if (index < 0) return;
  TSampleFace sample = fonts_.SampleFace(index);
  SetSampleFont(sample.Face, Joined(sample.Style, styleSet_));
}

void TMainForm::SetSampleFont(const std::string& face, TFontStyles style) {
  // A font is made only when none exists yet or the face, style, size or DPI differs from the last
  // one applied.
  if (sampleFont_ && face == appliedFace_ && style == appliedStyle_ &&
      sampleSize_ == appliedSize_ && dpi_ == appliedDpi_)
    return;
  TFontHandle font = MakeFont(face, sampleSize_, dpi_, style);
  // If the face cannot be made, "MS Sans Serif" with no style is used instead.
  if (!font) font = MakeFont("MS Sans Serif", sampleSize_, dpi_, {});
  editArea_.SetFont(font.Get());
  sampleFont_ = std::move(font);  // the old font is freed once the edit area lets go of it
  appliedFace_ = face;
  appliedStyle_ = style;
  appliedSize_ = sampleSize_;
  appliedDpi_ = dpi_;
}

void TMainForm::EditTextChanged() {
  // The single line feeds the compare items and the bitmap, and the lines feed the print preview.
  TSampleText sample = SampleTextOf(editArea_.Text());
  sampleLine_ = sample.Line;
  sampleLines_ = sample.Lines;
}

// In the Screen and Printer views the caption itself is the face name; in the file views the face
// comes from the row's font. The height is the label height plus the sample height plus Scaled(8):
// with a 16-pixel label, a 40-pixel sample and Scaled(8) of 8, that gives 64.
int TMainForm::CompareItemHeight(const std::string& text, int fontIndex) const {
  int labelHeight = TextHeight(listFont_.Get(), text);
  TSampleFace sample = viewType_ == TViewType::Screen || viewType_ == TViewType::Printer
                           ? TSampleFace{text, {}}
                           : fonts_.SampleFace(fontIndex);
  TFontHandle font = MakeFont(sample.Face, sampleSize_, dpi_, Joined(sample.Style, styleSet_));
  int sampleHeight = TextHeight(font.Get(), sampleLine_);
  return labelHeight + sampleHeight + Scaled(8);
}

void TMainForm::RefreshCompareList() {
  THeldUpdate held(compareList_);
  // Every item is re-measured, since size, style and sample text all change the heights.
  for (int i = 0, count = compareList_.Count(); i < count; ++i)
    compareList_.SetItemHeight(
        i, CompareItemHeight(compareList_.Text(i), static_cast<int>(compareList_.Object(i))));
}

void TMainForm::DrawCompareItem(const DRAWITEMSTRUCT& item) {
  // An itemID of -1 is sent for an empty list, and nothing is drawn for it.
  if (item.itemID == static_cast<UINT>(-1)) return;
  HDC dc = item.hDC;
  RECT rect = item.rcItem;
  bool selected = (item.itemState & ODS_SELECTED) != 0;
  // A selected item is filled with the highlight colour; others use the background colour chosen
  // in ChooseColor.
  FillRect(dc, &rect, selected ? GetSysColorBrush(COLOR_HIGHLIGHT) : backgroundBrush_.Get());

  int index = static_cast<int>(item.itemID);
  std::string text = compareList_.Text(index);
  TSampleFace sample = viewType_ == TViewType::Screen || viewType_ == TViewType::Printer
                           ? TSampleFace{text, {}}
                           : fonts_.SampleFace(static_cast<int>(compareList_.Object(index)));
  SetBkMode(dc, TRANSPARENT);

  TFontHandle font = MakeFont(sample.Face, sampleSize_, dpi_, Joined(sample.Style, styleSet_));
  {
    // The original font is put back into the DC when this block ends, after Select has swapped in
    // the sample font.
    TSelectedObject selected(dc, listFont_.Get());
    SetTextColor(dc, RGB(0, 0, 128));
    TextOutA(dc, rect.left + Scaled(2), rect.top + Scaled(2), text.c_str(),
             static_cast<int>(text.size()));
    int labelHeight = TextHeight(listFont_.Get(), text);

    selected.Select(font.Get());
    SetTextColor(dc, ColorOf(settings_.FontColor));
    // The sample line is drawn below the label, offset by the label's height and the same
    // Scaled(2) margin.
    TextOutA(dc, rect.left + Scaled(2), rect.top + labelHeight + Scaled(2), sampleLine_.c_str(),
             static_cast<int>(sampleLine_.size()));
  }
  // The separator: the item's last row of pixels, as many rows as one pixel scales to.
  RECT separator{rect.left, rect.bottom - Scaled(1), rect.right, rect.bottom};
  FillRect(dc, &separator, GetSysColorBrush(COLOR_BTNFACE));
}
