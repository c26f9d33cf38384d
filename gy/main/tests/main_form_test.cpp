// The real main window, created in this process and driven through its commands.
#include <windows.h>
#include <commctrl.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <set>

#include "fontproc/win/font_enum.h"
#include "main/fonts_folder.h"
#include "main/main_form.h"
#include "testsupport/program_under_test.h"
#include "forms/scripted_asker.h"

namespace {

namespace fs = std::filesystem;
using gy::forms::TScriptedAsker;

constexpr char kShellFolders[] = "Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Shell Folders";

// Points the current user's Shell Folders value "Fonts" at a folder (or removes it) while it
// lives, then puts back what was there (or removes the value when there was none).
class TFontsFolderValue {
 public:
  explicit TFontsFolderValue(const std::optional<std::string>& folder) {
    RegCreateKeyExA(HKEY_CURRENT_USER, kShellFolders, 0, nullptr, 0, KEY_QUERY_VALUE | KEY_SET_VALUE,
                    nullptr, &key_, nullptr);
    char old[MAX_PATH] = "";
    DWORD size = sizeof old;
    hadValue_ = RegQueryValueExA(key_, "Fonts", nullptr, nullptr, reinterpret_cast<BYTE*>(old),
                                 &size) == ERROR_SUCCESS;
    old_ = old;
    if (folder)
      RegSetValueExA(key_, "Fonts", 0, REG_SZ, reinterpret_cast<const BYTE*>(folder->c_str()),
                     static_cast<DWORD>(folder->size() + 1));
    else
      RegDeleteValueA(key_, "Fonts");
  }
  ~TFontsFolderValue() {
    if (hadValue_)
      RegSetValueExA(key_, "Fonts", 0, REG_SZ, reinterpret_cast<const BYTE*>(old_.c_str()),
                     static_cast<DWORD>(old_.size() + 1));
    else
      RegDeleteValueA(key_, "Fonts");
    RegCloseKey(key_);
  }

 private:
  HKEY key_ = nullptr;
  bool hadValue_ = false;
  std::string old_;
};

// Makes the installed-fonts key hold (or not hold) a font's value while it lives, then puts
// back what was there.
class TInstalledFontValue {
 public:
  TInstalledFontValue(const std::string& name, bool present) : name_(name + " (TrueType)") {
    RegCreateKeyExA(HKEY_LOCAL_MACHINE, InstalledFontsKey(), 0, nullptr, 0,
                    KEY_QUERY_VALUE | KEY_SET_VALUE, nullptr, &key_, nullptr);
    char old[MAX_PATH] = "";
    DWORD size = sizeof old;
    hadValue_ = RegQueryValueExA(key_, name_.c_str(), nullptr, nullptr,
                                 reinterpret_cast<BYTE*>(old), &size) == ERROR_SUCCESS;
    old_ = old;
    if (present)
      RegSetValueExA(key_, name_.c_str(), 0, REG_SZ, reinterpret_cast<const BYTE*>("x.ttf"), 6);
    else
      RegDeleteValueA(key_, name_.c_str());
  }
  ~TInstalledFontValue() {
    if (hadValue_)
      RegSetValueExA(key_, name_.c_str(), 0, REG_SZ, reinterpret_cast<const BYTE*>(old_.c_str()),
                     static_cast<DWORD>(old_.size() + 1));
    else
      RegDeleteValueA(key_, name_.c_str());
    RegCloseKey(key_);
  }

 private:
  std::string name_;
  HKEY key_ = nullptr;
  bool hadValue_ = false;
  std::string old_;
};

// A store that hands out given settings and keeps what the window writes.
class TRecordingStore : public TSettingsStore {
 public:
  void Read(TMainSettings& settings) override { settings = Given; }
  void Write(const TMainSettings& settings) override {
    Written = settings;
    ++Writes;
  }
  TMainSettings Given;
  TMainSettings Written;
  int Writes = 0;
};

// A test Fonts folder under the build tree, emptied at the start.
fs::path FreshFolder(const std::string& name) {
  fs::path folder = fs::path(TEST_BINARY_DIR) / name;
  fs::remove_all(folder);
  fs::create_directories(folder);
  return folder;
}

std::string WindowsFolder(const fs::path& folder) {
  return testsupport::windowsPath(folder.string()) + "\\";
}

void CopyFont(const std::string& from, const fs::path& folder) {
  fs::copy_file(from, folder / fs::path(from).filename(), fs::copy_options::overwrite_existing);
}

class MainForm : public testing::Test {
 protected:
  std::unique_ptr<TMainForm> Create() {
    auto form = std::make_unique<TMainForm>(asker, store);
    form->ShowMain();
    return form;
  }
  std::vector<std::string> Row(TMainForm& form, int index, int columns) {
    std::vector<std::string> row;
    for (int column = 0; column < columns; ++column)
      row.push_back(form.Fonts().View().SubItem(index, column));
    return row;
  }
  int IndexOf(TMainForm& form, const std::string& caption) {
    for (int i = 0; i < form.Fonts().View().Count(); ++i)
      if (form.Fonts().View().Caption(i) == caption) return i;
    return -1;
  }
  static std::string Printed(const char* format, int a, int b = 0) {
    char text[128];
    std::snprintf(text, sizeof text, format, a, b);
    return text;
  }

