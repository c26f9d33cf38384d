// The scaling helper and the sets of pictures drawn for 100%, 150% and 200%.
#include <windows.h>

#include <gtest/gtest.h>

#include "framework/dpi.h"
#include "framework/scoped_handles.h"
#include "res/resource.h"

namespace {

TEST(Dpi, LengthsScaleToTheDpiAndBackToTheSizeTheyHadOnTheScreen) {
  const struct {
    UINT dpi;
    int length;
    int expected;
  } cases[] = {{96, 250, 250}, {120, 250, 313}, {144, 55, 83}, {192, 92, 184}, {144, -3, -5}};
  for (const auto& c : cases)
    EXPECT_EQ(ScaleToDpi(c.dpi, c.length), c.expected) << c.length << " at " << c.dpi;
  // Rescaled converts between two DPIs: 375 × 96/144 = 250, and 300 × 144/96 = 450.
  EXPECT_EQ(Rescaled(375, 144, 96), 250);
  EXPECT_EQ(Rescaled(300, 96, 144), 450);
}

TEST(Dpi, AWindowFollowsTheDpiItWasMovedToUntilItIsGone) {
  HWND window = CreateWindowExA(0, "STATIC", "", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr,
                                GetModuleHandleA(nullptr), nullptr);
  ASSERT_NE(window, nullptr);
  HWND child = CreateWindowExA(0, "STATIC", "", WS_CHILD, 0, 0, 5, 5, window, nullptr,
                               GetModuleHandleA(nullptr), nullptr);
  UINT system = GetWindowDpi(window);
  // The test picks a DPI that differs from the system's so that the change can be seen.
  UINT other = system == 192 ? 144 : 192;
  SetWindowDpi(window, other);
  EXPECT_EQ(GetWindowDpi(window), other);
  EXPECT_EQ(GetWindowDpi(child), other) << "a child window is laid out for its top-level's DPI";
  // Scaled looks up the DPI of the child's top-level window.
  EXPECT_EQ(Scaled(child, 10), ScaleToDpi(other, 10));
  ForgetWindowDpi(window);
  // Once the top-level window is forgotten, the child falls back to the system's DPI.
  EXPECT_EQ(GetWindowDpi(child), system);
  // Destroying the top-level window also destroys the child.
  DestroyWindow(window);
}

TEST(Dpi, AFontKeepsItsSizeOnTheScreen) {
  CScopedGdiObject<HFONT> font(
      CreateFontA(-12, 0, 0, 0, FW_BOLD, FALSE, FALSE, FALSE, ANSI_CHARSET, 0, 0, 0, 0, "Arial"));
  ASSERT_TRUE(font);
  CScopedGdiObject<HFONT> larger = RescaledFont(font.Get(), 96, 144);
  ASSERT_TRUE(larger);
  LOGFONTA shape{};
  GetObjectA(larger.Get(), sizeof shape, &shape);
  // The height follows the DPI, -12 × 144/96 = -18, while the weight and the face stay the same.
  EXPECT_EQ(shape.lfHeight, -18);
  EXPECT_EQ(shape.lfWeight, FW_BOLD);
  EXPECT_STREQ(shape.lfFaceName, "Arial");
  // A null font still gives a font, scaled from the system's font.
  EXPECT_TRUE(RescaledFont(nullptr, 96, 192)) << "the system's font stands in for none";
}

// The nearest set at or above the scaling: pictures are never shrunk, and 120 DPI (125%)
// takes the 150% set.
TEST(ArtSets, AWindowTakesTheSetDrawnForTheNearestScalingAtOrAboveItsOwn) {
  const struct {
    UINT dpi;
    int percent;
  } cases[] = {{72, 100},  {96, 100},  {97, 150},  {120, 150},
               {144, 150}, {168, 200}, {192, 200}, {288, 200}};
  for (const auto& c : cases) EXPECT_EQ(ArtSetFor(c.dpi).percent, c.percent) << c.dpi;
  // Length scales a 100% size to the set: 15 at 150% gives 22.
  EXPECT_EQ(ArtSetFor(144).Length(15), 22);
  // Bitmap maps a 100% resource id to the id of the same picture in its set.
  EXPECT_EQ(ArtSetFor(192).Bitmap(IDB_LIST_ICONS), static_cast<UINT>(IDB_LIST_ICONS_200));
}

// Every set holds the same pictures, each at its set's size.
TEST(ArtSets, EverySetHoldsEveryPictureAtItsOwnSize) {
  // A strip of `count` pictures side by side, each `width` by `height` at 100%.
  const struct {
    UINT bitmap;
    int count;
    int width;
    int height;
  } pictures[] = {
      {IDR_TOOLBAR_NETSCAPE, 10, 16, 15}, {IDR_TOOLBAR_OPERA, 10, 16, 15},
      {IDR_TOOLBAR_MOSAIC, 10, 16, 15},   {IDR_TOOLBAR_EXPLORER, 10, 16, 15},
      {IDR_TOOLBAR_NEXT, 1, 32, 32},      {IDB_PROGRAM_PICTURE, 1, 64, 64},
      {IDB_LIST_ICONS, 10, 16, 16},
  };
  // One DPI for each set.
  for (UINT dpi : {96u, 144u, 192u}) {
    const ArtSet& set = ArtSetFor(dpi);
    for (const auto& picture : pictures) {
      CScopedGdiObject<HBITMAP> bitmap(LoadArtBitmap(set, picture.bitmap));
      ASSERT_TRUE(bitmap) << picture.bitmap << " at " << set.percent << "%";
      BITMAP size{};
      GetObjectA(bitmap.Get(), sizeof size, &size);
      // The strip's width is the count times the scaled width: at 150% a toolbar strip is 10 ×
      // Length(16) wide.
      EXPECT_EQ(size.bmWidth, picture.count * set.Length(picture.width))
          << picture.bitmap << " at " << dpi;
      EXPECT_EQ(size.bmHeight, set.Length(picture.height)) << picture.bitmap << " at " << dpi;
    }
  }
}

}  // namespace
