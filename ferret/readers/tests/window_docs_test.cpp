// The Mosaic and Opera cache documents.
#include <gtest/gtest.h>

#include "readers/mosaic_doc.h"
#include "readers/opera_doc.h"
#include "readers/tests/cache_index_builders.h"
#include "readers/tests/reader_test_support.h"
#include "readers/tests/utc_clock.h"

namespace ferret::readers {
namespace {

using testing::Bytes;
using testing::LoadToTheEnd;
using testing::MosaicDate;
using testing::MosaicIndexBuilder;
using testing::OperaIndexBuilder;

// Fixture for both cache documents; Path, CacheFile, CacheDirectory, JournalHas and prompt, used
// unqualified below, come from testing::ReaderFixture.
class WindowDocsTest : public ::testing::Test, protected testing::ReaderFixture {
 protected:
  // Local time is UTC for every test, so a Mosaic date stored as a local time converts to a fixed
  // count, such as 15 Nov 1994 08:12:31 becoming 784887151.
  void SetUp() override { testing::UseUtcAsLocalTime(); }
  // Writes the index bytes to a file under the fixture's path and opens it as a document would.
  // The path name is set only after a successful open, so a failed open returns false and leaves
  // the document's path unset.
  template <typename Doc>
  bool OpenIndex(Doc& doc, const std::string& name, const Bytes& bytes) {
    std::string index = Path(name);
    testing::WriteFile(index, bytes);
    if (!doc.OnOpenDocument(index)) return false;
    doc.SetPathName(index);
    return true;
  }
};

// The index holds three records, with five zero bytes between the first two. The third URL differs
// from the first only by its trailing "/". It is matched to the first entry and dropped, so two
// entries remain. The full Windows paths resolve to the test's cache directory. The page title is
// read from the cached file's <title>.
TEST_F(WindowDocsTest, MosaicFindsFullPathsInItsFolderAndKeepsTheFirstRecord) {
  CacheFile("00000001.htm", "<title>Mosaic page</title>");
  CacheFile("00000002.gif");
  CacheFile("00000003.htm");
  MosaicIndexBuilder builder;
  builder.Record(
      CacheRecord{"http://m.example/", "text/html", "C:\\MOSAIC\\CACHE\\00000001.htm", 0, 0, 11},
      MosaicDate{11, 15, 94, 8, 12, 31});
  builder.Padding(5).Record(CacheRecord{"http://m.example/i.gif", "image/gif",
                                        "C:\\MOSAIC\\CACHE\\00000002.gif", 0, 0, 22},
                            MosaicDate{1, 1, 0, 0, 0, 0});
  // The same URL without its trailing "/" is found and adds nothing.
  builder.Record(
      CacheRecord{"http://m.example", "text/html", "C:\\MOSAIC\\CACHE\\00000003.htm", 0, 0, 33});
  CMosaicDoc doc;
  ASSERT_TRUE(OpenIndex(doc, "mosaic.csh", builder.Content()));
  // Before any loading, the expected progress is the whole index size in bytes.
  EXPECT_EQ(doc.Progress().m_nExpected, builder.Content().size());
  LoadToTheEnd(doc);

  EXPECT_EQ(doc.GetTitle(), "NCSA Mosaic cache");
  ASSERT_EQ(doc.GetEntryCount(), 2u);
  CCacheEntry* page = doc.FindEntry("http://m.example/", 0);
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(page->m_pszLocalFile, CacheDirectory() + "00000001.htm");
  EXPECT_EQ(page->m_tModified, 784887151u);
  EXPECT_EQ(page->m_nSize, 11u);
  EXPECT_EQ(page->m_pszTitle, "Mosaic page");
  CCacheEntry* image = doc.FindEntry("http://m.example/i.gif", 0);
  ASSERT_NE(image, nullptr);
  // With year byte 0 the record has no date, so the modification time stays 0 rather than becoming
  // a date in 1900.
  EXPECT_EQ(image->m_tModified, 0u);  // year byte 0
  EXPECT_TRUE(prompt.MessageTexts().empty());
}

// The middle Mosaic record gives URL length 4 over "abcd", with no terminating zero. Loading stops
// there, so the third record is never read and only the first entry remains. The message is shown
// once and also journalled at INFO level.
TEST_F(WindowDocsTest, BadDataIsShownOnceAndKeepsTheEntriesBefore) {
  CacheFile("A.HTM");
  MosaicIndexBuilder mosaic;
  mosaic.Record(CacheRecord{"http://a/", "text/html", "A.HTM", 0, 0, 1});
  mosaic.RawRecord(4, "abcd", 2, std::string("f\0", 2), 2, std::string("t\0", 2), {},
                   1);  // URL without its zero
  mosaic.Record(CacheRecord{"http://b/", "text/html", "A.HTM", 0, 0, 1});
  CMosaicDoc mosaicDoc;
  ASSERT_TRUE(OpenIndex(mosaicDoc, "mosaic.csh", mosaic.Content()));
  LoadToTheEnd(mosaicDoc);
  EXPECT_EQ(mosaicDoc.GetEntryCount(), 1u);
  EXPECT_EQ(prompt.MessageTexts(), std::vector<std::string>{"Bad data in Mosaic cache"});
  EXPECT_TRUE(JournalHas(" INFO: Bad data in Mosaic cache"));

  // The prompt is cleared so that the check below sees only the Opera message.
  prompt.Clear();
  OperaIndexBuilder opera(1013);
  opera.Record(CacheRecord{"http://a/x", "text/html", "A.HTM", 0, 5, 1})
      .RawUrlLength(300, "http://cut/");
  COperaDoc operaDoc;
  ASSERT_TRUE(OpenIndex(operaDoc, "DCACHE.URL", opera.Content()));
  LoadToTheEnd(operaDoc);
  EXPECT_EQ(operaDoc.GetEntryCount(), 1u);
  EXPECT_EQ(prompt.MessageTexts(), std::vector<std::string>{"Bad data in Opera cache"});
}

// Forty bytes are exactly a Mosaic header with no records. The Opera bytes 0x03 0xF5 are only the
// big-endian version, 0x03F5 = 1013. Both documents return to kIdle quietly; the version is only
// journalled.
TEST_F(WindowDocsTest, ShortIndexesEndWithoutEntriesOrMessages) {
  CMosaicDoc mosaic;
  ASSERT_TRUE(OpenIndex(mosaic, "mosaic.csh", Bytes(40, 1)));
  LoadToTheEnd(mosaic);
  COperaDoc opera;
  ASSERT_TRUE(OpenIndex(opera, "DCACHE.URL", Bytes{0x03, 0xF5}));
  LoadToTheEnd(opera);
  EXPECT_EQ(mosaic.GetEntryCount() + opera.GetEntryCount(), 0u);
  EXPECT_EQ(mosaic.GetState(), CIndexDoc::kIdle);
  EXPECT_EQ(opera.GetState(), CIndexDoc::kIdle);
  EXPECT_TRUE(prompt.MessageTexts().empty());
  EXPECT_TRUE(JournalHas(" INFO: Cacheversion is 1013"));
}

// Each version runs through the same steps. The status-3 record is passed over. The slash-less URL
// matches the first entry and is dropped. RawUrlLength(5, "http:") marks the end, so "/after" is
// never read and one entry remains. Opera records give an access time but no modification time.
TEST_F(WindowDocsTest, OperaVersionsStatusesAndTheEndMark) {
  for (std::uint16_t version : {1012, 1013}) {
    CacheFile("opr00001.htm", "<title>Opera page</title>");
    CacheFile("opr00002.gif");
    CacheFile("opr00003.htm");
    // Before 1013 the index holds full paths; from 1013 on bare names.
    std::string folder = version < 1013 ? "C:\\OPERA\\CACHE\\" : "";
    OperaIndexBuilder builder(version);
    builder.Record(
        CacheRecord{"http://o.example/", "text/html", folder + "opr00001.htm", 0, 900000000, 10},
        2);
    builder.Record(CacheRecord{"http://o.example/i.gif", "image/gif", folder + "opr00002.gif", 0,
                               900000001, 20},
                   3);
    builder.Record(
        CacheRecord{"http://o.example", "text/html", folder + "opr00003.htm", 0, 900000002, 30}, 2);
    builder.RawUrlLength(5, "http:");
    builder.Record(
        CacheRecord{"http://o.example/after", "text/html", folder + "opr00003.htm", 0, 1, 1}, 2);
    COperaDoc doc;
    ASSERT_TRUE(OpenIndex(doc, "DCACHE.URL", builder.Content()));
    LoadToTheEnd(doc);

    EXPECT_EQ(doc.GetTitle(), "Opera cache");
    ASSERT_EQ(doc.GetEntryCount(), 1u)
        << version;  // status 3 passed over, the same URL again, then the end
    CCacheEntry* page = doc.FindEntry("http://o.example/", 0);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->m_pszLocalFile, CacheDirectory() + "opr00001.htm");
    EXPECT_EQ(page->m_tAccessed, 900000000u);
    EXPECT_EQ(page->m_tModified, 0u);
    EXPECT_EQ(page->m_nSize, 10u);
    EXPECT_EQ(page->m_pszTitle, "Opera page");
    EXPECT_TRUE(prompt.MessageTexts().empty());
  }
}

// Records with statuses 1 and 7 add no entries but still advance progress. After one idle step
// covering both records, done equals every byte but the two version bytes.
TEST_F(WindowDocsTest, OperaProgressCountsEveryRecord) {
  OperaIndexBuilder builder(1013);
  CacheRecord passedOver{"http://o.example/", "text/html", "none.htm", 0, 1, 1};
  builder.Record(passedOver, 1).Record(passedOver, 7);
  COperaDoc doc;
  ASSERT_TRUE(OpenIndex(doc, "DCACHE.URL", builder.Content()));
  doc.IdleStep();  // two records
  EXPECT_EQ(doc.Progress().m_nDone, builder.Content().size() - 2);
  LoadToTheEnd(doc);
  EXPECT_EQ(doc.GetEntryCount(), 0u);
}

// Each failed open shows its reader's own message with the full path, in the order the opens
// happened.
TEST_F(WindowDocsTest, OpenFailuresAreShown) {
  CMosaicDoc mosaic;
  EXPECT_FALSE(mosaic.OnOpenDocument(Path("absent.csh")));
  COperaDoc opera;
  EXPECT_FALSE(opera.OnOpenDocument(Path("absent.url")));
  EXPECT_EQ(prompt.MessageTexts(),
            (std::vector<std::string>{"Unable to open Mosaic cache file " + Path("absent.csh"),
                                      "Unable to open Opera cache file " + Path("absent.url")}));
}

}  // namespace
}  // namespace ferret::readers
