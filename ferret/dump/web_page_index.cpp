/*
 * Builds the dump's index page from every page and generated entry, replaces any older index
 * entry, writes the page under a unique local name and enters it in the dump. A row is collected
 * for each HTML or generated entry, but only an HTML entry makes the page worth writing. The page
 * entry is added only after its file has been written.
 */
#include "dump/web_page_index.h"

#include "base/journal.h"
#include "dump/dump_doc.h"
#include "dump/dump_naming.h"
#include "dump/generated_pages.h"
#include "entries/content_type.h"
#include "entries/notifications.h"
#include "framework/string_routines.h"

CWebIndexResult WriteWebPageIndex(CDumpDoc& dump) {
  std::vector<CWebIndexRow> rows;
  bool hasPage = false;
  for (const CCacheEntry* entry : dump.Entries()) {
    if (entry->m_nType != kTypeHtml && entry->m_nType != kTypeGenerated) continue;
    // Generated entries get rows but do not count as pages, so a dump holding only generated pages
    // returns kNoPages and writes nothing.
    hasPage = hasPage || entry->m_nType == kTypeHtml;
    rows.push_back({entry->LocalBaseName(), entry->m_pszTitle, entry->m_pszUrl});
  }
  if (!hasPage) return CWebIndexResult::kNoPages;

  // An older index page goes first, so the new one may take its name.
  if (CCacheEntry* old = dump.FindEntry(kWebPageIndexUrl, 0);
      old != nullptr && old->m_pszUrl == kWebPageIndexUrl) {
    // The file goes first, then the views are told while the entry still exists, and only then is
    // the entry removed from the dump.
    dump.RemoveEntryFile(*old);
    dump.UpdateAllViews(nullptr, notify::kDeleteItem, old);
    dump.RemoveEntry(old);
  }
  auto page = std::make_unique<CCacheEntry>(kWebPageIndexUrl, std::to_string(kTypeGenerated),
                                            dump.GeneratedPageBase() + ".HTM", 0,
                                            kGeneratedPageAccessed, 0);
  // The name must also avoid the pages being rebuilt, whose files may not be entered in the dump
  // yet.
  MakeLocalNameUnique(dump, *page, dump.PagesBeingRebuilt());
  const std::string text = WebPageIndexText(dump.GetPathName(), dump.Now(), rows);
  // On failure the unique_ptr drops the new entry, so the dump is left without an index entry,
  // since any older one was already removed.
  if (!dump.WriteGeneratedPage(page->m_pszLocalFile, text)) {
    Journal().Log(CJournal::kError, "Unable to create dump index web page %s",
                  page->m_pszLocalFile.c_str());
    return CWebIndexResult::kFailed;
  }
  // The size the entry took from an older file of that name is not the page's.
  page->m_nSize = static_cast<std::uint32_t>(text.size());
  page->SetTitle(kWebPageIndexTitle);
  dump.AddGenerated(std::move(page));
  return CWebIndexResult::kWritten;
}
