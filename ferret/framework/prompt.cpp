/*
 * Keeps the installed prompt in a file-local pointer and falls back to a silent prompt that shows
 * nothing: its messages get CautiousAnswer, its choosers and site-name question return nothing,
 * and ShowInformation returns at once.
 */
#include "framework/prompt.h"

namespace {

class CSilentPrompt : public CPrompt {
 public:
  PromptAnswer Message(const std::string&, PromptButtons buttons, PromptIcon,
                       const std::string&) override {
    // The text, icon and caption are ignored and only the buttons decide the answer, so kYesNo
    // gives kNo.
    return CautiousAnswer(buttons);
  }
  std::optional<std::string> ChooseOpenFile(const FileDialogRequest&) override { return {}; }
  std::optional<std::string> ChooseSaveFile(const FileDialogRequest&) override { return {}; }
  std::optional<std::string> ChooseFolder(const std::string&) override { return {}; }
  std::optional<std::string> AskSiteName(const SiteNameRequest&) override { return {}; }
  void ShowInformation(const InformationFacts&) override {}
};

CSilentPrompt gSilentPrompt;
CPrompt* gPrompt = nullptr;

}  // namespace

CPrompt& Prompt() { return gPrompt ? *gPrompt : gSilentPrompt; }

CPrompt* SetPrompt(CPrompt* prompt) {
  CPrompt* previous = gPrompt;
  gPrompt = prompt;
  return previous;
}

PromptAnswer CautiousAnswer(PromptButtons buttons) {
  switch (buttons) {
    case PromptButtons::kOk:
      return PromptAnswer::kOk;
    case PromptButtons::kYesNo:
      return PromptAnswer::kNo;
    case PromptButtons::kOkCancel:
    // Both button sets with a Cancel button leave the switch and reach kCancel below, as would any
    // value outside the four listed.
    case PromptButtons::kYesNoCancel:
      break;
  }
  return PromptAnswer::kCancel;
}
