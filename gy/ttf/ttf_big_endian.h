// The big-endian integers of font files, and reads that either get all the bytes of a field
// or report that the data ends first.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "ttf/ttf_byte_source.h"

inline std::uint16_t BigEndian16(const unsigned char* bytes) {
  return static_cast<std::uint16_t>(bytes[0] << 8 | bytes[1]);
}

inline std::uint32_t BigEndian32(const unsigned char* bytes) {
  return std::uint32_t{bytes[0]} << 24 | std::uint32_t{bytes[1]} << 16 |
         std::uint32_t{bytes[2]} << 8 | std::uint32_t{bytes[3]};
}

// Reads exactly `Size` bytes at `offset`; false when the data ends before them.
template <std::size_t Size>
bool ReadExactly(TTFByteSource& source, std::uint64_t offset,
                 std::array<unsigned char, Size>& out) {
  return source.ReadAt(offset, out.data(), Size) == Size;
}
