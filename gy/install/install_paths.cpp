/*
 * String helpers for paths that touch no file system: splitting at the last backslash or slash,
 * comparing paths spelled alike apart from case and separator, and copying a path into the
 * zero-filled buffer the shell's delete operation reads.
 */
#include "install/install_paths.h"

#include <algorithm>

namespace {

bool IsSeparator(char c) { return c == '\\' || c == '/'; }

// Folds ASCII capitals only and maps '/' to '\'; every other byte compares as it is.
char Folded(char c) {
  if (c >= 'A' && c <= 'Z') return static_cast<char>(c - 'A' + 'a');
  return IsSeparator(c) ? '\\' : c;
}

}  // namespace

std::string FileNameOf(std::string_view path) {
  auto slash = path.find_last_of("\\/");
  return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

std::string FolderOf(std::string_view path) {
  auto slash = path.find_last_of("\\/");
  return slash == std::string_view::npos ? std::string() : std::string(path.substr(0, slash + 1));
}

bool SamePath(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(),
                                            [](char x, char y) { return Folded(x) == Folded(y); });
}

// The limit keeps at least the last two bytes zero: 254 characters leave bytes 254 and 255 zero,
// and 255 would leave only one.
std::optional<std::array<char, kRecycleBinBufferBytes>> RecycleBinBuffer(std::string_view path) {
  if (path.empty() || path.size() > kRecycleBinBufferBytes - 2) return std::nullopt;
  std::array<char, kRecycleBinBufferBytes> buffer{};
  std::copy(path.begin(), path.end(), buffer.begin());
  return buffer;
}
