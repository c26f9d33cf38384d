/*
 * Converts bytes to base64 text with '=' padding and back; decoding returns nothing for text whose
 * length is not a multiple of four, which holds a character outside the alphabet, or which places
 * padding wrongly.
 */
#include "base/base64.h"

namespace {

const char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

int DigitValue(char c) {
  if (c >= 'A' && c <= 'Z') return c - 'A';
  if (c >= 'a' && c <= 'z') return c - 'a' + 26;
  if (c >= '0' && c <= '9') return c - '0' + 52;
  if (c == '+') return 62;
  if (c == '/') return 63;
  return -1;
}

}  // namespace

std::string EncodeBase64(std::string_view bytes) {
  std::string text;
  text.reserve((bytes.size() + 2) / 3 * 4);
  for (std::size_t i = 0; i < bytes.size(); i += 3) {
    // Up to three bytes fill bits 23..0, with absent bytes as zero: "Ma" gives 0x4D6100, whose
    // 6-bit fields 19, 22 and 4 become "TWE", and '=' stands for the missing third byte.
    unsigned value = static_cast<unsigned char>(bytes[i]) << 16;
    if (i + 1 < bytes.size()) value |= static_cast<unsigned char>(bytes[i + 1]) << 8;
    if (i + 2 < bytes.size()) value |= static_cast<unsigned char>(bytes[i + 2]);
    text += kAlphabet[(value >> 18) & 63];
    text += kAlphabet[(value >> 12) & 63];
    text += i + 1 < bytes.size() ? kAlphabet[(value >> 6) & 63] : '=';
    text += i + 2 < bytes.size() ? kAlphabet[value & 63] : '=';
  }
  return text;
}

std::optional<std::string> DecodeBase64(std::string_view text) {
  if (text.size() % 4 != 0) return {};
  std::string bytes;
  bytes.reserve(text.size() / 4 * 3);
  for (std::size_t i = 0; i < text.size(); i += 4) {
    int digits[4];
    int padding = 0;
    for (int j = 0; j < 4; ++j) {
      char c = text[i + j];
      bool last = i + 4 == text.size();
      // '=' is allowed only in the last quartet, as its fourth character or as its third when the
      // fourth is '=' too; a real digit after padding fails the decode, so "TW=E" is rejected.
      if (c == '=' && last && j >= 2 && (j == 3 || text[i + 3] == '=')) {
        digits[j] = 0;
        ++padding;
        continue;
      }
      if (padding || (digits[j] = DigitValue(c)) < 0) return {};
    }
    unsigned value = (digits[0] << 18) | (digits[1] << 12) | (digits[2] << 6) | digits[3];
    bytes += static_cast<char>((value >> 16) & 0xFF);
    if (padding < 2) bytes += static_cast<char>((value >> 8) & 0xFF);
    if (padding < 1) bytes += static_cast<char>(value & 0xFF);
  }
  return bytes;
}
