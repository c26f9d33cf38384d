#include "forms/scripted_asker.h"

namespace gy::forms {

namespace {

TAnswer DefaultAnswer(TButtons buttons) {
  return buttons == TButtons::YesNo || buttons == TButtons::YesNoCancel ? TAnswer::Yes
                                                                        : TAnswer::Ok;
}

}  // namespace

TAnswer TScriptedAsker::Ask(const std::string& text, const std::string& caption, TButtons buttons,
                            TIcon icon) {
  Asked.push_back({text, caption, buttons, icon});
  if (Answers.empty()) return DefaultAnswer(buttons);
  TAnswer answer = Answers.front();
  Answers.pop_front();
  return answer;
}

std::vector<std::string> TScriptedAsker::Texts() const {
  std::vector<std::string> texts;
  for (const auto& question : Asked) texts.push_back(question.Text);
  return texts;
}

}  // namespace gy::forms
