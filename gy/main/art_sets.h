// The image strips of the resources come in three sets, drawn for screens at 100%, 150% and
// 200%; a window shows the set that fits its DPI.
#pragma once

struct TArtSet {
  int imageSize;  // width and height of one image, in pixels
  int toolbar;
  int menuImages;
  int symbols;
};

// The set whose images are at least as large as 16-pixel images scaled to `dpi`, the
// largest set above 200%. Images are shown at their own size, never shrunk or stretched.
const TArtSet& ArtSetFor(unsigned dpi);
