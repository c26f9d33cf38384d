// The page writer over a recording surface: pages, breaks, alignment, tables, headers,
// footers, borders and the text-file form.
#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "print/page_writer.h"

namespace {

struct TDrawnText {
  int x, y;
  std::string text;
};
struct TDrawnLine {
  int x1, y1, x2, y2, pen;
};
struct TRecordedPage {
  std::vector<TDrawnText> texts;
  std::vector<TDrawnLine> lines;
};

// Every character 10 pixels wide; a font as many pixels high as it has points.
class TRecordingSurface : public TPageSurface {
 public:
  void SetFont(const TPrintFont& font) override { height_ = font.points; }
  int TextWidth(std::string_view text) const override { return 10 * static_cast<int>(text.size()); }
  int TextHeight(std::string_view) const override { return height_; }
  int FontHeight() const override { return height_; }
  void DrawText(int x, int y, std::string_view text) override {
    pages.back().texts.push_back({x, y, std::string(text)});
  }
  void DrawLine(int x1, int y1, int x2, int y2, int pen) override {
    pages.back().lines.push_back({x1, y1, x2, y2, pen});
  }
  void StartNextPage() override { pages.emplace_back(); }
  void DiscardPage() override { pages.pop_back(); }

  std::vector<TRecordedPage> pages{1};

