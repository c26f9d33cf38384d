// The ANSI table's arithmetic.
#include "inspect/ansi_layout.h"

#include <cstdio>

TAnsiGridShape ShapeOf(TAnsiGrid grid) {
  switch (grid) {
    case TAnsiGrid::Horizontal:
      // The fields are columns, rows, cellSize and visibleRows. Every layout has 256 cells: 32x8,
      // 16x16, or 8x32 with only six rows of 40 pixels in view.
      return {32, 8, 18, 8};
    case TAnsiGrid::Vertical:
      return {16, 16, 18, 16};
    case TAnsiGrid::Standard:
      break;
  }
  return {8, 32, 40, 6};
}

int GridWidth(TAnsiGrid grid, int scrollBarWidth) {
  TAnsiGridShape shape = ShapeOf(grid);
  // Vertical: 16 * 19 + 1 = 305. Standard: 8 * 41 + 1 = 329, plus the scroll bar.
  int cells = shape.columns * (shape.cellSize + 1) + 1;
  return grid == TAnsiGrid::Standard ? scrollBarWidth + cells : cells;
}

int GridHeight(TAnsiGrid grid) {
  TAnsiGridShape shape = ShapeOf(grid);
  // 6 * 40 + 7 = 247, which is six rows of 41 pixels plus one line.
  if (grid == TAnsiGrid::Standard) return 6 * shape.cellSize + 7;
  return shape.rows * (shape.cellSize + 1) + 1;
}

std::string AltCodeText(int code) {
  char text[32];
  std::snprintf(text, sizeof text, "Alt + 0%03d", code);
  return text;
}

std::string CharText(int code) { return "Char: " + std::string(1, static_cast<char>(code)); }

std::string GridSetting(TAnsiGrid grid) {
  switch (grid) {
    case TAnsiGrid::Horizontal:
      return "Horiz";
    case TAnsiGrid::Vertical:
      return "Vert";
    case TAnsiGrid::Standard:
      break;
  }
  return "Standard";
}

TAnsiGrid GridFromSetting(const std::string& setting) {
  if (setting == "Horiz") return TAnsiGrid::Horizontal;
  if (setting == "Vert") return TAnsiGrid::Vertical;
  return TAnsiGrid::Standard;
}

bool SizeKeyAccepted(char key) {
  auto code = static_cast<unsigned char>(key);
  // The unsigned comparison keeps codes above 127 out of the control range; 32 and below take in
  // backspace and space.
  return code <= 32 || (key >= '0' && key <= '9');
}

TPlace DefaultAnsiPlace(const TTaskbar& taskbar, int screenWidth, int screenHeight, int windowWidth,
                        int windowHeight) {
  // With a 1920x1080 screen and a taskbar of {0, 1040, 1920, 1080}, only atBottom holds. A 400x420
  // window then gets {1500, 600}. A taskbar with left 0 or top 0 counts as neither.
  bool onRight = taskbar.left > 0 && taskbar.right >= screenWidth;
  bool atBottom = taskbar.top > 0 && taskbar.bottom >= screenHeight;
  int right = onRight ? taskbar.left : screenWidth;
  int bottom = atBottom ? taskbar.top : screenHeight;
  return {right - windowWidth - 20, bottom - windowHeight - 20};
}
