// A prompt for tests and tools: answers come from a script, every question is recorded.
#pragma once

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "framework/prompt.h"

class CScriptedPrompt : public CPrompt {
 public:
  enum class Kind { kMessage, kOpenFile, kSaveFile, kFolder, kSiteName, kInformation, kSearch };

  struct Question {
    Kind kind;
    std::string text;  // message text, folder heading, or the request's title or caption
    std::string caption;
    PromptButtons buttons = PromptButtons::kOk;
    PromptIcon icon = PromptIcon::kNone;
    FileDialogRequest file;
    SiteNameRequest site;
    InformationFacts information;
    SearchRequest search;  // the dialog's initial state
  };

  // Answers for the next message boxes, in order; without one a message gets its cautious
  // answer (see CautiousAnswer).
  void QueueAnswer(PromptAnswer answer) { m_answers.push_back(answer); }
  // Results for the next choosers and site name dialogs, in order; nothing means the user
  // cancelled, which is also the result when the queue is empty.
  void QueueChoice(std::optional<std::string> choice) { m_choices.push_back(std::move(choice)); }
  // Results for the next Search dialogs, in order; nothing (also when the queue is empty)
  // means Cancel.
  void QueueSearch(std::optional<SearchRequest> search) { m_searches.push_back(std::move(search)); }

  const std::vector<Question>& Questions() const { return m_questions; }
  // The texts of the message boxes shown so far, in order.
  std::vector<std::string> MessageTexts() const;
  void Clear();

  PromptAnswer Message(const std::string& text, PromptButtons buttons, PromptIcon icon,
                       const std::string& caption) override;
  std::optional<std::string> ChooseOpenFile(const FileDialogRequest& request) override;
  std::optional<std::string> ChooseSaveFile(const FileDialogRequest& request) override;
  std::optional<std::string> ChooseFolder(const std::string& heading) override;
  std::optional<std::string> AskSiteName(const SiteNameRequest& request) override;
  void ShowInformation(const InformationFacts& facts) override;
  std::optional<SearchRequest> AskSearch(const SearchRequest& initial) override;

 private:
  std::optional<std::string> NextChoice();

  std::deque<PromptAnswer> m_answers;
  std::deque<std::optional<std::string>> m_choices;
  std::deque<std::optional<SearchRequest>> m_searches;
  std::vector<Question> m_questions;
};
