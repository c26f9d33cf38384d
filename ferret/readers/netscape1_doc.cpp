/*
 * Fills in the Netscape 1 hooks of CTextIndexDoc. The first line is accepted only when it equals
 * kNetscape1Magic exactly, with case counting. Every later line is turned into a record by
 * Netscape1Record.
 */
#include "readers/netscape1_doc.h"

#include "base/journal.h"
#include "framework/string_routines.h"
#include "readers/reader_messages.h"
#include "readers/text_index_records.h"

// Any other first line refuses the file, after the refusal is journalled at ERROR level and shown
// in a message box.
CTextIndexDoc::FirstLine CNetscape1Doc::JudgeFirstLine(const std::string& line,
                                                       const std::string& path) {
  if (line == ferret::readers::kNetscape1Magic) return FirstLine::kHeader;
  JournalAndShow(CJournal::kError,
                 FormatText("%s is not a recognised Netscape cache", path.c_str()));
  return FirstLine::kRefused;
}

std::optional<ferret::readers::CacheRecord> CNetscape1Doc::ParseRecord(
    std::string_view line) const {
  return ferret::readers::Netscape1Record(line);
}

void CNetscape1Doc::SetTitle(const std::string&) { CCacheDoc::SetTitle("Netscape 1.xx cache"); }
