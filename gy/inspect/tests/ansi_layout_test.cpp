// The ANSI table's arithmetic: layouts, codes of cells, status texts, settings and the
// default place.
#include <gtest/gtest.h>

#include "inspect/ansi_layout.h"

namespace {

TEST(AnsiLayout, GridsHoldAllCodesAtTheirSizes) {
  struct Case {
    TAnsiGrid grid;
    int columns, rows, width, height;
  };
  const Case kCases[] = {
      {TAnsiGrid::Horizontal, 32, 8, 32 * 19 + 1, 8 * 19 + 1},
      {TAnsiGrid::Vertical, 16, 16, 16 * 19 + 1, 16 * 19 + 1},
      {TAnsiGrid::Standard, 8, 32, 17 + 8 * 41 + 1, 6 * 40 + 7},
  };
  for (const Case& c : kCases) {
    TAnsiGridShape shape = ShapeOf(c.grid);
    EXPECT_EQ(shape.columns, c.columns);
    EXPECT_EQ(shape.rows, c.rows);
    EXPECT_EQ(shape.columns * shape.rows, 256);
    EXPECT_EQ(GridWidth(c.grid, 17), c.width);
    EXPECT_EQ(GridHeight(c.grid), c.height);
    // Every code keeps its place when the layout changes: column and row give it back.
    for (int code : {0, 65, 127, 255})
      EXPECT_EQ(CodeAt(shape, ColumnOf(shape, code), RowOf(shape, code)), code);
  }
  EXPECT_EQ(CodeAt(ShapeOf(TAnsiGrid::Vertical), 1, 4), 65);
  EXPECT_EQ(ColumnOf(ShapeOf(TAnsiGrid::Horizontal), 65), 1);
  EXPECT_EQ(RowOf(ShapeOf(TAnsiGrid::Horizontal), 65), 2);
  EXPECT_EQ(RowOf(ShapeOf(TAnsiGrid::Standard), 65), 8);
}

TEST(AnsiLayout, StatusTextsAndSettings) {
  EXPECT_EQ(AltCodeText(65), "Alt + 0065");
  EXPECT_EQ(AltCodeText(0), "Alt + 0000");
  EXPECT_EQ(AltCodeText(255), "Alt + 0255");
  EXPECT_EQ(CharText(65), "Char: A");
  EXPECT_EQ(CharText(0), std::string("Char: ") + '\0');
  EXPECT_EQ(GridFromSetting("Horiz"), TAnsiGrid::Horizontal);
  EXPECT_EQ(GridFromSetting("Vert"), TAnsiGrid::Vertical);
  for (const char* other : {"Standard", "vert", "", "Horizontal"})
    EXPECT_EQ(GridFromSetting(other), TAnsiGrid::Standard) << other;
  for (TAnsiGrid grid : {TAnsiGrid::Horizontal, TAnsiGrid::Vertical, TAnsiGrid::Standard})
    EXPECT_EQ(GridFromSetting(GridSetting(grid)), grid);
  EXPECT_TRUE(SizeKeyAccepted('7'));
  EXPECT_TRUE(SizeKeyAccepted('\b'));
  EXPECT_FALSE(SizeKeyAccepted('a'));
  EXPECT_FALSE(SizeKeyAccepted('-'));
}

TEST(AnsiLayout, DefaultPlaceKeepsClearOfTheTaskbar) {
  // 1024 by 768, a window of 380 by 420.
  EXPECT_EQ(DefaultAnsiPlace({0, 738, 1024, 768}, 1024, 768, 380, 420),
            (TPlace{1024 - 400, 738 - 440}));  // at the bottom
  EXPECT_EQ(DefaultAnsiPlace({964, 0, 1024, 768}, 1024, 768, 380, 420),
            (TPlace{964 - 400, 768 - 440}));  // on the right
  EXPECT_EQ(DefaultAnsiPlace({0, 0, 1024, 30}, 1024, 768, 380, 420),
            (TPlace{624, 328}));  // at the top: the screen's corner
  EXPECT_EQ(DefaultAnsiPlace({}, 1024, 768, 380, 420), (TPlace{624, 328}));
}

}  // namespace
