// The main window's printing: the font list as the print methods take it, the print preview
// of the selected fonts with the stored print settings, quick printing, and the help of the
// print settings, ANSI table and font properties windows.
#include "fontproc/win/font_enum.h"
#include "forms/tests/help_keys.h"
#include "main/tests/form_fixture.h"
#include "testsupport/window_picture.h"

namespace {

using gytest::MainFormTest;

// A key going down in `window`, as the message loop would hand it over.
MSG KeyDown(HWND window, WPARAM key) {
  MSG message{};
  message.hwnd = window;
  message.message = WM_KEYDOWN;
  message.wParam = key;
  return message;
}

class PrintCommands : public MainFormTest {
 protected:
  // Selects the first `count` entries of the Screen view.
  static void SelectFirst(TMainForm& form, int count) {
    auto& list = form.Fonts().View();
    list.SelectAll(false);
    for (int i = 0; i < count && i < list.Count(); ++i) list.SetSelected(i, true);
  }
};

TEST_F(PrintCommands, TheFontListAsTheSampleSheetTakesIt) {
  auto form = Create();
  ASSERT_GE(form->Fonts().View().Count(), 3);
  SelectFirst(*form, 2);
  form->Command(IDM_BOLD);
  std::vector<TSheetEntry> entries = form->SheetEntries();
  ASSERT_EQ(static_cast<int>(entries.size()), form->Fonts().View().Count());
  for (std::size_t i = 0; i < entries.size(); ++i) {
    EXPECT_EQ(entries[i].caption, form->Fonts().View().Caption(static_cast<int>(i)));
    EXPECT_EQ(entries[i].selected, i < 2) << i;
    EXPECT_FALSE(entries[i].showsFile) << "Screen entries have no file";
    EXPECT_TRUE(entries[i].font.bold) << "the Bold toggle is on";
    EXPECT_EQ(entries[i].font.face, form->SampleFace(static_cast<int>(i)).Face);
  }
}

TEST_F(PrintCommands, PreviewShowsTheSelectedFontsWithTheStoredMethod) {
  // An ANSI table per font: at 12 points its fourteen pairs of rows fit a page.
  store.Given.PrintValues = {{"PrintMethod", "2"}, {"FontSampleSize", "12"}};
  auto form = Create();
  ASSERT_TRUE(form->CommandEnabled(IDM_PRINT_PREVIEW));
  ASSERT_TRUE(gy::forms::ItemEnabled(form->MainMenu(), IDM_PRINT_PREVIEW));
  ASSERT_TRUE(form->OperationToolbar().Enabled(IDM_PRINT_NOW));
  SelectFirst(*form, 3);
  form->Command(IDM_PRINT_PREVIEW);
  TfrmPrintPreview& preview = form->PrintPreview();
  EXPECT_TRUE(IsWindowVisible(preview.Handle()));
  EXPECT_EQ(preview.Prn().PageCount(), 3);
  EXPECT_EQ(preview.StatusBar().Text(0), "Page 1 of 3");
  EXPECT_TRUE(asker.Texts().empty());
  preview.Show(SW_HIDE);
}

TEST_F(PrintCommands, QuickPrintGeneratesThePagesAndPrintsThem) {
  auto form = Create();
  SelectFirst(*form, 2);
  TfrmPrintPreview& preview = form->PrintPreview();
  int printed = 0;
  preview.Prn().OnPrintPage = [&](int, TPPPrnPrgDlg*) {
    ++printed;
    preview.Prn().CancelPrinting();  // nothing reaches a real printer
  };
  form->Command(IDM_PRINT_NOW);
  EXPECT_FALSE(IsWindowVisible(preview.Handle())) << "quick printing shows no preview";
  EXPECT_EQ(preview.Prn().PageCount(), 1);  // two lines of sample on one page
  if (preview.Prn().Printer()) {
    EXPECT_EQ(printed, 1);
    EXPECT_TRUE(asker.Texts().empty());
  } else {
    EXPECT_EQ(printed, 0);
    EXPECT_EQ(asker.Texts(), std::vector<std::string>{"No printer is available"});
  }
}

TEST_F(PrintCommands, PageSetupTakesTheConfirmedMarginsAndSaysWhenTheDialogFails) {
  auto form = Create();
  ASSERT_TRUE(gy::forms::ItemEnabled(form->MainMenu(), IDM_PAGE_SETUP));
  std::vector<TDialogResult> results = {TDialogResult::Cancelled, TDialogResult::Failed,
                                        TDialogResult::Confirmed};
  std::vector<TPageSetupMargins> offered;
  form->PageSetupDialog = [&](TPageSetupMargins& margins) {
    offered.push_back(margins);
    margins = {.inches = false, .left = 2500, .top = 1200, .right = 1300, .bottom = 1400};
    TDialogResult result = results.front();
    results.erase(results.begin());
    return result;
  };
  form->Command(IDM_PAGE_SETUP);  // cancelled: nothing changes
  form->Command(IDM_PAGE_SETUP);  // failed
  EXPECT_EQ(asker.Texts(),
            std::vector<std::string>{"Problems running Page Setup Dialog (Error: #0968.8162)"});
  TPagePrinter& prn = form->PrintPreview().Prn();
  EXPECT_NE(prn.MarginLeft(), 25.0);
  form->Command(IDM_PAGE_SETUP);
  ASSERT_EQ(offered.size(), 3u);
  EXPECT_EQ(offered[0].left, 2000) << "the stored margins";
  EXPECT_EQ(offered[0].top, 1500);
  EXPECT_EQ(prn.MeasureUnit(), muMillimeters);
  EXPECT_DOUBLE_EQ(prn.MarginLeft(), 25.0);
  EXPECT_DOUBLE_EQ(prn.MarginRight(), 13.0);
  form.reset();  // the settings are written at the end
  EXPECT_EQ(store.Written.MarginLeft, 2500);
  EXPECT_EQ(store.Written.MarginBottom, 1400);
}

TEST_F(PrintCommands, PrinterSetupSaysWhenNoPrinterCanBeTaken) {
  auto form = Create();
  ASSERT_TRUE(gy::forms::ItemEnabled(form->MainMenu(), IDM_PRINTER_SETUP));
  std::string started = "unset";
  form->PrinterSetupDialog = [&](std::string& printer) {
    started = printer;
    printer = "No Such Printer Anywhere";
    return TDialogResult::Confirmed;
  };
  form->Command(IDM_PRINTER_SETUP);
  EXPECT_EQ(started, form->Printer().Name()) << "the dialog starts on the current printer";
  EXPECT_EQ(asker.Texts(),
            std::vector<std::string>{"Problems running Printer Setup Dialog (Error: #8493.8162)"});
  EXPECT_EQ(form->PrintPreview().Prn().Printer(), form->Printer().Handle());

  form->PrinterSetupDialog = [](std::string&) { return TDialogResult::Failed; };
  form->Command(IDM_PRINTER_SETUP);
  EXPECT_EQ(asker.Texts().size(), 2u);
}

TEST_F(PrintCommands, PrintSettingsShowTheStoredValuesAndOkKeepsThemForTheEnd) {
  store.Given.PrintValues = {{"PrintMethod", "1"}, {"FooterLeft", "Proof"}};
  auto form = Create();
  ASSERT_TRUE(gy::forms::ItemEnabled(form->MainMenu(), IDM_PRINT_SETTINGS));
  form->Command(IDM_PRINT_SETTINGS);
  TfrmPrint& settings = form->PrintForm();
  EXPECT_TRUE(IsWindowVisible(settings.Handle()));
  EXPECT_EQ(settings.ControlSettings().printMethod, 1);
  EXPECT_EQ(settings.ControlSettings().footerLeft, "Proof");
  // The preview reads the controls: an unsaved method change shows at once.
  settings.SetMethod(2);
  SelectFirst(*form, 2);
  SendMessageA(settings.Handle(), WM_COMMAND, TfrmPrint::kPreviewId, 0);
  // Two 24-point tables, each starting a page of its own, and running onto a second one where
  // the paper is too short for its rows.
  int pages = form->PrintPreview().Prn().PageCount();
  EXPECT_TRUE(pages == 2 || pages == 2 * 2) << pages << " pages";
  form->PrintPreview().Show(SW_HIDE);
  SendMessageA(settings.Handle(), WM_COMMAND, IDOK, 0);
  form.reset();
  EXPECT_EQ(store.Written.PrintValues.at("PrintMethod"), "2");
  EXPECT_EQ(store.Written.PrintValues.at("FooterLeft"), "Proof");
}

TEST_F(PrintCommands, FontPropertiesOpenAWindowPerRequestForTheSelectedFont) {
  auto form = Create();
  ASSERT_TRUE(gy::forms::ItemEnabled(form->MainMenu(), IDM_FONT_PROPERTIES));
  form->Fonts().View().SelectAll(false);
  form->Command(IDM_FONT_PROPERTIES);
  EXPECT_EQ(asker.Texts(),
            std::vector<std::string>{"Can not show Font Properties - no font selected"});
  EXPECT_TRUE(form->PropertiesWindows().empty());

  SelectFirst(*form, 1);
  std::string caption = form->Fonts().View().Caption(0);
  form->Command(IDM_FONT_PROPERTIES);
  form->Command(IDM_FONT_PROPERTIES);
  ASSERT_EQ(form->PropertiesWindows().size(), 2u) << "a window of its own each time";
  for (const auto& window : form->PropertiesWindows()) {
    EXPECT_TRUE(IsWindowVisible(window->Handle()));
    EXPECT_EQ(gy::forms::WindowText(window->Handle()), "Properties for " + caption);
  }
  SendMessageA(form->PropertiesWindows()[0]->Handle(), WM_COMMAND, IDOK, 0);
  form->Command(IDM_FONT_PROPERTIES);
  EXPECT_EQ(form->PropertiesWindows().size(), 2u) << "the closed window was freed";
}

TEST_F(PrintCommands, AnsiTableFollowsTheSelectedFontAndInsertsIntoTheText) {
  auto form = Create();
  ASSERT_GE(form->Fonts().View().Count(), 2);
  TfmASCII& table = form->AnsiTable();
  EXPECT_FALSE(IsWindowVisible(table.Handle()));
  SelectFirst(*form, 1);
  form->Command(IDM_ANSI_TABLE);
  EXPECT_TRUE(IsWindowVisible(table.Handle()));
  EXPECT_TRUE(gy::forms::ItemChecked(form->MainMenu(), IDM_ANSI_TABLE));
  std::string first = form->Fonts().View().Caption(0);
  EXPECT_EQ(gy::forms::WindowText(table.Handle()), "ANSI Table for " + first);
  EXPECT_EQ(table.Face(), first);

  // Auto Update follows a new selection; switched off, the table keeps its face.
  form->Fonts().View().SelectAll(false);
  form->Fonts().View().SetSelected(1, true);
  std::string second = form->Fonts().View().Caption(1);
  EXPECT_EQ(table.Face(), second);
  table.SetAutoUpdate(false);
  form->Fonts().View().SetSelected(1, false);
  form->Fonts().View().SetSelected(0, true);
  EXPECT_EQ(table.Face(), second);

  form->EditArea().SetText("");
  table.SelectCode(65);
  SendMessageA(table.GridHandle(), WM_LBUTTONDBLCLK, 0, 0);
  EXPECT_EQ(form->EditArea().Text(), "A");

  SendMessageA(table.Handle(), WM_COMMAND, TfmASCII::kCloseId, 0);
  EXPECT_FALSE(IsWindowVisible(table.Handle()));
  EXPECT_FALSE(gy::forms::ItemChecked(form->MainMenu(), IDM_ANSI_TABLE));
  table.SetGrid(TAnsiGrid::Horizontal);
  form.reset();
  EXPECT_FALSE(store.Written.ANSITable);
  EXPECT_EQ(store.Written.ANSITableValues.at("Grid"), "Horiz");
  EXPECT_EQ(store.Written.ANSITableValues.at("AutoUpdate"), "0");
}

TEST_F(PrintCommands, EachWindowsHelpOpensItsOwnPageAndF1StaysInTheWindow) {
  auto form = Create();
  // The help project of the sources stands in for the one beside the program.
  form->SetHelpFile(std::string(PROJECT_SOURCE_DIR) + "\\docs\\gy.hlp");
  std::vector<std::string> opened;
  form->OpenHelp = [&](const std::string& page) { opened.push_back(page); };
  SelectFirst(*form, 1);
  form->Command(IDM_PRINT_SETTINGS);
  form->Command(IDM_ANSI_TABLE);
  form->Command(IDM_FONT_PROPERTIES);
  ASSERT_EQ(form->PropertiesWindows().size(), 1u);
  HWND printButton = form->PrintForm().Control(TfrmPrint::kPrintId);
  HWND tableGrid = form->AnsiTable().GridHandle();
  TfrmFontProperties& properties = *form->PropertiesWindows()[0];
  gy::forms::HelpClickOn(printButton);
  gy::forms::HelpClickOn(tableGrid);
  SendMessageA(properties.Control(TfrmFontProperties::kHelpId), BM_CLICK, 0, 0);
  EXPECT_EQ(opened, (std::vector<std::string>{"print_settings.html", "ansi_table.html",
                                              "font_properties.html"}));

  // F1 is the main window's shortcut for the contents, but not in a window with its own help.
  opened.clear();
  for (HWND control : {printButton, tableGrid, properties.Control(IDOK)}) {
    MSG key = KeyDown(control, VK_F1);
    EXPECT_FALSE(form->PreviewMessage(key)) << gy::forms::WindowText(control);
  }
  MSG key = KeyDown(form->Fonts().View().Handle(), VK_F1);
  EXPECT_TRUE(form->PreviewMessage(key));
  EXPECT_EQ(opened, std::vector<std::string>{"index.html"});
  form->PrintForm().Show(SW_HIDE);
}

// Ctrl+P and Ctrl+D are the main window's Print and Delete, but in a header box of the print
// settings they insert field codes: the main window's shortcuts leave them to the box.
TEST_F(PrintCommands, ShortcutsOfTheMainWindowLeaveThePrintSettingsKeysAlone) {
  auto form = Create();
  form->Command(IDM_PRINT_SETTINGS);
  HWND box = form->PrintForm().TextBox(0);
  BYTE keys[256]{};
  ASSERT_TRUE(GetKeyboardState(keys));
  BYTE held[256];
  std::copy(std::begin(keys), std::end(keys), held);
  held[VK_CONTROL] = 0x80;
  ASSERT_TRUE(SetKeyboardState(held));
  for (WPARAM letter : {'P', 'D', 'C'}) {
    MSG inBox = KeyDown(box, letter);
    EXPECT_FALSE(form->PreviewMessage(inBox)) << static_cast<char>(letter);
  }
  MSG inList = KeyDown(form->Fonts().View().Handle(), 'P');
  EXPECT_TRUE(form->PreviewMessage(inList)) << "Ctrl+P in the main window opens the settings";
  SetKeyboardState(keys);
  form->PrintForm().Show(SW_HIDE);
}

// Pictures of the sample sheets in the preview, for a person to look at: the multiple-line
// method at the whole page and at 100 %, the single-line method at 100 %, the ANSI tables.
TEST_F(PrintCommands, PreviewPicturesOfTheSampleSheets) {
  store.Given.PrintValues = {{"PrintMethod", "1"}, {"PrintRange", "0"}};
  auto form = Create();
  auto& list = form->Fonts().View();
  list.SelectAll(false);
  int taken = 0;
  for (int i = 0; i < list.Count() && taken < 8; ++i)
    if (list.Caption(i)[0] != '@' && HasTrueTypeFace(list.Caption(i))) {
      list.SetSelected(i, true);
      ++taken;
    }
  if (taken == 0) GTEST_SKIP() << "the system offers no TrueType face";
  form->Command(IDM_PRINT_PREVIEW);
  TfrmPrintPreview& preview = form->PrintPreview();
  ASSERT_GE(preview.Prn().PageCount(), 1);
  testsupport::SaveWindowPicture(preview.Handle(), "gy-preview-multiple-lines-whole-page");
  // As much of the page at its real size as the screen holds.
  RECT work{};
  SystemParametersInfoA(SPI_GETWORKAREA, 0, &work, 0);
  MoveWindow(preview.Handle(), work.left, work.top, work.right - work.left, work.bottom - work.top,
             TRUE);
  preview.Zoom100();
  testsupport::SaveWindowPicture(preview.Handle(), "gy-preview-multiple-lines-100");
  if (preview.Prn().PageCount() > 1) {
    preview.NextPage();
    testsupport::SaveWindowPicture(preview.Handle(), "gy-preview-multiple-lines-100-page-2");
  }
  form->PrintForm().SetMethod(0);
  form->Command(IDM_PRINT_PREVIEW);
  preview.Zoom100();
  testsupport::SaveWindowPicture(preview.Handle(), "gy-preview-single-line-100");
  // The ANSI tables at the starting settings, the first two pages.
  form->PrintForm().SetMethod(2);
  form->Command(IDM_PRINT_PREVIEW);
  preview.ZoomWholePage();
  testsupport::SaveWindowPicture(preview.Handle(), "gy-preview-ansi-tables-whole-page");
  preview.NextPage();
  testsupport::SaveWindowPicture(preview.Handle(), "gy-preview-ansi-tables-whole-page-2");
  preview.Show(SW_HIDE);
}

}  // namespace
