// The ANSI table's arithmetic (portable): its three grid layouts, the code of a cell, the
// status texts of a selected code, the window's default place beside the taskbar, and the
// stored form of the layout.
#pragma once

#include <optional>
#include <string>

enum class TAnsiGrid { Horizontal, Vertical, Standard };

struct TAnsiGridShape {
  int columns = 16;
  int rows = 16;
  int cellSize = 18;  // pixels at 96 DPI, square
  int visibleRows = 16;
};
TAnsiGridShape ShapeOf(TAnsiGrid grid);

// The grid's size in pixels at 96 DPI: each cell and its line, one line more; the standard
// grid shows six rows and a vertical scroll bar `scrollBarWidth` wide.
int GridWidth(TAnsiGrid grid, int scrollBarWidth);
int GridHeight(TAnsiGrid grid);

// The code of a cell; its column and row in a grid.
inline int CodeAt(const TAnsiGridShape& shape, int column, int row) {
  return column + row * shape.columns;
}
inline int ColumnOf(const TAnsiGridShape& shape, int code) { return code % shape.columns; }
inline int RowOf(const TAnsiGridShape& shape, int code) { return code / shape.columns; }

// "Alt + 0065": the code with at least three digits after "Alt + 0".
std::string AltCodeText(int code);
// "Char: " and the character itself.
std::string CharText(int code);

// "Horiz", "Vert" or "Standard"; reading takes any other text as the standard grid.
std::string GridSetting(TAnsiGrid grid);
TAnsiGrid GridFromSetting(const std::string& setting);

// Whether a key typed into the size box is kept: digits and control characters.
bool SizeKeyAccepted(char key);

// The window's default top-left corner: 20 pixels clear of the taskbar where it lies on the
// right or at the bottom, else of the screen's edge.
struct TTaskbar {
  int left = 0, top = 0, right = 0, bottom = 0;
};
struct TPlace {
  int left = 0, top = 0;
  bool operator==(const TPlace&) const = default;
};
TPlace DefaultAnsiPlace(const TTaskbar& taskbar, int screenWidth, int screenHeight, int windowWidth,
                        int windowHeight);
