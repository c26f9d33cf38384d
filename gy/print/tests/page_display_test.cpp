// Showing pages on the screen: sizes at a zoom, scrolling, fitting and the gradient.
#include <gtest/gtest.h>

#include "print/page_display.h"

namespace {

TEST(PageDisplay, PageLengthsFollowTheZoomAndBothResolutions) {
  struct Case {
    int pixels, zoom, printerPpi, screenPpi, expected;
  };
  const Case kCases[] = {
      {2550, 100, 300, 96, 816},  // letter width at 300 dpi, full size on a 96-dpi screen
      {2550, 50, 300, 96, 408},    {2550, 25, 300, 96, 204},
      {3300, 100, 300, 144, 1584}, {5100, 10, 600, 96, 82},  // 81.6 rounds up
      {25, 50, 100, 100, 12},  // 12.5: halves go to the even neighbour
      {27, 50, 100, 100, 14},  // 13.5
      {100, 100, 0, 96, 0},
  };
  for (const Case& c : kCases)
    EXPECT_EQ(ScreenLength(c.pixels, c.zoom, c.printerPpi, c.screenPpi), c.expected)
        << c.pixels << " at " << c.zoom << "%";
}

TEST(PageDisplay, ScrollRangesAndPositions) {
  EXPECT_EQ(ScrollRange(408, 2), 414);
  EXPECT_EQ(ScrollRange(408, 0), 410);  // no shadow: the page and its frame
  EXPECT_EQ(ScrollRange(408, -3), 410);
  EXPECT_EQ(ScrollPositionAfterZoom(zlTopLeft, false, 1000, 400), 0);
  EXPECT_EQ(ScrollPositionAfterZoom(zlTopCenter, false, 1000, 400), 300);
  EXPECT_EQ(ScrollPositionAfterZoom(zlTopCenter, true, 1000, 400), 0);
  EXPECT_EQ(ScrollPositionAfterZoom(zlCenter, true, 1001, 400), 300);
  EXPECT_EQ(ScrollPositionAfterZoom(zlCenter, false, 300, 400), 0);
}

TEST(PageDisplay, FittingTheWidthOrTheWholePage) {
  // 600 screen pixels less a 17-pixel scroll bar, two 2-pixel shadows and the frame: 577
  // pixels for 8.5 inches at 96 dpi (816 pixels at 100%) is 70.7%, truncated to 70.
  EXPECT_EQ(FitZoom(600, 17, 2, 300, 96, 2550), 70);
  EXPECT_EQ(ScreenLength(2550, FitZoom(600, 17, 2, 300, 96, 2550), 300, 96), 571);
  EXPECT_EQ(FitZoom(600, 17, 0, 300, 96, 2550), 71);
  // A letter page (816 by 1056 at 100%) in a wide view fits its height, in a tall one its width.
  EXPECT_FALSE(WholePageFitsWidth(816, 1056, 800, 400));
  EXPECT_TRUE(WholePageFitsWidth(816, 1056, 300, 800));
}

TEST(PageDisplay, GradientRunsFromBlackToTheColour) {
  const std::uint32_t kColor = 0x00C08040;  // blue C0, green 80, red 40
  EXPECT_EQ(GradientRowColor(kColor, 0, 100), 0u);
  EXPECT_EQ(GradientRowColor(kColor, 100, 100), kColor);
  EXPECT_EQ(GradientRowColor(kColor, 50, 100), 0x00604020u);
  EXPECT_EQ(GradientRowColor(kColor, 1, 3), 0x00402a15u);  // each channel truncated
}

}  // namespace
