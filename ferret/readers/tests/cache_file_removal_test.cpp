/*
 * Tests that removing an entry's file deletes only files lying directly inside the cache
 * directory. The first test checks IsFileDirectlyInside against a table of paths. The typed test
 * runs one removal scenario on each of five reader documents, with one entry in the cache folder
 * and one in a scratch folder elsewhere.
 */
#include "entries/cache_file_removal.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "readers/explorer16_doc.h"
#include "readers/mosaic_doc.h"
#include "readers/netscape1_doc.h"
#include "readers/netscape2_doc.h"
#include "readers/opera_doc.h"
#include "readers/tests/cache_index_builders.h"
#include "readers/tests/reader_test_support.h"

namespace ferret::readers {
namespace {

// Covers sub-folders, a ".." step, a sibling folder whose name starts like the cache's, a relative
// path, the directory itself and an empty directory. Only a file name straight under the directory
// counts, in any case and with either slash.
TEST(CacheFileRemoval, OnlyFilesDirectlyInTheCacheDirectory) {
  struct Case {
    const char* path;
    const char* directory;
    bool inside;
  } cases[] = {
      {"C:\\cache\\a.htm", "C:\\cache\\", true},
      {"c:/CACHE/a.htm", "C:\\cache\\", true},  // one folder, spelled two ways
      {"C:\\cache\\sub\\a.htm", "C:\\cache\\", false},
      {"C:\\cache\\..\\a.htm", "C:\\cache\\", false},
      {"C:\\cache\\..", "C:\\cache\\", false},
      {"C:\\other\\a.htm", "C:\\cache\\", false},
      {"C:\\cache2\\a.htm", "C:\\cache\\", false},
      {"a.htm", "C:\\cache\\", false},
      {"C:\\cache\\", "C:\\cache\\", false},
      {"C:\\cache\\a.htm", "", false},
  };
  // The path is added to a failed expectation so the failing case can be told apart.
  for (const auto& c : cases)
    EXPECT_EQ(IsFileDirectlyInside(c.path, c.directory), c.inside) << c.path;
}

// Every reader document deletes files in its cache folder and nowhere else.
template <typename Doc>
class ReaderRemoval : public ::testing::Test, protected testing::ReaderFixture {};

using ReaderDocs =
    ::testing::Types<CNetscape1Doc, CNetscape2Doc, CExplorer16Doc, CMosaicDoc, COperaDoc>;
TYPED_TEST_SUITE(ReaderRemoval, ReaderDocs);

TYPED_TEST(ReaderRemoval, RemoveDeletesOnlyFilesInTheCacheFolder) {
  ScratchDirectory elsewhere;
  const std::string outside = elsewhere.Path("precious.txt");
  // The outside file exists beforehand, so its survival shows the removal was refused.
  testing::WriteFile(outside, std::string("keep me"));
  this->CacheFile("M1.HTM");
  const std::string inside = this->CacheDirectory() + "M1.HTM";

  TypeParam doc;
  doc.SetCacheDirectory(this->CacheDirectory());
  // The entries are added straight to the document without any index file; the last three numbers
  // play no part in removal.
  CCacheEntry* cached =
      doc.AddEntry(std::make_unique<CCacheEntry>("http://in/", "text/html", inside, 1, 2, 3));
  CCacheEntry* stray =
      doc.AddEntry(std::make_unique<CCacheEntry>("http://out/", "text/plain", outside, 1, 2, 3));
  // The inside file is deleted. The outside one is refused, and an ERROR line naming both paths is
  // journalled.
  EXPECT_TRUE(doc.RemoveEntryFile(*cached));
  EXPECT_FALSE(doc.RemoveEntryFile(*stray));
  EXPECT_FALSE(std::filesystem::exists(inside));
  EXPECT_TRUE(std::filesystem::exists(outside));
  EXPECT_TRUE(this->JournalHas(" ERROR: Not deleting " + outside +
                               ": it lies outside the cache directory " + this->CacheDirectory()));

  // Remove selected goes through the same door: the entry leaves the list, the file stays.
  doc.RemoveEntries({stray});
  // Only the stray entry left the list; the cached entry stays, although its file is gone.
  EXPECT_EQ(doc.GetEntryCount(), 1u);
  EXPECT_TRUE(std::filesystem::exists(outside));
}

}  // namespace
}  // namespace ferret::readers
