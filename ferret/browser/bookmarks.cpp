#include "browser/bookmarks.h"

#include <vector>

#include "base/clock.h"
#include "base/journal.h"
#include "base/settings_store.h"
#include "browser/bookmark_file.h"
#include "browser/browser.h"
#include "entries/index_doc.h"
#include "entries/notifications.h"
#include "framework/prompt.h"

namespace {

constexpr const char* kCloseBrowserQuestion =
    "Bookmarks cannot be updated whilst the Browser is running. Press OK to close Browser and "
    "update bookmarks.";

// Journals what kept the bookmark out of the file at `path`; a file that is no bookmark list
// is left alone silently.
void JournalEdit(BookmarkEdit edit, const std::string& path) {
  switch (edit) {
    case BookmarkEdit::kCannotOpen:
      Journal().Log(CJournal::kError, "Unable to open bookmark file %s", path.c_str());
      break;
    case BookmarkEdit::kCannotWrite:
      Journal().Log(CJournal::kError, "Unable to write bookmark file %s", path.c_str());
      break;
    case BookmarkEdit::kAdded:
    case BookmarkEdit::kNotBookmarkList:
      break;
  }
}

}  // namespace

std::int64_t CBrowser::Now() const { return m_pClock ? m_pClock->Now() : CClock().Now(); }

void CNetscapeBrowser::AddBookmark(const std::string& url, const std::string& title) {
  const std::string path = Settings().Get(settings::kBookmarkFile);
  JournalEdit(AddNetscapeBookmark(path, url, title, Now()), path);
}

void CExplorerBrowser::AddBookmark(const std::string& url, const std::string& title) {
  const std::string path = Settings().Get(settings::kBookmarkFile);
  JournalEdit(AppendFavourite(path, url, title), path);
}

void AddSelectedToBookmarks(CIndexDoc& document, CBrowser& browser) {
  const std::vector<CCacheEntry*> entries = document.GetSelectedEntries();
  if (entries.empty()) return;
  // A browser FERRET cannot talk to (the system's) cannot be asked to quit, nor does it keep a
  // bookmark file FERRET edits: no question then.
  if (browser.SpeaksDde() && browser.IsRunning()) {
    if (Prompt().Message(kCloseBrowserQuestion, PromptButtons::kOkCancel, PromptIcon::kWarning) !=
        PromptAnswer::kOk) {
      document.UpdateAllViews(nullptr, notify::kDeselectAll, nullptr);
      return;
    }
    browser.Exit();
  }
  for (const CCacheEntry* entry : entries) browser.AddBookmark(entry->m_pszUrl, entry->m_pszTitle);
  document.UpdateAllViews(nullptr, notify::kDeselectAll, nullptr);
}
