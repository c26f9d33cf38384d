/*
 * Builds the text pieces of WARC 1.1 records: UTC dates, percent-encoded target URIs, SHA-1 labels
 * in padded Base32, version-4 record IDs, framed record headers and normalized HTTP response
 * headers, plus a prefix check for content that is already compressed. Each function depends only
 * on its arguments and constant tables, so they can be called in any order; the helpers in the
 * anonymous namespace serve Date, TargetUri and RecordHeader.
 */
#include "tools/warc_format.h"

#include <cstdio>

#include "framework/string_routines.h"

namespace ferret::warc {

namespace {

// Days since 1970-01-01 to a civil date (proleptic Gregorian), after H. Hinnant's
// days_from_civil inverse; exact for every 32-bit count of seconds.
void CivilFromDays(std::int64_t days, int& year, unsigned& month, unsigned& day) {
  // The shift makes each computed year begin in March, so a leap day falls last in its year; the
  // month and year steps below undo it.
  days += 719468;
  const std::int64_t era = (days >= 0 ? days : days - 146096) / 146097;
  const auto dayOfEra = static_cast<unsigned>(days - era * 146097);
  const unsigned yearOfEra =
      (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
  const unsigned dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
  const unsigned shiftedMonth = (5 * dayOfYear + 2) / 153;
  day = dayOfYear - (153 * shiftedMonth + 2) / 5 + 1;
  // Counted from March, shifted months 0 to 9 are March to December and 10 and 11 are January and
  // February, which belong to the next civil year, hence the added 1 for month <= 2.
  month = shiftedMonth < 10 ? shiftedMonth + 3 : shiftedMonth - 9;
  year = static_cast<int>(yearOfEra + era * 400 + (month <= 2 ? 1 : 0));
}

bool KeptInUri(unsigned char c) {
  // Control bytes, space, DEL, every non-ASCII byte and the nine listed characters are escaped;
  // '%' is kept, so an escape already present passes through unchanged.
  if (c <= 0x20 || c >= 0x7F) return false;
  return std::string_view("<>\"\\^`{|}").find(static_cast<char>(c)) == std::string_view::npos;
}

std::string WithoutLineBreaks(std::string_view value) {
  std::string kept;
  for (char c : value)
    if (c != '\r' && c != '\n') kept += c;
  return kept;
}

}  // namespace

std::string Date(std::uint32_t secondsSince1970) {
  // Example: 951868799 s is 11016 days and 86399 s, the last second of 2000-02-29.
  const std::int64_t days = secondsSince1970 / 86400;
  const unsigned secondOfDay = secondsSince1970 % 86400;
  int year = 0;
  unsigned month = 0, day = 0;
  CivilFromDays(days, year, month, day);
  char text[32];
  std::snprintf(text, sizeof text, "%04d-%02u-%02uT%02u:%02u:%02uZ", year, month, day,
                secondOfDay / 3600, secondOfDay / 60 % 60, secondOfDay % 60);
  return text;
}

std::string TargetUri(std::string_view url) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string uri;
  uri.reserve(url.size());
  for (char c : url) {
    const auto byte = static_cast<unsigned char>(c);
    if (KeptInUri(byte)) {
      uri += c;
    } else {
      uri += '%';
      uri += kHex[byte >> 4];
      uri += kHex[byte & 15];
    }
  }
  return uri;
}

std::string Base32(const std::uint8_t* bytes, std::size_t count) {
  static constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZ234567";
  std::string text;
  std::uint32_t buffer = 0;
  int bits = 0;
  for (std::size_t i = 0; i < count; ++i) {
    // Bits enter at the bottom and five are taken from the top of the unread ones; at most 12 are
    // ever pending, so bits shifted past bit 31 are already spent.
    buffer = (buffer << 8) | bytes[i];
    bits += 8;
    while (bits >= 5) {
      text += kAlphabet[(buffer >> (bits - 5)) & 31];
      bits -= 5;
    }
  }
  // Leftover bits are padded with zeros on the right: for "f" (0x66) the loop gives 'M', the last
  // three bits 110 become 11000, 'Y', and six '=' bring the length to eight.
  if (bits > 0) text += kAlphabet[(buffer << (5 - bits)) & 31];
  while (text.size() % 8 != 0) text += '=';
  return text;
}

std::string DigestLabel(const Sha1& digest) {
  return "sha1:" + Base32(digest.data(), digest.size());
}

std::string RecordId(std::array<std::uint8_t, 16> random) {
  random[6] = static_cast<std::uint8_t>((random[6] & 0x0F) | 0x40);  // version 4
  random[8] = static_cast<std::uint8_t>((random[8] & 0x3F) | 0x80);  // RFC 4122 variant
  static constexpr char kHex[] = "0123456789abcdef";
  std::string id = "<urn:uuid:";
  for (std::size_t i = 0; i < random.size(); ++i) {
    if (i == 4 || i == 6 || i == 8 || i == 10) id += '-';
    id += kHex[random[i] >> 4];
    id += kHex[random[i] & 15];
  }
  return id + ">";
}

std::string RecordHeader(std::string_view type, const std::vector<Field>& fields,
                         std::uint64_t contentLength) {
  std::string header = "WARC/1.1\r\nWARC-Type: ";
  // CR and LF are removed from the type, every name and every value, so none can end its line
  // early and start a field of its own; Content-Length always comes last, then the empty line.
  header += WithoutLineBreaks(type);
  header += "\r\n";
  for (const Field& field : fields)
    header += WithoutLineBreaks(field.name) + ": " + WithoutLineBreaks(field.value) + "\r\n";
  header += "Content-Length: " + std::to_string(contentLength) + "\r\n\r\n";
  return header;
}

std::string HttpResponseHeader(std::string_view kept) {
  std::vector<std::string> lines(1);
  for (char c : kept) {
    if (c == '\r') continue;
    if (c != '\n') {
      lines.back() += c;
    } else if (lines.back().empty()) {
      break;  // the empty line that ends the header
    } else {
      lines.emplace_back();
    }
  }
  // Drops the empty entry left by a final newline or by the break; if nothing remains, as for
  // "\r\n\r\nHTTP/1.0 200 OK", the result is empty.
  if (lines.back().empty()) lines.pop_back();
  if (lines.empty()) return {};
  std::string header;
  if (lines.front().rfind("HTTP/", 0) != 0) header = "HTTP/1.0 200 OK\r\n";
  for (const std::string& line : lines) {
    if (StartsWithNoCase(line, "Transfer-Encoding:")) continue;
    header += line + "\r\n";
  }
  return header + "\r\n";
}

bool IsCompressedFormat(std::string_view start) {
  static constexpr std::string_view kSignatures[] = {
      "GIF87a", "GIF89a", "\xFF\xD8\xFF", "\x89PNG\r\n\x1A\n", "\x1F\x8B", "PK\x03\x04",
  };
  for (std::string_view signature : kSignatures)
    if (start.substr(0, signature.size()) == signature) return true;
  return false;
}

}  // namespace ferret::warc
