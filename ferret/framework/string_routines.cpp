/*
 * Formats printf-style text into a std::string, splits paths on either "\" or "/", trims, folds
 * ASCII case and compares or searches without regard to it, makes file URLs, reads decimal numbers
 * that wrap at 32 bits, and shortens paths for labels. The routines are free functions with no
 * shared state. The case-blind ones all build on UpperAscii through EqualsNoCase, and the path
 * ones build on FindFirstSlash and FindLastSlash. FormatTextV tries a 512-byte stack buffer first
 * and allocates on the heap only when the output is longer.
 */
#include "framework/string_routines.h"

#include <cstdio>
#include <vector>

std::string FormatTextV(const char* format, std::va_list args) {
  char stackBuffer[512];
  std::va_list copy;
  // vsnprintf consumes the list it is given, so the first try uses a copy and `args` stays usable
  // for the second call below.
  va_copy(copy, args);
  int needed = std::vsnprintf(stackBuffer, sizeof stackBuffer, format, copy);
  va_end(copy);
  // A negative count means formatting failed, and the result is then an empty string.
  if (needed < 0) return {};
  // `needed` excludes the terminating null, so the text fits only when it is below 512: 511
  // characters fit, but 512 take the heap path.
  if (static_cast<std::size_t>(needed) < sizeof stackBuffer)
    return std::string(stackBuffer, needed);
  // One more byte than `needed` gives room for the null that vsnprintf always writes.
  std::vector<char> buffer(static_cast<std::size_t>(needed) + 1);
  std::vsnprintf(buffer.data(), buffer.size(), format, args);
  // The explicit length keeps the terminating null out of the string.
  return std::string(buffer.data(), needed);
}

std::string FormatText(const char* format, ...) {
  std::va_list args;
  va_start(args, format);
  std::string text = FormatTextV(format, args);
  va_end(args);
  return text;
}

std::size_t FindFirstSlash(std::string_view text) { return text.find_first_of("\\/"); }

std::size_t FindLastSlash(std::string_view text) { return text.find_last_of("\\/"); }

std::string DirectoryOfPath(std::string_view path) {
  std::size_t slash = FindLastSlash(path);
  // For "C:\\a\\b.txt" this gives "C:\\a\\". A path with no separator gives "".
  return slash == std::string_view::npos ? std::string() : std::string(path.substr(0, slash + 1));
}

std::string BaseNameOfPath(std::string_view path) {
  std::size_t slash = FindLastSlash(path);
  // For "C:\\a\\b.txt" this gives "b.txt".
  return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

void EnsureTrailing(std::string& text, char c) {
  // Empty text always gets `c`.
  if (text.empty() || text.back() != c) text += c;
}

void StripTrailing(std::string& text, char c) {
  // Only one `c` is removed: "a//" becomes "a/".
  if (!text.empty() && text.back() == c) text.pop_back();
}

std::string TrimControls(std::string_view text) {
  // The cast makes bytes above 127 count as text rather than as negative values. Space and every
  // byte below it are trimmed.
  auto isControl = [](char c) { return static_cast<unsigned char>(c) < 33; };
  std::size_t first = 0;
  std::size_t last = text.size();
  while (first < last && isControl(text[first])) ++first;
  while (last > first && isControl(text[last - 1])) --last;
  // Text made only of such bytes ends with first == last and gives an empty string.
  return std::string(text.substr(first, last - first));
}

char UpperAscii(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

char LowerAscii(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

std::string UpperCased(std::string_view text) {
  std::string result(text);
  for (char& c : result) c = UpperAscii(c);
  return result;
}

std::string LowerCased(std::string_view text) {
  std::string result(text);
  for (char& c : result) c = LowerAscii(c);
  return result;
}

bool EqualsNoCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    // Bytes outside 'a' to 'z' compare as they are.
    if (UpperAscii(a[i]) != UpperAscii(b[i])) return false;
  }
  return true;
}

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
  return text.size() >= prefix.size() && EqualsNoCase(text.substr(0, prefix.size()), prefix);
}

std::size_t FindNoCase(std::string_view haystack, std::string_view needle) {
  // An empty needle matches at 0, as std::string_view::find does.
  if (needle.empty()) return 0;
  if (needle.size() > haystack.size()) return std::string_view::npos;
  // The check is written as a sum so that no unsigned subtraction can underflow. Each start
  // position costs one full comparison.
  for (std::size_t i = 0; i + needle.size() <= haystack.size(); ++i) {
    if (EqualsNoCase(haystack.substr(i, needle.size()), needle)) return i;
  }
  return std::string_view::npos;
}

void MakeFileUrlPath(std::string& path) {
  for (char& c : path) {
    // "C:\\a\\b" becomes "C|/a/b".
    if (c == '\\')
      c = '/';
    else if (c == ':')
      c = '|';
  }
}

std::string FileUrlOfPath(std::string_view path) {
  std::string converted(path);
  MakeFileUrlPath(converted);
  return "file:///" + converted;
}

namespace {

// "%lu" and "%ld" style reading: blanks skipped, optional sign, digits, 32-bit wrap.
std::uint32_t ParseDecimal(std::string_view text, bool& negative) {
  std::size_t i = 0;
  while (i < text.size() && (text[i] == ' ' || (text[i] >= '\t' && text[i] <= '\r'))) ++i;
  negative = false;
  // At most one sign is read, and only '-' sets `negative`.
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
  std::uint32_t value = 0;
  for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
    // Unsigned arithmetic wraps modulo 2^32 instead of stopping: "4294967296" reads as 0.
    value = value * 10u + static_cast<std::uint32_t>(text[i] - '0');
  }
  return value;
}

}  // namespace

std::uint32_t ParseUnsigned32(std::string_view text) {
  bool negative = false;
  std::uint32_t value = ParseDecimal(text, negative);
  // The negation is unsigned, so "-1" gives 4294967295.
  return negative ? 0u - value : value;
}

std::int32_t ParseSigned32(std::string_view text) {
  // From C++20 the conversion is modular, so "4294967295" reads as -1.
  return static_cast<std::int32_t>(ParseUnsigned32(text));
}

std::string ShortenPathForLabel(std::string_view path,
                                const std::function<bool(std::string_view)>& fits) {
  std::string text(path);
  // A path that already fits comes back unchanged.
  if (fits(text)) return text;
  // The kept head: a URL's scheme and host, or a drive, with the separator after it.
  std::size_t scheme = path.find("://");
  std::size_t headEnd =
      FindFirstSlash(path.substr(scheme == std::string_view::npos ? 0 : scheme + 3));
  // With no separator there is nothing to drop, and the full text comes back even if it is too
  // wide.
  if (headEnd == std::string_view::npos) return text;
  headEnd += (scheme == std::string_view::npos ? 0 : scheme + 3) + 1;
  const std::string head = std::string(path.substr(0, headEnd)) + "...";
  std::string_view rest = path.substr(headEnd);
  for (;;) {
    std::size_t slash = FindFirstSlash(rest);
    // When only the file name is left, `text` holds the last attempt, which may still be too wide.
    if (slash == std::string_view::npos) return text;  // only the file name is left
    // `rest` keeps its leading separator. "C:\\a\\b\\c.idx" first gives "C:\\...\\b\\c.idx", and
    // then "C:\\...\\c.idx".
    rest = rest.substr(slash);
    text = head + std::string(rest);
    if (fits(text)) return text;
    // Skipping that separator lets the next search find the following one.
    rest = rest.substr(1);
  }
}
