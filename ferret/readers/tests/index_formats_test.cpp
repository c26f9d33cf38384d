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
  void SetUp() override { testing::useUtcAsLocalTime(); }
};

TEST_F(OpenIndexReaders, EveryBrowserCacheOpensByItsName) {
  struct Case {
    const char* name;
    std::function<Bytes()> build;
  } cases[] = {
      {"fat", [] { return text(std::string(testing::kNetscape1MagicLine) + testing::netscape1Line(kPage) +
                               testing::netscape1Line(kImage)); }},
      {"FAT.", [] { return text(std::string(testing::kNetscape1MagicLine) + testing::netscape1Line(kPage) +
                                testing::netscape1Line(kImage)); }},
      {"fat.db",
       [] {
         testing::FatDbPageBuilder page(4096);
         page.add(testing::netscapeKey(kPage.url), testing::netscapeData(kPage));
         page.add(testing::netscapeKey(kImage.url), testing::netscapeData(kImage));
         return testing::fatDbFile(4096, 2, {page.bytes()});
       }},
      {"main.idx", [] { return text(testing::explorer16Line(kPage) + testing::explorer16Line(kImage)); }},
      {"CACHE.NDX", [] { return text(testing::explorer16Line(kPage) + testing::explorer16Line(kImage)); }},
      {"DCACHE.URL", [] { return testing::OperaIndexBuilder(1013).record(kPage).record(kImage).bytes(); }},
      {"mosaic.csh", [] { return testing::MosaicIndexBuilder().record(kPage).record(kImage).bytes(); }},
  };
  cacheFile(kPage.localFile, "<title>Home</title>");
  cacheFile(kImage.localFile, "GIF89a");
  for (const auto& c : cases) {
    std::string index = path(c.name);
    testing::writeFile(index, c.build());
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
