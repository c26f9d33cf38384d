#include "readers/reader_messages.h"

#include "framework/prompt.h"
#include "shell/journal.h"

void JournalAndShow(int level, const std::string& text) {
  Journal().Log(level, "%s", text.c_str());
  Prompt().Message(text, PromptButtons::kOk, PromptIcon::kWarning);
}
