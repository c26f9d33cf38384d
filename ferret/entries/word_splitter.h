// Splits a line into words: at runs of bytes up to the blank (codes 0 to 32), or in
// control-only mode at runs of control bytes (codes 0 to 31) only. With quoting on, a word
// that starts with a double quote runs to the next double quote and may hold blanks; the
// quotes are not kept. Bytes from 128 upward are word bytes. Leading separators are skipped.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

class CWordSplitter {
 public:
  enum class Mode { kBlanks, kControlsOnly };

  // The words are views into `line`, which must outlive the splitter.
  CWordSplitter(std::string_view line, Mode mode = Mode::kBlanks, bool quoting = false);

  std::size_t Count() const { return m_words.size(); }
  // Word i, or nothing when i is past the end.
  std::optional<std::string_view> Word(std::size_t i) const;
  // Word i, or "" when i is past the end.
  std::string_view WordOrEmpty(std::size_t i) const;

 private:
  std::vector<std::string_view> m_words;
};
