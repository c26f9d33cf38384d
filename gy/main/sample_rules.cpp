/*
 * Small text rules of the sample display, each working on its argument alone.
 */
#include "main/sample_rules.h"

#include <charconv>

std::optional<int> ParseSampleSize(std::string_view text) {
  const char* first = text.data();
  const char* last = text.data() + text.size();
  if (first != last && *first == '+') ++first;  // from_chars takes "-" but not "+"
  int size = 0;
  // end must reach last, so "12a" or "1 2" is refused; a value beyond the range of int is refused
  // too.
  auto [end, error] = std::from_chars(first, last, size);
  if (first == last || error != std::errc() || end != last) return std::nullopt;
  return size;
}

bool SizeBoxSwallows(char key) {
  auto code = static_cast<unsigned char>(key);
  // Control characters and the space, codes up to 32, pass.
  return code > 32 && !(key >= '0' && key <= '9');
}

std::string AnsiCharactersText() {
  std::string text;
  // 255 characters and 255 spaces, 510 in all.
  for (int code = 1; code <= 255; ++code) {
    text += static_cast<char>(code);
    text += ' ';
  }
  return text;
}

std::string WindowsSampleCommandLine(std::string_view path) {
  std::string quoted;
  for (char c : path)
    if (c != '"') quoted += c;
  return "FONTVIEW.EXE \"" + quoted + "\"";
}
