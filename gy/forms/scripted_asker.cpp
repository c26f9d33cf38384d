/*
 * Implements the test asker. Each call first records what was asked, then takes the next scripted
 * answer from the front of its queue, or a default when the queue is empty. Questions default to
 * Yes or Ok. File and colour requests share one helper, and for them an empty queue means cancel.
 */
#include "forms/scripted_asker.h"

namespace gy::forms {

namespace {

// Yes for any button set that offers it, Ok for every other set.
TAnswer DefaultAnswer(TButtons buttons) {
  return buttons == TButtons::YesNo || buttons == TButtons::YesNoCancel ? TAnswer::Yes
                                                                        : TAnswer::Ok;
}

template <typename T>
std::optional<T> NextOrCancel(std::deque<std::optional<T>>& answers) {
  // A queued nullopt cancels too, so a script can mix picks and cancels.
  if (answers.empty()) return std::nullopt;
  std::optional<T> answer = answers.front();
  answers.pop_front();
  return answer;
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

std::optional<std::string> TScriptedAsker::ChooseFile(const TFileRequest& request) {
  FileRequests.push_back(request);
  return NextOrCancel(FileAnswers);
}

std::optional<std::uint32_t> TScriptedAsker::PickColor(const TColorRequest& request) {
  ColorRequests.push_back(request);
  return NextOrCancel(ColorAnswers);
}

// The order is show, record the caption, let OnModal act, then close, so OnModal always sees a
// shown window.
void TScriptedAsker::RunModal(TModalWindow& window) {
  window.ShowWithoutLoop();
  ModalCaptions.push_back(window.Caption());
  if (OnModal) OnModal(window);
  window.CloseShown();
}

std::vector<std::string> TScriptedAsker::Texts() const {
  std::vector<std::string> texts;
  for (const auto& question : Asked) texts.push_back(question.Text);
  return texts;
}

}  // namespace gy::forms
