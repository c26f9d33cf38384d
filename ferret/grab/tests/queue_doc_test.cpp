// The queue document with a scripted fetcher: a whole run with the views' notifications, the
// stop command, a network that cannot start, and the modified mark after removals.
#include <gtest/gtest.h>

#include <fstream>
#include <vector>

#include "framework/command_ids.h"
#include "framework/scripted_prompt.h"
#include "framework/tests/scratch_directory.h"
#include "grab/grab_cache_doc.h"
#include "grab/queue_doc.h"

namespace {

struct ScriptedNetwork {
  bool starts = true;
  std::vector<CFetchOrder> orders;
  int cancels = 0;
};

class ScriptedFetcher : public CQueueFetcher {
 public:
  explicit ScriptedFetcher(ScriptedNetwork& network) : network_(network) {}
  bool Begin() override { return network_.starts; }
  void Fetch(const CFetchOrder& order) override { network_.orders.push_back(order); }
  void Cancel() override { ++network_.cancels; }

 private:
  ScriptedNetwork& network_;
};

class RecordingView : public CViewObserver {
 public:
  void OnUpdate(CViewObserver*, int hint, CObject*) override { hints.push_back(hint); }
  std::vector<int> hints;
};

class QueueDocTest : public ::testing::Test {
 protected:
  QueueDocTest()
      : queue([this] { return &cache; },
              [this](CQueueDoc&) { return std::make_unique<ScriptedFetcher>(network); }) {
    cache.OpenIn(scratch.Directory());
    queue.AddView(&view);
    queue.OnNewDocument();
  }

  void Answer(int status, const std::string& body = {}) {
    std::ofstream(network.orders.back().outputPath, std::ios::binary) << body;
    CFetchOutcome outcome;
    outcome.status = status;
    outcome.contentType = "text/html";
    queue.OnFetchDone(outcome);
  }

  ScratchDirectory scratch;
  CGrabCacheDoc cache;
  ScriptedNetwork network;
  CQueueDoc queue;
  RecordingView view;
  CScriptedPrompt prompt;
  CScopedPrompt installed{prompt};
};

TEST_F(QueueDocTest, ARunFetchesEveryEntryAndItsInlineLinks) {
  queue.AddEntry("http://a.test/", kFollowNone, kLoadAlways);
  queue.AddEntry("http://b.test/", kFollowNone, kLoadAlways);
  view.hints.clear();
  ASSERT_TRUE(queue.OnCommand(cmd::kGrabPages));
  ASSERT_TRUE(queue.IsGrabbing());
  Answer(200, "<IMG SRC=\"i.gif\">");
  Answer(404);
  Answer(200, "GIF89a");
  EXPECT_FALSE(queue.IsGrabbing());
  ASSERT_EQ(network.orders.size(), 3u);
  EXPECT_EQ(network.orders[2].url, "http://a.test/i.gif");
  EXPECT_EQ(queue.Queue().At(1).m_strStatus, "Not found");
  EXPECT_EQ(view.hints.front(), queue_notify::kGrabStarted);
  EXPECT_EQ(view.hints.back(), queue_notify::kGrabEnded);
  EXPECT_EQ(std::count(view.hints.begin(), view.hints.end(), queue_notify::kFetchStarted), 3);
  EXPECT_EQ(std::count(view.hints.begin(), view.hints.end(), queue_notify::kAddEntry), 1);
  EXPECT_FALSE(cache.IsModified());  // saved when the run ended
  CGrabCacheDoc reopened;
  reopened.OpenIn(scratch.Directory());
  EXPECT_EQ(reopened.GetEntryCount(), 2u);
}

TEST_F(QueueDocTest, StopAbortsTheRunningFetchAndANetworkThatCannotStartChangesNothing) {
  queue.AddEntry("http://a.test/", kFollowNone, kLoadAlways);
  queue.GrabPages();
  queue.Stop();
  EXPECT_EQ(network.cancels, 1);
  EXPECT_FALSE(queue.IsGrabbing());
  EXPECT_EQ(queue.Queue().At(0).m_strStatus, "Aborted ...");
  EXPECT_EQ(queue.Queue().At(0).m_nStatus, kQueueWaiting);

  network.starts = false;
  queue.Queue().At(0).m_strStatus = kQueuedText;
  EXPECT_FALSE(queue.GrabPages());
  EXPECT_EQ(prompt.MessageTexts(),
            std::vector<std::string>{"Unable to initialise TCP/IP network interface"});
  EXPECT_EQ(queue.Queue().At(0).m_strStatus, kQueuedText);
}

TEST_F(QueueDocTest, EmptyingANewQueueLeavesItUnmodified) {
  queue.AddEntry("http://a.test/", kFollowNone, kLoadAlways);
  queue.AddEntry("http://b.test/", kFollowNone, kLoadAlways);
  EXPECT_TRUE(queue.IsModified());
  queue.RemoveEntries({1});
  EXPECT_TRUE(queue.IsModified());
  prompt.QueueAnswer(PromptAnswer::kYes);
  queue.OnCommand(cmd::kQueueRemoveAll);
  EXPECT_EQ(queue.Queue().Count(), 0u);
  EXPECT_FALSE(queue.IsModified());

  ASSERT_TRUE(queue.Save(scratch.Path("q.qdx")));
  queue.AddEntry("http://a.test/", kFollowNone, kLoadAlways);
  queue.RemoveEntries({0});
  EXPECT_TRUE(queue.IsModified());  // a saved queue emptied differs from its file
}

}  // namespace
