/*
 * Answers prompt calls from queues filled in advance and records every call as a Question in call
 * order. Messages take answers from one queue, while open, save, folder and site-name requests
 * share a single choice queue. Search dialogs use a third queue. Each call appends its Question
 * before taking its answer, so a call recorded with an empty queue still gets the cancel or
 * cautious result.
 */
#include "framework/scripted_prompt.h"

std::vector<std::string> CScriptedPrompt::MessageTexts() const {
  std::vector<std::string> texts;
  for (const Question& question : m_questions) {
    // Only message boxes are collected; choosers, information and searches are left out.
    if (question.kind == Kind::kMessage) texts.push_back(question.text);
  }
  return texts;
}

void CScriptedPrompt::Clear() {
  // Queued answers that were never used are dropped along with the recorded questions.
  m_answers.clear();
  m_choices.clear();
  m_searches.clear();
  m_questions.clear();
}

PromptAnswer CScriptedPrompt::Message(const std::string& text, PromptButtons buttons,
                                      PromptIcon icon, const std::string& caption) {
  // Fields follow Question's declaration order: kind, text, caption, buttons, icon, file, site,
  // information, search.
  Question question{Kind::kMessage, text, caption, buttons, icon, {}, {}, {}, {}};
  m_questions.push_back(question);
  // With nothing queued, the answer comes from CautiousAnswer for these buttons.
  if (m_answers.empty()) return CautiousAnswer(buttons);
  PromptAnswer answer = m_answers.front();
  m_answers.pop_front();
  return answer;
}

std::optional<std::string> CScriptedPrompt::NextChoice() {
  if (m_choices.empty()) return {};
  // A queued empty optional is passed on unchanged, and the caller reads it as a cancel.
  std::optional<std::string> choice = std::move(m_choices.front());
  m_choices.pop_front();
  return choice;
}

std::optional<std::string> CScriptedPrompt::ChooseOpenFile(const FileDialogRequest& request) {
  Question question{Kind::kOpenFile, request.title, {}, {}, {}, request, {}, {}, {}};
  m_questions.push_back(question);
  // Open, save, folder and site-name calls draw from one queue, so queued choices must follow the
  // order of these calls across all four kinds.
  return NextChoice();
}

std::optional<std::string> CScriptedPrompt::ChooseSaveFile(const FileDialogRequest& request) {
  Question question{Kind::kSaveFile, request.title, {}, {}, {}, request, {}, {}, {}};
  m_questions.push_back(question);
  return NextChoice();
}

std::optional<std::string> CScriptedPrompt::ChooseFolder(const std::string& heading) {
  Question question{Kind::kFolder, heading, {}, {}, {}, {}, {}, {}, {}};
  m_questions.push_back(question);
  return NextChoice();
}

std::optional<std::string> CScriptedPrompt::AskSiteName(const SiteNameRequest& request) {
  Question question{Kind::kSiteName, request.caption, {}, {}, {}, {}, request, {}, {}};
  m_questions.push_back(question);
  return NextChoice();
}

void CScriptedPrompt::ShowInformation(const InformationFacts& facts) {
  // Only recorded; no queue is read.
  Question question{Kind::kInformation, facts.source, {}, {}, {}, {}, {}, facts, {}};
  m_questions.push_back(question);
}

std::optional<SearchRequest> CScriptedPrompt::AskSearch(const SearchRequest& initial) {
  Question question{Kind::kSearch, initial.words, {}, {}, {}, {}, {}, {}, initial};
  m_questions.push_back(question);
  // An empty queue means the Search dialog was cancelled.
  if (m_searches.empty()) return std::nullopt;
  std::optional<SearchRequest> search = std::move(m_searches.front());
  m_searches.pop_front();
  return search;
}