  TScriptedAsker asker;
  TRecordingStore store;
};

TEST_F(MainForm, StartsInTheScreenViewWithOneEntryPerFace) {
  auto form = Create();
  auto& list = form->Fonts().View();
  EXPECT_EQ(form->ViewType(), TViewType::Screen);
  ASSERT_EQ(list.ColumnCount(), 4);
  EXPECT_EQ((std::vector<std::string>{list.ColumnCaption(0), list.ColumnCaption(1),
                                      list.ColumnCaption(2), list.ColumnCaption(3)}),
            (std::vector<std::string>{"Font Name", "Style", "Family", "Type"}));
  ASSERT_GT(list.Count(), 5);
  std::set<std::string> captions;
  for (int i = 0; i < list.Count(); ++i) EXPECT_TRUE(captions.insert(list.Caption(i)).second);

  int courier = IndexOf(*form, "Courier");  // Wine's raster Courier, in several character sets
  ASSERT_GE(courier, 0);
  EXPECT_EQ(Row(*form, courier, 4), (std::vector<std::string>{"Courier", "-", "Modern", "Fixed"}));
  EXPECT_EQ(list.Image(courier), 1);
  int tahoma = IndexOf(*form, "Tahoma");
  ASSERT_GE(tahoma, 0);
  EXPECT_EQ(Row(*form, tahoma, 4), (std::vector<std::string>{"Tahoma", "Regular", "Swiss", "Variable"}));
  EXPECT_EQ(list.Image(tahoma), 0);

  EXPECT_TRUE(list.Selected(0));
  EXPECT_EQ(list.SelectedCount(), 1);
  EXPECT_EQ(form->StatusBar().Text(0), Printed("Loaded %d Screen Fonts", list.Count()));
  EXPECT_EQ(form->StatusBar().Text(1), Printed("%d of %d fonts selected", 1, list.Count()));
  EXPECT_TRUE(asker.Asked.empty());
}

TEST_F(MainForm, PrinterViewWithoutAPrinterIsEmptyAndSaysSo) {
  auto form = Create();
  form->Command(IDM_VIEW_PRINTER);
  EXPECT_EQ(form->ViewType(), TViewType::Printer);
  EXPECT_EQ(form->Fonts().View().Count(), 0);
  EXPECT_EQ(asker.Texts(), std::vector<std::string>{"Error: Could not focus first Printer Font!"});
  EXPECT_EQ(asker.Asked[0].Caption, "Glyphary");
  EXPECT_EQ(asker.Asked[0].Buttons, gy::forms::TButtons::Ok);
  EXPECT_EQ(form->StatusBar().Text(0), "Loaded 0 Printer Fonts.");
}

TEST_F(MainForm, InstalledViewListsTheReadableFontFilesOfTheFontsFolder) {
  fs::path folder = FreshFolder("installed-fonts");
  CopyFont("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", folder);
  CopyFont("/usr/share/fonts/truetype/liberation2/LiberationSerif-Bold.ttf", folder);
  std::FILE* bad = std::fopen((folder / "broken.ttf").string().c_str(), "wb");
  std::fputs("not a font", bad);
  std::fclose(bad);
  std::FILE* text = std::fopen((folder / "readme.txt").string().c_str(), "wb");
  std::fclose(text);
  TFontsFolderValue fontsFolder(WindowsFolder(folder));
  TInstalledFontValue installed("Liberation Serif Bold", true);
  TInstalledFontValue notInstalled("DejaVu Sans", false);

  auto form = Create();
  EXPECT_EQ(form->FontsFolder(), WindowsFolder(folder));
  form->Command(IDM_VIEW_INSTALLED);

  auto& list = form->Fonts().View();
  ASSERT_EQ(list.ColumnCount(), 3);
  EXPECT_EQ(list.ColumnCaption(1), "File Name");
  EXPECT_EQ(list.ColumnCaption(2), "Path");
  ASSERT_EQ(list.Count(), 2);
  EXPECT_EQ(Row(*form, 0, 3),
            (std::vector<std::string>{"DejaVu Sans", "DejaVuSans.ttf", WindowsFolder(folder)}));
  EXPECT_EQ(list.Image(0), 0);
  EXPECT_EQ(Row(*form, 1, 3), (std::vector<std::string>{"Liberation Serif Bold",
                                                        "LiberationSerif-Bold.ttf",
                                                        WindowsFolder(folder)}));
  EXPECT_EQ(list.Image(1), 5);  // its registry value exists
  ASSERT_NE(form->Fonts().Font(1), nullptr);
  EXPECT_EQ(form->Fonts().Font(1)->GetNameTable().FontFamily, "Liberation Serif");

  EXPECT_EQ(form->StatusBar().Text(0), "Loaded 2 Installed Fonts.");
  EXPECT_EQ(form->StatusBar().Text(1), "1 of 2 fonts selected");
  EXPECT_FALSE(form->Progress().Visible());
  EXPECT_TRUE(asker.Asked.empty());
}

TEST_F(MainForm, AnEmptyFontsFolderLeavesNoSelectionAndSaysSo) {
  fs::path folder = FreshFolder("empty-fonts");
  TFontsFolderValue fontsFolder(WindowsFolder(folder));
  auto form = Create();
  form->Command(IDM_VIEW_INSTALLED);
  EXPECT_EQ(form->Fonts().View().Count(), 0);
  EXPECT_EQ(asker.Texts(), std::vector<std::string>{"Error: Could not focus first Installed Font!"});
  EXPECT_EQ(form->StatusBar().Text(0), "Loaded 0 Installed Fonts.");
}

TEST_F(MainForm, InstallAndDeleteFollowTheViewType) {
  fs::path folder = FreshFolder("enable-fonts");
  CopyFont("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", folder);
  TFontsFolderValue fontsFolder(WindowsFolder(folder));
  auto form = Create();
  auto expect = [&](const char* when, bool install, bool remove) {
    EXPECT_EQ(form->CommandWanted(IDM_INSTALL), install) << when;
    EXPECT_EQ(form->CommandWanted(IDM_DELETE), remove) << when;
  };
  expect("Screen", false, false);
  form->Command(IDM_VIEW_INSTALLED);
  expect("Installed", false, true);
  // Before a folder is read the Folder view leaves both as they were.
  form->Command(IDM_VIEW_FOLDER);
  expect("Folder after Installed", false, true);
  form->Command(IDM_VIEW_PRINTER);
  expect("Printer", false, false);
  form->Command(IDM_VIEW_FOLDER);
  expect("Folder after Printer", false, false);
  form->Command(IDM_VIEW_SCREEN);
  expect("Screen again", false, false);
}

TEST_F(MainForm, CommandsOfLaterWorkStayDisabledWhateverTheViewWants) {
  auto form = Create();
  form->Command(IDM_VIEW_FOLDER);
  form->Command(IDM_VIEW_INSTALLED);
  EXPECT_TRUE(form->CommandWanted(IDM_DELETE));
  EXPECT_FALSE(form->CommandEnabled(IDM_DELETE));
  EXPECT_FALSE(gy::forms::ItemEnabled(form->MainMenu(), IDM_DELETE));
  EXPECT_FALSE(gy::forms::ItemEnabled(form->FontListPopup(), IDM_DELETE));
  EXPECT_FALSE(form->OperationToolbar().Enabled(IDM_DELETE));
  EXPECT_FALSE(gy::forms::ItemEnabled(form->MainMenu(), IDM_PRINT_PREVIEW));
  // The commands of the window itself are enabled.
  for (int command : {IDM_VIEW_SCREEN, IDM_MODE_COMPARE, IDM_REFRESH, IDM_FONT_LIST, IDM_EXIT})
    EXPECT_TRUE(gy::forms::ItemEnabled(form->MainMenu(), command)) << command;
}

TEST_F(MainForm, TheFolderViewShowsTheFolderPanelWithOneColumn) {
  auto form = Create();
  form->Command(IDM_VIEW_FOLDER);
  EXPECT_EQ(form->ViewType(), TViewType::Folder);
  EXPECT_EQ(form->Fonts().View().Count(), 0);
  EXPECT_EQ(form->Fonts().View().ColumnCount(), 1);
  EXPECT_EQ(form->Fonts().View().ColumnWidth(0), 120);
  EXPECT_TRUE(IsWindowVisible(form->FolderPanel()));
  EXPECT_FALSE(IsWindowVisible(form->EditArea().Handle()));
  EXPECT_FALSE(IsWindowVisible(form->CompareList().Handle()));
  EXPECT_EQ(gy::forms::WindowText(form->FolderPathLabel()), "Not a valid Folder");
  EXPECT_FALSE(gy::forms::ItemChecked(form->MainMenu(), IDM_MODE_EDIT));
  EXPECT_FALSE(gy::forms::ItemChecked(form->MainMenu(), IDM_MODE_COMPARE));
  EXPECT_FALSE(form->OperationToolbar().Checked(IDM_MODE_EDIT));
  EXPECT_TRUE(asker.Asked.empty());
  // Loading another view brings the stored display mode back.
  form->Command(IDM_VIEW_SCREEN);
  EXPECT_TRUE(IsWindowVisible(form->EditArea().Handle()));
  EXPECT_TRUE(gy::forms::ItemChecked(form->MainMenu(), IDM_MODE_EDIT));
}

TEST_F(MainForm, ViewTypeControlsFollowTheViewType) {
  auto form = Create();
  const int commands[] = {IDM_VIEW_SCREEN, IDM_VIEW_PRINTER, IDM_VIEW_FOLDER, IDM_VIEW_INSTALLED};
  for (int viewType = 0; viewType < 4; ++viewType) {
    form->UpdateViewTypeControls(static_cast<TViewType>(viewType));
    for (int other = 0; other < 4; ++other) {
      EXPECT_EQ(gy::forms::ItemChecked(form->MainMenu(), commands[other]), other == viewType);
      EXPECT_EQ(gy::forms::ItemChecked(form->ViewTypesPopup(), commands[other]), other == viewType);
    }
    EXPECT_EQ(form->OperationToolbar().Image(IDM_VIEW_TYPES), 13 + viewType);
    EXPECT_EQ(form->CommandWanted(IDM_WINDOWS_SAMPLE), viewType >= 2);
  }
}

TEST_F(MainForm, CompareModeMirrorsTheSelection) {
  auto form = Create();
  auto& list = form->Fonts().View();
  auto& compare = form->CompareList();
  form->Command(IDM_MODE_COMPARE);
  EXPECT_TRUE(form->CompareMode());
  EXPECT_TRUE(IsWindowVisible(compare.Handle()));
  EXPECT_FALSE(IsWindowVisible(form->EditArea().Handle()));
  ASSERT_EQ(compare.Count(), 1);
  EXPECT_EQ(compare.Object(0), 0);
  EXPECT_EQ(compare.Text(0), list.Caption(0));

  list.SetSelected(2, true);
  list.SetSelected(4, true);
  ASSERT_EQ(compare.Count(), 3);
  EXPECT_GE(compare.IndexOfObject(4), 0);
  EXPECT_EQ(compare.Text(compare.IndexOfObject(2)), list.Caption(2));
  EXPECT_EQ(form->StatusBar().Text(1), Printed("%d of %d fonts selected", 3, list.Count()));
  list.SetSelected(0, false);
  EXPECT_EQ(compare.Count(), 2);
  EXPECT_EQ(compare.IndexOfObject(0), -1);

  // Unselect: the selected compare items deselect their font-list entries.
  compare.SetSelected(compare.IndexOfObject(4), true);
  form->PrepareComparePopup();
  EXPECT_TRUE(gy::forms::ItemEnabled(form->ComparePopup(), IDM_UNSELECT));
  form->Command(IDM_UNSELECT);
  EXPECT_FALSE(list.Selected(4));
  ASSERT_EQ(compare.Count(), 1);
  EXPECT_EQ(compare.Object(0), 2);
  form->PrepareComparePopup();
  EXPECT_FALSE(gy::forms::ItemEnabled(form->ComparePopup(), IDM_UNSELECT));

  form->Command(IDM_INVERT_SELECTION);
  EXPECT_EQ(compare.Count(), list.Count() - 1);
  EXPECT_EQ(compare.IndexOfObject(2), -1);

  // Reloading the view rebuilds the compare list from the new selection: the first entry.
  form->Command(IDM_VIEW_TYPES);
  ASSERT_EQ(compare.Count(), 1);
  EXPECT_EQ(compare.Object(0), 0);
}

TEST_F(MainForm, CompareItemsAreAsTallAsTheirLabelAndSampleLines) {
  auto form = Create();
  form->Command(IDM_MODE_COMPARE);
  auto& compare = form->CompareList();
  ASSERT_EQ(compare.Count(), 1);
  int height = compare.ItemHeight(0);
  EXPECT_EQ(height, form->CompareItemHeight(compare.Text(0), 0));
  // An 8-point label and a 14-point sample line, plus 8 pixels.
  EXPECT_GT(height, 8 + 10 + 10);
}

TEST_F(MainForm, EditModeSamplesTheSelectedFaceAndStyle) {
  fs::path folder = FreshFolder("edit-fonts");
  CopyFont("/usr/share/fonts/truetype/dejavu/DejaVuSerif-Bold.ttf", folder);
  TFontsFolderValue fontsFolder(WindowsFolder(folder));
  auto form = Create();
  auto faceOfEditArea = [&] {
    HFONT font = reinterpret_cast<HFONT>(SendMessageA(form->EditArea().Handle(), WM_GETFONT, 0, 0));
    LOGFONTA logFont{};
    GetObjectA(font, sizeof logFont, &logFont);
    return logFont;
  };
  int tahoma = IndexOf(*form, "Tahoma");
  ASSERT_GE(tahoma, 0);
  form->Fonts().View().SelectAll(false);
  form->Fonts().View().SetSelected(tahoma, true);
  EXPECT_STREQ(faceOfEditArea().lfFaceName, "Tahoma");
  EXPECT_EQ(faceOfEditArea().lfWeight, FW_NORMAL);

  // A font file is sampled in its family with the style its style name gives.
  form->Command(IDM_VIEW_INSTALLED);
  ASSERT_EQ(form->Fonts().View().Count(), 1);
  EXPECT_EQ(form->Fonts().View().Caption(0), "DejaVu Serif Bold");
  EXPECT_STREQ(faceOfEditArea().lfFaceName, "DejaVu Serif");
  EXPECT_EQ(faceOfEditArea().lfWeight, FW_BOLD);
}

TEST_F(MainForm, SelectAllSelectsEveryFontWhenTheListHasTheFocus) {
  auto form = Create();
  auto& list = form->Fonts().View();
  SetFocus(list.Handle());
  form->Command(IDM_SELECT_ALL);
  EXPECT_EQ(list.SelectedCount(), list.Count());
  EXPECT_EQ(form->StatusBar().Text(1), Printed("%d of %d fonts selected", list.Count(), list.Count()));
  // With the focus in the edit area the command selects its text instead.
  list.SelectAll(false);
  list.SetSelected(0, true);
  SetFocus(form->EditArea().Handle());
  form->Command(IDM_SELECT_ALL);
  EXPECT_EQ(list.SelectedCount(), 1);
  DWORD start = 0, end = 0;
  SendMessageA(form->EditArea().Handle(), EM_GETSEL, reinterpret_cast<WPARAM>(&start),
               reinterpret_cast<LPARAM>(&end));
  EXPECT_EQ(start, 0u);
  EXPECT_EQ(end, static_cast<DWORD>(GetWindowTextLengthA(form->EditArea().Handle())));
}

TEST_F(MainForm, FontListPopupNamesOneOrSeveralFonts) {
  auto form = Create();
  form->PrepareFontListPopup();
  EXPECT_EQ(gy::forms::ItemCaption(form->FontListPopup(), IDM_INSTALL), "I&nstall Font");
  EXPECT_EQ(gy::forms::ItemCaption(form->FontListPopup(), IDM_DELETE), "&Delete Font");
  EXPECT_EQ(GetFocus(), form->Fonts().View().Handle());
  form->Fonts().View().SetSelected(1, true);
  form->PrepareFontListPopup();
  EXPECT_EQ(gy::forms::ItemCaption(form->FontListPopup(), IDM_INSTALL), "I&nstall Fonts");
  EXPECT_EQ(gy::forms::ItemCaption(form->FontListPopup(), IDM_DELETE), "&Delete Fonts");
}

TEST_F(MainForm, TogglesShowAndHideTheirPartsAndKeepBothChecks) {
  auto form = Create();
  HWND list = form->Fonts().View().Handle();
  RECT before{};
  GetWindowRect(form->EditArea().Handle(), &before);
  form->Command(IDM_FONT_LIST);
  EXPECT_FALSE(IsWindowVisible(list));
  EXPECT_FALSE(IsWindowVisible(form->SplitterHandle()));
  EXPECT_FALSE(gy::forms::ItemChecked(form->MainMenu(), IDM_FONT_LIST));
  EXPECT_FALSE(gy::forms::ItemChecked(form->DockPopup(), IDM_FONT_LIST));
  RECT after{};
  GetWindowRect(form->EditArea().Handle(), &after);
  EXPECT_LT(after.left, before.left);  // the edit area takes the room
  form->Command(IDM_FONT_LIST);
  EXPECT_TRUE(IsWindowVisible(list));
  EXPECT_TRUE(gy::forms::ItemChecked(form->DockPopup(), IDM_FONT_LIST));

  form->Command(IDM_STATUS_BAR);
  EXPECT_FALSE(form->StatusBar().Visible());
  EXPECT_FALSE(gy::forms::ItemChecked(form->DockPopup(), IDM_STATUS_BAR));
  form->Command(IDM_STATUS_BAR);
  EXPECT_TRUE(form->StatusBar().Visible());

  form->Command(IDM_TEXT_TOOLBAR);
  EXPECT_FALSE(gy::forms::ItemChecked(form->MainMenu(), IDM_TEXT_TOOLBAR));
  EXPECT_FALSE(gy::forms::ItemChecked(form->DockPopup(), IDM_TEXT_TOOLBAR));
  EXPECT_FALSE(IsWindowVisible(form->TextToolbar().Handle()));
  form->Command(IDM_TEXT_TOOLBAR);
  EXPECT_TRUE(IsWindowVisible(form->TextToolbar().Handle()));
}

TEST_F(MainForm, TheSplitterKeepsBothSidesWideEnough) {
  auto form = Create();
  int minimum = 3 * GetSystemMetrics(SM_CXVSCROLL);
  form->SetFontListWidth(1);
  RECT list{};
  GetWindowRect(form->Fonts().View().Handle(), &list);
  EXPECT_EQ(list.right - list.left, minimum);
  form->SetFontListWidth(250);
  GetWindowRect(form->Fonts().View().Handle(), &list);
  EXPECT_EQ(list.right - list.left, 250);
}

TEST_F(MainForm, HintsReachPanelZero) {
  auto form = Create();
  SendMessageA(form->Handle(), WM_MENUSELECT, MAKEWPARAM(IDM_VIEW_FOLDER, MF_HILITE),
               reinterpret_cast<LPARAM>(form->MainMenu()));
  EXPECT_EQ(form->StatusBar().Text(0), "Views fonts in a Folder. e.g. Uninstalled fonts.");
  SendMessageA(form->Handle(), WM_MENUSELECT, MAKEWPARAM(0, 0xFFFF), 0);
  EXPECT_EQ(form->StatusBar().Text(0), "");

  NMTTDISPINFOA tip{};
  tip.hdr.hwndFrom = form->OperationToolbar().Handle();
  tip.hdr.idFrom = IDM_DELETE;
  tip.hdr.code = TTN_GETDISPINFOA;
  SendMessageA(form->Handle(), WM_NOTIFY, 0, reinterpret_cast<LPARAM>(&tip));
  EXPECT_STREQ(tip.lpszText, "Delete fonts (Ctrl-D)");
  tip.uFlags = TTF_IDISHWND;
  tip.hdr.hwndFrom = form->TextToolbar().Handle();
  tip.hdr.idFrom = reinterpret_cast<UINT_PTR>(form->SizeBox());
  SendMessageA(form->Handle(), WM_NOTIFY, 0, reinterpret_cast<LPARAM>(&tip));
  EXPECT_STREQ(tip.lpszText, "Font Size");

  NMTBHOTITEM hot{};
  hot.hdr.hwndFrom = form->OperationToolbar().Handle();
  hot.hdr.code = TBN_HOTITEMCHANGE;
  hot.idNew = IDM_REFRESH;
  SendMessageA(form->Handle(), WM_NOTIFY, 0, reinterpret_cast<LPARAM>(&hot));
  EXPECT_EQ(form->StatusBar().Text(0), "Refreshes all open windows and current list of fonts.");

  SendMessageA(form->Handle(), WM_SETCURSOR, reinterpret_cast<WPARAM>(form->SplitterHandle()),
               MAKELPARAM(HTCLIENT, WM_MOUSEMOVE));
  EXPECT_EQ(form->StatusBar().Text(0), "Move to adjust width of windows.");
}

TEST_F(MainForm, StatusBarPanelsHaveTheirWidths) {
  auto form = Create();
  auto& bar = form->StatusBar();
  EXPECT_EQ(bar.PanelWidth(1), 140);
  EXPECT_EQ(bar.PanelWidth(2), 21);
  EXPECT_EQ(bar.PanelWidth(3), 100);
  EXPECT_EQ(bar.PanelWidth(4), GetSystemMetrics(SM_CXHTHUMB) + 2);
  RECT client{};
  GetClientRect(bar.Handle(), &client);
  EXPECT_EQ(bar.PanelWidth(0), client.right - (140 + 21 + 100 + bar.PanelWidth(4)));
  SetWindowPos(form->Handle(), nullptr, 0, 0, 700, 400, SWP_NOMOVE | SWP_NOZORDER);
  GetClientRect(bar.Handle(), &client);
  EXPECT_EQ(bar.PanelWidth(0), client.right - (140 + 21 + 100 + bar.PanelWidth(4)));
}

TEST_F(MainForm, KeepsTheMinimumWindowSize) {
  auto form = Create();
  MINMAXINFO info{};
  SendMessageA(form->Handle(), WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&info));
  EXPECT_EQ(info.ptMinTrackSize.x, 320);
  EXPECT_EQ(info.ptMinTrackSize.y, 240);
}

