// A TAsker for tests: answers from a script (OK or Yes by default) and records every question.
#pragma once

#include <deque>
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

  // Queues the answer to the next question.
  void Answer(TAnswer answer) { Answers.push_back(answer); }
  // The texts asked so far, in order.
  std::vector<std::string> Texts() const;

  std::vector<TAskedQuestion> Asked;
  std::deque<TAnswer> Answers;
};

}  // namespace gy::forms
