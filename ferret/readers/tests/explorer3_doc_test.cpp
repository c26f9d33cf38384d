// CExplorer3Doc against Wine's real URL cache, filled by the test through the system's own
// cache functions.
#include "readers/explorer3_doc.h"

#include <windows.h>
#include <wininet.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include "readers/tests/reader_test_support.h"

namespace ferret::readers {
namespace {

// 1 June 1998 12:00 UTC as a file time.
FILETIME SampleTime() {
  SYSTEMTIME time{};
  time.wYear = 1998;
  time.wMonth = 6;
  time.wDay = 1;
  time.wHour = 12;
  FILETIME result{};
  SystemTimeToFileTime(&time, &result);
  return result;
}
constexpr std::uint32_t kSampleSeconds = 896702400;  // the same moment since 1970

// The URL cache entries one test puts in, deleted again when it ends.
class UrlCacheEntries {
 public:
  ~UrlCacheEntries() {
    for (const auto& url : urls_) DeleteUrlCacheEntryA(url.c_str());
  }
  // Puts `body` into the cache under `url` with the entry kind and header block given;
  // the local file the system chose, or "" on failure.
  std::string Put(const std::string& url, const std::string& body, DWORD kind,
                  const std::string& header) {
    char file[MAX_PATH] = "";
    if (!CreateUrlCacheEntryA(url.c_str(), static_cast<DWORD>(body.size()), "htm", file, 0))
      return "";
    {
      std::ofstream out(file, std::ios::binary);
      out << body;
    }
    FILETIME modified = SampleTime();
    FILETIME expires{};
    std::string headerCopy = header;
    if (!CommitUrlCacheEntryA(
            url.c_str(), file, expires, modified, kind,
            headerCopy.empty() ? nullptr : reinterpret_cast<BYTE*>(headerCopy.data()),
            static_cast<DWORD>(headerCopy.size()), nullptr, nullptr)) {
      return "";
    }
    urls_.push_back(url);
    return file;
  }

