// Writing lines, aligned lines and table rows into pages or a text file.
#include "print/page_writer.h"

#include <algorithm>
#include <vector>

TPageWriter::TPageWriter(TPageSurface& surface, TPageLayout layout, std::ostream* textFile)
    : surface_(surface), layout_(std::move(layout)), textFile_(textFile) {
  // SetFont both gives the surface its font and works out lineSpacing_ from that font's height, so
  // line breaking has a spacing before the first line is written.
  SetFont(layout_.font);
}

void TPageWriter::SetFont(const TPrintFont& font) {
  layout_.font = font;
  surface_.SetFont(font);
  // The spacing follows the font's height, so every font change must recompute it. WriteHeaderRow
  // depends on this to place the bands with the band font's spacing.
  lineSpacing_ = LineSpacingHeight(surface_.FontHeight(), layout_.lineSpacing);
}

void TPageWriter::ChangeLayout(const std::function<void(TPageLayout&)>& change) {
  change(layout_);
  // The change may alter lineSpacing, so the spacing is recomputed from the current font height.
  lineSpacing_ = LineSpacingHeight(surface_.FontHeight(), layout_.lineSpacing);
}

void TPageWriter::SetTableFormat(std::string_view format) {
  layout_.tableFormat = NormalizedColumnFormat(format, layout_.columnStyle);
}

void TPageWriter::BeginDoc() {
  inHeaderOrFooter_ = false;
  pageNumber_ = 1;
  // StartPage resets the position and line count, then writes the header and footer rows and the
  // borders of page 1.
  StartPage();
}

int TPageWriter::NewPage() {
  // In text mode a page break is only a form feed and a higher number. StartPage is not called, so
  // the bands are not written again and the line count and position carry on.
  if (textFile_) {
    *textFile_ << "\f\r\n";
    ++pageNumber_;
    return pageNumber_;
  }
  // A page that would stay blank (typically one a full page's last line broke to) gives way
  // to the next, so no sheet goes out with nothing but a header on it.
  if (PageIsBlank()) {
    // The number is not raised, so the page that replaces the discarded one takes its number.
    surface_.DiscardPage();
  } else {
    ++pageNumber_;
  }
  surface_.StartNextPage();
  StartPage();
  return pageNumber_;
}

void TPageWriter::EndDoc() {
  // Page 1 is never discarded, so the document keeps at least one page. In text mode PageIsBlank
  // is always false.
  if (pageNumber_ > 1 && PageIsBlank()) {
    surface_.DiscardPage();
    --pageNumber_;
  }
}

int TPageWriter::NewLine() {
  x_ = 0;
  // Bands and text files never break a page here. Otherwise the page breaks when the next line
  // would reach the area's bottom. With height 1000, y 960 and spacing 50, 1010 is not below 1000,
  // so a new page starts. Callers advance y_ themselves before calling.
  if (inHeaderOrFooter_ || textFile_ || y_ + lineSpacing_ < layout_.area.height) {
    if (textFile_ && !inHeaderOrFooter_) *textFile_ << "\r\n";
    ++lineNumber_;
  } else {
    NewPage();
  }
  // OnNewLine fires on both paths, after a page break as well.
  if (OnNewLine) OnNewLine();
  return lineNumber_;
}

void TPageWriter::DrawText(int x, std::string_view text) {
  if (textFile_) {
    WriteSpaces(x);
    *textFile_ << text;
    return;
  }
  surface_.DrawText(layout_.area.left + x, layout_.area.top + y_, text);
  // Empty text does not make the page count as holding body text.
  pageHoldsBody_ = pageHoldsBody_ || !text.empty();
}

void TPageWriter::WriteSpaces(int pixels) {
  int space = surface_.TextWidth(" ");
  // Pixels become whole spaces by integer division: 100 pixels with a 7-pixel space gives 14
  // spaces. A zero space width or a non-positive width writes nothing.
  if (space > 0 && pixels > 0)
    *textFile_ << std::string(static_cast<std::size_t>(pixels / space), ' ');
}

void TPageWriter::WriteLine(std::string_view line) {
  const TTextArea& area = layout_.area;
  std::string text = ExpandTabs(line, layout_.tabSize);
  int width = surface_.TextWidth(text);
  // A single character is drawn even when it is wider than the area.
  if (width > area.width && text.size() > 1) {
    x_ = layout_.spaceH;
    if (!layout_.wordWrap) {
      // A left line starts at the indent: what follows it must end at the area's edge, not
      // run over the border.
      int room = area.width - (layout_.alignment == TLineAlignment::kLeft ? layout_.spaceH : 0);
      // The prefix goes through WriteLine again, so it still gets the alignment, page check and
      // line end.
      WriteLine(std::string_view(text).substr(0, FittingPrefixLength(surface_, text, room)));
      return;
    }
    // The first piece leaves room for the indent twice, as X still holds it.
    int available = area.width - 2 * layout_.spaceH;
    std::string rest = text;
    while (!rest.empty()) {
      TBrokenText broken = BreakText(surface_, rest, available, TBreakFor::kWriteLine);
      // Each piece is a full WriteLine of its own, so it is aligned and ends its own line.
      WriteLine(broken.piece);
      rest = std::move(broken.rest);
      // Pieces after the first are narrower only by the one indent.
      available = area.width - layout_.spaceH;
    }
    return;
  }
  // With an area 1000 wide and a 600-wide line, right alignment gives x 400 and centring gives x
  // 200.
  switch (layout_.alignment) {
    case TLineAlignment::kRight:
      x_ = area.width - width;
      break;
    case TLineAlignment::kCentre:
      x_ = (area.width - width) / 2;
      break;
    case TLineAlignment::kLeft:
      x_ = layout_.spaceH;
      break;
  }
  int height = surface_.TextHeight(text);
  // The check uses the line's own height, not lineSpacing_.
  if (!textFile_ && y_ + height >= area.height) NewPage();
  DrawText(x_, text);
  // y_ moves down by the text height before NewLine, which then decides whether the following line
  // still fits.
  y_ += height;
  NewLine();
}

