/*
 * Picks one of three image-strip sets by comparing each set's image size with 16 pixels scaled to
 * a DPI.
 */
#include "main/art_sets.h"

#include <iterator>

#include "res/resource.h"

namespace {

constexpr unsigned kDesignDpi = 96;
constexpr int kDesignImageSize = 16;

constexpr TArtSet kArtSets[] = {
    {16, IDB_TOOLBAR, IDB_MENU_IMAGES, IDB_SYMBOLS},
    {24, IDB_TOOLBAR_150, IDB_MENU_IMAGES_150, IDB_SYMBOLS_150},
    {32, IDB_TOOLBAR_200, IDB_MENU_IMAGES_200, IDB_SYMBOLS_200},
};

}  // namespace

const TArtSet& ArtSetFor(unsigned dpi) {
  // The test is cross-multiplied so it stays in integers. At 144 DPI, 24*96 = 2304 meets 16*144 =
  // 2304, so the 24-pixel set is chosen.
  for (const TArtSet& set : kArtSets)
    if (static_cast<unsigned>(set.imageSize) * kDesignDpi >= kDesignImageSize * dpi) return set;
  return kArtSets[std::size(kArtSets) - 1];
}
