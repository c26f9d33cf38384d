// The real main window, created in this process and driven through its commands.
#include <windows.h>
#include <commctrl.h>
#include <winspool.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <set>

#include "fontproc/win/font_enum.h"
#include "fontproc/win/tests/system_fonts.h"
#include "forms/dpi.h"
#include "forms/scoped_handles.h"
#include "forms/scripted_asker.h"
#include "forms/tests/registry_value.h"
#include "install/error_messenger.h"
#include "main/art_sets.h"
#include "main/fonts_folder.h"
#include "main/main_form.h"
#include "testsupport/program_under_test.h"
#include "testsupport/screen_dpi.h"
#include "testsupport/window_picture.h"
#include "ttf/tests/ttf_builder.h"

namespace {

namespace fs = std::filesystem;
using gy::forms::TScopedRegistryValue;
using gy::forms::TScriptedAsker;
using testsupport::AtDpi;

constexpr char kShellFolders[] =
    "Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Shell Folders";

// The current user's Shell Folders value "Fonts" pointed at a folder (or removed) for as long
// as the result lives.
TScopedRegistryValue FontsFolderValue(const std::optional<std::string>& folder) {
  return TScopedRegistryValue(HKEY_CURRENT_USER, kShellFolders, "Fonts", folder);
}

// The installed-fonts key holding (or not holding) a font's value for as long as the result
// lives; check Applied(): only an administrator may write it on Windows.
TScopedRegistryValue InstalledFontValue(const std::string& fullName, bool present) {
  return TScopedRegistryValue(HKEY_LOCAL_MACHINE, InstalledFontsKey(), fullName + " (TrueType)",
                              present ? std::optional<std::string>("x.ttf") : std::nullopt);
}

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
  return testsupport::WindowsPath(folder.string()) + "\\";
}

std::u16string Utf16(const std::string& ascii) {
  return std::u16string(ascii.begin(), ascii.end());
}

// Writes `folder`/`fileName`: a TrueType file whose name table gives the family, the style
// name and the full name (all that the font list reads of a file).
void WriteFont(const fs::path& folder, const std::string& fileName, const std::string& family,
               const std::string& style, const std::string& fullName) {
  Bytes bytes = TrueTypeFileBuilder()
                    .MicrosoftName(1, Utf16(family))
                    .MicrosoftName(2, Utf16(style))
                    .MicrosoftName(4, Utf16(fullName))
                    .Build();
  std::ofstream(folder / fileName, std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()),
             static_cast<std::streamsize>(bytes.size()));
}

void WriteText(const fs::path& file, const std::string& text) {
  std::ofstream(file, std::ios::binary) << text;
}

// The screen's DPI as this process sees it: the one the window lays itself out for.
UINT ScreenDpi() {
  gy::forms::TWindowDC screen(nullptr);
  return static_cast<UINT>(GetDeviceCaps(screen.Get(), LOGPIXELSX));
}

// The widths of a status bar's panels as the control has them, the last one up to the
// bar's right edge.
std::vector<int> PanelWidths(HWND statusBar) {
  int edges[16] = {};
  int count =
      static_cast<int>(SendMessageA(statusBar, SB_GETPARTS, 16, reinterpret_cast<LPARAM>(edges)));
  RECT client{};
  GetClientRect(statusBar, &client);
  std::vector<int> widths;
  for (int i = 0, left = 0; i < count; left = edges[i++])
    widths.push_back((i + 1 == count ? client.right : edges[i]) - left);
  return widths;
}

// The metrics of the font a window draws its text in.
TEXTMETRICA MetricsOfFont(HWND window) {
  gy::forms::TWindowDC screen(nullptr);
  gy::forms::TSelectedObject font(screen.Get(),
                                  reinterpret_cast<HFONT>(SendMessageA(window, WM_GETFONT, 0, 0)));
  TEXTMETRICA metrics{};
  GetTextMetricsA(screen.Get(), &metrics);
  return metrics;
}

// The height of a font's em square in pixels: its character height without internal leading.
int EmHeight(const TEXTMETRICA& metrics) { return metrics.tmHeight - metrics.tmInternalLeading; }

