/*
 * Checks how a CDocument talks to its views and its host, and how the prompt layer answers. Views
 * are told of an update in the order they were added, except the one that sent it, and a view may
 * detach another while an update runs. A path name sets the title and the recent-file list, and a
 * close reaches the host. RecordingView and RecordingHost record what the document sends them.
 * CScriptedPrompt, installed for the scope of a CScopedPrompt, answers from queues, and each
 * question without an answer gets its cautious default.
 */
#include "framework/document.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "framework/prompt.h"
#include "framework/scripted_prompt.h"

namespace {

// One entry per OnUpdate call, saying which view got which hint and object.
struct Recorded {
  CViewObserver* view;
  int hint;
  CObject* object;
};

class RecordingView : public CViewObserver {
 public:
  explicit RecordingView(std::vector<Recorded>& log) : m_log(log) {}
  void OnUpdate(CViewObserver*, int hint, CObject* object) override {
    m_log.push_back({this, hint, object});
    // The hook runs after the entry is logged, so a test can change the document in the middle of
    // an update.
    if (m_onUpdate) m_onUpdate();
  }
  // A reference to a vector the test owns, so several views log into one list in call order.
  std::vector<Recorded>& m_log;
  std::function<void()> m_onUpdate;
};

class RecordingHost : public CDocumentHost {
 public:
  void CloseDocument(CDocument&) override { ++closed; }
  void DocumentTitleChanged(CDocument& document) override { titles.push_back(document.GetTitle()); }
  void SetStatusText(const std::string&) override {}
  void AddToRecentFileList(const std::string& path) override { recent.push_back(path); }
  void RemoveFromRecentFileList(const std::string&) override {}
  bool IsDemonstrationRunning() const override { return false; }
  void DemonstrationMoveOn() override {}
  void EndDemonstration() override {}
  int closed = 0;
  std::vector<std::string> titles;
  std::vector<std::string> recent;
};

TEST(Document, UpdateAllViewsTellsEveryViewButTheSenderInOrder) {
  std::vector<Recorded> log;
  RecordingView first(log), second(log), third(log);
  CDocument document;
  document.AddView(&first);
  document.AddView(&second);
  document.AddView(&third);
  document.AddView(&second);  // added once only
  CObject object;
  // The sender, `second`, is skipped, which leaves two entries: first, then third.
  document.UpdateAllViews(&second, 9, &object);
  ASSERT_EQ(log.size(), 2u);
  EXPECT_EQ(log[0].view, &first);
  EXPECT_EQ(log[1].view, &third);
  EXPECT_EQ(log[1].hint, 9);
  EXPECT_EQ(log[1].object, &object);
}

TEST(Document, AViewThatDetachesAnotherDuringAnUpdateIsSafe) {
  std::vector<Recorded> log;
  RecordingView first(log), second(log);
  CDocument document;
  document.AddView(&first);
  document.AddView(&second);
  // `first` detaches `second` during its own update, so `second` is never told, and the document
  // keeps one view.
  first.m_onUpdate = [&] { document.RemoveView(&second); };
  document.UpdateAllViews(nullptr, 0);
  ASSERT_EQ(log.size(), 1u);
  EXPECT_EQ(document.GetViews().size(), 1u);
}

TEST(Document, PathNameSetsTheTitleAndTheRecentFileList) {
  RecordingHost host;
  CDocument document;
  document.SetHost(&host);
  document.SetPathName("C:\\DUMPS\\MYDUMP.IDX");
  EXPECT_EQ(document.GetTitle(), "MYDUMP.IDX");
  EXPECT_EQ(host.recent, std::vector<std::string>{"C:\\DUMPS\\MYDUMP.IDX"});
  // Passing false leaves the recent-file list alone, but the title still changes.
  document.SetPathName("C:\\CACHE\\fat.db", false);
  EXPECT_EQ(host.recent.size(), 1u);
  EXPECT_EQ(host.titles.back(), "fat.db");
  // The close reaches the host's CloseDocument once.
  document.OnCloseDocument();
  EXPECT_EQ(host.closed, 1);
}

TEST(Prompt, TheScriptedPromptAnswersInOrderAndRecordsEveryQuestion) {
  CScriptedPrompt script;
  CScopedPrompt installed(script);
  // Answers are used in the order they were queued.
  script.QueueAnswer(PromptAnswer::kYes);
  script.QueueChoice(std::string("C:\\X.HTM"));
  EXPECT_EQ(Prompt().Message("First?", PromptButtons::kYesNo, PromptIcon::kQuestion),
            PromptAnswer::kYes);
  // The one queued answer went to the first question.
  EXPECT_EQ(Prompt().Message("Second?", PromptButtons::kYesNo), PromptAnswer::kNo);  // cautious
  // A message with only an OK button answers kOk.
  EXPECT_EQ(Prompt().Message("Note"), PromptAnswer::kOk);
  FileDialogRequest request;
  request.title = "Save";
  EXPECT_EQ(Prompt().ChooseSaveFile(request), std::optional<std::string>("C:\\X.HTM"));
  // No choice is left in the queue, so the folder question gets nothing.
  EXPECT_EQ(Prompt().ChooseFolder("Where?"), std::nullopt);
  EXPECT_EQ(script.MessageTexts(), (std::vector<std::string>{"First?", "Second?", "Note"}));
  // Five questions were asked: three messages, one save-file choice and one folder choice.
  ASSERT_EQ(script.Questions().size(), 5u);
  EXPECT_EQ(script.Questions()[0].icon, PromptIcon::kQuestion);
  EXPECT_EQ(script.Questions()[3].kind, CScriptedPrompt::Kind::kSaveFile);
  EXPECT_EQ(script.Questions()[4].text, "Where?");
}

TEST(Prompt, WithoutAnInstalledPromptEveryQuestionGetsItsCautiousAnswer) {
  // With no prompt installed, Yes/No gives No, OK/Cancel gives Cancel and a file choice gives
  // nothing.
  EXPECT_EQ(Prompt().Message("Delete?", PromptButtons::kYesNo), PromptAnswer::kNo);
  EXPECT_EQ(Prompt().Message("Go on?", PromptButtons::kOkCancel), PromptAnswer::kCancel);
  EXPECT_EQ(Prompt().ChooseOpenFile({}), std::nullopt);
}

}  // namespace