void TPageWriter::Write(std::string_view piece) {
  const TTextArea& area = layout_.area;
  std::string text = ExpandTabs(piece, layout_.tabSize);
  int width = surface_.TextWidth(text);
  // The room is what remains of the line after x_, so consecutive Writes share one line.
  if (width > area.width - x_ && text.size() > 1) {
    if (!layout_.wordWrap) {
      Write(std::string_view(text).substr(0, FittingPrefixLength(surface_, text, area.width - x_)));
      return;
    }
    std::string rest = text;
    while (!rest.empty()) {
      TBrokenText broken =
          BreakText(surface_, rest, area.width - x_ - layout_.spaceH, TBreakFor::kWriteOrCell);
      Write(broken.piece);
      rest = std::move(broken.rest);
      if (!rest.empty()) {
        // Each continuation goes on a line of its own rather than over the piece before it.
        y_ += surface_.TextHeight(broken.piece);
        NewLine();
      }
    }
    return;
  }
  // Unlike WriteLine, this check uses lineSpacing_ rather than the text's height.
  if (!textFile_ && y_ + lineSpacing_ >= area.height) NewPage();
  DrawText(x_, text);
  // Only x_ advances. The line stays open until NewLine or WriteLine.
  x_ += width;
}

void TPageWriter::WriteTableLine(std::string_view row) {
  const TTextArea& area = layout_.area;
  // The format is parsed again on every row, so SetTableFormat takes effect on the next row.
  std::vector<TColumnLayout> columns = ParseColumnFormat(layout_.tableFormat, layout_.columnStyle);
  std::vector<std::string> cells = SplitCells(row, layout_.columnStyle.separator);
  // Missing cells become empty strings so that every column has a cell. Cells beyond the column
  // count are never printed.
  cells.resize(std::max(cells.size(), columns.size()));
  TFieldValues fields{lineNumber_, pageNumber_, layout_.date, layout_.time, layout_.title};
  // Field codes take the line and page numbers current when the row starts.
  for (std::string& cell : cells) cell = ReplaceFieldCodes(cell, fields);

  // The padding is three vertical pen widths: with 600 pixels per inch the pen is 2, so the
  // padding is 6.
  int padding = VerticalPen() * 3;
  // Every pass of this row uses the one box height measured from the whole row text.
  int boxHeight = surface_.TextHeight(row);
  // Each pass prints one visual row. Passes continue while any cell still has text left from
  // wrapping.
  for (bool firstRow = true;; firstRow = false) {
    bool continues = false;
    int x = 0;
    for (std::size_t i = 0; i < columns.size(); ++i) {
      int cellWidth =
          UnitsToPixels(columns[i].Extent(), layout_.measureUnit, layout_.pixelsPerInchX);
      std::string piece;
      std::string rest;
      if (layout_.wordWrap) {
        TBrokenText broken = BreakText(surface_, cells[i], cellWidth, TBreakFor::kWriteOrCell);
        piece = std::move(broken.piece);
        rest = std::move(broken.rest);
        // A line feed ends the piece early, and what follows it goes before the remainder. The
        // piece "ab\ncd" with rest "ef" becomes piece "ab" and rest "cd ef".
        std::size_t lineFeed = piece.find('\n');
        if (lineFeed != std::string::npos) {
          std::string after = piece.substr(lineFeed + 1);
          rest = rest.empty() ? after : after + " " + rest;
          piece.resize(lineFeed);
        }
      } else {
        // Without wrapping the cell is cut to what fits. Its rest stays empty, so the row takes
        // one pass.
        piece = cells[i].substr(0, FittingPrefixLength(surface_, cells[i], cellWidth));
      }
      int pieceWidth = surface_.TextWidth(piece);
      int offset = CellOffset(columns[i].alignment, cellWidth, pieceWidth, padding);
      if (textFile_) {
        WriteSpaces(offset);
        *textFile_ << piece;
        // Text mode pads each cell to its full width so the columns line up.
        WriteSpaces(cellWidth - offset - pieceWidth);
      } else {
        surface_.DrawText(area.left + x + offset, area.top + y_, piece);
        bool boxed = layout_.tableGrid && columns[i].TakesGrid();
        // Band cells never make a page count as holding body text.
        if (!inHeaderOrFooter_) pageHoldsBody_ = pageHoldsBody_ || boxed || !piece.empty();
        if (boxed) {
          int top = area.top + y_;
          int left = area.left + x;
          surface_.DrawLine(left, top, left, top + boxHeight, VerticalPen());
          surface_.DrawLine(left + cellWidth, top, left + cellWidth, top + boxHeight,
                            VerticalPen());
          // Only the first pass draws a top edge. Later passes reuse the previous pass's bottom
          // edge.
          if (firstRow) surface_.DrawLine(left, top, left + cellWidth, top, HorizontalPen());
          surface_.DrawLine(left, top + boxHeight, left + cellWidth, top + boxHeight,
                            HorizontalPen());
        }
      }
      x += cellWidth;
      cells[i] = std::move(rest);
      continues = continues || !cells[i].empty();
    }
    // Band rows never call NewLine, so they cannot break a page or raise the line count. y_ still
    // advances for wrapped band cells.
    if (inHeaderOrFooter_) {
      if (textFile_) *textFile_ << "\r\n";
      if (!continues) return;
      y_ += boxHeight;
      continue;
    }
    // A set default row height, given in units, replaces the text's box height.
    y_ += layout_.defaultRowHeight > 0
              ? UnitsToPixels(layout_.defaultRowHeight, layout_.measureUnit, layout_.pixelsPerInchY)
              : boxHeight;
    // NewLine may start a new page, and any continuation passes then print there.
    NewLine();
    if (!continues) return;
  }
}

