/*
 * Converts between text and HTML character references using one table of 68 names. DecodeEntities
 * rewrites a copy of its input in place, with separate read and write positions. EncodeEntities
 * and AppendEncodedEntities look each byte up in a 256-slot table built at compile time from the
 * same entries, so both directions share kEntities.
 */
#include "html/html_entities.h"

#include <array>

namespace {

// Decoding takes the first entry whose name starts the text after "&", so this order is the search
// order.
constexpr std::array<HtmlEntity, 68> kEntities = {{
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
}};

// The entity name of each byte, or an empty view.
struct CEncodeTable {
  std::array<std::string_view, 256> names{};
  // The constructor is constexpr, so kEncodeTable is filled at compile time; bytes without a name
  // keep an empty view.
  constexpr CEncodeTable() {
    for (const HtmlEntity& entity : kEntities) names[entity.character] = entity.name;
  }
};
constexpr CEncodeTable kEncodeTable;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

std::span<const HtmlEntity> HtmlEntities() { return kEntities; }

std::string DecodeEntities(std::string_view source) {
  std::string text(source);
  // out never passes in, because each reference takes at least two bytes and yields one, so
  // writing in place never overwrites unread bytes.
  std::size_t out = 0;
  std::size_t in = 0;
  const std::size_t size = text.size();
  while (in < size) {
    if (text[in] != '&') {
      text[out++] = text[in++];
      continue;
    }
    if (in + 1 < size && text[in + 1] == '#') {
      std::size_t pos = in + 2;
      unsigned value = 0;
      while (pos < size && IsDigit(text[pos]))
        value = (value * 10 + static_cast<unsigned>(text[pos++] - '0')) % 256;
      // For example, "a&#256;b" decodes to "a", because 256 % 256 is 0.
      if (value == 0) break;  // "&#" without digits, or a reference to the byte 0: the text ends
      if (pos < size && text[pos] == ';') ++pos;
      text[out++] = static_cast<char>(value);
      in = pos;
      continue;
    }
    const std::string_view following = std::string_view(text).substr(in + 1);
    const HtmlEntity* match = nullptr;
    for (const HtmlEntity& entity : kEntities) {
      // The match is case-sensitive and needs no ";": "&ampx" matches "amp", the next byte is not
      // ";", and the result is "&x".
      if (following.starts_with(entity.name)) {
        match = &entity;
        break;
      }
    }
    // A lone "&" or an unknown name is copied as it is.
    if (match == nullptr) {
      text[out++] = text[in++];
      continue;
    }
    in += 1 + std::char_traits<char>::length(match->name);
    if (in < size && text[in] == ';') ++in;
    text[out++] = static_cast<char>(match->character);
  }
  text.resize(out);
  return text;
}

std::string EncodeEntities(std::string_view text) {
  std::string out;
  // The output is never shorter than the input, so its size is a lower bound for the reservation.
  out.reserve(text.size());
  AppendEncodedEntities(out, text);
  return out;
}

void AppendEncodedEntities(std::string& out, std::string_view text) {
  std::size_t plain = 0;  // the first byte not yet written
  for (std::size_t i = 0; i < text.size(); ++i) {
    // The cast to unsigned char makes bytes from 128 up index slots 128 to 255 rather than
    // negative ones.
    const std::string_view name = kEncodeTable.names[static_cast<unsigned char>(text[i])];
    if (name.empty()) continue;
    // The plain run before the byte is written first, then "&name;": for example, "a<b" becomes
    // "a&lt;b".
    out.append(text.substr(plain, i - plain)).append("&").append(name).append(";");
    plain = i + 1;
  }
  out.append(text.substr(plain));
}
