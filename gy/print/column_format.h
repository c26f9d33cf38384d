// Column layouts of table, header and footer rows (portable): "<2.5|^3|>1" read into
// columns, written back in the normal form, converted between units; and where a piece of
// text sits inside its cell.
#pragma once

#include <string>
#include <string_view>
#include <vector>

enum class TCellAlignment { kLeft, kRight, kCentre };

struct TColumnLayout {
  TCellAlignment alignment = TCellAlignment::kLeft;
  double width = 0;  // in measure units; negative: |width| wide and never boxed by the grid

  double Extent() const { return width < 0 ? -width : width; }
  bool TakesGrid() const { return width >= 0; }
};

// How numbers in a format are read and written.
struct TColumnFormatStyle {
  char separator = '|';
  char decimalSeparator = '.';
  double defaultColWidth = 0;
};

// The columns of a format string. An empty layout, one that is only an alignment
// character, and a width that does not parse take the default column width.
std::vector<TColumnLayout> ParseColumnFormat(std::string_view format,
                                             const TColumnFormatStyle& style);

// A format in its stored form: each column's alignment character and its width with up to 15
// significant digits, joined by the separator.
std::string NormalizedColumnFormat(std::string_view format, const TColumnFormatStyle& style);

// The format with every column width multiplied by factor (a change of measure unit).
std::string ScaledColumnFormat(std::string_view format, double factor,
                               const TColumnFormatStyle& style);

// A width in general notation with the style's decimal separator.
std::string FormatWidth(double width, char decimalSeparator);

// Splits text at a separator; an empty text is one empty cell.
std::vector<std::string> SplitCells(std::string_view text, char separator);

// Offset of a piece inside a cell c pixels wide: right and centre alignment, and a padding of
// p pixels away from the cell's edge when the piece leaves room for it.
int CellOffset(TCellAlignment alignment, int cellWidth, int pieceWidth, int padding);
