/*
 * Both helpers write one journal line and show the same text in a message box with a warning icon
 * and an OK button, whatever the level.
 */
#include "readers/reader_messages.h"

#include "base/journal.h"
#include "framework/prompt.h"

void JournalAndShow(int level, const std::string& text) {
  // The text goes in as the argument of "%s", so a percent sign in a path is not taken as a
  // format.
  Journal().Log(level, "%s", text.c_str());
  Prompt().Message(text, PromptButtons::kOk, PromptIcon::kWarning);
}

void ReportBadIndexData(const char* cache) {
  JournalAndShow(CJournal::kInfo, std::string("Bad data in ") + cache + " cache");
}
