// The demonstration's sequence with the program's actions recorded: the texts in turn, the
// actions at their steps, waiting for a running action, and every way it ends.
#include "shell/demonstration.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <map>
#include <vector>

namespace {

using Action = DemonstrationAction;
using Outcome = DemonstrationOutcome;

// Stands in for the program: it records each text shown with its waiting flag, each action
// performed and each close, and answers actions from outcomes.
class RecordingProgram : public CDemonstrationActions {
 public:
  void ShowDemonstrationText(std::size_t step, const char* text, bool waiting) override {
    EXPECT_STREQ(text, CDemonstration::Text(step));
    shown.push_back({step, waiting});
  }
  DemonstrationOutcome PerformDemonstrationAction(DemonstrationAction action) override {
    performed.push_back(action);
    if (during.count(action)) during[action]();
    // An action absent from outcomes reports kDone, so only opening the cache and dumping keep a
    // step waiting by default.
    return outcomes.count(action) ? outcomes[action] : Outcome::kDone;
  }
  void CloseDemonstration() override { ++closed; }

  struct Shown {
    std::size_t step;
    bool waiting;
    bool operator==(const Shown&) const = default;
  };
  std::vector<Shown> shown;
  std::vector<Action> performed;
  std::map<Action, Outcome> outcomes{{Action::kOpenCache, Outcome::kRunning},
                                     {Action::kDump, Outcome::kRunning}};
  // A hook runs inside PerformDemonstrationAction, before the outcome returns, so a test can move
  // on or end the demonstration in the middle of an action.
  std::map<Action, std::function<void()>> during;
  int closed = 0;
};

// A demonstration over a recording program.
struct Tour {
  // Continues until `step` shows, ending each running action as the program would.
  void ContinueTo(std::size_t step) {
    // Each Continue acts for the current step; when that leaves it waiting, MoveOn plays the
    // program reporting the end. If the demonstration ends early, the assertion below fails.
    while (demonstration.IsRunning() && demonstration.GetStep() < step) {
      demonstration.Continue();
      if (demonstration.IsWaiting()) demonstration.MoveOn();
    }
    ASSERT_EQ(demonstration.GetStep(), step);
  }

