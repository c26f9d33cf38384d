/*
 * Tests CPageSearch: how the word list is split, and how pages match under the any/all, match-case
 * and whole-word options. The cases include text inside tags, entity names, the word length limit,
 * a word spanning two read blocks and unreadable files. A table of cases runs through MatchesText;
 * the file tests go through MatchesFile in a scratch directory.
 */
#include "tools/page_search.h"

#include <gtest/gtest.h>

#include "framework/tests/scratch_directory.h"
#include "html/html_stream.h"

namespace {

TEST(PageSearch, SplitsTheWordListAtBlanksAndHighBytes) {
  // Blanks and bytes above 127 both separate words while a hyphen does not, so the high bytes
  // around "t" leave just "t", and "x-y" stays one word.
  EXPECT_EQ(CPageSearch::SplitWordList("  port\tsupport \xE9t\xE9 x-y "),
            (std::vector<std::string>{"port", "support", "t", "x-y"}));
  EXPECT_TRUE(CPageSearch::SplitWordList(" \t\r\n").empty());
  std::string many;
  // Forty words are given, but only the first 30 are kept, so the list ends at "w29".
  for (int i = 0; i < 40; ++i) many += "w" + std::to_string(i) + " ";
  const std::vector<std::string> words = CPageSearch::SplitWordList(many);
  ASSERT_EQ(words.size(), 30u);
  EXPECT_EQ(words.back(), "w29");
}

// One table row: what the case shows, the word list, the three options (all words, match case,
// whole word), the page text and the expected result.
struct SearchCase {
  const char* what;
  const char* words;
  bool all, matchCase, whole;
  const char* page;
  bool matches;
};

// 128 letters: the page's word keeps only 126 of them, so it never equals the search word.
constexpr const char* kLongWord =
    "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa"
    "aaaaaaaaaaaaaaaaa"
    "aaaaaaaaaaaaaaaaa";

class PageTest : public testing::TestWithParam<SearchCase> {};

TEST_P(PageTest, Matches) {
  const SearchCase& c = GetParam();
  CPageSearch search(CPageSearch::SplitWordList(c.words), c.all, c.matchCase, c.whole);
  EXPECT_EQ(search.MatchesText(c.page), c.matches) << c.what;
}

// In "port sup" with all words, "support" fails because the one page word is given to port only,
// leaving sup unmatched. Text inside a tag, and everything after an unclosed tag, is never
// searched.
INSTANTIATE_TEST_SUITE_P(
    Table, PageTest,
    testing::Values(
        SearchCase{"any word: either suffices", "apple pear", false, false, false,
                   "<p>an apple a day", true},
        SearchCase{"all words: one is not enough", "apple pear", true, false, false,
                   "<p>an apple a day", false},
        SearchCase{"all words: both present", "apple pear", true, false, false,
                   "apple <b>and</b> pear", true},
        SearchCase{"inside a longer word", "port", false, false, false, "we support you", true},
        SearchCase{"whole word refuses a longer word", "port", false, false, true, "we support you",
                   false},
        SearchCase{"whole word finds the word", "port", false, false, true, "the port of call",
                   true},
        SearchCase{"case-blind", "PoRt", false, false, true, "the PORT", true},
        SearchCase{"match case: same case only", "Port", false, true, true, "the port", false},
        SearchCase{"match case: same case", "Port", false, true, true, "the Port", true},
        SearchCase{"a word inside a tag is not found", "secret", false, false, false,
                   "text <a href=\"secret.htm\">link</a>", false},
        SearchCase{"the same word in the text is", "secret", false, false, false,
                   "<a href=x>secret</a>", true},
        SearchCase{"a tag right after a word", "hidden", false, false, false,
                   "word<img alt=hidden>", false},
        SearchCase{"hyphenated search words never match", "x-ray", false, false, false, "x-ray",
                   false},
        SearchCase{"entity names become words", "eacute", false, false, true, "caf&eacute;", true},
        SearchCase{"the last word of the page counts", "end", false, false, true, "the end", true},
        SearchCase{"an unclosed tag hides the rest", "after", false, false, false, "<b after",
                   false},
        SearchCase{"a page word marks only the first search word it fits", "port sup", true, false,
                   false, "support", false},
        SearchCase{"words are cut at 126 characters", kLongWord, false, false, true, kLongWord,
                   false}));

// Both words are cut to 126 b's, so a 200-letter page word equals the 126-letter search word under
// whole-word matching.
TEST(PageSearch, WordsLongerThanTheLimitCompareByTheirFirstCharacters) {
  CPageSearch search({std::string(126, 'b')}, false, false, true);
  EXPECT_TRUE(search.MatchesText(std::string(200, 'b') + " tail"));
}

TEST(PageSearch, ReadsFilesAcrossBlocksAndTreatsUnreadableOnesAsNoMatch) {
  ScratchDirectory dir;
  // The page is kBlockSize - 12 spaces plus the 10 characters of "<a href=x>", so "wordsplit"
  // begins 2 bytes before the first block ends and must be joined across the block boundary.
  std::string page(CHtmlStream::kBlockSize - 12, ' ');
  page += "<a href=x>wordsplit</a>";  // the word straddles the stream's first block
  const std::string path = dir.Write("p.htm", page);
  EXPECT_TRUE(CPageSearch({"wordsplit"}, false, false, true).MatchesFile(path));
  EXPECT_FALSE(CPageSearch({"wordsplit"}, false, false, true).MatchesFile(dir.Path("missing.htm")));
  // An empty word list never matches, even on a readable file.
  EXPECT_FALSE(CPageSearch({}, false, false, false).MatchesFile(path));
}

}  // namespace
