/*
 * Parses a help project's text into a map from help context numbers to page names, and looks pages
 * up in it. Read goes through the stream line by line, tracking the current bracketed section. It
 * collects [MAP] name-to-number pairs and [ALIAS] name-to-page pairs separately, and joins them by
 * name only at the end, so the two sections may come in either order. PageFor answers from the
 * joined map alone.
 */
#include "framework/help_map.h"

#include <cctype>
#include <optional>

namespace {

// Strips leading and trailing whitespace; a line of only spaces becomes empty.
std::string Trimmed(const std::string& text) {
  std::size_t first = 0, last = text.size();
  while (first < last && std::isspace(static_cast<unsigned char>(text[first]))) ++first;
  while (last > first && std::isspace(static_cast<unsigned char>(text[last - 1]))) --last;
  return text.substr(first, last - first);
}

std::optional<std::uint32_t> Number(const std::string& text) {
  if (text.empty()) return std::nullopt;
  try {
    std::size_t used = 0;
    // Base 0 takes the prefix into account: "0x20080" gives 131200, and "0200" is octal 128.
    // "12ab" is rejected because only two of its four characters are used.
    unsigned long value = std::stoul(text, &used, 0);
    if (used != text.size() || value > 0xFFFFFFFFul) return std::nullopt;
    return static_cast<std::uint32_t>(value);
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

}  // namespace

CHelpMap CHelpMap::Read(std::istream& project) {
  std::map<std::string, std::uint32_t> numbers;
  std::map<std::string, std::string> pages;
  std::string section, line;
  while (std::getline(project, line)) {
    line = Trimmed(line);
    // Lines before any section header are read but match neither section, so they are ignored.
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
      // A name repeated within a section keeps its last value.
      if (auto number = Number(value)) numbers[name] = *number;
    } else if (section == "ALIAS" && !value.empty()) {
      pages[name] = value;
    }
  }
  CHelpMap map;
  for (const auto& [name, number] : numbers)
    if (auto page = pages.find(name); page != pages.end()) map.m_pages[number] = page->second;
  return map;
}

std::string CHelpMap::PageFor(std::uint32_t context) const {
  auto page = m_pages.find(context);
  return page != m_pages.end() ? page->second : kContentsPage;
}
