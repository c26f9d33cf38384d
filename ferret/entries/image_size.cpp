#include "entries/image_size.h"

#include <fstream>

#include "entries/cache_entry.h"
#include "entries/content_type.h"

namespace {

std::int16_t LittleEndian16(const std::uint8_t* p) {
  return static_cast<std::int16_t>(p[0] | (p[1] << 8));
}

std::int16_t BigEndian16(const std::uint8_t* p) {
  return static_cast<std::int16_t>((p[0] << 8) | p[1]);
}

constexpr std::size_t kImageProbeBytes = 2048;
constexpr std::size_t kGifHeader = 13;
constexpr std::size_t kMinBlock = 11;

}  // namespace

void MeasureGif(const std::uint8_t* data, std::size_t size, std::int16_t& width,
                std::int16_t& height) {
  if (size < 3 || data[0] != 'G' || data[1] != 'I' || data[2] != 'F') return;
  std::size_t pos = kGifHeader;
  if (size > 10 && (data[10] & 0x80)) pos += 3u * (2u << (data[10] & 7));
  while (pos < size && size - pos >= kMinBlock) {
    switch (data[pos]) {
      case '!': {  // extension: introducer, label, then sub-blocks up to an empty one
        pos += 2;
        while (pos < size && data[pos] != 0) pos += 1u + data[pos];
        pos += 1;
        break;
      }
      case ',':  // image descriptor: left, top, width, height
        width = LittleEndian16(data + pos + 5);
        height = LittleEndian16(data + pos + 7);
        return;
      case ';':  // trailer: no image in this file
        width = height = 0;
        return;
      default:
        return;
    }
  }
  // The bytes ran out before an image descriptor: the size stays unknown, to be measured
  // again from more of the file.
}

void MeasureJpeg(const std::uint8_t* data, std::size_t size, std::int16_t& width,
                 std::int16_t& height) {
  for (std::size_t i = 0; i + 1 < size; ++i) {
    if (data[i] != 0xFF || (data[i + 1] != 0xC0 && data[i + 1] != 0xC2)) continue;
    std::size_t marker = i + 1;
    if (marker + 8 > size) return;  // the frame header is cut off
    height = BigEndian16(data + marker + 4);
    width = BigEndian16(data + marker + 6);
    return;
  }
}

void MeasureEntryImage(CCacheEntry& entry, const std::uint8_t* data, std::size_t size) {
  if (entry.m_nType == kTypeGif)
    MeasureGif(data, size, entry.m_nWidth, entry.m_nHeight);
  else if (entry.m_nType == kTypeJpeg)
    MeasureJpeg(data, size, entry.m_nWidth, entry.m_nHeight);
}

void MeasureImageFile(CCacheEntry& image) {
  std::ifstream file(image.m_pszLocalFile, std::ios::binary);
  if (!file) return;
  char probe[kImageProbeBytes];
  file.read(probe, sizeof probe);
  MeasureEntryImage(image, reinterpret_cast<const std::uint8_t*>(probe),
                    static_cast<std::size_t>(file.gcount()));
}
