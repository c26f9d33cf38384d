// Tabs, fitting and breaking of text for a width (portable): the page printer measures with
// the printer's font through a TTextMeasurer, the tests with a fake one.
#pragma once

#include <string>
#include <string_view>

// Width of a text in the pixels of the device the page is laid out for.
class TTextMeasurer {
 public:
  virtual ~TTextMeasurer() = default;
  virtual int TextWidth(std::string_view text) const = 0;
};

// Each tab becomes the spaces up to the next multiple of tabSize characters of the text
// built so far (a tab size below 1 counts as 1).
std::string ExpandTabs(std::string_view text, int tabSize);

// Length of the longest prefix no wider than width; at least one character of a non-empty
// text, so that writing always moves on.
std::size_t FittingPrefixLength(const TTextMeasurer& measurer, std::string_view text, int width);

// WriteLine drops the space or control character at a break; Write and table cells keep it
// at the head of the rest.
enum class TBreakFor { kWriteLine, kWriteOrCell };

struct TBrokenText {
  std::string piece;
  std::string rest;
};

// The piece of a text that goes on this line and the rest: broken after the last space or
// control character that fits, inside a word only when the word alone is too wide.
TBrokenText BreakText(const TTextMeasurer& measurer, std::string_view text, int width,
                      TBreakFor breakFor);