TEST_F(MainForm, ReadsItsSettingsAtCreationAndWritesThemOnceAtDestruction) {
  store.Given.ViewType = "Installed ";  // not a stored name: no view is loaded
  store.Given.CompareList = true;
  store.Given.FontListWidth = 200;
  auto form = Create();
  EXPECT_EQ(form->Fonts().View().Count(), 0);
  EXPECT_TRUE(asker.Asked.empty());
  EXPECT_TRUE(form->CompareMode());
  EXPECT_TRUE(gy::forms::ItemChecked(form->MainMenu(), IDM_MODE_COMPARE));
  EXPECT_EQ(form->FontListWidth(), 200);

  form->Command(IDM_VIEW_FOLDER);
  form->Command(IDM_CONFIRM_DELETE);
  form.reset();
  EXPECT_EQ(store.Writes, 1);
  EXPECT_EQ(store.Written.ViewType, "Screen");  // the Folder view is stored as Screen
  EXPECT_FALSE(store.Written.ConfirmFontDelete);
  EXPECT_TRUE(store.Written.CompareList);
  EXPECT_EQ(store.Written.FontSize, "14");
}

TEST_F(MainForm, FillsTheEditAreaWithTheDefaultText) {
  auto form = Create();
  EXPECT_EQ(gy::forms::WindowText(form->EditArea().Handle()),
            "abcdefghijklmnopqrstuvwxyz\r\nABCDEFGHIJKLMNOPQRSTUVWXYZ\r\n1234567890 +-*/");
  EXPECT_EQ(form->SampleLine(), "abcdefghijklmnopqrstuvwxyz");
  EXPECT_EQ(form->SampleLines().size(), 3u);
  // Typing changes the sample line.
  form->EditArea().SetText("Sphinx of black quartz\r\njudge my vow");
  EXPECT_EQ(form->SampleLine(), "Sphinx of black quartz");
}

