/*
 * Checks MeasureGif and MeasureJpeg, which read an image's width and height from its first bytes
 * into 16-bit outputs. The GIF cases are built from a header, an optional colour table, extension
 * blocks and an image descriptor. The JPEG cases give raw marker segments. When the bytes run out
 * or do not fit the format, the outputs are left as they were.
 */
#include "entries/image_size.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;

// The header is 13 bytes; with flag 0x80 and a size field of 0, the colour table has 2 entries of
// 3 bytes, so 6 more bytes follow.
Bytes GifHeader(bool colourTable) {
  // "GIF89a", screen 10 x 10, flags (global colour table of 2 entries when set), bg, aspect.
  Bytes bytes = {'G',
                 'I',
                 'F',
                 '8',
                 '9',
                 'a',
                 10,
                 0,
                 10,
                 0,
                 static_cast<std::uint8_t>(colourTable ? 0x80 : 0x00),
                 0,
                 0};
  if (colourTable) bytes.insert(bytes.end(), 6, 0xAA);
  return bytes;
}

// The ',' separator and a left and top of 0, then width and height low byte first, so 300 becomes
// 0x2C, 0x01, followed by a few bytes of image data.
Bytes ImageDescriptor(int width, int height) {
  return {',',
          0,
          0,
          0,
          0,
          static_cast<std::uint8_t>(width & 0xFF),
          static_cast<std::uint8_t>(width >> 8),
          static_cast<std::uint8_t>(height & 0xFF),
          static_cast<std::uint8_t>(height >> 8),
          0,
          2,
          1,
          0};
}

Bytes Join(std::initializer_list<Bytes> parts) {
  Bytes all;
  for (const Bytes& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

struct Size {
  int width;
  int height;
  bool operator==(const Size&) const = default;
};

Size Gif(const Bytes& bytes) {
  // Both sizes start at -1, so a size the function never sets shows as -1.
  std::int16_t width = -1, height = -1;
  MeasureGif(bytes.data(), bytes.size(), width, height);
  return {width, height};
}

Size Jpeg(const Bytes& bytes) {
  std::int16_t width = -1, height = -1;
  MeasureJpeg(bytes.data(), bytes.size(), width, height);
  return {width, height};
}

TEST(GifSize, FindsTheFirstImageDescriptor) {
  // A graphic control extension with 4 data bytes and a comment extension of 3-byte and 2-byte
  // sub-blocks, each closed by a 0 length, must be skipped to reach the descriptor.
  Bytes graphicControl = {'!', 0xF9, 4, 1, 0, 0, 0, 0};
  Bytes comment = {'!', 0xFE, 3, 'a', 'b', 'c', 2, 'd', 'e', 0};
  EXPECT_EQ(Gif(Join({GifHeader(true), ImageDescriptor(300, 200)})), (Size{300, 200}));
  EXPECT_EQ(Gif(Join({GifHeader(false), graphicControl, comment, ImageDescriptor(640, 480)})),
            (Size{640, 480}));
}

TEST(GifSize, OnlyTheTrailerMeasuresZeroAndBytesRunningOutLeaveTheSizeUnknown) {
  // Reaching the ';' trailer measures 0 x 0; the other cases end without a size because the bytes
  // stop, a block is of an unknown kind, or the header is not GIF.
  const struct {
    const char* what;
    Bytes bytes;
    Size size;
  } cases[] = {
      {"the trailer: no image in the file",
       Join({GifHeader(false), Bytes{';'}, Bytes(12, 0)}),
       {0, 0}},
      {"the header and colour table only", GifHeader(true), {-1, -1}},
      {"fewer than 11 bytes after the header",
       Join({GifHeader(false), Bytes{'!', 0xF9, 4, 1, 0}}),
       {-1, -1}},
      {"a comment running past the bytes read",
       Join({GifHeader(false), Bytes{'!', 0xFE, 250, 1, 2, 3, 4, 5, 6, 7, 8, 9}}),
       {-1, -1}},
      {"an unknown block", Join({GifHeader(false), Bytes(12, 'x')}), {-1, -1}},
      {"not a GIF", Bytes{'P', 'N', 'G', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, {-1, -1}},
      {"too short to say", Bytes{'G', 'I'}, {-1, -1}},
  };
  for (const auto& c : cases) EXPECT_EQ(Gif(c.bytes), c.size) << c.what;
}

TEST(JpegSize, ReadsTheFirstFrameHeader) {
  // SOI, an APP0 segment of length 4, then a baseline frame header whose height 0x01E0 = 480 comes
  // before its width 0x0280 = 640.
  Bytes baseline = {0xFF, 0xD8, 0xFF, 0xE0, 0,    4,    0,    0,    0xFF,
                    0xC0, 0,    17,   8,    0x01, 0xE0, 0x02, 0x80, 3};
  // A progressive frame header straight after SOI, with height 100 and width 50.
  Bytes progressive = {0xFF, 0xD8, 0xFF, 0xC2, 0, 17, 8, 0, 100, 0, 50, 3};
  EXPECT_EQ(Jpeg(baseline), (Size{640, 480}));
  EXPECT_EQ(Jpeg(progressive), (Size{50, 100}));
  // An APP0 segment of length 0 leaves the size unknown.
  EXPECT_EQ(Jpeg(Bytes{0xFF, 0xD8, 0xFF, 0xE0, 0, 0}), (Size{-1, -1}));
  EXPECT_EQ(Jpeg(Bytes{0xFF, 0xD8, 0xFF, 0xC0, 0, 17, 8, 1}), (Size{-1, -1}));  // cut short
}

}  // namespace
