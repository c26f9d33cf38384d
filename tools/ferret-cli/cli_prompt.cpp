/*
 * Answers the program's dialogs for the command-line front end. Messages are printed. Questions
 * get a positive answer only when yes was set or, for the conversion question, convertOldDumps is
 * set; otherwise they are printed and marked refused.
 */
#include "ferret-cli/cli_prompt.h"

#include <cstdio>

namespace {

constexpr const char* kConvertQuestionStart = "Convert this Cache Ferret 1 dump";

}  // namespace

PromptAnswer CCommandLinePrompt::Message(const std::string& text, PromptButtons buttons,
                                         PromptIcon icon, const std::string&) {
  // A message, not a question: anything but an information message counts as refused.
  if (buttons == PromptButtons::kOk) {
    std::fprintf(m_messages, "ferret-cli: %s\n", text.c_str());
    if (icon != PromptIcon::kInformation) m_refused = true;
    return PromptAnswer::kOk;
  }
  const bool yes = m_yes || (convertOldDumps && text.starts_with(kConvertQuestionStart));
  if (yes) return buttons == PromptButtons::kOkCancel ? PromptAnswer::kOk : PromptAnswer::kYes;
  std::fprintf(m_messages, "ferret-cli: %s\nferret-cli: refused (answer with --yes)\n",
               text.c_str());
  m_refused = true;
  return buttons == PromptButtons::kOkCancel ? PromptAnswer::kCancel : PromptAnswer::kNo;
}

std::optional<std::string> CCommandLinePrompt::ChooseSaveFile(const FileDialogRequest&) {
  // Moving leaves the optional engaged with an emptied string, so the reset makes a second request
  // get no file.
  std::optional<std::string> file = std::move(saveFile);
  saveFile.reset();
  return file;
}
