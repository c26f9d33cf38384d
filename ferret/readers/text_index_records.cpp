#include "text_index_records.h"

#include <limits>

namespace ferret::readers {

namespace {

bool isSeparator(char c) { return static_cast<unsigned char>(c) < 32; }

// The 16-bit Internet Explorer wrote its dates 8 hours ahead of UTC.
constexpr std::uint32_t kExplorer16DateShift = 28800;

std::uint32_t explorer16Date(std::string_view field) {
  std::uint32_t stored = parseUnsignedDecimal(field);
  // A stored date inside the shift would come out as a date in 2106; it stands for none.
  return stored < kExplorer16DateShift ? 0 : stored - kExplorer16DateShift;
}

std::string upperCase(std::string_view text) {
  std::string result(text);
  for (char& c : result) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return result;
}

}  // namespace

std::vector<std::string_view> splitAtControlCharacters(std::string_view line) {
  std::vector<std::string_view> fields;
  std::size_t at = 0;
  while (at < line.size()) {
    while (at < line.size() && isSeparator(line[at])) ++at;
    std::size_t start = at;
    while (at < line.size() && !isSeparator(line[at])) ++at;
    if (at > start) fields.push_back(line.substr(start, at - start));
  }
  return fields;
}

std::uint32_t parseUnsignedDecimal(std::string_view text) {
  std::size_t at = 0;
  while (at < text.size() && text[at] == ' ') ++at;
  if (at < text.size() && text[at] == '+') ++at;
  std::uint64_t value = 0;
  for (char c : text.substr(at)) {
    if (c < '0' || c > '9') break;
    value = value * 10 + static_cast<std::uint64_t>(c - '0');
    if (value > std::numeric_limits<std::uint32_t>::max()) return std::numeric_limits<std::uint32_t>::max();
  }
  return static_cast<std::uint32_t>(value);
}

std::optional<CacheRecord> netscape1Record(std::string_view line) {
  auto fields = splitAtControlCharacters(line);
  const std::size_t n = fields.size();
  if (n < 7) return std::nullopt;
  CacheRecord record;
  record.modified = parseUnsignedDecimal(fields[1]);
  record.accessed = parseUnsignedDecimal(fields[2]);
  record.localFile = fields[3];
  record.url = fields[4];
  record.contentType = fields[n - 2];
  record.size = parseUnsignedDecimal(fields[n - 1]);
  return record;
}

std::optional<CacheRecord> explorer16Record(std::string_view line) {
  auto fields = splitAtControlCharacters(line);
  if (fields.size() < 8) return std::nullopt;
  CacheRecord record;
  record.url = fields[1];
  record.size = parseUnsignedDecimal(fields[2]);
  record.modified = explorer16Date(fields[3]);
  record.accessed = explorer16Date(fields[5]);
  record.contentType = fields[6];
  record.localFile = upperCase(fields[7]);
  return record;
}

}  // namespace ferret::readers