  RecordingProgram program;
  CDemonstration demonstration{program};
};

class DemonstrationTest : public testing::Test, protected Tour {};

TEST_F(DemonstrationTest, WalksTheNineTextsAndActsAtItsSteps) {
  ASSERT_EQ(CDemonstration::StepCount(), 9u);
  demonstration.Start();
  demonstration.Start();  // a second start while it runs changes nothing
  ContinueTo(8);
  // Eight Continues from steps 0 to 7 give eight actions; kNone marks a step that only shows its
  // text.
  EXPECT_EQ(program.performed,
            (std::vector<Action>{Action::kNone, Action::kOpenCache, Action::kDisplayFirst,
                                 Action::kNone, Action::kDump, Action::kNone, Action::kDisplayThree,
                                 Action::kRemoveDump}));
  // Loading and dumping hold the text that announced them, with Continue waiting.
  EXPECT_EQ(program.shown, (std::vector<RecordingProgram::Shown>{{0, false},
                                                                 {1, false},
                                                                 {1, true},
                                                                 {2, false},
                                                                 {3, false},
                                                                 {4, false},
                                                                 {4, true},
                                                                 {5, false},
                                                                 {6, false},
                                                                 {7, false},
                                                                 {8, false}}));
  EXPECT_EQ(program.closed, 0);
  demonstration.Continue();  // the last text's Continue ends it
  EXPECT_FALSE(demonstration.IsRunning());
  EXPECT_EQ(program.closed, 1);
  EXPECT_EQ(program.performed.size(), 8u) << "the last Continue does nothing to the program";
}

TEST_F(DemonstrationTest, WhileAnActionRunsOnlyItsEndMovesOn) {
  demonstration.Start();
  demonstration.MoveOn();  // an operation's end while nothing runs for the demonstration
  EXPECT_EQ(demonstration.GetStep(), 0u);
  ContinueTo(1);
  demonstration.Continue();  // opens the cache, which loads
  ASSERT_TRUE(demonstration.IsWaiting());
  // Further Continues while waiting neither act nor advance.
  demonstration.Continue();
  demonstration.Continue();
  EXPECT_EQ(demonstration.GetStep(), 1u) << "Continue waits for the load";
  EXPECT_EQ(program.performed.size(), 2u);
  demonstration.MoveOn();
  demonstration.MoveOn();  // a second report skips nothing
  EXPECT_EQ(demonstration.GetStep(), 2u);
  EXPECT_FALSE(demonstration.IsWaiting());
}

TEST_F(DemonstrationTest, AnActionThatEndsAtOnceMovesOnOnce) {
  // A cache already loaded reports its end while it is being opened.
  program.during[Action::kOpenCache] = [this] { demonstration.MoveOn(); };
  demonstration.Start();
  ContinueTo(1);
  demonstration.Continue();
  EXPECT_EQ(demonstration.GetStep(), 2u);
  EXPECT_FALSE(demonstration.IsWaiting());
}

TEST_F(DemonstrationTest, EndsOnCancelOnAFailedActionAndWhenAnActionEndsIt) {
  struct Case {
    const char* what;
    std::function<void(Tour&)> arrange;
    std::size_t endsAt;
  };
  const Case cases[] = {
      {"Cancel at a middle step", [](Tour& t) { t.ContinueTo(3); }, 3},
      {"the cache cannot be opened",
       [](Tour& t) {
         // A failed open ends the demonstration on its own, so the Ends that follow must not close
         // it again.
         t.program.outcomes[Action::kOpenCache] = Outcome::kFailed;
         t.ContinueTo(1);
         t.demonstration.Continue();
       },
       1},
      {"the load is cancelled",
       [](Tour& t) {
         t.ContinueTo(1);
         // The load is left running and the End at the foot of the loop cancels it while it waits.
         t.demonstration.Continue();
       },
       1},
      {"the dump is cancelled while it starts",
       [](Tour& t) {
         t.program.during[Action::kDump] = [&t] { t.demonstration.End(); };
         t.ContinueTo(4);
         t.demonstration.Continue();
       },
       4},
  };
  for (const Case& c : cases) {
    Tour test;
    test.demonstration.Start();
    c.arrange(test);
    // Two Ends in a row still leave closed at 1, so End on an ended demonstration does nothing.
    test.demonstration.End();
    test.demonstration.End();
    EXPECT_FALSE(test.demonstration.IsRunning()) << c.what;
    EXPECT_EQ(test.program.closed, 1) << c.what;
    EXPECT_EQ(test.program.shown.back().step, c.endsAt) << c.what;
    // Nothing moves an ended demonstration.
    const std::size_t shown = test.program.shown.size();
    test.demonstration.MoveOn();
    test.demonstration.Continue();
    EXPECT_EQ(test.program.shown.size(), shown) << c.what;
    // It starts again from its first text.
    test.demonstration.Start();
    EXPECT_EQ(test.program.shown.back(), (RecordingProgram::Shown{0, false})) << c.what;
  }
}

TEST(DemonstrationTexts, BreakLinesWhereTheTextsDo) {
  for (std::size_t step = 0; step < CDemonstration::StepCount(); ++step) {
    const char* text = CDemonstration::Text(step);
    // The texts must hold real newline characters, not the two characters backslash and n.
    EXPECT_EQ(std::strstr(text, "\\n"), nullptr) << step << ": line breaks are characters";
    EXPECT_NE(std::strchr(text, '\n'), nullptr) << step;
  }
  // One past the last step gives an empty text rather than failing.
  EXPECT_STREQ(CDemonstration::Text(CDemonstration::StepCount()), "");
}

}  // namespace
