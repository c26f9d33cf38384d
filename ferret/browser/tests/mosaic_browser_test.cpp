// Mosaic through its automation class, with the system in memory: the calls Exit and ShowFile
// make, the journal lines when Mosaic is missing or cannot be reached, and the system's
// browser standing in only where no Mosaic is registered.
#include <gtest/gtest.h>

#include "browser/browser.h"
#include "browser/tests/memory_browser_system.h"
#include "entries/tests/document_fixtures.h"

namespace {

// Each test gets a fresh journal through `state` and a Mosaic browser over the in-memory system.
class MosaicBrowserTest : public testing::Test {
 protected:
  ScratchProgramState state;
  MemoryBrowserSystem system;
  // Declared after `system`, so it is destroyed first: the destructor of a started CMosaicBrowser
  // still calls through `system`.
  CMosaicBrowser mosaic{system};
};

TEST_F(MosaicBrowserTest, ShowFileResolvesTheFileUrlAndActivatesMosaic) {
  system.automationResult = AutomationResult::kDone;
  EXPECT_FALSE(mosaic.ShowFile("C:\\TEMP\\Ferret\\A B.HTM", "part")) << "Mosaic never answers";
  EXPECT_EQ(system.automationClasses, std::vector<std::string>{"Mosaic.MosaicCCI"});
  // The path becomes a file URL: backslashes turn into slashes, the drive colon into "|", the
  // space stays, and the second argument is appended after "#".
  EXPECT_EQ(system.automationCalls,
            (std::vector<AutomationCall>{{"ResolveUrl", "file:///C|/TEMP/Ferret/A B.HTM#part"},
                                         {"DoActivate", {}}}));
  EXPECT_TRUE(state.JournalHas(" INFO: Command is file:///C|/TEMP/Ferret/A B.HTM#part"));
  EXPECT_TRUE(system.opened.empty());
  EXPECT_TRUE(system.transactions.empty()) << "no DDE";
}

TEST_F(MosaicBrowserTest, ExitGivesMosaicItsExitCommandAndClearsTheStartedFlag) {
  system.automationResult = AutomationResult::kDone;
  ASSERT_TRUE(mosaic.Start());
  EXPECT_TRUE(mosaic.Exit());
  EXPECT_FALSE(mosaic.IsStarted());
  EXPECT_EQ(system.automationCalls, (std::vector<AutomationCall>{{"DoUserCommand", 4L}}));
  system.automationResult = AutomationResult::kCallFailed;
  // The same object now meets a failing call, and Exit reports it.
  EXPECT_FALSE(mosaic.Exit());
}

TEST_F(MosaicBrowserTest, AStartedMosaicIsAskedToQuitWhenTheObjectGoes) {
  system.automationResult = AutomationResult::kDone;
  {
    CMosaicBrowser started(system);
    ASSERT_TRUE(started.Start());
  }
  EXPECT_EQ(system.automationCalls, (std::vector<AutomationCall>{{"DoUserCommand", 4L}}));
  { CMosaicBrowser notStarted(system); }
  // An object that was never started makes no call when it goes.
  EXPECT_EQ(system.automationCalls.size(), 1u);
}

TEST_F(MosaicBrowserTest, MissingOrUnreachableMosaicIsJournaled) {
  struct Case {
    AutomationResult result;
    const char* line;
    bool openedBySystem;
  } cases[] = {
      {AutomationResult::kNotRegistered, "Unable to find Mosiac registry entry", true},
      {AutomationResult::kCannotAttach, "Unable to attach Mosaic dispatch ptr", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    system.automationResult = c.result;
    system.opened.clear();
    // Only the lines written during this case are counted, since `state` is shared by both cases.
    const std::size_t before = state.JournalLines().size();
    EXPECT_FALSE(mosaic.ShowFile("C:\\T\\A.HTM", ""));
    EXPECT_FALSE(mosaic.Exit());
    const std::vector<std::string> lines = state.JournalLines();
    int matching = 0;
    for (std::size_t at = before; at < lines.size(); ++at)
      if (lines[at] == std::string(" INFO: ") + c.line) ++matching;
    EXPECT_EQ(matching, 2) << "ShowFile and Exit";
    // The system's browser opens the file only when no Mosaic class is registered at all.
    EXPECT_EQ(system.opened.size(), c.openedBySystem ? 1u : 0u);
    EXPECT_TRUE(system.automationCalls.empty());
  }
}

}  // namespace
