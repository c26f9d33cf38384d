/*
 * Decides whether an HTML page holds the search words by streaming it through a CScan made for
 * each page. CPageSearch keeps the words, lower-cased unless case matters, together with the
 * options. MatchesFile and MatchesText read the page in chunks from CHtmlStream and feed them to a
 * fresh scan. The scan keeps its tag state and partial word across chunks, marks the words it
 * finds in a bitset and lets reading stop as soon as the page matches.
 */
#include "tools/page_search.h"

#include <array>
#include <cstring>

#include "framework/string_routines.h"
#include "html/html_stream.h"

namespace {

// 0 for bytes that end a word, otherwise the byte itself (lower-cased for the case-blind table).
struct CWordBytes {
  std::array<unsigned char, 256> exact{};
  std::array<unsigned char, 256> folded{};
  constexpr CWordBytes() {
    for (int c = 0; c < 256; ++c) {
      const bool digit = c >= '0' && c <= '9';
      const bool upper = c >= 'A' && c <= 'Z';
      const bool lower = c >= 'a' && c <= 'z';
      if (digit || upper || lower) {
        exact[c] = static_cast<unsigned char>(c);
        // For example 'A' (65) is itself in the exact table and 97, 'a', in the folded one; every
        // other byte stays 0.
        folded[c] = static_cast<unsigned char>(upper ? c + 32 : c);
      }
    }
  }
};
constexpr CWordBytes kWordBytes;

bool IsListSeparator(char c) {
  const auto u = static_cast<unsigned char>(c);
  return u < 33 || u >= 128;
}

}  // namespace

// The state of one page's scan, fed block by block.
class CPageSearch::CScan {
 public:
  explicit CScan(const CPageSearch& search)
      : m_search(search),
        m_table(search.m_matchCase ? kWordBytes.exact.data() : kWordBytes.folded.data()) {}

  // Scans `bytes`; true once the page is known to match.
  bool Feed(std::string_view bytes) {
    const char* p = bytes.data();
    const char* end = p + bytes.size();
    while (p < end) {
      if (m_inTag) {
        const void* close = std::memchr(p, '>', static_cast<std::size_t>(end - p));
        // The rest of this chunk is inside a tag; m_inTag stays set, so the next chunk keeps
        // looking for the '>'.
        if (close == nullptr) return false;
        p = static_cast<const char*>(close) + 1;
        m_inTag = false;
        continue;
      }
      const unsigned char c = m_table[static_cast<unsigned char>(*p)];
      if (c != 0) {
        // Bytes past 126 are dropped, so a longer page word is compared by its first 126 bytes
        // only.
        if (m_length < kMaxWordLength) m_word[m_length++] = static_cast<char>(c);
        ++p;
        continue;
      }
      if (m_length != 0 && EndWord()) return true;
      // A '<' both ends the current word and starts a tag.
      m_inTag = *p == '<';
      ++p;
    }
    return false;
  }

  // Ends the page; true when it matches.
  bool Finish() {
    if (m_length != 0 && EndWord()) return true;
    return m_search.m_allWords ? false : m_found.any();
  }

 private:
  // Marks the first search word that fits the page word just ended; true once the page matches.
  bool EndWord() {
    const std::string_view word(m_word, m_length);
    m_length = 0;
    const std::vector<std::string>& words = m_search.m_words;
    for (std::size_t i = 0; i < words.size(); ++i) {
      const bool fits =
          m_search.m_wholeWord ? word == words[i] : word.find(words[i]) != std::string_view::npos;
      if (!fits) continue;
      // Only the first fitting word is marked: without whole word, the search words cat and
      // category against the page word category mark cat alone.
      m_found.set(i);
      return m_search.m_allWords ? m_found.count() == words.size() : true;
    }
    return false;
  }

  const CPageSearch& m_search;
  const unsigned char* m_table;
  char m_word[kMaxWordLength];
  std::size_t m_length = 0;
  bool m_inTag = false;
  std::bitset<kMaxWords> m_found;
};

std::vector<std::string> CPageSearch::SplitWordList(std::string_view list) {
  std::vector<std::string> words;
  std::size_t i = 0;
  while (i < list.size() && words.size() < kMaxWords) {
    while (i < list.size() && IsListSeparator(list[i])) ++i;
    const std::size_t start = i;
    while (i < list.size() && !IsListSeparator(list[i])) ++i;
    if (i > start) words.emplace_back(list.substr(start, i - start));
  }
  return words;
}

CPageSearch::CPageSearch(std::vector<std::string> words, bool allWords, bool matchCase,
                         bool wholeWord)
    : m_words(std::move(words)),
      m_allWords(allWords),
      m_matchCase(matchCase),
      m_wholeWord(wholeWord) {
  // Capped at 30 so that every index fits the scan's bitset of found words.
  if (m_words.size() > kMaxWords) m_words.resize(kMaxWords);
  if (!m_matchCase)
    for (std::string& word : m_words) word = LowerCased(word);
}

bool CPageSearch::MatchesFile(const std::string& path) const {
  // With no words nothing matches, and the page is not opened.
  if (m_words.empty()) return false;
  CHtmlStream stream;
  if (!stream.Open(path)) return false;
  CScan scan(*this);
  for (std::string_view chunk = stream.ReadChunk(); !chunk.empty(); chunk = stream.ReadChunk())
    if (scan.Feed(chunk)) return true;
  return scan.Finish();
}

bool CPageSearch::MatchesText(std::string_view page) const {
  if (m_words.empty()) return false;
  CHtmlStream stream;
  stream.OpenMemory(page);
  CScan scan(*this);
  for (std::string_view chunk = stream.ReadChunk(); !chunk.empty(); chunk = stream.ReadChunk())
    if (scan.Feed(chunk)) return true;
  return scan.Finish();
}