// The em height a window's font was made for. A raster face (MS Sans Serif where Tahoma and
// Arial are missing) is drawn at the nearest size it has, so the realised height may differ.
int FontEmHeight(HWND window) {
  LOGFONTA font{};
  GetObjectA(reinterpret_cast<HFONT>(SendMessageA(window, WM_GETFONT, 0, 0)), sizeof font, &font);
  return std::abs(static_cast<int>(font.lfHeight));
}

// The image size of the art drawn for `dpi`: the smallest of 16, 24 and 32 pixels that is not
// smaller than 16 pixels at that DPI, 32 above.
int DrawnImageSize(UINT dpi) { return dpi <= 96 ? 16 : dpi <= 144 ? 24 : 32; }

// The width and height of one image of an image list.
int ImageSize(HIMAGELIST images) {
  int width = 0, height = 0;
  ImageList_GetIconSize(images, &width, &height);
  EXPECT_EQ(width, height);
  return width;
}

// Whether a default printer is set and can be opened.
bool HasDefaultPrinter() {
  char name[512] = "";
  DWORD size = sizeof name;
  if (!GetDefaultPrinterA(name, &size)) return false;
  gy::forms::TCreatedDC printer(CreateDCA(nullptr, name, nullptr, nullptr));
  return static_cast<bool>(printer);
}

// How many faces GDI reports for the default printer; none without a printer.
int PrinterFaceCount() {
  char name[512] = "";
  DWORD size = sizeof name;
  if (!GetDefaultPrinterA(name, &size)) return 0;
  gy::forms::TCreatedDC printer(CreateDCA(nullptr, name, nullptr, nullptr));
  if (!printer) return 0;
  int faces = 0;
  LOGFONTA all{};
  all.lfCharSet = DEFAULT_CHARSET;
  EnumFontFamiliesExA(
      printer.Get(), &all,
      [](const LOGFONTA*, const TEXTMETRICA*, DWORD, LPARAM count) {
        ++*reinterpret_cast<int*>(count);
        return 1;
      },
      reinterpret_cast<LPARAM>(&faces), 0);
  return faces;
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

  // The first TrueType and the first raster face of the system, each once with its image.
  for (auto [fontType, image] : {std::pair{TRUETYPE_FONTTYPE, 0}, std::pair{RASTER_FONTTYPE, 1}}) {
    std::optional<TSystemFace> face = FirstScreenFace(fontType);
    if (!face) continue;
    int index = IndexOf(*form, face->Face);
    ASSERT_GE(index, 0) << face->Face;
    EXPECT_EQ(list.Image(index), image) << face->Face;
    EXPECT_EQ(list.SubItem(index, 1), image == 0 ? face->Style : "-") << face->Face;
  }

  EXPECT_TRUE(list.Selected(0));
  EXPECT_EQ(list.SelectedCount(), 1);
  EXPECT_EQ(form->StatusBar().Text(0), Printed("Loaded %d Screen Fonts", list.Count()));
  EXPECT_EQ(form->StatusBar().Text(1), Printed("%d of %d fonts selected", 1, list.Count()));
  EXPECT_TRUE(asker.Asked.empty());
}

// With a printer that reports fonts the view lists them and selects the first; without one
// (or with one that reports none) the view is empty and says so.
// The font face the sample area shows.
std::string SampleAreaFace(TMainForm& form) {
  LOGFONTA font{};
  GetObjectA(reinterpret_cast<HFONT>(SendMessageA(form.EditArea().Handle(), WM_GETFONT, 0, 0)),
             sizeof font, &font);
  return font.lfFaceName;
}

