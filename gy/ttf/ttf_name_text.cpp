/*
 * Converts naming-table strings into single-byte text. Macintosh strings are copied byte for byte
 * up to the first zero. Microsoft UTF-16BE strings are decoded one code unit at a time through
 * Windows1252Byte, which keeps code units up to U+00FF as their low byte, finds the extras of
 * kWindows1252Extras by a linear search, and gives '?' for the rest. Surrogate pairs are not
 * combined, so a character outside the Basic Multilingual Plane becomes two '?'.
 */
#include "ttf/ttf_name_text.h"

#include <algorithm>
#include <cstddef>
#include <iterator>

namespace {

// The characters that Windows-1252 puts at 0x80..0x9F (0x81, 0x8D, 0x8F, 0x90 and 0x9D are
// unassigned). Names in fonts use them for quotes, dashes, the euro and the trade mark sign.
struct Windows1252Extra {
  char16_t character;
  unsigned char byte;
};
constexpr Windows1252Extra kWindows1252Extras[] = {
    {u'\u20AC', 0x80}, {u'\u201A', 0x82}, {u'\u0192', 0x83}, {u'\u201E', 0x84}, {u'\u2026', 0x85},
    {u'\u2020', 0x86}, {u'\u2021', 0x87}, {u'\u02C6', 0x88}, {u'\u2030', 0x89}, {u'\u0160', 0x8A},
    {u'\u2039', 0x8B}, {u'\u0152', 0x8C}, {u'\u017D', 0x8E}, {u'\u2018', 0x91}, {u'\u2019', 0x92},
    {u'\u201C', 0x93}, {u'\u201D', 0x94}, {u'\u2022', 0x95}, {u'\u2013', 0x96}, {u'\u2014', 0x97},
    {u'\u02DC', 0x98}, {u'\u2122', 0x99}, {u'\u0161', 0x9A}, {u'\u203A', 0x9B}, {u'\u0153', 0x9C},
    {u'\u017E', 0x9E}, {u'\u0178', 0x9F},
};

}  // namespace

unsigned char Windows1252Byte(char16_t character) {
  // A code unit up to U+00FF needs no table, because its value is already the byte: U+00E9 gives
  // 0xE9.
  if (character <= 0xFF) return static_cast<unsigned char>(character);
  const auto* found =
      std::find_if(std::begin(kWindows1252Extras), std::end(kWindows1252Extras),
                   [&](const Windows1252Extra& extra) { return extra.character == character; });
  return found != std::end(kWindows1252Extras) ? found->byte : '?';
}

std::string MacintoshNameText(std::span<const unsigned char> bytes) {
  // When no zero byte exists, find returns the end and the whole span is kept.
  const auto end = std::find(bytes.begin(), bytes.end(), 0);
  return std::string(bytes.begin(), end);
}

std::string MicrosoftNameText(std::span<const unsigned char> utf16be) {
  std::string text;
  // Each pair of bytes gives at most one byte of text, so half the input size is enough.
  text.reserve(utf16be.size() / 2);
  // The test i + 1 < size drops an odd last byte: a 5-byte span yields two code units, bytes 0-1
  // and 2-3.
  for (std::size_t i = 0; i + 1 < utf16be.size(); i += 2) {
    // Big-endian: bytes 0x00, 0x41 give U+0041, and so 'A'.
    const auto character = static_cast<char16_t>(utf16be[i] << 8 | utf16be[i + 1]);
    const unsigned char byte = Windows1252Byte(character);
    // Only U+0000 maps to byte 0, since '?' and every table byte are nonzero, so this stops at the
    // first NUL code unit and keeps NULs out of the text.
    if (byte == 0) break;
    text.push_back(static_cast<char>(byte));
  }
  return text;
}
