// The queue entry URL as typed, and queue index files that are foreign, damaged or short.
#include <gtest/gtest.h>

#include "base/journal.h"
#include "framework/tests/scratch_directory.h"
#include "grab/grab_queue.h"

namespace {

TEST(GrabQueue, TypedUrlsAreMadeWholeAndOnlyHttpIsTaken) {
  struct Case {
    const char* typed;
    const char* expected;  // null: refused
  };
  const Case cases[] = {
      {"www.example.com", "http://www.example.com/"},
      {"www.example.com/docs", "http://www.example.com/docs"},
      {"http://host", "http://host/"},
      {"HTTP://Host/a", "HTTP://Host/a"},
      {"ftp://host/file", nullptr},
      {"mailto:me@host", "http://mailto:me@host/"},
  };
  for (const Case& c : cases) {
    const auto url = NormaliseQueueUrl(c.typed);
    if (c.expected == nullptr) {
      EXPECT_FALSE(url) << c.typed;
    } else {
      EXPECT_EQ(url.value_or("(refused)"), c.expected) << c.typed;
    }
  }
}

TEST(GrabQueue, ReadingKeepsGoodLinesAndJournalsTheRest) {
  ScratchDirectory scratch;
  Journal().Open(scratch.Path("journal.txt"));
  const std::string good = scratch.Write("good.qdx",
                                         "Cache-Ferret-queue-index-format-2\r\n"
                                         "http://a/\t0\t1\tComplete\t900000000\thttp://root/\r\n"
                                         "http://short/\t0\t1\r\n"
                                         "http://b/\t4\t2\tQueued\t0\r\n"
                                         "http://unterminated/\t0\t0\tQueued\t0");
  const std::string foreign = scratch.Write("foreign.qdx", "Cache-Ferret-dump-index-format-3\r\n");
  CGrabQueue queue;
  queue.Read(good);
  queue.Read(foreign);
  queue.Read(scratch.Path("absent.qdx"));
  Journal().Close();
  ASSERT_EQ(queue.Count(), 2u);
  EXPECT_EQ(queue.At(0).m_strRootUrl, "http://root/");
  EXPECT_EQ(queue.At(0).m_nLoad, kLoadIfChanged);
  EXPECT_EQ(queue.At(0).m_tStatus, 900000000u);
  EXPECT_EQ(queue.At(1).m_strRootUrl, "http://b/");
  EXPECT_EQ(queue.At(1).m_nFollow, kFollowBelow);
  const std::string journal = ScratchDirectory::Read(scratch.Path("journal.txt"));
  EXPECT_NE(journal.find("Bad entry in queue file " + good), std::string::npos);
  EXPECT_NE(journal.find(foreign + " is not a recognised CF queue index"), std::string::npos);
  EXPECT_NE(journal.find("Unable to open queue index " + scratch.Path("absent.qdx")),
            std::string::npos);
}

}  // namespace
