// How the cache readers report what goes wrong: journal lines, and for the failures the
// user must see, the same text in a message box.
#pragma once

#include <string>

// Writes `text` to the journal at `level` and shows it in a message box with an OK button.
void JournalAndShow(int level, const std::string& text);
