// Our "fat.db" reader against files written by the real Berkeley DB 1.85 library.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <map>
#include <string>

#include "framework/tests/scratch_directory.h"
#include "readers/fat_db_library/fat_db_writer.h"
#include "readers/fat_db_reader.h"
#include "readers/netscape2_doc.h"
#include "readers/tests/cache_index_builders.h"
#include "readers/tests/reader_test_support.h"

namespace ferret::readers {
namespace {

struct ReadBack {
  std::map<std::string, std::vector<CacheRecord>> byUrl;
  std::size_t records = 0;
  std::size_t badRecords = 0;
};

ReadBack ReadWithOurReader(const std::string& path) {
  ReadBack result;
  FatDbReader reader;
  EXPECT_EQ(reader.Open(path), FatDbOpen::kOk);
  for (FatDbStep step = reader.Step(); step.event != FatDbEvent::kFinished; step = reader.Step()) {
    if (step.event == FatDbEvent::kRecord) {
      result.byUrl[std::string(step.record.url)].push_back(step.record.ToRecord());
      ++result.records;
    }
    if (step.event == FatDbEvent::kBadRecord) ++result.badRecords;
  }
  return result;
}

// Every written record comes back with its fields and nothing else does. A page that the
// library freed after a split keeps its old pairs and is read like any other, so a record
// may come back more than once: the document keeps the first (its reader looks the URL up
// before adding), so each is listed once.
void ExpectEveryRecordWithItsFields(const std::vector<CacheRecord>& written, const ReadBack& read) {
  std::map<std::string, const CacheRecord*> byUrl;
  for (const CacheRecord& record : written) byUrl[record.url] = &record;
  EXPECT_EQ(read.byUrl.size(), written.size());
  for (const auto& [url, copies] : read.byUrl) {
    auto found = byUrl.find(url);
    ASSERT_NE(found, byUrl.end()) << "a record never written: " << url;
    for (const CacheRecord& copy : copies) EXPECT_EQ(copy, *found->second);
  }
}

class FatDbLibrary : public ::testing::TestWithParam<std::uint32_t> {
 protected:
  ScratchDirectory scratch_;
};

TEST_P(FatDbLibrary, EveryRecordComesBackWithItsFields) {
  const std::uint32_t pageSize = GetParam();
  // URLs up to 511 characters where a pair fits a page; shorter on small pages, where the
  // library would store longer pairs on chains of big-pair pages instead.
  const std::size_t longestUrl = pageSize >= 4096 ? 511 : 200;
  auto records = testing::SyntheticRecords(6000, longestUrl);
  std::string path = scratch_.Path("fat.db");
  std::string error;
  ASSERT_TRUE(tools::WriteNetscapeFatDb(path, pageSize, records, error)) << error;

  ReadBack read = ReadWithOurReader(path);
  ExpectEveryRecordWithItsFields(records, read);

  // The library itself sees the same number of pairs.
  long pairs = tools::ForEachLibraryPair(
      path, [](const unsigned char*, std::size_t, const unsigned char*, std::size_t) {});
  EXPECT_EQ(pairs, static_cast<long>(records.size()));
}

INSTANTIATE_TEST_SUITE_P(PageSizes, FatDbLibrary, ::testing::Values(512u, 4096u, 8192u));

TEST(FatDbLibraryFile, HeaderStatesPageSizeAndKeyCount) {
  ScratchDirectory scratch;
  auto records = testing::SyntheticRecords(16384, 120);
  std::string path = scratch.Path("fat.db");
  std::string error;
  ASSERT_TRUE(tools::WriteNetscapeFatDb(path, 4096, records, error)) << error;
  FatDbReader reader;
  ASSERT_EQ(reader.Open(path), FatDbOpen::kOk);
  EXPECT_EQ(reader.Header().pageSize, 4096u);
  EXPECT_EQ(reader.Header().keyCount, 16384u);
}

// Pairs too big for any page go to chains of big-pair pages, which the reader does not
// follow: those records are missing, the others all come back, and no page of a chain
// turns into a record.
TEST(FatDbLibraryFile, BigPairsAreSkippedWithoutInventingRecords) {
  ScratchDirectory scratch;
  auto records = testing::SyntheticRecords(500, 100);
  std::vector<CacheRecord> big;
  for (int i = 0; i < 20; ++i) {
    CacheRecord record = records[static_cast<std::size_t>(i)];
    record.url = "http://big.example/" + std::to_string(i) + "/" + std::string(480, 'b');
    big.push_back(record);
  }
  auto all = records;
  all.insert(all.end(), big.begin(), big.end());
  std::string path = scratch.Path("fat.db");
  std::string error;
  ASSERT_TRUE(tools::WriteNetscapeFatDb(path, 512, all, error)) << error;
  ReadBack read = ReadWithOurReader(path);
  ExpectEveryRecordWithItsFields(records, read);
}

// The document lists every record of a library-written cache once, with its fields.
TEST(FatDbLibraryFile, NetscapeDocumentListsEveryRecordOnce) {
  testing::ReaderFixture fixture;
  auto records = testing::SyntheticRecords(6000, 300);
  for (const auto& record : records) fixture.CacheFile(record.localFile);
  std::string path = fixture.Path("fat.db");
  std::string error;
  ASSERT_TRUE(tools::WriteNetscapeFatDb(path, 4096, records, error)) << error;
  ASSERT_GT(ReadWithOurReader(path).records, records.size());  // freed pages hold stale copies

  CNetscape2Doc doc;
  ASSERT_TRUE(doc.OnOpenDocument(path));
  doc.SetPathName(path);
  testing::LoadToTheEnd(doc);
  ASSERT_EQ(doc.GetEntryCount(), records.size());
  for (const auto& record : records) {
    CCacheEntry* entry = doc.FindEntry(record.url, 0);
    ASSERT_NE(entry, nullptr) << record.url;
    EXPECT_EQ(entry->m_pszLocalFile, fixture.CacheDirectory() + record.localFile);
    EXPECT_EQ(entry->m_tModified, record.modified);
    EXPECT_EQ(entry->m_tAccessed, record.accessed);
    EXPECT_EQ(entry->m_nSize, record.size);
  }
}

// With small pages a cache of a few records is shorter than 4096 bytes.
TEST(FatDbLibraryFile, SmallFileOfSmallPagesIsRead) {
  ScratchDirectory scratch;
  auto records = testing::SyntheticRecords(3, 60);
  std::string path = scratch.Path("fat.db");
  std::string error;
  ASSERT_TRUE(tools::WriteNetscapeFatDb(path, 512, records, error)) << error;
  ASSERT_LT(std::filesystem::file_size(path), 4096u);
  ExpectEveryRecordWithItsFields(records, ReadWithOurReader(path));
}

// The system's own dump program of the library lists every key of our files.
TEST(FatDbLibraryFile, DbDump185ListsEveryKey) {
  const char* program = "/usr/bin/db_dump185";
  if (std::FILE* exists = std::fopen(program, "rb")) {
    std::fclose(exists);
  } else {
    GTEST_SKIP() << "db_dump185 is not installed";
  }
  ScratchDirectory scratch;
  auto records = testing::SyntheticRecords(1000, 300);
  std::string path = scratch.Path("fat.db");
  std::string error;
  ASSERT_TRUE(tools::WriteNetscapeFatDb(path, 4096, records, error)) << error;
  std::FILE* dump = popen((std::string(program) + " -p " + path).c_str(), "r");
  ASSERT_NE(dump, nullptr);
  std::size_t urlsSeen = 0;
  char line[4096];
  while (std::fgets(line, sizeof line, dump)) {
    if (std::string(line).find("http://") != std::string::npos) ++urlsSeen;
  }
  EXPECT_EQ(pclose(dump), 0);
  EXPECT_EQ(urlsSeen, records.size());
}

}  // namespace
}  // namespace ferret::readers
