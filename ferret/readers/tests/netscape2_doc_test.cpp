/*
 * Tests the reader of Netscape 2 fat.db indexes, which consist of a header and fixed-size pages of
 * key and data pairs, one pair per URL. Each test builds such a file with the page builder, opens
 * it, sets the path name and loads it with idle steps, then checks the entries, the journal and
 * the user messages. Bad pages are journalled and skipped during loading. A rejected header, a
 * file too short for one, or a first page claiming an impossible entry count fails the open
 * instead.
 */
#include "readers/netscape2_doc.h"

#include <gtest/gtest.h>

#include "readers/tests/cache_index_builders.h"
#include "readers/tests/reader_test_support.h"

namespace ferret::readers {
namespace {

using testing::Bytes;
using testing::FatDbPageBuilder;
using testing::LoadToTheEnd;

class Netscape2DocTest : public ::testing::Test, protected testing::ReaderFixture {
 protected:
  std::string WriteIndex(const Bytes& bytes) {
    std::string index = Path("fat.db");
    testing::WriteFile(index, bytes);
    return index;
  }
  bool OpenIndex(CNetscape2Doc& doc, const std::string& index) {
    if (!doc.OnOpenDocument(index)) return false;
    doc.SetPathName(index);
    return true;
  }
  // ASSERT_TRUE makes it a fatal failure when the page has no room for the record.
  static void Add(FatDbPageBuilder& page, const CacheRecord& record) {
    ASSERT_TRUE(page.Add(testing::NetscapeKey(record.url), testing::NetscapeData(record)));
  }
};

TEST_F(Netscape2DocTest, ReadsPagesOfTheirSizeAndKeepsTheFirstRecordOfAUrl) {
  const std::uint32_t pageSize = 8192;
  CacheRecord first{"http://n.example/", "text/html", "M1.HTM", 850000000, 860000000, 100};
  CacheRecord again{"http://n.example", "text/html", "M2.HTM",
                    850000001,          860000001,   200};  // finds the "/" one
  CacheRecord image{"http://n.example/i.gif", "image/gif", "M3.GIF", 1, 2, 300};
  CacheRecord tooLong{
      "http://n.example/" + std::string(495, 'u'), "text/html", "M4.HTM", 1, 2, 3};  // length 513
  for (const char* name : {"M1.HTM", "M2.HTM", "M3.GIF", "M4.HTM"}) CacheFile(name);
  // Page one holds the first URL and the overlong one; page two holds the same address without its
  // trailing slash, plus an image.
  FatDbPageBuilder one(pageSize), two(pageSize);
  Add(one, first);
  Add(one, tooLong);
  Add(two, again);
  Add(two, image);
  std::string index = WriteIndex(testing::FatDbFile(pageSize, 4, {one.Content(), two.Content()}));

  CNetscape2Doc doc;
  ASSERT_TRUE(OpenIndex(doc, index));
  EXPECT_EQ(doc.Progress().m_nExpected, 3u);  // the file's length in pages
  LoadToTheEnd(doc);

  EXPECT_EQ(doc.GetTitle(), "Netscape cache");
  // The slashless URL finds the entry already made for the first, so it is dropped, and the
  // 513-character URL is rejected as a bad record.
  ASSERT_EQ(doc.GetEntryCount(), 2u);
  CCacheEntry* page = doc.FindEntry("http://n.example/", 0);
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(page->m_pszLocalFile, CacheDirectory() + "M1.HTM");
  EXPECT_EQ(page->m_tModified, 850000000u);
  EXPECT_EQ(page->m_tAccessed, 860000000u);
  EXPECT_EQ(page->m_nSize, 100u);
  CCacheEntry* gif = doc.FindEntry("http://n.example/i.gif", 0);
  ASSERT_NE(gif, nullptr);
  EXPECT_EQ(gif->m_nType, 2);
  // The record count reported is the one written in the header (4), not the number of records
  // actually read.
  EXPECT_TRUE(JournalHas(" INFO: Fat states there are 4 records"));
  EXPECT_TRUE(JournalHas(" ERROR: Bad record in Netscape cache"));
  EXPECT_TRUE(prompt.MessageTexts().empty());
}

TEST_F(Netscape2DocTest, BadBlocksAreJournalledAndSkipped) {
  FatDbPageBuilder good(4096), crowded(4096), last(4096);
  CacheFile("A.HTM");
  CacheFile("B.HTM");
  Add(good, CacheRecord{"http://a/", "text/html", "A.HTM", 1, 2, 3});
  // This page claims 600 entries, more than a 4096-byte page can hold, so the reader rejects it.
  crowded.SetEntryCount(600);
  Add(last, CacheRecord{"http://b/", "text/html", "B.HTM", 1, 2, 3});
  Bytes file = testing::FatDbFile(4096, 2, {good.Content(), crowded.Content(), last.Content()});
  file.resize(file.size() - 100);  // the last page comes back short
  CNetscape2Doc doc;
  ASSERT_TRUE(OpenIndex(doc, WriteIndex(file)));
  // Only the first page's record loads; the crowded page and the short last page are each
  // journalled as a bad block.
  LoadToTheEnd(doc);
  EXPECT_EQ(doc.GetEntryCount(), 1u);
  auto lines = JournalLines();
  EXPECT_EQ(std::count(lines.begin(), lines.end(), " INFO: Bad block in Netscape 2.0 cache"), 2);
}

TEST_F(Netscape2DocTest, OpenFailuresAreShown) {
  struct Case {
    Bytes bytes;
    const char* message;
  } cases[] = {
      {testing::FatDbHeader(4096, 16385), "Bad header in Netscape 2.0 cache %s"},
      {testing::FatDbHeader(127, 1), "Bad header in Netscape 2.0 cache %s"},
      {Bytes(59, 0), "Bad header in Netscape 2.0 cache %s"},
      {[] {
         FatDbPageBuilder first(4096);
         // On the first page a count of 0xFFFF entries fails the whole open with a bad-block
         // message instead of being skipped.
         first.SetEntryCount(0xFFFF);
         return testing::FatDbFile(4096, 1, {first.Content()});
       }(),
       "Bad block in Netscape 2.0 cache %s"},
  };
  // Each bad file gives exactly one message, with %s replaced by the index path, and the same text
  // is journalled as an error.
  for (const auto& c : cases) {
    // The prompt is cleared per case so that each case sees only its own message.
    prompt.Clear();
    std::string index = WriteIndex(c.bytes);
    CNetscape2Doc doc;
    EXPECT_FALSE(doc.OnOpenDocument(index));
    std::string expected = c.message;
    expected.replace(expected.find("%s"), 2, index);
    EXPECT_EQ(prompt.MessageTexts(), std::vector<std::string>{expected});
    EXPECT_TRUE(JournalHas(" ERROR: " + expected));
  }
  prompt.Clear();
  CNetscape2Doc absent;
  // A missing file fails with its own wording, and that message is the only one shown.
  EXPECT_FALSE(absent.OnOpenDocument(Path("absent.db")));
  EXPECT_EQ(prompt.MessageTexts(),
            std::vector<std::string>{"Unable to open Netscape cache file " + Path("absent.db")});
}

}  // namespace
}  // namespace ferret::readers
