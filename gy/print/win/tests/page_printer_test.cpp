// TPagePrinter without a printer: its settings and fallbacks, documents recorded as metafile
// pages, the pages' ink where the layout puts it, and the text-file form.
#include <windows.h>

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "fontproc/win/tests/system_fonts.h"
#include "print/win/page_printer.h"
#include "print/win/tests/played_page.h"

namespace {

// A face of the system, so that the test holds wherever it runs.
TPrintFont SystemFont(int points) {
  std::optional<TSystemFace> face = FirstScreenFace(TRUETYPE_FONTTYPE);
  TPrintFont font;
  if (face) font.face = face->Face;
  font.points = points;
  return font;
}

TEST(PagePrinter, TakesTheFallbacksWithoutAPrinterAndGuardsAnOpenDocument) {
  TPagePrinter printer(nullptr);
  EXPECT_EQ(printer.Title(), "<Unknown>");
  EXPECT_DOUBLE_EQ(printer.MarginLeft(), 0.25);
  printer.SetMarginTop(0.1);
  EXPECT_DOUBLE_EQ(printer.MarginTop(), 0.25);
  printer.SetMarginTop(1.0);
  EXPECT_EQ(printer.PageSize().width, 2475);  // 8.25 inches at 300 dpi
  for (int copies : {0, -3}) {
    printer.SetCopies(copies);
    EXPECT_EQ(printer.Copies(), 1);
  }
  printer.BeginDoc();
  EXPECT_TRUE(printer.Printing());
  try {
    printer.SetMarginLeft(1.0);
    ADD_FAILURE() << "a margin changed while printing";
  } catch (const EPagePrinter& error) {
    EXPECT_STREQ(error.what(), "Unable to change left margin while printing");
  }
  EXPECT_THROW(printer.SetFileName("other.txt"), EPagePrinter);
  printer.EndDoc();
  EXPECT_DOUBLE_EQ(printer.MarginLeft(), 0.25);
  EXPECT_EQ(printer.PageCount(), 1);
  try {
    printer.Page(2);
    ADD_FAILURE() << "page 2 of 1";
  } catch (const EPagePrinter& error) {
    EXPECT_STREQ(error.what(), "PageNumber must be between 1 and 1");
  }
  EXPECT_THROW(printer.Print(), EPagePrinter);  // a page but no printer to take it
  EXPECT_TRUE(TPagePrinter(nullptr).Print());   // no pages: nothing to send
}

TEST(PagePrinter, RecordsAnEmptyDocumentAsOnePageWithHeaderFooterAndBorders) {
  TPagePrinter printer(nullptr);
  printer.SetFont(SystemFont(12));
  for (auto set : {&TPagePrinter::SetMarginTop, &TPagePrinter::SetMarginBottom,
                   &TPagePrinter::SetMarginLeft, &TPagePrinter::SetMarginRight})
    (printer.*set)(1.0);
  printer.SetFriendlyHeader("&lSample sheet&r&p");
  printer.SetFriendlyFooter("&cfooter");
  printer.SetPageBorders(pbTop | pbBottom | pbLeft | pbRight);
  printer.BeginDoc();
  printer.EndDoc();
  ASSERT_EQ(printer.PageCount(), 1);
  TPlayedPage page(printer.Page(1), printer.PageSize());
  const int width = printer.PageSize().width;
  // 300 dpi, 1/4-inch offsets and 1-inch margins: the text area runs from 225 to 2175
  // across and from 225 to 2925 down, from the printable origin
  EXPECT_TRUE(page.Inked(0, 0, width, 222)) << "no header";
  EXPECT_TRUE(page.Inked(230, 223, 2170, 228)) << "no top border";
  EXPECT_TRUE(page.Inked(222, 230, 228, 2920)) << "no left border";
  EXPECT_TRUE(page.Inked(2172, 230, 2178, 2920)) << "no right border";
  EXPECT_FALSE(page.Inked(230, 230, 2170, 2920)) << "ink inside an empty text area";
  EXPECT_FALSE(page.Inked(2180, 0, width, 3225)) << "ink right of the right border";
  EXPECT_TRUE(page.Inked(230, 2923, 2170, 2928)) << "no bottom border";
  EXPECT_TRUE(page.Inked(0, 2930, width, 3225)) << "no footer";
}

TEST(PagePrinter, BreaksALongDocumentIntoPagesThatEachHoldText) {
  TPagePrinter printer(nullptr);
  printer.SetFont(SystemFont(10));
  int lines = 0;
  printer.BeginDoc();
  while (printer.PageNumber() < 3) {
    printer.WriteLine("Line " + std::to_string(++lines));
    ASSERT_LT(lines, 1000);
  }
  // Page 3 is kept once something is written on it.
  printer.WriteLine("Line " + std::to_string(++lines));
  printer.EndDoc();
  EXPECT_EQ(printer.PageCount(), 3);
  // a 10-point line is about 42 pixels at 300 dpi: some 70 lines fill 10.5 inches
  EXPECT_GT(lines, 100);
  EXPECT_GT(TPlayedPage(printer.Page(2), printer.PageSize()).InkedRows(),
            printer.PageSize().height / 2);
}

// The print methods set the indent of each line, the borders and the header while the
// document is open: each change counts from the next line or page on.
TEST(PagePrinter, SettingsChangedInAnOpenDocumentCountFromTheNextLine) {
  TPagePrinter printer(nullptr);
  printer.SetFont(SystemFont(24));
  for (auto set : {&TPagePrinter::SetMarginTop, &TPagePrinter::SetMarginBottom,
                   &TPagePrinter::SetMarginLeft, &TPagePrinter::SetMarginRight})
    (printer.*set)(1.0);
  printer.BeginDoc();
  printer.SetSpaceH(300);
  printer.WriteLine("WWW");
  printer.SetSpaceH(0);
  printer.WriteLine("WWW");
  printer.SetPageBorders(pbLeft);
  printer.SetFriendlyHeader("&lHeader");
  printer.NewPage();
  printer.WriteLine("WWW");
  printer.EndDoc();
  ASSERT_EQ(printer.PageCount(), 2);
  // The text area starts 225 pixels from the printable origin; a 24-point line is about 110
  // pixels tall.
  TPlayedPage first(printer.Page(1), printer.PageSize());
  EXPECT_FALSE(first.Inked(225, 225, 520, 320)) << "the first line is not indented";
  EXPECT_TRUE(first.Inked(525, 225, 1200, 320));
  EXPECT_TRUE(first.Inked(225, 345, 300, 440)) << "the second line is indented";
  EXPECT_FALSE(first.Inked(0, 0, printer.PageSize().width, 222)) << "a header on page 1";
  TPlayedPage second(printer.Page(2), printer.PageSize());
  EXPECT_TRUE(second.Inked(0, 0, printer.PageSize().width, 222)) << "no header on page 2";
  EXPECT_TRUE(second.Inked(222, 1000, 228, 2000)) << "no left border on page 2";
}

TEST(PagePrinter, WritesATextFileInsteadOfPages) {
  char folder[MAX_PATH];
  GetTempPathA(MAX_PATH, folder);
  std::string name = std::string(folder) + "gy_page_printer_test.txt";
  TPagePrinter printer(nullptr);
  printer.SetFont(SystemFont(10));
  printer.SetPrintToFile(true);
  printer.SetFileName("  " + name + " ");
  EXPECT_EQ(printer.FileName(), name);
  printer.BeginDoc();
  printer.WriteLine("first");
  printer.NewPage();
  printer.WriteLine("second");
  printer.EndDoc();
  EXPECT_EQ(printer.PageCount(), 0);
  std::ifstream file(name, std::ios::binary);
  std::stringstream text;
  text << file.rdbuf();
  EXPECT_EQ(text.str(), "first\r\n\f\r\nsecond\r\n");
  file.close();
  DeleteFileA(name.c_str());
}

}  // namespace