TEST_F(MainForm, PrinterViewListsThePrintersFontsOrSaysThereAreNone) {
  bool printerHasFonts = PrinterFaceCount() > 0;
  auto form = Create();
  form->Command(IDM_VIEW_PRINTER);
  EXPECT_EQ(form->ViewType(), TViewType::Printer);
  int count = form->Fonts().View().Count();
  if (HasDefaultPrinter()) {
    EXPECT_EQ(form->StatusBar().Text(0), Printed("Loaded %d Printer Fonts.", count));
  }
  if (printerHasFonts) {
    EXPECT_GT(count, 0);
    EXPECT_TRUE(asker.Asked.empty());
    EXPECT_TRUE(form->Fonts().View().Selected(0));
    return;
  }
  EXPECT_EQ(count, 0);
  EXPECT_EQ(asker.Texts(), std::vector<std::string>{"Error: Could not focus first Printer Font!"});
  EXPECT_EQ(asker.Asked[0].Caption, "Glyphary");
  EXPECT_EQ(asker.Asked[0].Buttons, gy::forms::TButtons::Ok);
}

// Presses Tab (with Shift when `backwards`) where the focus is, through the message loop's
// preview, and returns the window that has the focus afterwards.
HWND PressTab(TMainForm& form, bool backwards = false) {
  BYTE keys[256] = {};
  GetKeyboardState(keys);
  const BYTE shift = keys[VK_SHIFT];
  keys[VK_SHIFT] = backwards ? 0x80 : 0;
  SetKeyboardState(keys);
  MSG message{GetFocus(), WM_KEYDOWN, VK_TAB, 0, 0, {}};
  EXPECT_TRUE(form.PreviewMessage(message));
  keys[VK_SHIFT] = shift;
  SetKeyboardState(keys);
  return GetFocus();
}

TEST_F(MainForm, TabAndShiftTabGoRoundTheShownControls) {
  auto form = Create();
  form->ShowMain();
  HWND list = form->Fonts().View().Handle();
  HWND sizeBox = form->SizeBox().Handle();
  SetFocus(list);
  EXPECT_EQ(PressTab(*form), form->EditArea().Handle());
  HWND afterEdit = PressTab(*form);
  EXPECT_TRUE(afterEdit == sizeBox || IsChild(sizeBox, afterEdit)) << "the size box";
  EXPECT_EQ(PressTab(*form), list) << "round again";
  EXPECT_TRUE(IsChild(sizeBox, PressTab(*form, true)) || GetFocus() == sizeBox);

  form->Command(IDM_MODE_COMPARE);
  SetFocus(list);
  EXPECT_EQ(PressTab(*form), form->CompareList().Handle());
  EXPECT_EQ(PressTab(*form, true), list);

  form->Command(IDM_VIEW_FOLDER);
  SetFocus(list);
  EXPECT_EQ(PressTab(*form), form->FolderArea().TreeHandle());
}

TEST_F(MainForm, WithoutAPrinterThePrinterViewIsEmptyAndSaysSo) {
  // A default printer that does not exist, as when the last printer was removed.
  TScopedRegistryValue device(HKEY_CURRENT_USER,
                              "Software\\Microsoft\\Windows NT\\CurrentVersion\\Windows", "Device",
                              "Gy No Such Printer,winspool,Ne00:");
  ASSERT_FALSE(HasDefaultPrinter());
  auto form = Create();
  ASSERT_FALSE(form->Fonts().View().Empty()) << "the screen fonts come first";
  const std::string screenFace = SampleAreaFace(*form);
  form->Command(IDM_VIEW_PRINTER);
  EXPECT_TRUE(form->Fonts().View().Empty());
  EXPECT_EQ(asker.Texts(), std::vector<std::string>{"Error: Could not focus first Printer Font!"});
  EXPECT_EQ(form->StatusBar().Text(0), "No printer is installed.");
  EXPECT_EQ(SampleAreaFace(*form), "MS Sans Serif") << "not " << screenFace << " any more";
  form->ShowMain();
  testsupport::SaveWindowPicture(form->Handle(), "gy-printer-view-without-printer");
}

