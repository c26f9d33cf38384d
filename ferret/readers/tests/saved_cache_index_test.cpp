// The readers reload the saved cache index under their own names.
#include <gtest/gtest.h>

#include "base/settings_store.h"
#include "readers/opera_doc.h"
#include "readers/tests/cache_index_builders.h"
#include "readers/tests/reader_test_support.h"

namespace ferret::readers {
namespace {

using testing::LoadToTheEnd;
using testing::OperaIndexBuilder;

// A settings file of its own whose temporary folder is `folder`, for one test.
class TemporaryFolderSetting {
 public:
  // The destructor restores the previous settings file, so the temporary folder setting lasts only
  // for this object's scope.
  TemporaryFolderSetting(const std::string& settingsFile, const std::string& folder)
      : previous_(Settings().GetFile()) {
    Settings().SetFile(settingsFile);
    Settings().Write(settings::kTempPath, folder);
  }
  ~TemporaryFolderSetting() { Settings().SetFile(previous_); }

 private:
  std::string previous_;
};

class SavedCacheIndexTest : public ::testing::Test, protected testing::ReaderFixture {
 protected:
  // Builds a one-record Opera index in the cache folder, opens it, sets its path name, loads it to
  // the end and returns the index path.
  std::string LoadOpera(COperaDoc& doc) {
    OperaIndexBuilder builder(1013);
    builder.Record(CacheRecord{"http://s.example/", "text/html", "opr1.htm", 0, 900000000, 10});
    std::string index = Path("DCACHE.URL");
    testing::WriteFile(index, builder.Content());
    EXPECT_TRUE(doc.OnOpenDocument(index));
    doc.SetPathName(index);
    LoadToTheEnd(doc);
    return index;
  }
  // The saved index Opera.cah is looked for and written in this temporary folder.
  ScratchDirectory temp_;
};

TEST_F(SavedCacheIndexTest, UnchangedPagesTakeTheirTitleFromTheLastVisit) {
  TemporaryFolderSetting setting(temp_.Path("FERRET.INI"), temp_.Directory());
  CacheFile("opr1.htm", "<title>Old title</title>");
  {
    COperaDoc first;
    LoadOpera(first);
    EXPECT_EQ(first.GetSavedIndexPath(), temp_.Directory() + "Opera.cah");
    // On the first run no saved index exists yet, so opening it is journalled as an error and the
    // title is read from the page.
    EXPECT_TRUE(
        JournalHas(" ERROR: Unable to open cache cache " + temp_.Directory() + "Opera.cah"));
    ASSERT_EQ(first.FindEntry("http://s.example/", 0)->m_pszTitle, "Old title");
    first.OnCloseDocument();  // writes the saved index
  }
  // The page's file now carries another title, yet the second load reports the title kept in the
  // saved index.
  CacheFile("opr1.htm", "<title>New title</title>");
  COperaDoc second;
  LoadOpera(second);
  EXPECT_EQ(second.FindEntry("http://s.example/", 0)->m_pszTitle, "Old title");
  EXPECT_EQ(second.GetRememberedCount(), 0u);  // released when loading ended
}

TEST_F(SavedCacheIndexTest, ForeignFileIsJournalledAndIgnored) {
  TemporaryFolderSetting setting(temp_.Path("FERRET.INI"), temp_.Directory());
  // A saved index without the expected content is journalled and ignored, so the title is read
  // from the page itself.
  testing::WriteFile(temp_.Path("Opera.cah"), std::string("Something else\n"));
  CacheFile("opr1.htm", "<title>Read from the page</title>");
  COperaDoc doc;
  LoadOpera(doc);
  EXPECT_TRUE(
      JournalHas(" ERROR: " + temp_.Directory() + "Opera.cah is not a recognised CF cache"));
  EXPECT_EQ(doc.FindEntry("http://s.example/", 0)->m_pszTitle, "Read from the page");
}

}  // namespace
}  // namespace ferret::readers
