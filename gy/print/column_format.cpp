// Column layouts of table, header and footer rows.
#include "print/column_format.h"

#include <cstdio>
#include <cstdlib>

namespace {

// Reads column formats such as "<2.5|^3|>1" into alignment-and-width layouts and writes them back.
// SplitCells cuts a format at the style's separator. ParseColumn takes an optional leading
// alignment character and passes the rest to ParseWidth, and JoinColumns rebuilds the text through
// AlignmentCharacter and FormatWidth. NormalizedColumnFormat and ScaledColumnFormat are that parse
// followed by a join, and the scaled one multiplies each width in between. CellOffset stands
// apart, placing a piece of text inside a cell.
char AlignmentCharacter(TCellAlignment alignment) {
  switch (alignment) {
    case TCellAlignment::kRight:
      return '>';
    case TCellAlignment::kCentre:
      return '^';
    case TCellAlignment::kLeft:
      break;
  }
  return '<';
}

// The whole text as a number written with the given decimal separator, or nothing.
bool ParseWidth(std::string_view text, char decimalSeparator, double& width) {
  if (text.empty()) return false;
  std::string plain(text);
  // The style's decimal separator becomes '.' for strtod, and a literal '.' under another
  // separator fails, so with ',' the text "2,5" reads as 2.5 but "2.5" is rejected.
  for (char& c : plain) {
    if (c == decimalSeparator)
      c = '.';
    else if (c == '.' && decimalSeparator != '.')
      return false;
  }
  // strtod would take leading spaces, hexadecimal numbers, "inf" and "nan": a width is none
  // of them.
  for (char c : plain)
    if (!((c >= '0' && c <= '9') || c == '.' || c == '-' || c == '+' || c == 'e' || c == 'E'))
      return false;
  char* end = nullptr;
  double value = std::strtod(plain.c_str(), &end);
  // The whole text must be consumed: "1e" or "3-" parse only a prefix and are rejected.
  if (end != plain.c_str() + plain.size()) return false;
  width = value;
  return true;
}

TColumnLayout ParseColumn(std::string_view text, const TColumnFormatStyle& style) {
  TColumnLayout column;
  column.width = style.defaultColWidth;
  if (!text.empty()) {
    // Only the first character can be an alignment, and '<' is dropped while keeping the left
    // default. So "^3" is centred at width 3, while "x3" fails to parse, stays left and takes the
    // default width.
    switch (text.front()) {
      case '<':
        text.remove_prefix(1);
        break;
      case '>':
        column.alignment = TCellAlignment::kRight;
        text.remove_prefix(1);
        break;
      case '^':
        column.alignment = TCellAlignment::kCentre;
        text.remove_prefix(1);
        break;
    }
  }
  double width = 0;
  if (ParseWidth(text, style.decimalSeparator, width)) column.width = width;
  return column;
}

std::string JoinColumns(const std::vector<TColumnLayout>& columns,
                        const TColumnFormatStyle& style) {
  std::string format;
  for (std::size_t i = 0; i < columns.size(); ++i) {
    if (i > 0) format.push_back(style.separator);
    format.push_back(AlignmentCharacter(columns[i].alignment));
    format += FormatWidth(columns[i].width, style.decimalSeparator);
  }
  return format;
}

}  // namespace

// Every separator ends a cell, so "a||" gives "a", "" and "", and an empty text gives one empty
// cell.
std::vector<std::string> SplitCells(std::string_view text, char separator) {
  std::vector<std::string> cells;
  std::size_t start = 0;
  for (;;) {
    std::size_t end = text.find(separator, start);
    if (end == std::string_view::npos) {
      cells.emplace_back(text.substr(start));
      return cells;
    }
    cells.emplace_back(text.substr(start, end - start));
    start = end + 1;
  }
}

std::vector<TColumnLayout> ParseColumnFormat(std::string_view format,
                                             const TColumnFormatStyle& style) {
  std::vector<TColumnLayout> columns;
  // Without this early return, an empty format would become one column of default width.
  if (format.empty()) return columns;
  for (const std::string& cell : SplitCells(format, style.separator))
    columns.push_back(ParseColumn(cell, style));
  return columns;
}

std::string FormatWidth(double width, char decimalSeparator) {
  char buffer[40];
  // %.15g drops trailing zeros, so 2.50 is written "2.5" and 3.0 is written "3".
  std::snprintf(buffer, sizeof buffer, "%.15g", width);
  std::string text(buffer);
  for (char& c : text)
    if (c == '.') c = decimalSeparator;
  return text;
}

std::string NormalizedColumnFormat(std::string_view format, const TColumnFormatStyle& style) {
  return JoinColumns(ParseColumnFormat(format, style), style);
}

std::string ScaledColumnFormat(std::string_view format, double factor,
                               const TColumnFormatStyle& style) {
  std::vector<TColumnLayout> columns = ParseColumnFormat(format, style);
  for (TColumnLayout& column : columns) column.width *= factor;
  return JoinColumns(columns, style);
}

int CellOffset(TCellAlignment alignment, int cellWidth, int pieceWidth, int padding) {
  // Padding needs the piece to be strictly narrower than the cell less the padding. With cell 100
  // and padding 5, a piece of 80 gives 15 right and 5 left, and a piece of 96 gives 4 and 0.
  // Centre ignores padding and goes negative when the piece is wider than the cell.
  bool roomForPadding = pieceWidth < cellWidth - padding;
  switch (alignment) {
    case TCellAlignment::kRight:
      return cellWidth - pieceWidth - (roomForPadding ? padding : 0);
    case TCellAlignment::kCentre:
      return (cellWidth - pieceWidth) / 2;
    case TCellAlignment::kLeft:
      break;
  }
  return roomForPadding ? padding : 0;
}
