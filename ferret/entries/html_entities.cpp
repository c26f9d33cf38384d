/*
 * Converts between text and HTML character references using one fixed table of named entities
 * whose codes are single bytes. DecodeEntities copies text through and turns each numeric
 * reference, and each named reference it recognises, into one byte. EncodeEntities turns every
 * byte that has a table entry into its named form with a closing semicolon. HtmlEntities exposes
 * the same table to other code.
 */
#include "html_entities.h"

namespace {

// Each name maps to one byte code. Decoding takes the first name in this order that prefixes the
// text, and encoding takes the first entry with the byte. Bytes with no entry, such as 215 and
// 247, pass through both functions unchanged.
const HtmlEntity kEntities[] = {
    {"quot", 34},    {"amp", 38},     {"lt", 60},      {"gt", 62},      {"reg", 174},
    {"copy", 169},   {"Agrave", 192}, {"Aacute", 193}, {"Acirc", 194},  {"Atilde", 195},
    {"Auml", 196},   {"Aring", 197},  {"AElig", 198},  {"Ccedil", 199}, {"Egrave", 200},
    {"Eacute", 201}, {"Ecirc", 202},  {"Euml", 203},   {"Igrave", 204}, {"Iacute", 205},
    {"Icirc", 206},  {"Iuml", 207},   {"ETH", 208},    {"Ntilde", 209}, {"Ograve", 210},
    {"Oacute", 211}, {"Ocirc", 212},  {"Otilde", 213}, {"Ouml", 214},   {"Oslash", 216},
    {"Ugrave", 217}, {"Uacute", 218}, {"Ucirc", 219},  {"Uuml", 220},   {"Yacute", 221},
    {"THORN", 222},  {"szlig", 223},  {"agrave", 224}, {"aacute", 225}, {"acirc", 226},
    {"atilde", 227}, {"auml", 228},   {"aring", 229},  {"aelig", 230},  {"ccedil", 231},
    {"egrave", 232}, {"eacute", 233}, {"ecirc", 234},  {"euml", 235},   {"igrave", 236},
    {"iacute", 237}, {"icirc", 238},  {"iuml", 239},   {"eth", 240},    {"ntilde", 241},
    {"ograve", 242}, {"oacute", 243}, {"ocirc", 244},  {"otilde", 245}, {"ouml", 246},
    {"oslash", 248}, {"ugrave", 249}, {"uacute", 250}, {"ucirc", 251},  {"uuml", 252},
    {"yacute", 253}, {"thorn", 254},  {"yuml", 255},
};

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

std::span<const HtmlEntity> HtmlEntities() { return kEntities; }

std::string DecodeEntities(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  std::size_t i = 0;
  while (i < text.size()) {
    if (text[i] != '&') {
      out += text[i++];
      continue;
    }
    std::string_view rest = text.substr(i + 1);
    if (!rest.empty() && rest.front() == '#') {
      std::size_t j = 1;
      unsigned value = 0;
      while (j < rest.size() && IsDigit(rest[j])) value = (value * 10 + (rest[j++] - '0')) % 256;
      if (j == 1 || value == 0) break;  // byte 0 ends the text
      out += static_cast<char>(value);
      if (j < rest.size() && rest[j] == ';') ++j;
      i += 1 + j;
      continue;
    }
    const HtmlEntity* match = nullptr;
    for (const HtmlEntity& entity : kEntities) {
      // A name matches as a prefix and needs no semicolon, so "&ltx" decodes to "<x". An ampersand
      // with no match is copied as itself.
      if (rest.substr(0, std::char_traits<char>::length(entity.name)) == entity.name) {
        match = &entity;
        break;
      }
    }
    if (!match) {
      out += text[i++];
      continue;
    }
    out += static_cast<char>(match->character);
    std::size_t j = std::char_traits<char>::length(match->name);
    if (j < rest.size() && rest[j] == ';') ++j;
    i += 1 + j;
  }
  return out;
}

std::string EncodeEntities(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    const HtmlEntity* match = nullptr;
    for (const HtmlEntity& entity : kEntities) {
      // The cast compares bytes 128 to 255 by their unsigned values, so byte 233 finds "eacute"
      // even where char is signed.
      if (entity.character == static_cast<unsigned char>(c)) {
        match = &entity;
        break;
      }
    }
    if (match) {
      out += '&';
      out += match->name;
      out += ';';
    } else {
      out += c;
    }
  }
  return out;
}
