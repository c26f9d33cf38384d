#include "path_shortening.h"

#include <vector>

namespace {

bool IsSeparator(char c) { return c == '\\' || c == '/'; }

}  // namespace

std::string ShortenPathForLabel(const std::string& path, int maxWidth,
                                const std::function<int(const std::string&)>& width) {
  if (width(path) <= maxWidth) return path;
  // The drive (with its separator), or a URL's scheme and host (with the "/" after them).
  std::size_t rootEnd = 0;
  std::size_t scheme = path.find("://");
  std::size_t from = scheme == std::string::npos ? 0 : scheme + 3;
  while (from < path.size() && !IsSeparator(path[from])) ++from;
  if (from >= path.size()) return path;
  rootEnd = from + 1;
  // Each later separator starts a tail that can follow the "...".
  std::vector<std::size_t> tails;
  for (std::size_t i = rootEnd; i < path.size(); ++i)
    if (IsSeparator(path[i])) tails.push_back(i);
  std::string text = path;
  for (std::size_t tail : tails) {
    text = path.substr(0, rootEnd) + "..." + path.substr(tail);
    if (width(text) <= maxWidth) break;
  }
  return text;
}
