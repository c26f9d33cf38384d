/*
 * Builds the whole word list in the constructor as views into the line; the accessors only read
 * that list.
 */
#include "entries/word_splitter.h"

CWordSplitter::CWordSplitter(std::string_view line, Mode mode, bool quoting) {
  // With limit 32 the blank is a separator; with 31 it stays inside words. The cast to unsigned
  // char keeps bytes from 128 up above either limit.
  const unsigned char limit = mode == Mode::kBlanks ? 32 : 31;
  auto isSeparator = [limit](char c) { return static_cast<unsigned char>(c) <= limit; };
  m_words.reserve(12);
  std::size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && isSeparator(line[i])) ++i;
    if (i == line.size()) break;
    if (quoting && line[i] == '"') {
      std::size_t close = line.find('"', i + 1);
      if (close == std::string_view::npos) close = line.size();
      m_words.push_back(line.substr(i + 1, close - i - 1));
      // Scanning resumes past the closing quote; an unclosed quote takes the rest of the line.
      i = close < line.size() ? close + 1 : close;
      continue;
    }
    std::size_t start = i;
    while (i < line.size() && !isSeparator(line[i])) ++i;
    m_words.push_back(line.substr(start, i - start));
  }
}

std::optional<std::string_view> CWordSplitter::Word(std::size_t i) const {
  if (i >= m_words.size()) return {};
  return m_words[i];
}

std::string_view CWordSplitter::WordOrEmpty(std::size_t i) const {
  return i < m_words.size() ? m_words[i] : std::string_view();
}
