// Width and height of GIF and JPEG images from the first bytes of their files.
#pragma once

#include <cstddef>
#include <cstdint>

class CCacheEntry;

// GIF: a buffer not starting with "GIF" leaves both as they are (not measured). Otherwise
// the blocks after the header and global colour table are walked while at least 11 bytes
// remain: extensions are skipped, the first image descriptor gives the size; any other byte
// leaves both as they are; the trailer (a file without an image) gives 0 by 0; bytes running
// out before a descriptor leave both as they are, so a later, longer read measures again.
void MeasureGif(const std::uint8_t* data, std::size_t size, std::int16_t& width,
                std::int16_t& height);
// JPEG: the first 0xFF 0xC0 or 0xFF 0xC2 marker gives the big-endian height 4 bytes and
// width 6 bytes after the C0/C2 byte; without one (or when those bytes are missing) both
// stay as they are.
void MeasureJpeg(const std::uint8_t* data, std::size_t size, std::int16_t& width,
                 std::int16_t& height);
// Measures a GIF (type 2) or JPEG (type 1) entry from its first bytes; other types are
// left alone.
void MeasureEntryImage(CCacheEntry& entry, const std::uint8_t* data, std::size_t size);
// The same from the first 2048 bytes of the entry's file; an unreadable file leaves the
// size as it is.
void MeasureImageFile(CCacheEntry& image);
