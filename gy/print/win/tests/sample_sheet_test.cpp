// The print methods without a printer (the 300-dpi fallback page): pages per method and
// range, the header of each ANSI table page, the status texts, cancelling, and the page
// setup's margins with the header and footer bands.
#include <windows.h>

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "fontproc/win/tests/system_fonts.h"
#include "print/sample_sheet_text.h"
#include "print/win/sample_sheet.h"
#include "print/win/tests/played_page.h"

namespace {

std::string SystemFace() {
  std::optional<TSystemFace> face = FirstScreenFace(TRUETYPE_FONTTYPE);
  return face ? face->Face : "Arial";
}

// `count` entries of the system's face; the ones whose index is in `selected` are selected.
std::vector<TSheetEntry> Entries(int count, const std::vector<int>& selected = {}) {
  std::vector<TSheetEntry> entries;
  for (int i = 0; i < count; ++i) {
    TSheetEntry entry;
    entry.caption = "Face " + std::to_string(i);
    entry.font.face = SystemFace();
    for (int chosen : selected) entry.selected |= chosen == i;
    entries.push_back(entry);
  }
  return entries;
}

TPrintSettings Settings(int method, bool allFonts) {
  TPrintSettings settings;
  settings.printMethod = method;
  settings.allFonts = allFonts;
  settings.fontName = SystemFace();
  settings.fontNameSize = "6";
  settings.fontSampleSize = "24";
  settings.headerFont.face = SystemFace();
  settings.footerFont.face = SystemFace();
  return settings;
}

int PagesOf(int method, bool allFonts, const std::vector<TSheetEntry>& entries,
            const std::vector<std::string>& editLines = {}) {
  TPagePrinter prn(nullptr);
  SetUpSheetPrinter(prn);
  TSampleSheet sheet(prn);
  TPrintSettings settings = Settings(method, allFonts);
  EXPECT_TRUE(sheet.GeneratePages(settings, entries, editLines));
  return prn.PageCount();
}

TEST(SampleSheet, PagesOfEachMethodFollowTheRange) {
  std::vector<TSheetEntry> fiveWithTwoSelected = Entries(5, {1, 3});
  // An ANSI table fills a page of its own.
  EXPECT_EQ(PagesOf(pmAnsiTables, false, fiveWithTwoSelected), 2);
  EXPECT_EQ(PagesOf(pmAnsiTables, true, fiveWithTwoSelected), 5);
  // Without a selection the line methods still give one page with its bands and borders.
  EXPECT_EQ(PagesOf(pmSingleLines, false, Entries(5)), 1);
  EXPECT_EQ(PagesOf(pmMultipleLines, false, Entries(5)), 1);
  EXPECT_EQ(PagesOf(pmSingleLines, false, fiveWithTwoSelected), 1);

  // Forty fonts of one line each need more than a page; three lines each need more pages
  // still, and a longer text more again.
  std::vector<TSheetEntry> forty = Entries(40);
  int single = PagesOf(pmSingleLines, true, forty);
  int multiple = PagesOf(pmMultipleLines, true, forty);
  int longer = PagesOf(pmMultipleLines, true, forty, {"one", "two", "three", "four", "five"});
  EXPECT_GT(single, 1);
  EXPECT_GT(multiple, single);
  EXPECT_GT(longer, multiple);
  // A sample line far wider than the page wraps in the multiple-line method only: the single
  // line is cut.
  std::string wide(400, 'W');
  EXPECT_GT(PagesOf(pmMultipleLines, true, forty, {wide}),
            PagesOf(pmSingleLines, true, forty, {wide}));
}

// The ANSI tables at the settings GY starts with: the page setup's margins 2000, 1500, 1500 and
// 1500 in the dialog's units, names at 6 points, samples at 24, the header at 18. Fourteen
// rows of labels and characters take 14 x (label + sample + 25) pixels less the last 25: about
// 2190 pixels at 300 dpi (about 2420 with Windows' Tahoma). Read as millimetres on A4 the text
// area is about 3030 pixels tall; read as thousandths of an inch on Letter, 1.5-inch bands
// leave about 2285, where the rows may fit but no line fits after them. A table whose rows
// fit keeps to its page (no blank page follows it); one whose rows do not takes two.
TEST(SampleSheet, AnsiTablesAtTheStartingSettingsTakeThePagesTheirRowsNeed) {
  for (bool inches : {false, true}) {
    TPagePrinter prn(nullptr);
    SetUpSheetPrinter(prn);
    TSampleSheet sheet(prn);
    sheet.PageSetup = {.inches = inches, .left = 2000, .top = 1500, .right = 1500, .bottom = 1500};
    sheet.ApplyPageSetup();
    TPrintSettings settings;
    settings.printMethod = pmAnsiTables;
    settings.allFonts = true;
    ASSERT_TRUE(sheet.GeneratePages(settings, Entries(3), {}));

    prn.SetFont({.face = settings.fontName, .points = 6});
    int label = prn.TextHeight("A");
    prn.SetFont({.face = SystemFace(), .points = 24});
    int sample = prn.TextHeight("A");
    int rows = kAnsiTableRows * (label + sample + 25) - 25;
    TPageGeometry page = prn.Geometry();
    int area = page.ToPixelsY(page.PageHeight() - prn.MarginTop() - prn.MarginBottom());
    int pagesPerFont = rows <= area ? 1 : 2;
    if (!inches) {
      EXPECT_EQ(pagesPerFont, 1) << "the A4 page holds a table";
    }
    EXPECT_EQ(prn.PageCount(), 3 * pagesPerFont)
        << (inches ? "inches" : "millimetres") << ": the rows take " << rows
        << " pixels of a text area " << area << " pixels tall";
  }
}

// A page that breaks right after a font's sample line: the next page starts with the next
// font's name under the top border, not with a rule beside it.
TEST(SampleSheet, APageBrokenAfterAFontStartsWithoutARule) {
  TPagePrinter prn(nullptr);
  SetUpSheetPrinter(prn);
  TSampleSheet sheet(prn);
  TPrintSettings settings = Settings(pmSingleLines, true);
  std::vector<TSheetEntry> entries = Entries(2);
  // The bands' heights, and the heights of a name line and a sample line.
  ASSERT_TRUE(sheet.GeneratePages(settings, entries, {}));
  double topBand = prn.MarginTop() - 1.0, bottomBand = prn.MarginBottom() - 1.0;
  prn.SetFont({.face = SystemFace(), .points = 6});
  int name = prn.TextHeight("Face 0");
  prn.SetFont({.face = SystemFace(), .points = 24});
  int sample = prn.TextHeight(SingleLineSample({}));
  // A text area with room for one name and one sample line, but not for a line more after
  // them: the page breaks after the sample (300 dpi, no printer, Letter).
  int height = name + sample + 50;
  sheet.PageSetup.bottom =
      static_cast<int>((11.0 - 1.0 - topBand - bottomBand - height / 300.0) * 1000);
  ASSERT_TRUE(sheet.GeneratePages(settings, entries, {}));
  ASSERT_GE(prn.PageCount(), 2);
  int left = static_cast<int>(std::lround((prn.MarginLeft() - 0.25) * 300));
  int top = static_cast<int>(std::lround((prn.MarginTop() - 0.25) * 300));
  int width = static_cast<int>(std::lround(prn.PrintableWidth() * 300));
  TPlayedPage second(prn.Page(2), prn.PageSize());
  EXPECT_TRUE(second.Inked(left, top - 2, left + width, top + 2)) << "no top border";
  EXPECT_FALSE(second.Inked(left + width / 2, top + 3, left + width - 10, top + 12))
      << "a rule under the top border";
  EXPECT_TRUE(second.Inked(left, top + 3, left + width / 2, top + name)) << "no name line";
}

TEST(SampleSheet, NoMethodLeavesThePagesAsTheyWere) {
  TPagePrinter prn(nullptr);
  SetUpSheetPrinter(prn);
  TSampleSheet sheet(prn);
  std::vector<TSheetEntry> entries = Entries(3, {0, 1, 2});
  ASSERT_TRUE(sheet.GeneratePages(Settings(pmAnsiTables, false), entries, {}));
  ASSERT_EQ(prn.PageCount(), 3);
  EXPECT_FALSE(sheet.GeneratePages(Settings(-1, false), Entries(1, {0}), {}));
  EXPECT_EQ(prn.PageCount(), 3);
}

TEST(SampleSheet, AnsiPagesCarryTheirFontInTheHeaderAndReportEachPage) {
  TPagePrinter prn(nullptr);
  SetUpSheetPrinter(prn);
  TSampleSheet sheet(prn);
  std::vector<std::string> statuses;
  std::vector<std::string> headers;
  int started = -1, done = 0;
  sheet.Hooks.ShowStatus = [&](const std::string& text) {
    statuses.push_back(text);
    headers.push_back(prn.Header());
  };
  sheet.Hooks.StartProgress = [&](int fonts) { started = fonts; };
  sheet.Hooks.FontDone = [&] { ++done; };
  std::vector<TSheetEntry> entries = Entries(4, {0, 2, 3});
  ASSERT_TRUE(sheet.GeneratePages(Settings(pmAnsiTables, false), entries, {}));
  EXPECT_EQ(prn.PageCount(), 3);
  EXPECT_EQ(started, 3);
  EXPECT_EQ(done, 3);
  ASSERT_EQ(statuses.size(), 4u);
  EXPECT_EQ(statuses[0], "Generating Preview - Press ESC to cancel...");
  EXPECT_EQ(statuses[1], "Generating Preview for Page 1 - Press ESC to cancel...");
  EXPECT_EQ(statuses[3], "Generating Preview for Page 3 - Press ESC to cancel...");
  // The centred header cell holds the caption of the font on that page.
  EXPECT_NE(headers[1].find("Face 0"), std::string::npos);
  EXPECT_NE(headers[3].find("Face 3"), std::string::npos);
  EXPECT_EQ(headers[3].find("Face 2"), std::string::npos);
  EXPECT_EQ(prn.HeaderFont().points, 18);
}

TEST(SampleSheet, CancellingKeepsThePagesSoFar) {
  TPagePrinter prn(nullptr);
  SetUpSheetPrinter(prn);
  TSampleSheet sheet(prn);
  int done = 0;
  sheet.Hooks.FontDone = [&] { ++done; };
  sheet.Hooks.Cancelled = [&] { return done == 2; };  // Esc pressed during the second font
  ASSERT_TRUE(sheet.GeneratePages(Settings(pmAnsiTables, true), Entries(6), {}));
  EXPECT_EQ(prn.PageCount(), 2);
  EXPECT_EQ(done, 2);
}

TEST(SampleSheet, PageSetupMarginsMakeRoomForTheBands) {
  TPagePrinter prn(nullptr);
  SetUpSheetPrinter(prn);
  TSampleSheet sheet(prn);
  sheet.PageSetup = {.inches = false, .left = 2000, .top = 1500, .right = 1750, .bottom = 3000};
  sheet.ApplyPageSetup();
  EXPECT_EQ(prn.MeasureUnit(), muMillimeters);
  EXPECT_DOUBLE_EQ(prn.MarginLeft(), 20.0);
  EXPECT_DOUBLE_EQ(prn.MarginRight(), 17.5);
  EXPECT_DOUBLE_EQ(prn.MarginTop(), 15.0);
  EXPECT_DOUBLE_EQ(prn.MarginBottom(), 30.0);

  // A header of 14 points at 300 dpi is about 58 pixels tall: with 25 pixels of room the top
  // margin grows by about 7 millimetres; the footer is empty and the bottom margin stays.
  prn.SetHeaderFont({.face = SystemFace(), .points = 14});
  prn.SetFriendlyHeader("&lLeft&cCentre&rRight");
  sheet.PageSetup.inches = true;
  sheet.PageSetup.top = 1000;
  sheet.PageSetup.bottom = 1000;
  sheet.ApplyPageSetup();
  EXPECT_EQ(prn.MeasureUnit(), muInches);
  double band = prn.MarginTop() - 1.0;
  EXPECT_GT(band, 70.0 / 300);
  EXPECT_LT(band, 110.0 / 300);
  EXPECT_DOUBLE_EQ(prn.MarginBottom(), 1.0);
}

}  // namespace