 private:
  int height_ = 0;
};

// A text area of 200 by 100 pixels at (50, 40), a 10-pixel font, a 600-dpi printer.
TPageLayout SmallPage() {
  TPageLayout layout;
  layout.area = {
      .left = 50, .top = 40, .rightStrip = 30, .bottomStrip = 20, .width = 200, .height = 100};
  layout.usableHeight = 160;
  layout.pixelsPerInchX = layout.pixelsPerInchY = 600;
  layout.font.points = 10;
  return layout;
}

std::vector<std::string> Texts(const TRecordedPage& page) {
  std::vector<std::string> texts;
  for (const TDrawnText& t : page.texts) texts.push_back(t.text);
  return texts;
}

// The small page with its number in a header row.
TPageLayout NumberedPage() {
  TPageLayout layout = SmallPage();
  layout.header = "[Page #]";
  layout.headerFormat = "<0.3";
  return layout;
}

// Nine 10-pixel lines fill the 100-pixel area: the last one's line end breaks the page.
void FillPage(TPageWriter& writer, const std::string& name) {
  for (int i = 0; i < 9; ++i) writer.WriteLine(name + std::to_string(i));
}

TEST(PageWriter, AnEmptyDocumentIsOnePageWithHeaderFooterAndBorders) {
  TPageLayout layout = SmallPage();
  layout.header = "Left|[Page #]";
  layout.headerFormat = "<0.1|>0.2";  // 60 and 120 pixels
  layout.footer = "Foot";
  layout.footerFormat = "^0.2";
  layout.headerFont.points = 12;
  layout.footerFont.points = 8;
  layout.pageBorders = pbTop | pbBottom | pbLeft | pbRight;
  layout.pageBorderOffset = 0.01;  // 6 pixels
  TRecordingSurface surface;
  TPageWriter writer(surface, layout);
  writer.BeginDoc();

  ASSERT_EQ(surface.pages.size(), 1u);
  const TRecordedPage& page = surface.pages[0];
  ASSERT_EQ(Texts(page), (std::vector<std::string>{"Left", "1", "Foot"}));
  // header centred in the 40-pixel band: (40 - 12) / 2 = 14 from the printable top
  EXPECT_EQ(page.texts[0].y, 14);
  EXPECT_EQ(page.texts[0].x, 50 + 6);                  // left cell, padded by 3 pens
  EXPECT_EQ(page.texts[1].x, 50 + 60 + 120 - 10 - 6);  // right cell
  // footer centred in the 20-pixel strip below the text area
  EXPECT_EQ(page.texts[2].y, 40 + 100 + 6);
  EXPECT_EQ(page.texts[2].x, 50 + (120 - 40) / 2);
  ASSERT_EQ(page.lines.size(), 4u);
  EXPECT_EQ(page.lines[0].y1, 34);   // top border 6 pixels above the text area
  EXPECT_EQ(page.lines[1].y1, 146);  // bottom border
  EXPECT_EQ(page.lines[2].x1, 44);   // left
  EXPECT_EQ(page.lines[3].x1, 256);  // right
  EXPECT_EQ(page.lines[0].pen, 2);
  // the text font is back after the header and footer
  EXPECT_EQ(writer.LineSpacing(), 10);
  EXPECT_EQ(writer.Y(), 0);
}

TEST(PageWriter, BreaksLinesIntoPagesByTheirHeight) {
  TRecordingSurface surface;
  TPageWriter writer(surface, SmallPage());
  int pagesStarted = 0;
  writer.OnNewPage = [&] { ++pagesStarted; };
  writer.BeginDoc();
  for (int i = 0; i < 25; ++i) writer.WriteLine("line " + std::to_string(i));
  // nine 10-pixel lines fit a 100-pixel area, as the tenth would reach its bottom
  ASSERT_EQ(surface.pages.size(), 3u);
  EXPECT_EQ(pagesStarted, 3);
  EXPECT_EQ(surface.pages[0].texts.size(), 9u);
  EXPECT_EQ(surface.pages[2].texts.size(), 7u);
  EXPECT_EQ(surface.pages[1].texts.front().text, "line 9");
  EXPECT_EQ(surface.pages[1].texts.front().y, 40);
  EXPECT_EQ(surface.pages[1].texts.back().y, 40 + 80);
  EXPECT_EQ(writer.PageNumber(), 3);
}

// A page that a full page's last line broke to is kept only when something is written on it:
// text, a rule or a table box; moving down or a blank line leaves it blank.
TEST(PageWriter, APageWithNothingButItsBandsIsNotKept) {
  struct {
    const char* what;
    std::function<void(TPageWriter&)> write;
    std::size_t pages;
  } const cases[] = {
      {"nothing", [](TPageWriter&) {}, 1},
      {"a move down", [](TPageWriter& w) { w.MoveDown(25); }, 1},
      {"a blank line", [](TPageWriter& w) { w.WriteLine(""); }, 1},
      {"a line", [](TPageWriter& w) { w.WriteLine("x"); }, 2},
      {"a piece", [](TPageWriter& w) { w.Write("x"); }, 2},
      {"a rule", [](TPageWriter& w) { w.DrawHorizontalLine(1); }, 2},
      {"an empty boxed row",
       [](TPageWriter& w) {
         w.SetTableGrid(true);
         w.WriteTableLine("|");
       },
       2},
  };
  for (const auto& c : cases) {
    TRecordingSurface surface;
    TPageWriter writer(surface, NumberedPage());
    writer.SetTableFormat("0.1|0.1");
    writer.BeginDoc();
    FillPage(writer, "line ");
    ASSERT_EQ(writer.PageNumber(), 2) << c.what;
    c.write(writer);
    writer.EndDoc();
    EXPECT_EQ(surface.pages.size(), c.pages) << c.what;
    EXPECT_EQ(writer.PageNumber(), static_cast<int>(c.pages)) << c.what;
    EXPECT_EQ(surface.pages[0].texts.back().text, "line 8") << c.what;
  }

  // A document with nothing written in it still has its one page.
  TRecordingSurface surface;
  TPageWriter writer(surface, NumberedPage());
  writer.BeginDoc();
  writer.EndDoc();
  ASSERT_EQ(surface.pages.size(), 1u);
  EXPECT_EQ(Texts(surface.pages[0]), (std::vector<std::string>{"1"}));
}

// One font's lines after another's with a new page between them, as the ANSI tables go: the
// blank page the first font's last line broke to gives way to the second font's page, which
// takes its number.
TEST(PageWriter, ANewPageAfterAFullPageFollowsItWithoutABlankPage) {
  TRecordingSurface surface;
  TPageLayout layout = NumberedPage();
  layout.pageBorders = pbTop;
  TPageWriter writer(surface, layout);
  std::vector<int> startedPages;
  writer.OnNewPage = [&] { startedPages.push_back(writer.PageNumber()); };
  writer.BeginDoc();
  FillPage(writer, "first ");
  writer.MoveDown(25);
  EXPECT_EQ(writer.NewPage(), 2);
  EXPECT_EQ(writer.LineNumber(), 0);
  FillPage(writer, "second ");
  FillPage(writer, "third ");
  writer.WriteLine("last");
  writer.EndDoc();

  ASSERT_EQ(surface.pages.size(), 4u);
  const char* firstLines[] = {"first 0", "second 0", "third 0", "last"};
  for (std::size_t i = 0; i < surface.pages.size(); ++i) {
    const TRecordedPage& page = surface.pages[i];
    ASSERT_GE(page.texts.size(), 2u) << i;
    EXPECT_EQ(page.texts[0].text, std::to_string(i + 1)) << "the header's page number";
    EXPECT_EQ(page.texts[1].text, firstLines[i]) << i;
    EXPECT_EQ(page.texts[1].y, 40) << "the page's first line at the top of the text area";
    EXPECT_EQ(page.lines.size(), 1u) << "one top border on page " << i + 1;
  }
  EXPECT_EQ(writer.PageNumber(), 4);
  EXPECT_EQ(startedPages.back(), 4);
}

TEST(PageWriter, WrapsOrCutsLinesWiderThanTheTextArea) {
  TPageLayout layout = SmallPage();
  layout.spaceH = 10;
  TRecordingSurface surface;
  TPageWriter writer(surface, layout);
  writer.BeginDoc();
  writer.WriteLine("alpha beta gamma delta epsilon");  // 300 pixels
  EXPECT_EQ(Texts(surface.pages[0]),
            (std::vector<std::string>{"alpha beta gamma ", "delta epsilon"}));
  for (std::size_t i = 0; i < surface.pages[0].texts.size(); ++i) {
    EXPECT_EQ(surface.pages[0].texts[i].y, 40 + 10 * static_cast<int>(i));
    EXPECT_EQ(surface.pages[0].texts[i].x, 60);
  }

  layout.wordWrap = false;
  TRecordingSurface cutSurface;
  TPageWriter cutter(cutSurface, layout);
  cutter.BeginDoc();
  cutter.WriteLine("alpha beta gamma delta epsilon");
  // Cut at the area's right edge (250), after the indent: 19 characters from 60.
  EXPECT_EQ(Texts(cutSurface.pages[0]), (std::vector<std::string>{"alpha beta gamma de"}));
  EXPECT_EQ(cutSurface.pages[0].texts[0].x, 60);
  cutter.SetAlignment(TLineAlignment::kRight);
  cutter.WriteLine("alpha beta gamma delta epsilon");
  EXPECT_EQ(cutSurface.pages[0].texts[1].text, "alpha beta gamma del") << "no indent on the right";
  EXPECT_EQ(cutSurface.pages[0].texts[1].x, 50);
}

TEST(PageWriter, AlignsLinesAndExpandsTabs) {
  TPageLayout layout = SmallPage();
  layout.tabSize = 4;
  TRecordingSurface surface;
  TPageWriter writer(surface, layout);
  writer.BeginDoc();
  writer.WriteLine("a\tb");
  writer.SetAlignment(TLineAlignment::kRight);
  writer.WriteLine("right");
  writer.SetAlignment(TLineAlignment::kCentre);
  writer.WriteLine("mid");
  const auto& texts = surface.pages[0].texts;
  ASSERT_EQ(texts.size(), 3u);
  EXPECT_EQ(texts[0].text, "a   b");
  EXPECT_EQ(texts[1].x, 50 + 200 - 50);
  EXPECT_EQ(texts[2].x, 50 + (200 - 30) / 2);
}

TEST(PageWriter, WritesPiecesOnOneLineAndWrappedPiecesOnLinesOfTheirOwn) {
  TRecordingSurface surface;
  TPageWriter writer(surface, SmallPage());
  writer.BeginDoc();
  writer.Write("one ");
  writer.Write("two three four five six");  // 230 pixels after 40
  const auto& texts = surface.pages[0].texts;
  ASSERT_GE(texts.size(), 3u);
  EXPECT_EQ(texts[1].x, 50 + 40);
  EXPECT_EQ(texts[1].y, texts[0].y);
  for (std::size_t i = 2; i < texts.size(); ++i) EXPECT_GT(texts[i].y, texts[i - 1].y) << i;
}

TEST(PageWriter, WritesTableRowsWithGridCodesAndContinuedCells) {
  TPageLayout layout = SmallPage();
  layout.tableGrid = true;
  TRecordingSurface surface;
  TPageWriter writer(surface, layout);
  writer.SetTableFormat("<0.1|>0.1|-0.05");  // 60, 60 and 30 pixels, the last unboxed
  writer.BeginDoc();
  writer.WriteLine("first");
  writer.WriteTableLine("L{$LINE}|p[Page #]|x");
  writer.WriteTableLine("ab\ncd|r");
  const auto& texts = surface.pages[0].texts;
  ASSERT_EQ(Texts(surface.pages[0]),
            (std::vector<std::string>{"first", "L1", "p1", "x", "ab", "r", "", "cd", "", ""}));
  EXPECT_EQ(texts[2].x, 50 + 60 + 60 - 20 - 6);
  EXPECT_EQ(texts[4].y, 40 + 20);
  EXPECT_EQ(texts[7].y, 40 + 30);  // the cell goes on after its line feed in the next row
  // two boxed columns: left, right, top and bottom lines each in the first row
  const auto& lines = surface.pages[0].lines;
  EXPECT_EQ(lines.size(), 2u * 4 + 2u * 4 + 2u * 3);
  for (const TDrawnLine& line : lines) EXPECT_LE(line.x2, 50 + 120);
}

TEST(PageWriter, WritesATextFileInsteadOfPages) {
  TPageLayout layout = SmallPage();
  layout.header = "Head";
  layout.headerFormat = "^0.1";
  std::ostringstream file;
  TRecordingSurface surface;
  TPageWriter writer(surface, layout, &file);
  writer.SetTableFormat(">0.05|<0.05");  // 30 pixels each
  writer.BeginDoc();
  writer.SetAlignment(TLineAlignment::kCentre);
  writer.WriteLine("mid");
  for (int i = 0; i < 20; ++i) writer.WriteLine("");  // no page breaks from the height
  writer.WriteTableLine("a|b");
  writer.NewPage();
  std::string emptyLines;
  for (int i = 0; i < 20; ++i) emptyLines += std::string(10, ' ') + "\r\n";
  EXPECT_EQ(file.str(), " Head \r\n        mid\r\n" + emptyLines + " ab \r\n\f\r\n");
  EXPECT_EQ(surface.pages.size(), 1u);
  EXPECT_TRUE(surface.pages[0].texts.empty());
}

}  // namespace
