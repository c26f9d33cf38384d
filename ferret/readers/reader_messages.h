// How the cache readers report what goes wrong: journal lines, and for the failures the
// user must see, the same text in a message box. (A text index's unreadable line is reported
// by CTextIndexDoc.)
#pragma once

#include <string>

// Writes `text` to the journal at `level` and shows it in a message box with an OK button.
void JournalAndShow(int level, const std::string& text);

// Bad data in a binary index read through a window ends its loading: "Bad data in <cache>
// cache" (`cache` "Mosaic" or "Opera"), journalled at level INFO and shown.
void ReportBadIndexData(const char* cache);
