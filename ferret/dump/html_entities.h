// The character entities that FERRET decodes in page titles and encodes in the pages it writes:
// the ISO 8859-1 names of HTML 2.0 (192 to 255 without 215 and 247) and quot, amp, lt, gt,
// reg and copy. Names are case-sensitive ("eth" and "ETH" differ).
#pragma once

#include <string>
#include <string_view>

struct CHtmlEntity {
  std::string_view name;
  unsigned char character;
};

// The 68 entities in lookup order: quot, amp, lt, gt, reg, copy, then Agrave (192) upwards.
std::string_view::size_type HtmlEntityCount();
const CHtmlEntity& HtmlEntityAt(std::string_view::size_type index);

// Decodes "&#number;" (the value modulo 256) and "&name;" in place; the ";" after either is
// optional. A reference that yields the byte 0 ("&#" without digits, "&#256;") ends the text.
// Any other "&" stays as written.
void DecodeEntities(std::string& text);

// Writes every byte that has an entity as "&name;" and copies all others.
std::string EncodeEntities(std::string_view text);
