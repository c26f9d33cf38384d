// The real ferret.exe opens every kind of browser cache by its file name, lists it under the
// reader's title, and fills the list of a 16,384-record Netscape cache (timed).
#include <windows.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>

#include "framework/tests/scratch_directory.h"
#include "readers/tests/cache_index_builders.h"
#include "tests/ferret_under_test.h"
#include "testsupport/program_under_test.h"

namespace ferret::readers {
namespace {

std::string gProgram;
std::string gTimingCache;  // folder of the timing cache's files (a Unix or Windows path)

using ferret_e2e::ScratchProfile;
using ferret_e2e::WaitForItems;
using testing::Bytes;

// A FERRET.INI naming a cache file and a temporary folder, so that nothing is asked at
// start-up.
std::string ProfileFor(const std::string& cacheFile, const std::string& tempFolder) {
  return "[browser]\r\nbrowsertype=1\r\ncachefile=" + cacheFile +
         "\r\n[paths]\r\ntemp=" + tempFolder + "\r\n[journal]\r\ndebug=FALSE\r\n";
}

// Starts ferret.exe on `index`, waits for its list of `pages` items and the caption naming
// `title`, and closes it again.
void ExpectProgramLists(const std::string& index, int pages, const std::string& title) {
  testsupport::ProgramUnderTest ferret(testsupport::WindowsPath(gProgram), "\"" + index + "\"");
  ASSERT_TRUE(ferret.Started()) << gProgram;
  HWND main = ferret.WaitForWindow("CacheFerret", 30000, /*prefix=*/true);
  ASSERT_NE(main, nullptr) << index;
  EXPECT_GE(WaitForItems(main, pages, 30000), 0) << index << " lists " << pages << " pages";
  EXPECT_EQ(testsupport::WindowText(main), "CacheFerret - [" + title + "]") << index;
  PostMessageA(main, WM_CLOSE, 0, 0);
  EXPECT_EQ(ferret.WaitForExit(30000), 0);
}

const CacheRecord kPage{
    "http://www.example.com/", "text/html", "PAGE0001.HTM", 880000000, 890000000, 1234};
const CacheRecord kImage{
    "http://www.example.com/logo.gif", "image/gif", "IMAG0001.GIF", 880000000, 890000000, 99};

struct CacheKind {
  const char* indexName;  // the name the program is given
  const char* fileName;   // the index file on disk
  const char* title;
  std::function<Bytes()> build;
};

Bytes text(const std::string& lines) { return Bytes(lines.begin(), lines.end()); }

TEST(ReadersProgram, OpensEveryCacheByItsName) {
  const CacheKind kinds[] = {
      {"fat", "fat", "Netscape 1.xx cache",
       [] {
         return text(std::string(testing::kNetscape1MagicLine) + testing::Netscape1Line(kPage) +
                     testing::Netscape1Line(kImage));
       }},
      {"fat.", "fat", "Netscape 1.xx cache",
       [] {
         return text(std::string(testing::kNetscape1MagicLine) + testing::Netscape1Line(kPage));
       }},
      {"fat.db", "fat.db", "Netscape cache",
       [] {
         testing::FatDbPageBuilder page(4096);
         page.Add(testing::NetscapeKey(kPage.url), testing::NetscapeData(kPage));
         page.Add(testing::NetscapeKey(kImage.url), testing::NetscapeData(kImage));
         return testing::FatDbFile(4096, 2, {page.Content()});
       }},
      {"MAIN.IDX", "MAIN.IDX", "Internet Explorer cache",
       [] { return text(testing::Explorer16Line(kPage) + testing::Explorer16Line(kImage)); }},
      {"CACHE.NDX", "CACHE.NDX", "Internet Explorer cache",
       [] { return text(testing::Explorer16Line(kPage)); }},
      {"DCACHE.URL", "DCACHE.URL", "Opera cache",
       [] { return testing::OperaIndexBuilder(1013).Record(kPage).Record(kImage).Content(); }},
      {"mosaic.csh", "mosaic.csh", "NCSA Mosaic cache",
       [] { return testing::MosaicIndexBuilder().Record(kPage).Record(kImage).Content(); }},
  };
  for (const CacheKind& kind : kinds) {
    ScratchDirectory cache;
    testing::WriteFile(cache.Path(kPage.localFile), std::string("<title>Home</title>"));
    testing::WriteFile(cache.Path(kImage.localFile), std::string("GIF89a"));
    testing::WriteFile(cache.Path(kind.fileName), kind.build());
    const std::string index = cache.Directory() + kind.indexName;
    ScratchProfile profile(ProfileFor(index, cache.Directory()));
    ExpectProgramLists(index, 1, kind.title);
  }
}

TEST(ReadersProgram, OpensTheSampleCache) {
  const std::string sample =
      testsupport::WindowsPath(PROJECT_SOURCE_DIR "/samples/netscape-cache/fat.db");
  ScratchDirectory temp;
  ScratchProfile profile(ProfileFor(sample, temp.Directory()));
  ExpectProgramLists(sample, 31, "Netscape cache");
}

// A Netscape cache of 16,384 records, every file present: the time from starting the
// program until its list shows the cache's pages. The files are written beforehand by
// make_timing_cache_files.py (natively: creating them under Wine takes minutes); this test
// writes the index naming them.
TEST(ReadersProgram, FillsTheListOfA16384RecordNetscapeCache) {
  if (gTimingCache.empty()) GTEST_SKIP() << "no folder of timing cache files given";
  const std::string directory = testsupport::WindowsPath(gTimingCache) + "\\";
  const auto records = testing::SyntheticRecords(16384, 160);
  std::vector<Bytes> pages;
  testing::FatDbPageBuilder page(4096);
  int htmlPages = 0;
  for (const CacheRecord& record : records) {
    auto key = testing::NetscapeKey(record.url);
    auto data = testing::NetscapeData(record);
    if (!page.Add(key, data)) {
      pages.push_back(page.Content());
      page = testing::FatDbPageBuilder(4096);
      ASSERT_TRUE(page.Add(key, data));
    }
    htmlPages += record.contentType == "text/html";
  }
  pages.push_back(page.Content());
  const std::string index = directory + "fat.db";
  testing::WriteFile(index, testing::FatDbFile(4096, 16384, pages));
  ScratchProfile profile(ProfileFor(index, directory));

  testsupport::ProgramUnderTest ferret(testsupport::WindowsPath(gProgram), "\"" + index + "\"");
  ASSERT_TRUE(ferret.Started());
  DWORD start = GetTickCount();
  HWND main = ferret.WaitForWindow("CacheFerret", 30000, true);
  ASSERT_NE(main, nullptr);
  long waited = WaitForItems(main, htmlPages, 120000);
  ASSERT_GE(waited, 0) << "the list shows the cache's " << htmlPages << " pages";
  long total = static_cast<long>(GetTickCount() - start);
  std::printf(
      "16,384-record Netscape cache: main frame after %ld ms, list of %d pages filled %ld ms later "
      "(%ld ms in all)\n",
      total - waited, htmlPages, waited, total);
  RecordProperty("fill_milliseconds", static_cast<int>(total));
  PostMessageA(main, WM_CLOSE, 0, 0);
  EXPECT_EQ(ferret.WaitForExit(30000), 0);
}

}  // namespace
}  // namespace ferret::readers

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  if (argc < 2) {
    std::fprintf(stderr, "usage: readers_e2e_test PATH-OF-FERRET.EXE [TIMING-CACHE-FOLDER]\n");
    return 2;
  }
  ferret::readers::gProgram = argv[1];
  if (argc > 2) ferret::readers::gTimingCache = argv[2];
  return RUN_ALL_TESTS();
}
