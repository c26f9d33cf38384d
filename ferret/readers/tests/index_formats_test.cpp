// The table of index formats: which format a file name opens as, and every browser cache
// opening by its path through the one "open any index" function that the command-line front
// end (list, dump, search, export) uses.
#include <gtest/gtest.h>

#include <functional>

#include "entries/index_doc.h"
#include "readers/index_formats.h"
#include "readers/tests/cache_index_builders.h"
#include "readers/tests/reader_test_support.h"
#include "readers/tests/utc_clock.h"
#include "res/resource.h"

namespace ferret::readers {
namespace {

using testing::Bytes;

// Both records are shared by every index built below, and their local files are written into the
// cache folder so that each reader finds them and reads the page's title.
const CacheRecord kPage{
    "http://www.example.com/", "text/html", "PAGE0001.HTM", 880000000, 890000000, 1234};
const CacheRecord kImage{
    "http://www.example.com/logo.gif", "image/gif", "IMAG0001.GIF", 880000000, 890000000, 99};

// Turns index text into the byte buffer that WriteFile and the binary index builders also produce.
Bytes text(const std::string& lines) { return Bytes(lines.begin(), lines.end()); }

class OpenIndexReaders : public ::testing::Test, protected testing::ReaderFixture {
 protected:
  // Local time is fixed to UTC before each test, so date conversions inside the readers give the
  // same results whatever the machine's time zone.
  void SetUp() override { testing::UseUtcAsLocalTime(); }
};

TEST(IndexFormats, EachFileNameOpensAsItsDocumentType) {
  const struct {
    const char* path;
    unsigned documentType;  // 0: no format takes the name
  } cases[] = {
      {"C:\\NETSCAPE\\CACHE\\fat", IDR_NETSCAPE1TYPE},
      {"FAT.", IDR_NETSCAPE1TYPE},
      {"fat.db", IDR_NETSCAPE2TYPE},
      {"C:\\IE\\MAIN.IDX", IDR_EXPLORER16TYPE},  // a whole name before the dump's ".idx"
      {"main.idx", IDR_EXPLORER16TYPE},
      {"CACHE.NDX", IDR_EXPLORER16TYPE},
      {"DCACHE.URL", IDR_OPERATYPE},
      {"mosaic.csh", IDR_MOSAICTYPE},
      {"c:\\API.cif", IDR_EXPLORER3TYPE},
      {"D:\\DUMPS\\MYDUMP.IDX", IDR_DUMPTYPE},
      {"fat.sac", IDR_GRABCACHETYPE},
      {"grab.qdx", IDR_QUEUETYPE},
      {"fatty", 0},
      {"readme.txt", 0},
      {".idx", 0},  // an extension takes a longer name only
  };
  // Each case passes the full path. A null result means no format takes the name, which the table
  // records as 0.
  for (const auto& c : cases) {
    const CIndexFormat* format = FindIndexFormat(c.path);
    EXPECT_EQ(format != nullptr ? format->documentType : 0u, c.documentType) << c.path;
  }
}

TEST(IndexFormats, TheProgramsNineDocumentTypesComeFirstInTheirOrderAndEveryLineIsNamed) {
  std::vector<unsigned> order;
  // Every format must carry a first name and a non-empty display name, whatever its position in
  // the table.
  for (const CIndexFormat& format : IndexFormats()) {
    order.push_back(format.documentType);
    EXPECT_NE(format.names[0], nullptr) << format.documentType;
    EXPECT_NE(std::string(format.displayName), "") << format.documentType;
  }
  const std::vector<unsigned> nine{IDR_DUMPTYPE,       IDR_NETSCAPE1TYPE, IDR_NETSCAPE2TYPE,
                                   IDR_OPERATYPE,      IDR_MOSAICTYPE,    IDR_EXPLORER3TYPE,
                                   IDR_EXPLORER16TYPE, IDR_QUEUETYPE,     IDR_GRABCACHETYPE};
  // This guards the slice below: taking the first nine types needs at least nine formats.
  ASSERT_GE(order.size(), nine.size());
  EXPECT_EQ(std::vector<unsigned>(order.begin(), order.begin() + 9), nine);
}

TEST(IndexFormats, AWholeNameWinsOverAnExtensionWhereverItsLineStands) {
  // Two made-up formats with the extension listed first show that a whole file name is preferred
  // over an extension, regardless of table order.
  const CIndexFormat formats[] = {
      {{".idx"}, 1, nullptr, "dump"},
      {{"lynx.idx"}, 2, nullptr, "made-up browser"},
  };
  // The whole-name match ignores case and the folder part of the path.
  EXPECT_EQ(FindIndexFormat(formats, "C:\\LYNX\\Lynx.IDX")->documentType, 2u);
  EXPECT_EQ(FindIndexFormat(formats, "C:\\LYNX\\other.idx")->documentType, 1u);
  // A further extension after the whole name leaves neither line matching, since the name then
  // ends in ".bak".
  EXPECT_EQ(FindIndexFormat(formats, "C:\\LYNX\\lynx.idx.bak"), nullptr);
  // Only the line whose name equals the file name takes it whole; the extension line does not.
  EXPECT_TRUE(TakesWholeName(formats[1], "C:\\LYNX\\LYNX.IDX"));
  EXPECT_FALSE(TakesWholeName(formats[0], "C:\\LYNX\\LYNX.IDX"));
}

TEST_F(OpenIndexReaders, EveryBrowserCacheOpensByItsName) {
  struct Case {
    const char* name;
    std::function<Bytes()> build;
  } cases[] = {
      {"fat",
       [] {
         // The names "fat" and "FAT." both open as Netscape 1, so they get the same text index.
         return text(std::string(testing::kNetscape1MagicLine) + testing::Netscape1Line(kPage) +
                     testing::Netscape1Line(kImage));
       }},
      {"FAT.",
       [] {
         return text(std::string(testing::kNetscape1MagicLine) + testing::Netscape1Line(kPage) +
                     testing::Netscape1Line(kImage));
       }},
      {"fat.db",
       [] {
         // A single 4096-byte page holds both records, inside a file whose header declares two
         // records.
         testing::FatDbPageBuilder page(4096);
         page.Add(testing::NetscapeKey(kPage.url), testing::NetscapeData(kPage));
         page.Add(testing::NetscapeKey(kImage.url), testing::NetscapeData(kImage));
         return testing::FatDbFile(4096, 2, {page.Content()});
       }},
      {"main.idx",
       [] { return text(testing::Explorer16Line(kPage) + testing::Explorer16Line(kImage)); }},
      {"CACHE.NDX",
       [] { return text(testing::Explorer16Line(kPage) + testing::Explorer16Line(kImage)); }},
      {"DCACHE.URL",
       [] { return testing::OperaIndexBuilder(1013).Record(kPage).Record(kImage).Content(); }},
      {"mosaic.csh",
       [] { return testing::MosaicIndexBuilder().Record(kPage).Record(kImage).Content(); }},
  };
  // The page's title can only come from reading this cached HTML through the local name in each
  // index.
  CacheFile(kPage.localFile, "<title>Home</title>");
  CacheFile(kImage.localFile, "GIF89a");
  for (const auto& c : cases) {
    // Each case writes its index into the same folder and removes it at the end, so only one index
    // is present at a time.
    std::string index = Path(c.name);
    testing::WriteFile(index, c.build());
    std::unique_ptr<CIndexDoc> doc = OpenIndexDocument(index);
    ASSERT_NE(doc, nullptr) << c.name;
    // OpenIndexDocument returns with loading already finished: the state is idle and both records
    // are counted without any idle steps.
    EXPECT_EQ(doc->GetState(), CIndexDoc::kIdle) << c.name;
    ASSERT_EQ(doc->GetEntryCount(), 2u) << c.name;
    CCacheEntry* page = doc->FindEntry(kPage.url, 0);
    ASSERT_NE(page, nullptr) << c.name;
    // The title proves that each reader located the cached file by its local name.
    EXPECT_EQ(page->m_pszTitle, "Home") << c.name;
    EXPECT_EQ(page->m_nSize, kPage.size) << c.name;
    std::filesystem::remove(index);
  }
}

}  // namespace
}  // namespace ferret::readers