void TPageWriter::DrawHorizontalLine(int penWidth) {
  if (textFile_) return;
  const TTextArea& area = layout_.area;
  surface_.DrawLine(area.left, area.top + y_, area.left + area.width, area.top + y_, penWidth);
  // A rule counts as body, so the page is kept by EndDoc and NewPage.
  pageHoldsBody_ = true;
}

void TPageWriter::WriteHeaderRow(const std::string& cells, const std::string& format,
                                 const TPrintFont& font, bool atTop) {
  SetFont(font);
  // SetFont has just recomputed the spacing for the band's font, and the band's row is placed with
  // it.
  int s = lineSpacing_;
  y_ = atTop ? HeaderRowY(layout_.area, s) : FooterRowY(layout_.area, s, layout_.usableHeight);
  // The band's format overwrites the table format. StartPage saves and restores the table format
  // around the bands.
  layout_.tableFormat = format;
  WriteTableLine(cells);
}

void TPageWriter::StartPage() {
  // The position and count are reset before OnNewPage, so the callback sees the top of an empty
  // page.
  x_ = y_ = lineNumber_ = 0;
  pageHoldsBody_ = false;
  if (OnNewPage) OnNewPage();
  // The font, table format and grid are saved because the band rows overwrite them. The grid is
  // turned off so bands are not boxed.
  std::string tableFormat = layout_.tableFormat;
  bool tableGrid = layout_.tableGrid;
  TPrintFont font = layout_.font;
  layout_.tableGrid = false;
  // This flag keeps the band rows from breaking pages or counting as body text.
  inHeaderOrFooter_ = true;
  if (!layout_.header.empty())
    WriteHeaderRow(layout_.header, layout_.headerFormat, layout_.headerFont, true);
  if (!layout_.footer.empty())
    WriteHeaderRow(layout_.footer, layout_.footerFormat, layout_.footerFont, false);
  layout_.tableFormat = tableFormat;
  layout_.tableGrid = tableGrid;
  SetFont(font);
  // The band rows moved y_ and may have raised the line count, so both are reset and the body
  // starts at the top.
  x_ = y_ = lineNumber_ = 0;
  inHeaderOrFooter_ = false;
  if (OnNewLine) OnNewLine();
  if (!textFile_) DrawBorders();
}

void TPageWriter::DrawBorders() {
  const TTextArea& a = layout_.area;
  int by = UnitsToPixels(layout_.pageBorderOffset, layout_.measureUnit, layout_.pixelsPerInchY);
  int bx = UnitsToPixels(layout_.pageBorderOffset, layout_.measureUnit, layout_.pixelsPerInchX);
  // The borders lie outside the text area by pageBorderOffset on each side; an offset of 0 puts
  // them on the area's edges.
  int left = a.left - bx, right = a.left + a.width + bx;
  int top = a.top - by, bottom = a.top + a.height + by;
  if (layout_.pageBorders & pbTop) surface_.DrawLine(left, top, right, top, HorizontalPen());
  if (layout_.pageBorders & pbBottom)
    surface_.DrawLine(left, bottom, right, bottom, HorizontalPen());
  if (layout_.pageBorders & pbLeft) surface_.DrawLine(left, top, left, bottom, VerticalPen());
  if (layout_.pageBorders & pbRight) surface_.DrawLine(right, top, right, bottom, VerticalPen());
}
