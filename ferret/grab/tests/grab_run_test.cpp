// Grab runs driven by scripted outcomes: credentials per URL of a redirect chain, the bound on
// redirects, what a page queues under each follow mode, conditional requests, and the queue
// file after a crawl.
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "base/clock.h"
#include "framework/tests/scratch_directory.h"
#include "grab/grab_cache_doc.h"
#include "grab/grab_queue.h"
#include "grab/grab_run.h"

namespace {

void WriteFile(const std::string& path, std::string_view bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

class FixedClock : public CClock {
 public:
  std::int64_t Now() const override { return 900000000; }
};

class GrabRunTest : public ::testing::Test {
 protected:
  GrabRunTest() { cache.OpenIn(scratch.Directory()); }

  CQueueEntry& Add(const std::string& url, int follow = kFollowNone, int load = kLoadOnce) {
    CQueueEntry entry;
    entry.m_strUrl = entry.m_strRootUrl = url;
    entry.m_nFollow = follow;
    entry.m_nLoad = load;
    return queue.Append(std::move(entry));
  }

  static CFetchOutcome Status(int status, std::string location = {}) {
    CFetchOutcome outcome;
    outcome.status = status;
    outcome.location = std::move(location);
    outcome.contentType = "text/html";
    return outcome;
  }

  // Answers the run's current order with a 200 page of `body`, as the client would.
  void AnswerPage(CGrabRun& run, const std::string& body, const char* type = "text/html") {
    WriteFile(run.Order().outputPath, body);
    CFetchOutcome outcome = Status(200);
    outcome.contentType = type;
    run.Complete(outcome);
  }

  std::set<std::string> QueuedAfterFirst() const {
    std::set<std::string> urls;
    for (std::size_t i = 1; i < queue.Count(); ++i) urls.insert(queue.At(i).m_strUrl);
    return urls;
  }

  ScratchDirectory scratch;
  CGrabCacheDoc cache;
  CGrabQueue queue;
  FixedClock clock;
};

TEST_F(GrabRunTest, CredentialsAreChosenAgainForEveryUrlOfARedirectChain) {
  Add("http://a.test/private/x.html");
  const std::vector<ServerLogin> logins = {{"A", "http://a.test/private/", "ann", "secret"}};
  CGrabRun run(queue, cache, logins, {}, clock);
  ASSERT_TRUE(run.Start());
  EXPECT_EQ(run.Order().user, "ann");
  EXPECT_EQ(run.Order().password, "secret");
  const std::string output = run.Order().outputPath;

  run.Complete(Status(302, "http://b.test/private/x.html"));
  EXPECT_EQ(run.Order().url, "http://b.test/private/x.html");
  EXPECT_EQ(run.Order().user, "");
  EXPECT_EQ(run.Order().password, "");
  EXPECT_EQ(run.Order().outputPath, output);

  run.Complete(Status(302, "/private/y.html"));  // relative, against the current URL
  EXPECT_EQ(run.Order().url, "http://b.test/private/y.html");
  EXPECT_EQ(run.Order().user, "");

  run.Complete(Status(302, "http://a.test/private/z.html"));
  EXPECT_EQ(run.Order().user, "ann");
}

TEST_F(GrabRunTest, ARedirectLoopFailsItsEntryAndTheQueueGoesOn) {
  Add("http://a.test/loop");
  Add("http://a.test/next");
  CGrabRun run(queue, cache, {}, {}, clock);
  run.Start();
  int redirects = 0;
  while (run.CurrentIndex() == 0 && redirects < 100) {
    run.Complete(Status(302, redirects % 2 ? "http://a.test/loop" : "http://a.test/other"));
    ++redirects;
  }
  EXPECT_EQ(redirects, CGrabRun::kMaxRedirects + 1);
  EXPECT_EQ(queue.At(0).m_nStatus, kQueueFailed);
  EXPECT_EQ(queue.At(0).m_strStatus, "Too many redirections");
  ASSERT_TRUE(run.IsRunning());
  EXPECT_EQ(run.Order().url, "http://a.test/next");
}

TEST_F(GrabRunTest, OutcomesSetTheEntryStatusAndAFailedFetchLeavesNoFile) {
  struct Case {
    CFetchOutcome outcome;
    int status;
    const char* text;
  };
  CFetchOutcome refused;
  refused.failed = true;
  refused.networkError = 10061;
  const std::vector<Case> cases = {
      {Status(404), kQueueFailed, "Not found"},
      {Status(301, "http://a.test/"), kQueueFailed, "Server returned error 301"},
      {Status(302, "mailto:x@a.test"), kQueueFailed, "Server returned error 302"},
      {refused, kQueueFailed, "Connection refused"},
  };
  for (std::size_t i = 0; i < cases.size(); ++i) Add("http://a.test/" + std::to_string(i));
  CGrabRun run(queue, cache, {}, {}, clock);
  run.Start();
  for (const Case& c : cases) {
    WriteFile(run.Order().outputPath, "partial body");
    const std::string output = run.Order().outputPath;
    run.Complete(c.outcome);
    EXPECT_FALSE(std::filesystem::exists(output)) << c.text;
  }
  EXPECT_FALSE(run.IsRunning());
  for (std::size_t i = 0; i < cases.size(); ++i) {
    EXPECT_EQ(queue.At(i).m_nStatus, cases[i].status);
    EXPECT_EQ(queue.At(i).m_strStatus, cases[i].text);
    EXPECT_EQ(queue.At(i).m_tStatus, 900000000u);
  }
  EXPECT_EQ(cache.GetEntryCount(), 0u);
}

constexpr const char* kPage =
    "<HTML><BODY BACKGROUND=\"back.gif\">"
    "<A HREF=\"same.html\">same dir</A> <A HREF=\"/other/up.html\">other dir</A>"
    "<A HREF=\"http://b.test/far.html#top\">other host</A>"
    "<A HREF=\"mailto:me@a.test\">mail</A><A HREF=\"ftp://a.test/f\">ftp</A>"
    "<A HREF=\"javascript:go()\">js</A><AREA HREF=\"area.html\">"
    "<IMG SRC=\"pic.gif\" LOWSRC=\"low.gif\"><FRAME SRC=\"frame.html\">"
    "<META HTTP-EQUIV=\"Refresh\" CONTENT=\"5; URL=refresh.html\">"
    "<LINK HREF=\"style.css\"><SCRIPT SRC=\"s.js\"></SCRIPT><FORM ACTION=\"post.cgi\">"
    "</BODY></HTML>";

TEST_F(GrabRunTest, APageQueuesItsLinksAsTheFollowModeAllows) {
  const std::set<std::string> inlineLinks = {
      "http://a.test/dir/back.gif", "http://a.test/dir/pic.gif", "http://a.test/dir/frame.html",
      "http://a.test/dir/refresh.html"};
  auto with = [&](std::set<std::string> extra) {
    extra.insert(inlineLinks.begin(), inlineLinks.end());
    return extra;
  };
  const std::set<std::string> local = {"http://a.test/dir/same.html", "http://a.test/other/up.html",
                                       "http://a.test/dir/area.html"};
  std::set<std::string> all = local;
  all.insert("http://b.test/far.html");
  struct Case {
    int follow;
    int depth;
    std::set<std::string> expected;
  };
  const std::vector<Case> cases = {
      {kFollowNone, 0, with({})},
      {kFollowAll, 0, with(all)},
      {kFollowLocal, 0, with(local)},
      {kFollowOneLevel, 0, with(all)},
      {kFollowOneLevel, 1, with({})},
      {kFollowBelow, 0, with({"http://a.test/dir/same.html", "http://a.test/dir/area.html"})},
      {kFollowAll, 10, with({})},  // at the maximum depth only in-line content is queued
  };
  for (const Case& c : cases) {
    queue.Clear();
    CQueueEntry& entry = Add("http://a.test/dir/page.html", c.follow);
    entry.m_nDepth = c.depth;
    CGrabRun run(queue, cache, {}, {}, clock);
    run.Start();
    AnswerPage(run, kPage);
    EXPECT_EQ(QueuedAfterFirst(), c.expected) << "follow " << c.follow << " depth " << c.depth;
    for (std::size_t i = 1; i < queue.Count(); ++i) {
      EXPECT_EQ(queue.At(i).m_nDepth, c.depth + 1);
      EXPECT_EQ(queue.At(i).m_strRootUrl, "http://a.test/dir/page.html");
    }
    run.Stop();
  }
}

TEST_F(GrabRunTest, OnlyHtmlIsScannedAndTheCacheTakesTheEntryUnderItsQueueUrl) {
  Add("http://a.test/start");
  Add("http://a.test/text.txt");
  CGrabRun run(queue, cache, {}, {}, clock);
  run.Start();
  run.Complete(Status(302, "http://a.test/moved.html"));
  AnswerPage(run, "<A HREF=\"x.html\">");  // follow none: not queued
  AnswerPage(run, "<IMG SRC=\"x.gif\">", "text/plain");
  EXPECT_EQ(queue.Count(), 2u);
  ASSERT_NE(cache.FindEntry("http://a.test/start", 0), nullptr);
  ASSERT_NE(cache.FindEntry("http://a.test/text.txt", 0), nullptr);
  EXPECT_EQ(cache.FindEntry("http://a.test/start", 0)->m_nSize, 17u);
  EXPECT_EQ(cache.FindEntry("http://a.test/moved.html", 0), nullptr);
}

TEST_F(GrabRunTest, ASecondRunAsksOnlyForChangesAndANewCopyReplacesTheOld) {
  Add("http://a.test/page.html", kFollowNone, kLoadIfChanged);
  {
    CGrabRun run(queue, cache, {}, {}, clock);
    run.Start();
    EXPECT_EQ(run.Order().ifModifiedSince, 0u);
    WriteFile(run.Order().outputPath, "v1");
    CFetchOutcome outcome = Status(200);
    outcome.lastModified = 800000000;
    run.Complete(outcome);
  }
  const std::string firstFile = cache.FindEntry("http://a.test/page.html", 0)->m_pszLocalFile;
  {
    CGrabRun run(queue, cache, {}, {}, clock);
    run.Start();
    EXPECT_EQ(run.Order().ifModifiedSince, 800000000u);
    EXPECT_NE(run.Order().outputPath, firstFile);
    run.Complete(Status(304));
    EXPECT_EQ(queue.At(0).m_strStatus, "Not changed");
  }
  EXPECT_TRUE(std::filesystem::exists(firstFile));
  {
    CGrabRun run(queue, cache, {}, {}, clock);
    run.Start();
    AnswerPage(run, "v2");
  }
  EXPECT_FALSE(std::filesystem::exists(firstFile));
  EXPECT_EQ(cache.GetEntryCount(), 1u);
  EXPECT_EQ(ScratchDirectory::Read(cache.FindEntry("http://a.test/page.html", 0)->m_pszLocalFile),
            "v2");
}

TEST_F(GrabRunTest, TheSavedQueueKeepsTheUsersEntriesAndTheCacheReopens) {
  Add("http://a.test/dir/page.html", kFollowOneLevel, kLoadAlways);
  Add("http://a.test/once.html", kFollowNone, kLoadOnce);
  Add("http://a.test/missing.html", kFollowNone, kLoadAlways);
  CGrabRun run(queue, cache, {}, {}, clock);
  run.Start();
  AnswerPage(run, "<A HREF=\"same.html\"><IMG SRC=\"pic.gif\">");
  AnswerPage(run, "once");
  run.Complete(Status(404));
  AnswerPage(run, "<A HREF=\"deeper.html\">");
  AnswerPage(run, "GIF89a");
  EXPECT_FALSE(run.IsRunning());
  ASSERT_TRUE(queue.Write(scratch.Path("q.qdx")));
  EXPECT_EQ(
      ScratchDirectory::Read(scratch.Path("q.qdx")),
      "Cache-Ferret-queue-index-format-2\r\n"
      "http://a.test/dir/page.html\t3\t0\tComplete\t900000000\thttp://a.test/dir/page.html\r\n"
      "http://a.test/missing.html\t1\t0\tNot found\t900000000\thttp://a.test/missing.html\r\n");
  CGrabQueue reread;
  reread.Read(scratch.Path("q.qdx"));
  ASSERT_EQ(reread.Count(), 2u);
  EXPECT_EQ(reread.At(1).m_strStatus, "Not found");
  EXPECT_EQ(reread.At(1).m_nStatus, kQueueWaiting);

  ASSERT_TRUE(cache.Save());
  CGrabCacheDoc reopened;
  reopened.OpenIn(scratch.Directory());
  EXPECT_EQ(reopened.GetEntryCount(), 4u);
  EXPECT_NE(reopened.FindEntry("http://a.test/dir/pic.gif", 0), nullptr);
}

}  // namespace
