// A TAsker for tests: answers from a script (OK or Yes by default) and records every question,
// every file and colour request and every window shown modally.
#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "forms/asker.h"

namespace gy::forms {

struct TAskedQuestion {
  std::string Text;
  std::string Caption;
  TButtons Buttons;
  TIcon Icon;
};

class TScriptedAsker : public TAsker {
 public:
  TAnswer Ask(const std::string& text, const std::string& caption, TButtons buttons,
              TIcon icon) override;
  // Answers from FileAnswers; an empty script cancels.
  std::optional<std::string> ChooseFile(const TFileRequest& request) override;
  // Answers from ColorAnswers; an empty script cancels.
  std::optional<std::uint32_t> PickColor(const TColorRequest& request) override;
  // Shows the window without a loop, hands it to OnModal (which may look at it and press its
  // buttons), then closes it.
  void RunModal(TModalWindow& window) override;

  // Queues the answer to the next question.
  void Answer(TAnswer answer) { Answers.push_back(answer); }
  // The texts asked so far, in order.
  std::vector<std::string> Texts() const;

  std::vector<TAskedQuestion> Asked;
  std::deque<TAnswer> Answers;
  std::vector<TFileRequest> FileRequests;
  std::deque<std::optional<std::string>> FileAnswers;
  std::vector<TColorRequest> ColorRequests;
  std::deque<std::optional<std::uint32_t>> ColorAnswers;
  // The captions of the windows shown modally, in order.
  std::vector<std::string> ModalCaptions;
  std::function<void(TModalWindow&)> OnModal;
};

}  // namespace gy::forms