 private:
  std::vector<std::string> urls_;
};

// The URLs the system cache holds now.
std::vector<std::string> SystemCacheUrls() {
  std::vector<std::string> urls;
  std::vector<std::uint8_t> buffer(65536);
  DWORD size = static_cast<DWORD>(buffer.size());
  HANDLE find = FindFirstUrlCacheEntryA(
      nullptr, reinterpret_cast<INTERNET_CACHE_ENTRY_INFOA*>(buffer.data()), &size);
  if (!find) return urls;
  do {
    urls.push_back(reinterpret_cast<INTERNET_CACHE_ENTRY_INFOA*>(buffer.data())->lpszSourceUrlName);
    size = static_cast<DWORD>(buffer.size());
  } while (FindNextUrlCacheEntryA(
      find, reinterpret_cast<INTERNET_CACHE_ENTRY_INFOA*>(buffer.data()), &size));
  FindCloseUrlCache(find);
  return urls;
}

const std::string kHtmlHeader =
    "HTTP/1.0 200 OK\r\nContent-Type: text/html\r\nContent-Length: 40\r\n\r\n";

class Explorer3DocTest : public ::testing::Test, protected testing::ReaderFixture {};

TEST_F(Explorer3DocTest, ListsPagesAndRejectsCookiesAndHistory) {
  UrlCacheEntries entries;
  const std::string page =
      entries.Put("http://ferret.test/index.html", "<title>System cache page</title>",
                  NORMAL_CACHE_ENTRY, kHtmlHeader);
  ASSERT_FALSE(page.empty());
  ASSERT_FALSE(
      entries.Put("http://ferret.test/plain.txt", "no header", NORMAL_CACHE_ENTRY, "").empty());
  ASSERT_FALSE(entries.Put("http://ferret.test/cookie", "id=1", COOKIE_CACHE_ENTRY, "").empty());
  ASSERT_FALSE(entries.Put("http://ferret.test/visited", "", URLHISTORY_CACHE_ENTRY, "").empty());

  CExplorer3Doc doc;
  ASSERT_TRUE(doc.OnOpenDocument("c:\\API"));
  doc.SetPathName("c:\\API");
  testing::LoadToTheEnd(doc);

  EXPECT_EQ(doc.GetTitle(), "Internet Explorer cache");
  CCacheEntry* entry = doc.FindEntry("http://ferret.test/index.html", 0);
  ASSERT_NE(entry, nullptr);
  EXPECT_EQ(entry->m_nType, 4);  // the header's content type
  EXPECT_EQ(entry->m_pszTitle, "System cache page");
  EXPECT_EQ(entry->m_pszLocalFile, page);
  EXPECT_EQ(entry->m_tModified, kSampleSeconds);
  CCacheEntry* plain = doc.FindEntry("http://ferret.test/plain.txt", 0);
  ASSERT_NE(plain, nullptr);
  EXPECT_EQ(plain->m_nType, 3);  // no header: text/plain
  EXPECT_EQ(doc.FindEntry("http://ferret.test/cookie", 0), nullptr);
  EXPECT_EQ(doc.FindEntry("http://ferret.test/visited", 0), nullptr);
  EXPECT_TRUE(JournalHas(" INFO: Cache entry http://ferret.test/cookie rejected"));
  EXPECT_TRUE(JournalHas(" INFO: Cache entry http://ferret.test/visited rejected"));
  EXPECT_TRUE(prompt.MessageTexts().empty());
  EXPECT_EQ(doc.Progress().m_nExpected, SystemCacheUrls().size());

  // Removing asks the system cache to delete the entry.
  EXPECT_TRUE(doc.RemoveEntryFile(*entry));
  auto left = SystemCacheUrls();
  EXPECT_EQ(std::count(left.begin(), left.end(), "http://ferret.test/index.html"), 0);
}

// The system hands out entries in an order of its own; the entries before the big one are
// listed, the big one and those after it are not, and both passes journal the error.
TEST_F(Explorer3DocTest, EntryTooBigForTheBufferEndsBothPasses) {
  UrlCacheEntries entries;
  for (int i = 0; i < 8; ++i) {
    std::string url = "http://ferret.test/small" + std::to_string(i) + ".html";
    ASSERT_FALSE(entries.Put(url, "small", NORMAL_CACHE_ENTRY, kHtmlHeader).empty());
  }
  std::string bigHeader =
      "HTTP/1.0 200 OK\r\nContent-Type: text/html\r\nX-Padding: " + std::string(5000, 'p') +
      "\r\n\r\n";
  const std::string big = "http://ferret.test/big.html";
  ASSERT_FALSE(entries.Put(big, "big", NORMAL_CACHE_ENTRY, bigHeader).empty());
  const auto order = SystemCacheUrls();
  const auto bigAt = std::find(order.begin(), order.end(), big);
  ASSERT_NE(bigAt, order.end());

  CExplorer3Doc doc;
  if (bigAt == order.begin()) {
    // The first entry does not fit: the enumeration cannot start.
    EXPECT_FALSE(doc.OnOpenDocument("c:\\API"));
    EXPECT_EQ(prompt.MessageTexts(), std::vector<std::string>{"Unable to open Explorer cache - "});
    return;
  }
  ASSERT_TRUE(doc.OnOpenDocument("c:\\API"));
  testing::LoadToTheEnd(doc);
  EXPECT_TRUE(JournalHas(" ERROR: Error 122 on counting cache"));
  EXPECT_TRUE(JournalHas(" ERROR: Error 122 on reading cache"));
  EXPECT_EQ(doc.Progress().m_nExpected, static_cast<std::uint32_t>(bigAt - order.begin()));
  for (auto url = order.begin(); url != order.end(); ++url) {
    bool listed = doc.FindEntry(*url, 0) != nullptr;
    if (url->rfind("http://ferret.test/", 0) == 0) {
      EXPECT_EQ(listed, url < bigAt) << *url;
    }
  }
  EXPECT_EQ(doc.GetState(), CIndexDoc::kIdle);
  EXPECT_TRUE(prompt.MessageTexts().empty());
}

TEST_F(Explorer3DocTest, EmptySystemCacheIsShown) {
  if (!SystemCacheUrls().empty()) GTEST_SKIP() << "the system cache holds entries of its own";
  CExplorer3Doc doc;
  EXPECT_FALSE(doc.OnOpenDocument("c:\\API"));
  EXPECT_EQ(prompt.MessageTexts(), std::vector<std::string>{"Unable to open Explorer cache - "});
  EXPECT_TRUE(JournalHas(" ERROR: Unable to open Explorer cache - "));
}

}  // namespace
}  // namespace ferret::readers