TEST_F(MainForm, InstalledViewListsTheReadableFontFilesOfTheFontsFolder) {
  fs::path folder = FreshFolder("installed-fonts");
  WriteFont(folder, "GYSANS.TTF", "Gy Sans", "Regular", "Gy Sans");
  WriteFont(folder, "gyserifb.ttf", "Gy Serif", "Bold", "Gy Serif Bold");
  WriteFont(folder, "unnamed.ttf", "Gy Unnamed", "Regular", "");
  WriteText(folder / "broken.ttf", "not a font");
  WriteText(folder / "readme.txt", "");
  auto fontsFolder = FontsFolderValue(WindowsFolder(folder));
  auto installed = InstalledFontValue("Gy Serif Bold", true);
  auto notInstalled = InstalledFontValue("Gy Sans", false);
  if (!installed.Applied()) GTEST_SKIP() << "no right to write the installed-fonts key";

  auto form = Create();
  EXPECT_EQ(form->FontsFolder(), WindowsFolder(folder));
  form->Command(IDM_VIEW_INSTALLED);

  auto& list = form->Fonts().View();
  ASSERT_EQ(list.ColumnCount(), 3);
  EXPECT_EQ(list.ColumnCaption(1), "File Name");
  EXPECT_EQ(list.ColumnCaption(2), "Path");
  ASSERT_EQ(list.Count(), 2);
  EXPECT_EQ(Row(*form, 0, 3),
            (std::vector<std::string>{"Gy Sans", "GYSANS.TTF", WindowsFolder(folder)}));
  EXPECT_EQ(list.Image(0), 0);
  EXPECT_EQ(Row(*form, 1, 3),
            (std::vector<std::string>{"Gy Serif Bold", "gyserifb.ttf", WindowsFolder(folder)}));
  EXPECT_EQ(list.Image(1), 5);  // its registry value exists
  ASSERT_NE(form->Fonts().Font(1), nullptr);
  EXPECT_EQ(form->Fonts().Font(1)->GetNameTable().FontFamily, "Gy Serif");

  EXPECT_EQ(form->StatusBar().Text(0), "Loaded 2 Installed Fonts.");
  EXPECT_EQ(form->StatusBar().Text(1), "1 of 2 fonts selected");
  EXPECT_FALSE(form->Progress().Visible());
  EXPECT_TRUE(asker.Asked.empty());
}

TEST_F(MainForm, AnEmptyFontsFolderLeavesNoSelectionAndSaysSo) {
  fs::path folder = FreshFolder("empty-fonts");
  auto fontsFolder = FontsFolderValue(WindowsFolder(folder));
  auto form = Create();
  form->Command(IDM_VIEW_INSTALLED);
  EXPECT_EQ(form->Fonts().View().Count(), 0);
  EXPECT_EQ(asker.Texts(),
            std::vector<std::string>{"Error: Could not focus first Installed Font!"});
  EXPECT_EQ(form->StatusBar().Text(0), "Loaded 0 Installed Fonts.");
}

