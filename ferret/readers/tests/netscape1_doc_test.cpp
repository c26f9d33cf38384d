/*
 * Tests the reader of Netscape 1 text indexes, which hold a magic first line followed by
 * tab-separated records, each naming a cached file. Each test writes an index named "fat." into
 * the fixture's cache folder, opens it with OnOpenDocument, sets the path name and then runs idle
 * steps until loading ends. The checks cover which records load, what is journalled or shown to
 * the user, the notifications a view receives, and how truncated or overlong lines are handled.
 */
#include "readers/netscape1_doc.h"

#include <gtest/gtest.h>

#include "readers/tests/cache_index_builders.h"
#include "readers/tests/reader_test_support.h"

namespace ferret::readers {
namespace {

using testing::LoadToTheEnd;

class Netscape1DocTest : public ::testing::Test, protected testing::ReaderFixture {
 protected:
  // Writes the text as the index file in the cache folder and returns its path.
  std::string WriteIndex(const std::string& text) {
    std::string index = Path("fat.");
    testing::WriteFile(index, text);
    return index;
  }
  // The path name is set only after a successful open, before any idle loading.
  bool OpenIndex(CNetscape1Doc& doc, const std::string& index) {
    if (!doc.OnOpenDocument(index)) return false;
    doc.SetPathName(index);
    return true;
  }
};

const std::string kMagic = testing::kNetscape1MagicLine;

TEST_F(Netscape1DocTest, LoadsEveryGoodRecordAndReportsTheOthers) {
  CacheFile("M0000001.HTM", "<html><title>First page</title></html>");
  CacheFile("M0000002.GIF");
  CacheFile("M0000004.TXT");
  // Record 1 is complete, 2 uses doubled tabs, 3 has six fields and is bad, 4 names a file that is
  // absent, and 5 carries extra fields before the type, so records 1, 2 and 5 load.
  std::string index = WriteIndex(
      kMagic +
      "1\t812000000\t813000000\tC:\\NETSCAPE\\CACHE\\M0000001.HTM\thttp://a.example/\ttext/"
      "html\t40\n"
      "2\t\t812000001\t\t813000001\t\tM0000002.GIF\t\thttp://a.example/b.gif\t\timage/gif\t\t9\n"
      "3\t1\t2\tM0000003.HTM\thttp://a.example/six\ttext/html\n"
      "4\t1\t2\tM0000009.HTM\thttp://a.example/missing\textra\ttext/html\t7\n"
      "5\t1\t2\tM0000004.TXT\thttp://a.example/c.txt\tx\ty\ttext/plain\t5\n");
  CNetscape1Doc doc;
  testing::RecordingView view;
  doc.AddView(&view);
  ASSERT_TRUE(OpenIndex(doc, index));
  // Progress is counted in bytes: the expected amount is the index file's size.
  EXPECT_EQ(doc.Progress().m_nExpected, std::filesystem::file_size(index));
  LoadToTheEnd(doc);

  EXPECT_EQ(doc.GetTitle(), "Netscape 1.xx cache");
  ASSERT_EQ(doc.GetEntryCount(), 3u);
  CCacheEntry* page = doc.FindEntry("http://a.example/", 0);
  ASSERT_NE(page, nullptr);
  // The folder in the stored path is dropped, and the file is looked up in the cache folder
  // instead.
  EXPECT_EQ(page->m_pszLocalFile, CacheDirectory() + "M0000001.HTM");
  EXPECT_EQ(page->m_pszTitle, "First page");
  EXPECT_EQ(page->m_tModified, 812000000u);
  EXPECT_EQ(page->m_tAccessed, 813000000u);
  EXPECT_EQ(page->m_nSize, 40u);
  CCacheEntry* image = doc.FindEntry("http://a.example/b.gif", 0);
  ASSERT_NE(image, nullptr);  // two tabs in a row read as one
  EXPECT_EQ(image->m_nType, 2);
  EXPECT_EQ(image->m_nSize, 9u);
  EXPECT_NE(doc.FindEntry("http://a.example/c.txt", 0), nullptr);

  // Bad and missing records are only journalled; the prompt receives no message for them.
  EXPECT_TRUE(JournalHas(" ERROR: Bad entry in cache file " + index));
  EXPECT_TRUE(JournalHas(" INFO: Cache file missing for http://a.example/missing"));
  EXPECT_TRUE(prompt.MessageTexts().empty());
  EXPECT_EQ(doc.GetState(), CIndexDoc::kIdle);
  ASSERT_GE(view.hints.size(), 3u);
  EXPECT_EQ(view.hints.front(), 1);  // the progress dialog opens
  EXPECT_EQ(view.hints[view.hints.size() - 2], 4);
  EXPECT_EQ(view.hints.back(), 0);  // the list is rebuilt
  doc.RemoveView(&view);
}

TEST_F(Netscape1DocTest, OpenFailuresAreShown) {
  CNetscape1Doc missing;
  // A file that cannot be opened and one with another format's magic line both fail, each with one
  // message to the user.
  EXPECT_FALSE(missing.OnOpenDocument(Path("absent.")));
  CNetscape1Doc foreign;
  std::string index = WriteIndex("MCOM-Cache-file-allocation-table-format-2\n");
  EXPECT_FALSE(foreign.OnOpenDocument(index));
  EXPECT_EQ(prompt.MessageTexts(),
            (std::vector<std::string>{"Unable to open cache index " + Path("absent."),
                                      index + " is not a recognised Netscape cache"}));
  EXPECT_TRUE(JournalHas(" ERROR: " + index + " is not a recognised Netscape cache"));
}

// The index cut after every byte: the records whose line ended before the cut load, and
// nothing else happens.
TEST_F(Netscape1DocTest, TruncationAtEveryByteKeepsTheRecordsBeforeTheCut) {
  std::string full = kMagic;
  std::vector<std::size_t> lineEnds;
  for (int i = 0; i < 3; ++i) {
    std::string name = "F" + std::to_string(i) + ".TXT";
    CacheFile(name);
    full += testing::Netscape1Line(
        CacheRecord{"http://t/" + std::to_string(i), "text/plain", name, 1, 2, 3});
    lineEnds.push_back(full.size());
  }
  // Cuts run from empty to the whole file. Opening may fail only when the cut falls inside the
  // magic line.
  for (std::size_t cut = 0; cut <= full.size(); ++cut) {
    std::string index = WriteIndex(full.substr(0, cut));
    CNetscape1Doc doc;
    if (!OpenIndex(doc, index)) {
      EXPECT_LT(cut, kMagic.size()) << cut;
      continue;
    }
    LoadToTheEnd(doc);
    // A record counts only when its whole line, ending included, lies before the cut; a cut one
    // byte short of the first line's end loads nothing.
    auto expected = std::count_if(lineEnds.begin(), lineEnds.end(),
                                  [&](std::size_t end) { return end <= cut; });
    EXPECT_EQ(doc.GetEntryCount(), static_cast<std::size_t>(expected)) << "cut at " << cut;
  }
}

TEST_F(Netscape1DocTest, LongLinesContinueAsTheNextPiece) {
  CacheFile("LONG.HTM");
  std::string url = "http://long.example/" + std::string(1100, 'x');
  std::string index = WriteIndex(kMagic + "1\t1\t2\tLONG.HTM\t" + url + "\ttext/html\t5\n");
  CNetscape1Doc doc;
  ASSERT_TRUE(OpenIndex(doc, index));
  LoadToTheEnd(doc);
  // The first 1023 characters hold five fields only; the rest is a piece of its own.
  EXPECT_EQ(doc.GetEntryCount(), 0u);
  auto lines = JournalLines();
  // Both the cut-off head of the line and its remainder fail as records, so this one line yields
  // two bad-entry messages.
  EXPECT_EQ(std::count(lines.begin(), lines.end(), " ERROR: Bad entry in cache file " + index), 2);
}

}  // namespace
}  // namespace ferret::readers
