// Turns the bytes of a naming-table string into GY's single-byte Windows-1252 text.
#pragma once

#include <span>
#include <string>

// A Macintosh-platform string: its bytes as they are, cut at the first zero byte.
std::string MacintoshNameText(std::span<const unsigned char> bytes);

// A Microsoft-platform string (UTF-16, big-endian): one byte per character (see
// Windows1252Byte), cut at the first zero byte; an odd trailing byte is dropped.
std::string MicrosoftNameText(std::span<const unsigned char> utf16be);

// The single byte of one UTF-16 code unit: U+0000..U+00FF become their low byte, the
// characters Windows-1252 places at 0x80..0x9F become that byte (U+2122, the trade mark
// sign, becomes 0x99), and every other character becomes '?'.
unsigned char Windows1252Byte(char16_t character);