TEST_F(MainForm, ADefaultTextFileIsLoadedAndAMissingOneFallsBack) {
  fs::path folder = FreshFolder("default-text");
  std::FILE* file = std::fopen((folder / "sample.txt").string().c_str(), "wb");
  std::fputs("Pack my box\r\nwith five dozen", file);
  std::fclose(file);
  store.Given.DefaultText = testsupport::windowsPath((folder / "sample.txt").string());
  {
    auto form = Create();
    EXPECT_EQ(form->SampleLine(), "Pack my box");
    EXPECT_TRUE(asker.Asked.empty());
  }
  EXPECT_EQ(store.Written.DefaultText, store.Given.DefaultText);

  store.Given.DefaultText = testsupport::windowsPath((folder / "gone.txt").string());
  auto form = Create();
  EXPECT_EQ(form->SampleLine(), "abcdefghijklmnopqrstuvwxyz");
  ASSERT_EQ(asker.Asked.size(), 1u);
  EXPECT_NE(asker.Asked[0].Text.find("Glyphary could not find the file used as sample text. It "
                                     "has been delete or moved. Using default text instead."),
            std::string::npos);
  EXPECT_NE(asker.Asked[0].Text.find("gone.txt"), std::string::npos);
  form.reset();
  EXPECT_EQ(store.Written.DefaultText, ".Default");
}

