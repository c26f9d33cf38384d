// Tabs, fitting and breaking of text for a width.
#include "print/text_breaking.h"

namespace {

bool IsBreakCharacter(char c) { return static_cast<unsigned char>(c) < 33; }

}  // namespace

std::string ExpandTabs(std::string_view text, int tabSize) {
  std::size_t step = tabSize < 1 ? 1 : static_cast<std::size_t>(tabSize);
  std::string expanded;
  expanded.reserve(text.size());
  for (char c : text) {
    if (c == '\t')
      expanded.append(step - expanded.size() % step, ' ');
    else
      expanded.push_back(c);
  }
  return expanded;
}

std::size_t FittingPrefixLength(const TTextMeasurer& measurer, std::string_view text, int width) {
  if (text.empty()) return 0;
  // Bisection for the longest fitting prefix: low always fits (or is the one-character floor),
  // anything above high does not.
  std::size_t low = 1;
  std::size_t high = text.size();
  if (measurer.TextWidth(text) <= width) return text.size();
  --high;
  while (low < high) {
    std::size_t middle = low + (high - low + 1) / 2;
    if (measurer.TextWidth(text.substr(0, middle)) <= width)
      low = middle;
    else
      high = middle - 1;
  }
  return low;
}

TBrokenText BreakText(const TTextMeasurer& measurer, std::string_view text, int width,
                      TBreakFor breakFor) {
  std::size_t length = FittingPrefixLength(measurer, text, width);
  if (length >= text.size()) return {std::string(text), {}};
  if (IsBreakCharacter(text[length])) {
    std::size_t restStart = breakFor == TBreakFor::kWriteLine ? length + 1 : length;
    return {std::string(text.substr(0, length)), std::string(text.substr(restStart))};
  }
  std::size_t cut = length;
  while (cut > 0 && !IsBreakCharacter(text[cut - 1])) --cut;
  if (cut == 0) cut = length;  // one word wider than the width: split inside it
  return {std::string(text.substr(0, cut)), std::string(text.substr(cut))};
}