TEST_F(MainForm, InstallAndDeleteFollowTheViewType) {
  fs::path folder = FreshFolder("enable-fonts");
  WriteFont(folder, "gysans.ttf", "Gy Sans", "Regular", "Gy Sans");
  auto fontsFolder = FontsFolderValue(WindowsFolder(folder));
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

TEST_F(MainForm, PrintingAndInspectionCommandsAreEnabledInEveryView) {
  auto form = Create();
  form->Command(IDM_VIEW_FOLDER);
  form->Command(IDM_VIEW_INSTALLED);
  EXPECT_TRUE(form->CommandWanted(IDM_DELETE));
  EXPECT_TRUE(form->CommandEnabled(IDM_DELETE));
  EXPECT_TRUE(gy::forms::ItemEnabled(form->FontListPopup(), IDM_DELETE));
  EXPECT_TRUE(form->OperationToolbar().Enabled(IDM_DELETE));
  for (int view : {IDM_VIEW_FOLDER, IDM_VIEW_INSTALLED, IDM_VIEW_SCREEN}) {
    form->Command(view);
    for (int command : {IDM_PAGE_SETUP, IDM_PRINTER_SETUP, IDM_PRINT_PREVIEW, IDM_PRINT_SETTINGS,
                        IDM_ANSI_TABLE, IDM_FONT_PROPERTIES})
      EXPECT_TRUE(gy::forms::ItemEnabled(form->MainMenu(), command)) << view << " " << command;
    for (int button : {IDM_PRINT_PREVIEW, IDM_PRINT_NOW, IDM_ANSI_TABLE, IDM_FONT_PROPERTIES})
      EXPECT_TRUE(form->OperationToolbar().Enabled(button)) << view << " " << button;
  }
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
  EXPECT_NEAR(form->Fonts().View().ColumnWidth(0), AtDpi(120, ScreenDpi()), 1.0);
  EXPECT_TRUE(IsWindowVisible(form->FolderArea().Handle()));
  EXPECT_FALSE(IsWindowVisible(form->EditArea().Handle()));
  EXPECT_FALSE(IsWindowVisible(form->CompareList().Handle()));
  EXPECT_EQ(form->FolderArea().FolderPath(), "Not a valid Folder");
  EXPECT_EQ(GetFocus(), form->FolderArea().Tree().Handle());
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
  std::optional<TSystemFace> face = FirstScreenFace(TRUETYPE_FONTTYPE);
  if (!face) GTEST_SKIP() << "the screen offers no TrueType face";
  fs::path folder = FreshFolder("edit-fonts");
  WriteFont(folder, "gyserifb.ttf", "Gy Serif", "Bold", "Gy Serif Bold");
  auto fontsFolder = FontsFolderValue(WindowsFolder(folder));
  auto form = Create();
  auto faceOfEditArea = [&] {
    HFONT font = reinterpret_cast<HFONT>(SendMessageA(form->EditArea().Handle(), WM_GETFONT, 0, 0));
    LOGFONTA logFont{};
    GetObjectA(font, sizeof logFont, &logFont);
    return logFont;
  };
  int index = IndexOf(*form, face->Face);
  ASSERT_GE(index, 0) << face->Face;
  form->Fonts().View().SelectAll(false);
  form->Fonts().View().SetSelected(index, true);
  EXPECT_EQ(faceOfEditArea().lfFaceName, face->Face);
  EXPECT_EQ(faceOfEditArea().lfWeight, FW_NORMAL);

  // A font file is sampled in its family with the style its style name gives.
  form->Command(IDM_VIEW_INSTALLED);
  ASSERT_EQ(form->Fonts().View().Count(), 1);
  EXPECT_EQ(form->Fonts().View().Caption(0), "Gy Serif Bold");
  EXPECT_STREQ(faceOfEditArea().lfFaceName, "Gy Serif");
  EXPECT_EQ(faceOfEditArea().lfWeight, FW_BOLD);
}

TEST_F(MainForm, SelectAllSelectsEveryFontWhenTheListHasTheFocus) {
  auto form = Create();
  auto& list = form->Fonts().View();
  SetFocus(list.Handle());
  form->Command(IDM_SELECT_ALL);
  EXPECT_EQ(list.SelectedCount(), list.Count());
  EXPECT_EQ(form->StatusBar().Text(1),
            Printed("%d of %d fonts selected", list.Count(), list.Count()));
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
  tip.hdr.idFrom = reinterpret_cast<UINT_PTR>(form->SizeBox().Handle());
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

// Panels 1 to 4 have their widths at the screen's DPI, and panel 0 takes the rest of the bar
// (the last panel ends at the bar's edge), also after a resize.
TEST_F(MainForm, StatusBarPanelsHaveTheirWidths) {
  auto form = Create();
  UINT dpi = ScreenDpi();
  HWND bar = form->StatusBar().Handle();
  for (int width : {0, 700}) {
    if (width) SetWindowPos(form->Handle(), nullptr, 0, 0, width, 400, SWP_NOMOVE | SWP_NOZORDER);
    std::vector<int> widths = PanelWidths(bar);
    ASSERT_EQ(widths.size(), 5u);
    EXPECT_NEAR(widths[1], AtDpi(140, dpi), 1.0) << width;
    EXPECT_NEAR(widths[2], AtDpi(21, dpi), 1.0) << width;
    EXPECT_NEAR(widths[3], AtDpi(100, dpi), 1.0) << width;
    EXPECT_NEAR(widths[4], GetSystemMetrics(SM_CXHTHUMB) + AtDpi(2, dpi), 1.0) << width;
  }
}

TEST_F(MainForm, KeepsTheMinimumWindowSize) {
  auto form = Create();
  MINMAXINFO info{};
  SendMessageA(form->Handle(), WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&info));
  EXPECT_NEAR(info.ptMinTrackSize.x, AtDpi(320, ScreenDpi()), 1.0);
  EXPECT_NEAR(info.ptMinTrackSize.y, AtDpi(240, ScreenDpi()), 1.0);
}

// A first start, with nothing stored, centres the window on two thirds of the work area (at
// least its designed size), with its fonts and images made for the screen's DPI.
TEST(MainFormOnTheScreen, StartsCentredOnTheWorkAreaWithFontsAndImagesForTheScreensDpi) {
  TScriptedAsker asker;
  TDefaultSettingsStore nothingStored;
  TMainForm form(asker, nothingStored);
  form.ShowMain();
  UINT dpi = ScreenDpi();
  if (std::optional<UINT> requested = testsupport::RequestedDpi()) {
    ASSERT_EQ(dpi, *requested) << "the screen is not at the scaling the run was started for";
  }
  EXPECT_EQ(form.Dpi(), dpi);

  RECT window{}, work{};
  GetWindowRect(form.Handle(), &window);
  ASSERT_TRUE(SystemParametersInfoA(SPI_GETWORKAREA, 0, &work, 0));
  const int workWidth = work.right - work.left, workHeight = work.bottom - work.top;
  EXPECT_NEAR((window.left + window.right) / 2, (work.left + work.right) / 2, 1);
  EXPECT_NEAR((window.top + window.bottom) / 2, (work.top + work.bottom) / 2, 1);
  EXPECT_NEAR(window.right - window.left,
              std::min<double>(workWidth, std::max(workWidth * 2 / 3.0, AtDpi(540, dpi))), 1.0);
  EXPECT_NEAR(window.bottom - window.top,
              std::min<double>(workHeight, std::max(workHeight * 2 / 3.0, AtDpi(380, dpi))), 1.0);
  EXPECT_NEAR(form.FontListWidth(), AtDpi(170, dpi), 1.0);

  for (HWND control : {form.Fonts().View().Handle(), form.StatusBar().Handle()})
    EXPECT_NEAR(FontEmHeight(control), 8 * dpi / 72.0, 1.0) << "8 points";
  HWND toolbar = form.OperationToolbar().Handle();
  EXPECT_EQ(ImageSize(reinterpret_cast<HIMAGELIST>(SendMessageA(toolbar, TB_GETIMAGELIST, 0, 0))),
            DrawnImageSize(dpi));
  EXPECT_EQ(ImageSize(ListView_GetImageList(form.Fonts().View().Handle(), LVSIL_SMALL)),
            DrawnImageSize(dpi));
}

// The sample size is in real points: a 72-point sample's em is one inch on the screen, in
// the edit area and in the compare list.
TEST_F(MainForm, A72PointSampleIsOneInchTall) {
  std::optional<TSystemFace> face = FirstScreenFace(TRUETYPE_FONTTYPE);
  if (!face) GTEST_SKIP() << "the screen offers no TrueType face";
  store.Given.FontSize = "72";
  auto form = Create();
  int index = IndexOf(*form, face->Face);
  ASSERT_GE(index, 0) << face->Face;
  form->Fonts().View().SelectAll(false);
  form->Fonts().View().SetSelected(index, true);
  UINT dpi = ScreenDpi();
  EXPECT_NEAR(EmHeight(MetricsOfFont(form->EditArea().Handle())), dpi, 1.0) << face->Face;

  form->Command(IDM_MODE_COMPARE);
  ASSERT_EQ(form->CompareList().Count(), 1);
  EXPECT_GT(form->CompareList().ItemHeight(0), static_cast<int>(dpi)) << face->Face;
}

// Moved to a screen of another scaling, the window takes the place the system suggests and
// lays itself out for the new DPI; the lengths it holds in pixels (the font list's width,
// the columns) keep their size on the screen.
TEST_F(MainForm, MovedToAScreenOfAnotherScalingLaysItselfOutAgain) {
  std::optional<TSystemFace> face = FirstScreenFace(TRUETYPE_FONTTYPE);
  if (!face) GTEST_SKIP() << "the screen offers no TrueType face";
  auto form = Create();
  auto& list = form->Fonts().View();
  list.SelectAll(false);
  list.SetSelected(IndexOf(*form, face->Face), true);
  form->SetFontListWidth(200);
  int column = list.ColumnWidth(0);
  UINT after = form->Dpi() * 3 / 2;

  RECT suggested{20, 30, 20 + 1000, 30 + 760};
  SendMessageA(form->Handle(), gy::forms::kDpiChangedMessage, MAKEWPARAM(after, after),
               reinterpret_cast<LPARAM>(&suggested));

  RECT window{};
  GetWindowRect(form->Handle(), &window);
  EXPECT_TRUE(EqualRect(&window, &suggested));
  EXPECT_EQ(form->Dpi(), after);
  EXPECT_EQ(form->FontListWidth(), 300);
  EXPECT_NEAR(list.ColumnWidth(0), column * 1.5, 1.0);
  EXPECT_NEAR(PanelWidths(form->StatusBar().Handle())[1], AtDpi(140, after), 1.0);
  MINMAXINFO info{};
  SendMessageA(form->Handle(), WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&info));
  EXPECT_NEAR(info.ptMinTrackSize.x, AtDpi(320, after), 1.0);
  EXPECT_NEAR(FontEmHeight(list.Handle()), 8 * after / 72.0, 1.0);
  EXPECT_NEAR(FontEmHeight(form->EditArea().Handle()), 14 * after / 72.0, 1.0);
  HWND toolbar = form->TextToolbar().Handle();
  EXPECT_EQ(ImageSize(reinterpret_cast<HIMAGELIST>(SendMessageA(toolbar, TB_GETIMAGELIST, 0, 0))),
            DrawnImageSize(after));
}

