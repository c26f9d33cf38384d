// A sample sheet of a few fonts printed with print method one on a real printer: the queue
// that scripts/test-printer starts, named in the file "queue" of its folder
// (GY_TEST_PRINTER_DIR, a Unix path); the check of the printed file is a test of its own.
#include <windows.h>
#include <winspool.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "print/win/page_printer.h"
#include "print/win/sample_sheet.h"

namespace {

// The queue the test printer was started with, none without one.
std::string TestPrinterQueue() {
  const char* folder = std::getenv("GY_TEST_PRINTER_DIR");
  if (!folder || !*folder) return {};
  std::string path = std::string("Z:") + folder + "/queue";
  for (char& c : path)
    if (c == '/') c = '\\';
  std::ifstream file(path);
  std::string queue;
  std::getline(file, queue);
  return queue;
}

// Wine lists a CUPS queue as a printer of the same name.
bool HasPrinter(const std::string& name) {
  DWORD needed = 0;
  DWORD count = 0;
  EnumPrintersA(PRINTER_ENUM_LOCAL, nullptr, 2, nullptr, 0, &needed, &count);
  std::vector<BYTE> buffer(needed);
  if (needed == 0 ||
      !EnumPrintersA(PRINTER_ENUM_LOCAL, nullptr, 2, buffer.data(), needed, &needed, &count))
    return false;
  const auto* printers = reinterpret_cast<const PRINTER_INFO_2A*>(buffer.data());
  for (DWORD i = 0; i < count; ++i)
    if (printers[i].pPrinterName && name == printers[i].pPrinterName) return true;
  return false;
}

int CALLBACK CollectFace(const LOGFONTA* font, const TEXTMETRICA*, DWORD type, LPARAM faces) {
  auto& list = *reinterpret_cast<std::vector<std::string>*>(faces);
  if ((type & TRUETYPE_FONTTYPE) && font->lfFaceName[0] != '@' && list.size() < 4 &&
      (list.empty() || list.back() != font->lfFaceName))
    list.emplace_back(font->lfFaceName);
  return 1;
}

// The first TrueType faces the printer offers.
std::vector<std::string> PrinterFaces(HDC printer) {
  std::vector<std::string> faces;
  LOGFONTA any{};
  any.lfCharSet = DEFAULT_CHARSET;
  EnumFontFamiliesExA(printer, &any, CollectFace, reinterpret_cast<LPARAM>(&faces), 0);
  return faces;
}

// Printing cancelled from the progress dialog stops before the next page; the pages stay
// recorded. (Declared before the sample sheet, whose job the check reads as the newest.)
TEST(PrintedSheet, CancelFromTheProgressDialogStopsBeforeTheNextPage) {
  std::string queue = TestPrinterQueue();
  if (queue.empty()) GTEST_SKIP() << "no test printer: scripts/test-printer found no CUPS";
  gy::forms::TCreatedDC dc(CreateDCA("WINSPOOL", queue.c_str(), nullptr, nullptr));
  ASSERT_TRUE(dc) << "no device context for " << queue;
  TPagePrinter printer(dc.Get());
  printer.SetTitle("GY cancelled job");
  printer.BeginDoc();
  for (int page = 1; page <= 3; ++page) {
    printer.WriteLine("Page " + std::to_string(page) + " of the cancelled job");
    if (page < 3) printer.NewPage();
  }
  printer.EndDoc();
  ASSERT_EQ(printer.PageCount(), 3);
  printer.SetCopies(2);
  std::vector<int> asked;
  std::string shownAtCancel;
  printer.OnPrintPage = [&](int page, TPPPrnPrgDlg* dialog) {
    asked.push_back(page);
    ASSERT_NE(dialog, nullptr);
    if (page == 2) {
      shownAtCancel = dialog->PageText();
      SendMessageA(dialog->CancelButton(), BM_CLICK, 0, 0);
    }
  };
  EXPECT_FALSE(printer.Print());
  EXPECT_EQ(asked, (std::vector<int>{1, 2}));
  EXPECT_EQ(shownAtCancel, "Page 1 of 3 x 2 Copies");
  EXPECT_EQ(printer.PageCount(), 3);
}

TEST(PrintedSheet, PrintsASampleSheetOfSomeFontsOnTheTestPrinter) {
  std::string queue = TestPrinterQueue();
  if (queue.empty()) GTEST_SKIP() << "no test printer: scripts/test-printer found no CUPS";
  ASSERT_TRUE(HasPrinter(queue)) << queue << " is not among the system's printers";
  gy::forms::TCreatedDC dc(CreateDCA("WINSPOOL", queue.c_str(), nullptr, nullptr));
  ASSERT_TRUE(dc) << "no device context for " << queue;
  std::vector<std::string> faces = PrinterFaces(dc.Get());
  ASSERT_FALSE(faces.empty()) << queue << " offers no TrueType face";

  // Print method one, as GY prints the selected fonts: names, a line of sample each, the
  // header and footer bands and the borders.
  TPagePrinter printer(dc.Get());
  SetUpSheetPrinter(printer);
  printer.SetTitle("GY sample sheet");
  TSampleSheet sheet(printer);
  sheet.PageSetup = {.inches = true, .left = 750, .top = 750, .right = 750, .bottom = 750};
  TPrintSettings settings;
  settings.allFonts = true;
  settings.fontName = faces.front();
  settings.fontNameSize = "9";
  settings.headerLeft = "GY sample sheet";
  settings.headerFont = {.face = faces.front(), .size = 12};
  settings.footerFont = {.face = faces.front(), .size = 10};
  std::vector<TSheetEntry> entries;
  for (const std::string& face : faces) {
    TSheetEntry entry;
    entry.caption = face;
    entry.selected = true;
    entry.font.face = face;
    entries.push_back(entry);
  }
  ASSERT_TRUE(sheet.GeneratePages(settings, entries,
                                  {"The quick brown fox jumps over the lazy dog 0123456789"}));
  EXPECT_GE(printer.PageCount(), 1);
  EXPECT_TRUE(printer.Print());
}

}  // namespace
