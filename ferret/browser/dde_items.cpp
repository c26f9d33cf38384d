/*
 * Builds the comma-separated texts sent in browser DDE items and commands. It also parses the two
 * texts a browser sends back: the open-URL request item and the window-info reply. Each parse
 * first bounds its input and gives nothing when the expected quotation marks are missing.
 */
#include "browser/dde_items.h"

#include <limits>

namespace ferret::browser {

namespace {

std::string Quoted(std::string_view text) { return "\"" + std::string(text) + "\""; }

std::string WithFragment(std::string_view url, std::string_view fragment) {
  std::string target(url);
  // An empty fragment adds no '#', so "a.html" stays as it is, and with fragment "top" it becomes
  // "a.html#top".
  if (!fragment.empty()) target += "#" + std::string(fragment);
  return target;
}

// The decimal number at the start of `text` (an optional sign, then digits), kept within
// 32 bits; 0 without digits.
std::int32_t LeadingNumber(std::string_view text) {
  std::size_t at = 0;
  bool negative = false;
  // A leading sign is consumed; the digits end at the first character that is not a digit.
  if (at < text.size() && (text[at] == '-' || text[at] == '+')) negative = text[at++] == '-';
  std::int64_t value = 0;
  for (; at < text.size() && text[at] >= '0' && text[at] <= '9'; ++at) {
    value = value * 10 + (text[at] - '0');
    // Clamped once it passes the 32-bit maximum, so "99999999999" gives 2147483647 and
    // "-99999999999" gives -2147483647.
    if (value > std::numeric_limits<std::int32_t>::max()) {
      value = std::numeric_limits<std::int32_t>::max();
      break;
    }
  }
  return static_cast<std::int32_t>(negative ? -value : value);
}

}  // namespace

std::string OpenUrlItem(std::string_view url, std::string_view fragment, std::int32_t windowId) {
  return Quoted(WithFragment(url, fragment)) + ",\"\"," + std::to_string(windowId) + ",\"\",";
}

std::string RevisitItem(std::string_view url, std::int32_t windowId) {
  // The tab sits inside the quotes: URL u and window 7 give "u<tab>" in quotes followed by
  // ,"",7,"",.
  return Quoted(std::string(url) + "\t") + ",\"\"," + std::to_string(windowId) + ",\"\",";
}

std::string ExplorerOpenUrlCommand(std::string_view url, std::string_view fragment) {
  return Quoted(WithFragment(url, fragment)) + ",,-1,1,,,,\"\"";
}

std::string OperaOpenUrlCommand(std::string_view url, std::string_view fragment) {
  return Quoted(WithFragment(url, fragment)) + ",,-1,,,,,\"\"";
}

std::string ProtocolItem(std::string_view service, std::string_view protocol) {
  return Quoted(service) + "," + Quoted(protocol);
}

std::optional<OpenUrlRequest> ParseOpenUrlItem(std::string_view item) {
  // Input beyond the bound is dropped before any search.
  item = item.substr(0, kMaxOpenUrlItem);
  if (item.size() < 2) return std::nullopt;
  // The search starts at index 1, skipping the first character whatever it is.
  const std::size_t quote = item.find('"', 1);
  if (quote == std::string_view::npos) return std::nullopt;
  OpenUrlRequest request;
  request.url = std::string(item.substr(1, quote - 1));
  // Skips the closing quote and the four characters after it: in "u","",42 the quote is at 2 and
  // the id starts at 7, giving 42; without an id, windowId stays 0.
  const std::size_t idAt = quote + 5;
  if (idAt < item.size()) request.windowId = LeadingNumber(item.substr(idAt));
  return request;
}

std::optional<std::string> WindowTitleOfInfo(std::string_view reply) {
  // The URL may hold commas but no quotation mark: the title is the second quoted text.
  if (reply.empty() || reply[0] != '"') return std::nullopt;
  const std::size_t urlEnd = reply.find('"', 1);
  if (urlEnd == std::string_view::npos) return std::nullopt;
  const std::size_t titleStart = reply.find('"', urlEnd + 1);
  if (titleStart == std::string_view::npos) return std::nullopt;
  std::size_t titleEnd = reply.find('"', titleStart + 1);
  // An unclosed title runs to the end of the reply.
  if (titleEnd == std::string_view::npos) titleEnd = reply.size();
  std::string_view title = reply.substr(titleStart + 1, titleEnd - titleStart - 1);
  return std::string(title.substr(0, kMaxWindowTitle));
}

}  // namespace ferret::browser