// Every set of art holds the same images, each at the set's own size.
TEST(ArtSets, EverySetHoldsTheSameImagesAtItsOwnSize) {
  for (UINT dpi : {96u, 144u, 192u}) {
    const TArtSet& art = ArtSetFor(dpi);
    const std::pair<int, int> strips[] = {
        {art.toolbar, 17}, {art.menuImages, 31}, {art.symbols, 6}};
    for (auto [resource, images] : strips) {
      gy::forms::TBitmapHandle bitmap(static_cast<HBITMAP>(LoadImageA(
          GetModuleHandleA(nullptr), MAKEINTRESOURCEA(resource), IMAGE_BITMAP, 0, 0, 0)));
      ASSERT_TRUE(bitmap) << resource;
      BITMAP info{};
      GetObjectA(bitmap.Get(), sizeof info, &info);
      EXPECT_EQ(info.bmHeight, art.imageSize) << resource;
      EXPECT_EQ(info.bmWidth, images * art.imageSize) << resource;
    }
  }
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
  WriteText(folder / "sample.txt", "Pack my box\r\nwith five dozen");
  store.Given.DefaultText = testsupport::WindowsPath((folder / "sample.txt").string());
  {
    auto form = Create();
    EXPECT_EQ(form->SampleLine(), "Pack my box");
    EXPECT_TRUE(asker.Asked.empty());
  }
  EXPECT_EQ(store.Written.DefaultText, store.Given.DefaultText);

  store.Given.DefaultText = testsupport::WindowsPath((folder / "gone.txt").string());
  std::vector<std::string> shown;
  asker.OnModal = [&](gy::forms::TModalWindow& window) {
    auto& messenger = dynamic_cast<TfmErrorMsg&>(window);
    shown = {messenger.ErrorName(), messenger.MessageText(), messenger.SolutionText()};
  };
  auto form = Create();
  EXPECT_EQ(form->SampleLine(), "abcdefghijklmnopqrstuvwxyz");
  EXPECT_EQ(asker.ModalCaptions, std::vector<std::string>{"Glyphary Messenger"});
  EXPECT_EQ(shown, (std::vector<std::string>{store.Given.DefaultText,
                                             "Glyphary could not find the file used as sample "
                                             "text. It has been delete or moved. Using default "
                                             "text instead.",
                                             ""}));
  form.reset();
  EXPECT_EQ(store.Written.DefaultText, ".Default");
}