TEST(FontsFolder, FallsBackToTheSystemsFontsFolderWithoutTheShellFoldersValue) {
  TFontsFolderValue noValue(std::nullopt);
  std::string folder = ReadFontsFolder();
  char windows[MAX_PATH] = "";
  GetWindowsDirectoryA(windows, sizeof windows);
  EXPECT_EQ(lstrcmpiA(folder.c_str(), (std::string(windows) + "\\Fonts\\").c_str()), 0) << folder;
}

TEST(FontsFolder, AppendsTheMissingBackslash) {
  TFontsFolderValue value(std::string("C:\\Some Fonts"));
  EXPECT_EQ(ReadFontsFolder(), "C:\\Some Fonts\\");
}

TEST(Splash, ClosesHalfASecondAfterItsTimerIsEnabled) {
  TfmSplash splash;
  splash.ShowNow();
  RECT bounds = splash.Bounds();
  EXPECT_EQ(bounds.right - bounds.left, TfmSplash::kWidth);
  EXPECT_EQ(bounds.bottom - bounds.top, TfmSplash::kHeight);
  {
    // The retrieving window lies under the splash, as wide as it.
    TfmRetrievingFonts retrieving(bounds, 10);
    RECT below{};
    GetWindowRect(retrieving.Handle(), &below);
    EXPECT_EQ(below.left, bounds.left);
    EXPECT_EQ(below.top, bounds.bottom + 2);
    EXPECT_EQ(below.right - below.left, TfmSplash::kWidth);
    EXPECT_EQ(gy::forms::WindowText(retrieving.Handle()), "Retrieving Fonts...");
  }
  auto start = std::chrono::steady_clock::now();
  splash.EnableTimer();
  MSG message;
  while (splash.Exists() && std::chrono::steady_clock::now() - start < std::chrono::seconds(5)) {
    if (GetMessageA(&message, nullptr, 0, 0) > 0) DispatchMessageA(&message);
  }
  auto elapsed = std::chrono::steady_clock::now() - start;
  EXPECT_FALSE(splash.Exists());
  EXPECT_GE(elapsed, std::chrono::milliseconds(450));
}

