/*
 * Checks that TScriptedAsker returns its scripted answers in order, falls back to the default
 * button when the script runs out, and records every question and message with caption and
 * buttons.
 */
#include "forms/scripted_asker.h"

#include <gtest/gtest.h>

namespace gy::forms {
namespace {

TEST(ScriptedAsker, RecordsQuestionsAndAnswersFromItsScript) {
  TScriptedAsker asker;
  asker.Answer(TAnswer::No);
  EXPECT_EQ(asker.Ask("Replace?", "Glyphary Question", TButtons::YesNo, TIcon::Question),
            TAnswer::No);
  // An empty script answers the default button: Yes for questions, OK otherwise.
  EXPECT_EQ(asker.Ask("Again?", "Q", TButtons::YesNoCancel, TIcon::Question), TAnswer::Yes);
  asker.ShowMessage("Done");
  ASSERT_EQ(asker.Asked.size(), 3u);
  EXPECT_EQ(asker.Asked[0].Caption, "Glyphary Question");
  EXPECT_EQ(asker.Asked[0].Buttons, TButtons::YesNo);
  // ShowMessage is recorded like a question, with the caption "Glyphary" and an OK button.
  EXPECT_EQ(asker.Asked[2].Caption, "Glyphary");
  EXPECT_EQ(asker.Asked[2].Buttons, TButtons::Ok);
  EXPECT_EQ(asker.Texts(), (std::vector<std::string>{"Replace?", "Again?", "Done"}));
}

}  // namespace
}  // namespace gy::forms
