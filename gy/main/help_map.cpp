/*
 * Parses a help project's INI-style text into a map from numeric help context to page. Read scans
 * the lines once, gathering [MAP] name-to-number pairs and [ALIAS] name-to-page pairs separately,
 * then joins the two by name. PageFor looks a context up and falls back to the contents page.
 */
#include "main/help_map.h"

#include <cctype>
#include <charconv>
#include <optional>

namespace {

std::string Trimmed(const std::string& text) {
  std::size_t first = 0, last = text.size();
  while (first < last && std::isspace(static_cast<unsigned char>(text[first]))) ++first;
  while (last > first && std::isspace(static_cast<unsigned char>(text[last - 1]))) --last;
  return text.substr(first, last - first);
}

// A decimal number, or a hexadecimal one after "0x".
std::optional<std::uint32_t> Number(const std::string& text) {
  // Hexadecimal needs more than two characters, so "0x" alone is parsed as decimal, stops after
  // the "0", and is rejected.
  bool hex = text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X');
  const char* first = text.data() + (hex ? 2 : 0);
  const char* last = text.data() + text.size();
  std::uint32_t value = 0;
  auto [end, error] = std::from_chars(first, last, value, hex ? 16 : 10);
  // Rejects empty text, values that overflow 32 bits, and trailing characters: "12a" gives
  // nothing, while "0x49C" gives 1180.
  if (first == last || error != std::errc() || end != last) return std::nullopt;
  return value;
}

}  // namespace

THelpMap THelpMap::Read(std::istream& project) {
  std::map<std::string, std::uint32_t> numbers;
  std::map<std::string, std::string> pages;
  std::string section, line;
  while (std::getline(project, line)) {
    line = Trimmed(line);
    if (line.empty() || line[0] == ';') continue;
    if (line.front() == '[' && line.back() == ']') {
      section = line.substr(1, line.size() - 2);
      continue;
    }
    std::size_t equals = line.find('=');
    if (equals == std::string::npos) continue;
    std::string name = Trimmed(line.substr(0, equals));
    std::string value = Trimmed(line.substr(equals + 1));
    if (section == "MAP") {
      // A name given twice keeps its last number; a name whose number does not parse is left out.
      if (std::optional<std::uint32_t> number = Number(value)) numbers[name] = *number;
    } else if (section == "ALIAS" && !value.empty()) {
      pages[name] = value;
    }
  }
  THelpMap map;
  for (const auto& [name, number] : numbers)
    if (auto page = pages.find(name); page != pages.end()) map.pages_[number] = page->second;
  return map;
}

std::string THelpMap::PageFor(std::uint32_t context) const {
  auto page = pages_.find(context);
  return page != pages_.end() ? page->second : kContentsPage;
}
