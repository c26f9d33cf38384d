#include "entries/entry_title.h"

std::string NormaliseTitle(std::string_view text) {
  if (text.empty()) return "No title";
  std::string title(text);
  if (title.front() == '"' && title.back() == '"') {
    // A lone quote is both the first and the last: it goes, leaving an empty title.
    title = title.size() >= 2 ? title.substr(1, title.size() - 2) : std::string();
  }
  if (title.size() > kMaxTitleLength) {
    title.resize(kMaxTitleLength - 3);
    title += "...";
  }
  return title;
}
