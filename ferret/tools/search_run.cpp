/*
 * Runs a word search over a document's entries as a stepped operation. SearchDocuments fills the
 * dialog from the stored settings, stores the answer back and installs a CSearchRun. The document
 * then calls Begin once and Step on each idle turn until Step ends the operation. The run keeps
 * its own count of matches and the first matching entry, which is the one shown at the end.
 */
#include "tools/search_run.h"

#include "base/settings_store.h"
#include "entries/content_type.h"
#include "entries/notifications.h"
#include "framework/prompt.h"

void SearchDocuments(CIndexDoc& document) {
  CSettingsStore& settings = Settings();
  SearchRequest initial;
  initial.words = settings.Get(settings::kSearchWordList);
  initial.allWords = settings.Get(settings::kSearchAnd);
  initial.matchCase = settings.Get(settings::kSearchMatchCase);
  initial.wholeWord = settings.Get(settings::kSearchWholeWord);
  const std::optional<SearchRequest> request = Prompt().AskSearch(initial);
  // A cancelled dialog returns before any view is touched or any setting is written.
  if (!request) return;
  // Settings are kept for any non-empty text, even text that splits into no words.
  if (!request->words.empty()) {
    settings.Write(settings::kSearchWordList, request->words);
    settings.Write(settings::kSearchAnd, request->allWords);
    settings.Write(settings::kSearchMatchCase, request->matchCase);
    settings.Write(settings::kSearchWholeWord, request->wholeWord);
  }
  CPageSearch search(CPageSearch::SplitWordList(request->words), request->allWords,
                     request->matchCase, request->wholeWord);
  // The selection is cleared even when no search follows, so a word list with no words still
  // deselects everything.
  document.UpdateAllViews(nullptr, notify::kDeselectAll);
  if (!search.HasWords() || document.GetEntryCount() == 0) return;
  document.StartOperation(std::make_unique<CSearchRun>(std::move(search)));
}

void CSearchRun::Begin(CIndexDoc& document) {
  document.UpdateAllViews(nullptr, notify::kOpenSearchProgress);
  CProgressInfo& progress = document.Progress();
  progress.Reset();
  progress.m_nExpected = static_cast<std::uint32_t>(document.GetEntryCount());
  document.RestartSteps();
}

void CSearchRun::Step(CIndexDoc& document) {
  CCacheEntry* entry = document.NextStepEntry();
  if (entry == nullptr) {
    document.UpdateAllViews(nullptr, notify::kCloseProgress);
    // The first match in entry order is the one scrolled into view; every match was already
    // selected as it was found.
    if (m_matches > 0) {
      document.UpdateAllViews(nullptr, notify::kSelectAndShowItem, m_firstMatch);
    } else {
      Prompt().Message("Sorry, there are no documents that match the specified words",
                       PromptButtons::kOk, PromptIcon::kInformation);
    }
    document.EndOperation();
    return;
  }
  CProgressInfo& progress = document.Progress();
  progress.m_nDone += 1;
  progress.m_nFileCount += 1;
  progress.m_strStatus = entry->m_pszUrl;
  document.SendProgress();
  // Only HTML and generated pages are read; other entries still count towards the progress.
  if (entry->m_nType != kTypeHtml && entry->m_nType != kTypeGenerated) return;
  if (!m_search.MatchesFile(entry->m_pszLocalFile)) return;
  ++m_matches;
  progress.m_nTotalSize = m_matches;  // the "Matches:" statistic
  if (m_firstMatch == nullptr) m_firstMatch = entry;
  document.UpdateAllViews(nullptr, notify::kSelectItem, entry);
}
