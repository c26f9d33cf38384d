// The HTML character entities FERRET knows: the ISO 8859-1 names of HTML 2.0 for the
// characters 192 to 255 (but 215 and 247) and "quot", "amp", "lt", "gt", "reg", "copy";
// 68 names, case-sensitive ("eth" and "ETH" differ), searched "quot" first and then upwards
// from 192.
#pragma once

#include <span>
#include <string>
#include <string_view>

struct HtmlEntity {
  const char* name;
  unsigned char character;
};

// The table in search order.
std::span<const HtmlEntity> HtmlEntities();

// Decodes "&#NNN" (the value modulo 256) and "&name" of the table, each with an optional ";"
// after it; any other "&" stays. A reference that yields the byte 0 ("&#" without digits,
// "&#256;") ends the text, as it would end the C string it was decoded into.
std::string DecodeEntities(std::string_view text);
// Writes every byte that is a table character as "&name;"; other bytes unchanged.
std::string EncodeEntities(std::string_view text);
// The same, appended to `out`.
void AppendEncodedEntities(std::string& out, std::string_view text);