// Speed: the Installed view over a few hundred font files: Wine's fonts and Debian's, each
// copied under several names as a well-stocked Fonts folder would hold them.
TEST_F(MainForm, FillsTheInstalledViewQuickly) {
  fs::path folder = FreshFolder("many-fonts");
  int copied = 0;
  for (const char* source : {"/usr/share/wine/fonts", "/usr/share/fonts/truetype/dejavu",
                             "/usr/share/fonts/truetype/liberation2"})
    for (const auto& entry : fs::directory_iterator(source))
      if (entry.path().extension() == ".ttf")
        for (int copy = 0; copy < 6; ++copy, ++copied)
          fs::copy_file(entry.path(),
                        folder / (entry.path().stem().string() + "_" + std::to_string(copy) + ".ttf"));
  TFontsFolderValue fontsFolder(WindowsFolder(folder));
  auto form = Create();
  auto cpuTime = [] {
    FILETIME created, exited, kernel, user;
    GetProcessTimes(GetCurrentProcess(), &created, &exited, &kernel, &user);
    auto ticks = [](FILETIME t) { return (static_cast<ULONGLONG>(t.dwHighDateTime) << 32) | t.dwLowDateTime; };
    return (ticks(kernel) + ticks(user)) / 10000;  // milliseconds
  };
  auto start = std::chrono::steady_clock::now();
  ULONGLONG cpuStart = cpuTime();
  form->Command(IDM_VIEW_INSTALLED);
  auto elapsed = std::chrono::duration_cast<std::chrono::milliseconds>(
      std::chrono::steady_clock::now() - start);
  std::printf("Installed view: %d font files, %d entries, filled in %lld ms (%llu ms of CPU)\n",
              copied, form->Fonts().View().Count(), static_cast<long long>(elapsed.count()),
              cpuTime() - cpuStart);
  EXPECT_EQ(form->Fonts().View().Count(), copied);
  EXPECT_LT(elapsed.count(), 3000);
}

}  // namespace
