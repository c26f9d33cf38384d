// Every browser cache opens by its path through the one "open any index" function that the
// command-line front end (list, dump, search, export) uses.
#include <gtest/gtest.h>

#include <functional>

#include "readers/tests/cache_index_builders.h"
#include "entries/index_doc.h"
#include "readers/index_formats.h"
#include "readers/tests/reader_test_support.h"
#include "readers/tests/utc_clock.h"

namespace ferret::readers {
namespace {

using testing::Bytes;

const CacheRecord kPage{"http://www.example.com/", "text/html", "PAGE0001.HTM", 880000000, 890000000, 1234};
const CacheRecord kImage{"http://www.example.com/logo.gif", "image/gif", "IMAG0001.GIF", 880000000, 890000000, 99};

Bytes text(const std::string& lines) { return Bytes(lines.begin(), lines.end()); }

class OpenIndexReaders : public ::testing::Test, protected testing::ReaderFixture {
 protected:
  void SetUp() override { testing::UseUtcAsLocalTime(); }
};

TEST_F(OpenIndexReaders, EveryBrowserCacheOpensByItsName) {
  struct Case {
    const char* name;
    std::function<Bytes()> build;
  } cases[] = {
      {"fat", [] { return text(std::string(testing::kNetscape1MagicLine) + testing::Netscape1Line(kPage) +
                               testing::Netscape1Line(kImage)); }},
      {"FAT.", [] { return text(std::string(testing::kNetscape1MagicLine) + testing::Netscape1Line(kPage) +
                                testing::Netscape1Line(kImage)); }},
      {"fat.db",
       [] {
         testing::FatDbPageBuilder page(4096);
         page.Add(testing::NetscapeKey(kPage.url), testing::NetscapeData(kPage));
         page.Add(testing::NetscapeKey(kImage.url), testing::NetscapeData(kImage));
         return testing::FatDbFile(4096, 2, {page.Content()});
       }},
      {"main.idx", [] { return text(testing::Explorer16Line(kPage) + testing::Explorer16Line(kImage)); }},
      {"CACHE.NDX", [] { return text(testing::Explorer16Line(kPage) + testing::Explorer16Line(kImage)); }},
      {"DCACHE.URL", [] { return testing::OperaIndexBuilder(1013).Record(kPage).Record(kImage).Content(); }},
      {"mosaic.csh", [] { return testing::MosaicIndexBuilder().Record(kPage).Record(kImage).Content(); }},
  };
  CacheFile(kPage.localFile, "<title>Home</title>");
  CacheFile(kImage.localFile, "GIF89a");
  for (const auto& c : cases) {
    std::string index = Path(c.name);
    testing::WriteFile(index, c.build());
    std::unique_ptr<CIndexDoc> doc = OpenIndexDocument(index);
    ASSERT_NE(doc, nullptr) << c.name;
    EXPECT_EQ(doc->GetState(), CIndexDoc::kIdle) << c.name;
    ASSERT_EQ(doc->GetEntryCount(), 2u) << c.name;
    CCacheEntry* page = doc->FindEntry(kPage.url, 0);
    ASSERT_NE(page, nullptr) << c.name;
    EXPECT_EQ(page->m_pszTitle, "Home") << c.name;
    EXPECT_EQ(page->m_nSize, kPage.size) << c.name;
    std::filesystem::remove(index);
  }
}

}  // namespace
}  // namespace ferret::readers
