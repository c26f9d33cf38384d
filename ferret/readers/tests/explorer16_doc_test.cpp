/*
 * Tests CExplorer16Doc on hand-written 16-bit Explorer indexes. Each test writes its text to
 * MAIN.IDX in the fixture's directory, opens it, names the document after it and loads to the end,
 * then checks the entries, the journal and the prompts. The cases cover dates moved back 8 hours,
 * file names looked up in upper case, a short line being rejected, refusal of a dump index and of
 * a missing file, and every truncation of a three-record index.
 */
#include "readers/explorer16_doc.h"

#include <gtest/gtest.h>

#include "readers/tests/cache_index_builders.h"
#include "readers/tests/reader_test_support.h"

namespace ferret::readers {
namespace {

using testing::LoadToTheEnd;

class Explorer16DocTest : public ::testing::Test, protected testing::ReaderFixture {
 protected:
  std::string WriteIndex(const std::string& text) {
    std::string index = Path("MAIN.IDX");
    testing::WriteFile(index, text);
    return index;
  }
};

TEST_F(Explorer16DocTest, FirstLineIsARecordAndDatesAreShiftedBack) {
  CacheFile("MAIN0001.HTM", "<title>Sixteen</title>");
  CacheFile("MAIN0002.GIF");
  std::string index = WriteIndex(
      "1\thttp://ie.example/\t2048\t900028800\t0\t900032400\ttext/html\tmain0001.htm\n"
      "2\thttp://ie.example/short\t5\t0\t0\t0\ttext/html\n"
      "3\thttp://ie.example/a.gif\t77\t900028801\t0\t900028802\timage/gif\tMain0002.gif\textra\n");
  CExplorer16Doc doc;
  ASSERT_TRUE(doc.OnOpenDocument(index));
  doc.SetPathName(index);
  // Expected progress is counted in bytes of the index file.
  EXPECT_EQ(doc.Progress().m_nExpected, std::filesystem::file_size(index));
  LoadToTheEnd(doc);

  EXPECT_EQ(doc.GetTitle(), "Internet Explorer cache");
  ASSERT_EQ(doc.GetEntryCount(), 2u);
  CCacheEntry* page = doc.FindEntry("http://ie.example/", 0);
  ASSERT_NE(page, nullptr);
  // Moving 900028800 back 8 hours (28800 s) gives 900000000, and the access time 900032400
  // likewise gives 900003600.
  EXPECT_EQ(page->m_tModified, 900000000u);
  EXPECT_EQ(page->m_tAccessed, 900003600u);
  EXPECT_EQ(page->m_nSize, 2048u);
  EXPECT_EQ(page->m_pszTitle, "Sixteen");
  // The file names are looked up in upper case.
  EXPECT_EQ(page->m_pszLocalFile, CacheDirectory() + "MAIN0001.HTM");
  EXPECT_EQ(doc.FindEntry("http://ie.example/a.gif", 0)->m_pszLocalFile,
            CacheDirectory() + "MAIN0002.GIF");
  EXPECT_TRUE(JournalHas(" ERROR: Bad entry in cache file " + index));
}

TEST_F(Explorer16DocTest, DumpIndexIsRefusedWithoutAWord) {
  CExplorer16Doc doc;
  EXPECT_FALSE(doc.OnOpenDocument(WriteIndex(
      "Cache-Ferret-dump-index-format-3\n0\t4\tA.HTM\thttp://x/\t1\t2\t3\t-1\t-1\tT\n")));
  EXPECT_TRUE(prompt.MessageTexts().empty());
  CExplorer16Doc absent;
  EXPECT_FALSE(absent.OnOpenDocument(Path("MAIN.NDX")));
  EXPECT_EQ(prompt.MessageTexts(),
            std::vector<std::string>{"Unable to open Explorer cache file " + Path("MAIN.NDX")});
}

TEST_F(Explorer16DocTest, TruncationAtEveryByteKeepsTheRecordsBeforeTheCut) {
  std::string full;
  std::vector<std::size_t> lineEnds;
  for (int i = 0; i < 3; ++i) {
    std::string name = "F" + std::to_string(i) + ".TXT";
    CacheFile(name);
    full += testing::Explorer16Line(
        CacheRecord{"http://t/" + std::to_string(i), "text/plain", name, 1, 2, 3});
    lineEnds.push_back(full.size());
  }
  for (std::size_t cut = 0; cut <= full.size(); ++cut) {
    std::string index = WriteIndex(full.substr(0, cut));
    CExplorer16Doc doc;
    ASSERT_TRUE(doc.OnOpenDocument(index));
    doc.SetPathName(index);
    LoadToTheEnd(doc);
    // A record counts only once its line feed is inside the cut. Cutting at lineEnds[0] gives 1
    // entry, and one byte earlier gives 0. Even the empty file (cut 0) still opens.
    auto expected = std::count_if(lineEnds.begin(), lineEnds.end(),
                                  [&](std::size_t end) { return end <= cut; });
    EXPECT_EQ(doc.GetEntryCount(), static_cast<std::size_t>(expected)) << "cut at " << cut;
  }
}

}  // namespace
}  // namespace ferret::readers
