/*
 * Scans the block one character at a time, building each line with CR bytes dropped and testing it
 * when its LF arrives. An empty line ends the search with nothing, and a last line that has no LF
 * is still tested.
 */
#include "readers/http_header_block.h"

#include "framework/string_routines.h"

std::optional<std::string> HttpHeaderValue(std::string_view block, std::string_view name) {
  std::string line;
  auto matches = [&]() -> std::optional<std::string> {
    if (line.size() < name.size() || !StartsWithNoCase(line, name)) return std::nullopt;
    // The min keeps substr in range: with name "Server", the line "Server:" is 7 long, name.size()
    // + 2 is 8, so the value starts at 7 and is empty.
    return line.substr(std::min(line.size(), name.size() + 2));
  };
  for (char c : block) {
    if (c == '\r') continue;
    if (c != '\n') {
      line += c;
      continue;
    }
    if (line.empty()) return std::nullopt;  // the end of the header
    if (auto value = matches()) return value;
    line.clear();
  }
  if (!line.empty()) return matches();
  return std::nullopt;
}
