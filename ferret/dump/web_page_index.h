// The web page index of a dump: a page listing the dump's pages (and the pages it generated)
// with their titles and original locations.
#pragma once

class CDumpDoc;

enum class CWebIndexResult { kWritten, kNoPages, kFailed };

// Writes the index page beside the index file (MYDUMP.HTM for MYDUMP.IDX) and enters it in the
// dump as "!!!This.Pc!!!". Nothing is written when the dump holds no page; a page file that
// cannot be written is journalled ("Unable to create dump index web page %s") and not entered.
CWebIndexResult WriteWebPageIndex(CDumpDoc& dump);
