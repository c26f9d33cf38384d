#include "reader_messages.h"

#include "journal.h"
#include "prompt.h"

void JournalAndShow(int level, const std::string& text) {
  Journal().Log(level, "%s", text.c_str());
  Prompt().Message(text, PromptButtons::kOk, PromptIcon::kWarning);
}
