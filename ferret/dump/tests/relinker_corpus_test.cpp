// The relinker over real pages: in "Leave unchanged" mode a copy differs from its page only by
// the record attributes it gained (and the few rewrites the scanner always makes: a BASE tag
// leaves the copy, a tag cut short by "<" is closed), and no page makes it fail.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "dump/relinker.h"
#include "dump/tests/html_corpus.h"
#include "framework/string_routines.h"
#include "framework/tests/scratch_directory.h"
#include "html/html_stream.h"

namespace {

// Every link is absent; "Leave unchanged" keeps every value.
class AllAbsent : public CRelinkTargets {
 public:
  Target Find(const std::string&, TagCode, bool) override { return {}; }
  std::string MissingPageName(MissingPageKind) override {
    ADD_FAILURE() << "no missing page may be needed when links stay unchanged";
    return "MISSING.HTM";
  }
};

// The length of a record attribute (` URLHREF="..."`) at `pos` of `text`, or 0.
std::size_t RecordAttributeAt(const std::string& text, std::size_t pos) {
  if (text.compare(pos, 4, " URL") != 0) return 0;
  std::size_t i = pos + 4;
  while (i < text.size() && text[i] >= 'A' && text[i] <= 'Z') ++i;
  if (i == pos + 4 || text.compare(i, 2, "=\"") != 0) return 0;
  const std::size_t close = text.find('"', i + 2);
  return close == std::string::npos ? 0 : close + 1 - pos;
}

// The end of the tag that starts at `pos` of `text` (just past its ">", or at a cutting "<").
std::size_t TagEnd(const std::string& text, std::size_t pos) {
  const std::size_t end = text.find_first_of("<>", pos + 1);
  if (end == std::string::npos) return text.size();
  return text[end] == '>' ? end + 1 : end;
}

bool IsBaseTagAt(const std::string& text, std::size_t pos) {
  return StartsWithNoCase(std::string_view(text).substr(pos), "<base") && pos + 5 < text.size() &&
         static_cast<unsigned char>(text[pos + 5]) < 33;
}

// Whether `copy` is `page` with only the allowed differences; `where` receives the first
// offset in the page that does not match.
bool DiffersOnlyByRecords(const std::string& page, const std::string& copy, std::size_t& where) {
  std::size_t i = 0;
  std::size_t o = 0;
  while (i < page.size() || o < copy.size()) {
    if (i < page.size() && page[i] == '<' && IsBaseTagAt(page, i) && !IsBaseTagAt(copy, o)) {
      i = TagEnd(page, i);
      continue;
    }
    if (o < copy.size()) {
      if (const std::size_t record = RecordAttributeAt(copy, o);
          record != 0 &&
          (i >= page.size() || page[i] != ' ' || page.compare(i, record, copy, o, record) != 0)) {
        o += record;
        continue;
      }
    }
    if (i < page.size() && o < copy.size() && page[i] == copy[o]) {
      ++i;
      ++o;
      continue;
    }
    if (i < page.size() && o < copy.size() && page[i] == '<' && copy[o] == '>') {
      ++o;  // a tag cut short by "<" is closed in the copy
      continue;
    }
    where = i;
    return false;
  }
  return true;
}

TEST(RelinkerCorpus, LeaveUnchangedAddsOnlyRecordAttributes) {
  const std::vector<std::string> files = HtmlCorpusFiles();
  ASSERT_GT(files.size(), 1000u) << "the HTML corpus is missing: run scripts/setup";
  CDumpTimeRun run;
  run.options = {2, 2, 2, 2, false, true, false};
  std::size_t pagesWithRecords = 0;
  for (const std::string& file : files) {
    std::string page = ScratchDirectory::Read(file);
    page.resize(std::min(page.size(), page.find(CHtmlStream::kEndByte)));
    std::string copy;
    CHtmlStream stream;
    stream.OpenMemory(page, &copy);
    AllAbsent targets;
    RelinkPageForDump(stream, "http://www.example.com/doc/" + BaseNameOfPath(file), run, targets);
    stream.Close();
    ASSERT_FALSE(stream.Failed()) << file;
    std::size_t where = 0;
    ASSERT_TRUE(DiffersOnlyByRecords(page, copy, where))
        << file << " differs at " << where << ": " << page.substr(where > 40 ? where - 40 : 0, 120);
    if (copy.size() > page.size()) ++pagesWithRecords;
  }
  EXPECT_GT(pagesWithRecords, files.size() / 2);
}

TEST(RelinkerCorpus, TheInvariantCheckerSeesRealDifferences) {
  std::size_t where = 0;
  EXPECT_TRUE(DiffersOnlyByRecords("<a href=x>", "<a href=x URLHREF=\"u\">", where));
  EXPECT_TRUE(DiffersOnlyByRecords("a<base href=x>b<a href=y <i>", "ab<a href=y  URLHREF=\"u\"><i>",
                                   where));
  EXPECT_FALSE(DiffersOnlyByRecords("<a href=x>", "<a href=X URLHREF=\"u\">", where));
  EXPECT_EQ(where, 8u);
  EXPECT_FALSE(DiffersOnlyByRecords("<a href=x>tail", "<a href=x URLHREF=\"u\">", where));
  EXPECT_FALSE(DiffersOnlyByRecords("<a href=x>", "<a href=x URLHREF=\"u\">more", where));
}

}  // namespace