TEST(FontsFolder, FallsBackToTheSystemsFontsFolderWithoutTheShellFoldersValue) {
  auto noValue = FontsFolderValue(std::nullopt);
  std::string folder = ReadFontsFolder();
  EXPECT_EQ(lstrcmpiA(folder.c_str(), SystemFontsFolder().c_str()), 0) << folder;
}

TEST(FontsFolder, AppendsTheMissingBackslash) {
  auto value = FontsFolderValue("C:\\Some Fonts");
  EXPECT_EQ(ReadFontsFolder(), "C:\\Some Fonts\\");
}

TEST(Splash, ClosesHalfASecondAfterItsTimerIsEnabled) {
  TfmSplash splash;
  splash.ShowNow();
  RECT bounds = splash.Bounds();
  UINT dpi = ScreenDpi();
  EXPECT_NEAR(bounds.right - bounds.left, AtDpi(TfmSplash::kWidth, dpi), 1.0);
  EXPECT_NEAR(bounds.bottom - bounds.top, AtDpi(TfmSplash::kHeight, dpi), 1.0);
  {
    // The retrieving window lies under the splash, as wide as it.
    TfmRetrievingFonts retrieving(bounds, 10);
    RECT below{};
    GetWindowRect(retrieving.Handle(), &below);
    EXPECT_EQ(below.left, bounds.left);
    EXPECT_NEAR(below.top, bounds.bottom + AtDpi(2, dpi), 1.0);
    EXPECT_EQ(below.right - below.left, bounds.right - bounds.left);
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

// A well-stocked Fonts folder: every file is listed, in order, and the progress bar is gone
// when the list is full.
TEST_F(MainForm, ListsEveryFileOfAFullFontsFolder) {
  fs::path folder = FreshFolder("many-fonts");
  constexpr int kFiles = 250;
  std::vector<std::string> names;
  for (int i = kFiles; i-- > 0;) {
    std::string name = Printed("Gy Face %03d", i);
    WriteFont(folder, Printed("GY%05d.TTF", i), name, "Regular", name);
    names.push_back(name);
  }
  auto fontsFolder = FontsFolderValue(WindowsFolder(folder));
  auto form = Create();
  form->Command(IDM_VIEW_INSTALLED);
  auto& list = form->Fonts().View();
  ASSERT_EQ(list.Count(), kFiles);
  std::sort(names.begin(), names.end());
  for (int i = 0; i < kFiles; ++i) EXPECT_EQ(list.Caption(i), names[static_cast<size_t>(i)]);
  EXPECT_FALSE(form->Progress().Visible());
  EXPECT_EQ(form->StatusBar().Text(0), Printed("Loaded %d Installed Fonts.", kFiles));
}

// The size box on the Text toolbar: the sizes to choose, the stored size, and its handlers,
// which hear it through the toolbar and the dock.
TEST_F(MainForm, TheSizeBoxOffersTheSizesAndReachesItsHandlers) {
  store.Given.FontSize = "22";
  auto form = Create();
  auto& box = form->SizeBox();
  ASSERT_EQ(box.Count(), 16);
  EXPECT_EQ(box.Item(0), "8");
  EXPECT_EQ(box.Item(15), "72");
  EXPECT_EQ(box.Text(), "22");
  EXPECT_EQ(GetParent(box.Handle()), form->TextToolbar().Handle());
  EXPECT_TRUE(box.Enabled());

  int dropped = 0;
  box.OnDropDown = [&] { ++dropped; };
  box.SetDroppedDown(true);
  box.SetDroppedDown(false);
  EXPECT_EQ(dropped, 1);
}

}  // namespace
