// The page test of the document search: does an HTML page contain the search words?
//
// A page's words are its runs of ASCII letters and digits outside tags (everything from a "<"
// to the next ">" is passed over, and entity references are not decoded). With whole word a
// page word must equal a search word, otherwise contain one; each page word marks the first
// search word that fits it. A page matches when it has every search word (all words) or any.
#pragma once

#include <bitset>
#include <string>
#include <string_view>
#include <vector>

class CPageSearch {
 public:
  static constexpr std::size_t kMaxWords = 30;
  static constexpr std::size_t kMaxWordLength = 126;

  // The words of a word list: split at runs of bytes below 33 or from 128 up; at most 30.
  static std::vector<std::string> SplitWordList(std::string_view list);

  CPageSearch(std::vector<std::string> words, bool allWords, bool matchCase, bool wholeWord);

  bool HasWords() const { return !m_words.empty(); }
  const std::vector<std::string>& Words() const { return m_words; }

  // Tests the page file at `path`; an unreadable page does not match.
  bool MatchesFile(const std::string& path) const;
  // Tests a page in memory.
  bool MatchesText(std::string_view page) const;

 private:
  class CScan;

  std::vector<std::string> m_words;  // lower-cased unless match case
  bool m_allWords;
  bool m_matchCase;
  bool m_wholeWord;
};
