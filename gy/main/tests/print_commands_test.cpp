// The main window's printing: the font list as the print methods take it, the print preview
// of the selected fonts with the stored print settings, and quick printing.
#include "main/tests/form_fixture.h"

namespace {

using gytest::MainFormTest;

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

}  // namespace
