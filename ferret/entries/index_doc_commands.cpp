// The commands of entry documents that need no window of their own: they ask through the
// prompt and tell the views through notifications.
#include <cctype>

#include "base/journal.h"
#include "base/settings_store.h"
#include "entries/content_type.h"
#include "entries/entry_copy.h"
#include "entries/entry_view.h"
#include "entries/index_doc.h"
#include "entries/notifications.h"
#include "entries/url_site.h"
#include "framework/command_ids.h"
#include "framework/prompt.h"
#include "framework/string_routines.h"

namespace {

const char kRemoveSiteNote[] =
    "Note that you can remove all the files in a subdirectory of a site by specifying the "
    "server and directory path.";
const char kNotAllVisibleNote[] =
    "\r\nNote that not all the entries to be deleted may be visible in the listing.";

// The name a Save As proposes: the URL's last segment, or "index.htm".
std::string ProposedFileName(const std::string& url) {
  std::size_t slash = url.rfind('/');
  std::string name = slash == std::string::npos ? url : url.substr(slash + 1);
  return name.empty() ? "index.htm" : name;
}

// The save dialog for one entry: its own type first, in the folder last saved to.
FileDialogRequest SaveRequestFor(const CCacheEntry& entry) {
  FileDialogRequest request;
  request.fileName = ProposedFileName(entry.m_pszUrl);
  request.initialDirectory = Settings().Get(settings::kSaveAsPath);
  request.overwritePrompt = true;
  const std::string text = ContentTypeText(entry.m_nType);
  std::string extension = ContentTypeExtension(entry.m_nType);
  // The extension is lowercased: with ".GIF" the filter reads "(*.gif)|*.gif|" and the default
  // extension is "gif".
  for (char& c : extension) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  // A missing entry, or a type without text or extension, is offered only All Files.
  if (!text.empty() && !extension.empty() && entry.m_nType != kTypeMissing) {
    request.filter = text + " (*" + extension + ")|*" + extension + "|";
    request.defaultExtension = extension.substr(1);
  }
  request.filter += "All Files (*.*)|*.*||";
  return request;
}

// Whether two paths name the same file, as Windows compares them.
bool IsSameFile(std::string a, std::string b) {
  // Slashes become backslashes before a case-insensitive compare, so "C:/Cache/A.GIF" and
  // "c:\cache\a.gif" name the same file.
  for (std::string* path : {&a, &b})
    for (char& c : *path)
      if (c == '/') c = '\\';
  return EqualsNoCase(a, b);
}

// One handler serves every CIndexDoc. When it is null, documents handle only their own commands.
CIndexCommandHandler* g_pCommandHandler = nullptr;

}  // namespace

CIndexCommandHandler* SetIndexCommandHandler(CIndexCommandHandler* handler) {
  CIndexCommandHandler* previous = g_pCommandHandler;
  g_pCommandHandler = handler;
  return previous;
}

bool CIndexDoc::OnCommand(unsigned id) {
  switch (id) {
    case cmd::kRemoveSelected:
      RemoveSelected();
      return true;
    case cmd::kRemoveSite:
      RemoveSite();
      return true;
    case cmd::kInformation:
      ShowInformation();
      return true;
    case cmd::kSaveAs:
      SaveSelectedAs();
      return true;
    case cmd::kProgressCancel:
      CancelOperation();
      return true;
  }
  // The document's own commands come first. The handler sees only the rest, and the base class
  // gets what the handler declines.
  if (g_pCommandHandler && g_pCommandHandler->OnCommand(*this, id)) return true;
  return CDocument::OnCommand(id);
}

bool CIndexDoc::OnUpdateCommand(unsigned id, CCmdUI& ui) {
  switch (id) {
    case cmd::kRemoveSelected:
      // Removals need an idle document and a selection; Save As is allowed while any operation
      // runs.
      ui.Enable(GetState() == kIdle && !GetSelectedEntries().empty());
      return true;
    case cmd::kSaveAs:
      ui.Enable(!GetSelectedEntries().empty());
      return true;
    case cmd::kRemoveSite:
      ui.Enable(GetState() == kIdle);
      return true;
    // Information and Cancel are always enabled, even when nothing is running.
    case cmd::kInformation:
    case cmd::kProgressCancel:
      ui.Enable(true);
      return true;
  }
  if (g_pCommandHandler && g_pCommandHandler->OnUpdateCommand(*this, id, ui)) return true;
  return CDocument::OnUpdateCommand(id, ui);
}

std::string CIndexDoc::RemoveQuestion(std::size_t count) const {
  // The count is narrowed to int for the %d format.
  return FormatText(
      IsDumpDocument() ? "Are you sure you wish to remove these %d entries from this dump?"
                       : "Are you sure you wish to remove these %d entries from the browser cache?",
      static_cast<int>(count));
}

void CIndexDoc::RemoveEntries(const std::vector<CCacheEntry*>& entries) {
  for (CCacheEntry* entry : entries) {
    // For each entry, the file goes first, then the views drop the item while the entry is still
    // alive, then RemoveEntry destroys the entry. OnEntriesRemoved runs once, after all of them.
    RemoveEntryFile(*entry);  // the entry goes even when its file cannot be deleted
    UpdateAllViews(nullptr, notify::kDeleteItem, entry);
    RemoveEntry(entry);
  }
  OnEntriesRemoved();
}

void CIndexDoc::RemoveSelected() {
  if (GetState() != kIdle) return;
  std::vector<CCacheEntry*> entries = GetSelectedEntries();
  if (entries.empty()) return;
  // Without the confirm setting, the entries are removed with no question.
  if (Settings().Get(settings::kConfirmRemoves) &&
      Prompt().Message(RemoveQuestion(entries.size()), PromptButtons::kYesNo,
                       PromptIcon::kQuestion) != PromptAnswer::kYes) {
    return;
  }
  RemoveEntries(entries);
}

void CIndexDoc::RemoveSite() {
  if (GetState() != kIdle) return;
  SiteNameRequest request{"Remove site", kRemoveSiteNote, {}};
  std::vector<CCacheEntry*> selected = GetSelectedEntries();
  // A generated entry does not propose its host as the site.
  if (!selected.empty() && selected.front()->m_nType != kTypeGenerated) {
    request.initialText = HostNameOfUrl(selected.front()->m_pszUrl);
  }
  std::optional<std::string> text = Prompt().AskSiteName(request);
  // A cancelled or empty answer removes nothing.
  if (!text || text->empty()) return;

  const UrlSite site = SiteOfUserText(*text);
  std::vector<CCacheEntry*> collected;
  for (CCacheEntry* entry : Entries()) {
    if (!UrlIsInSite(entry->m_pszUrl, site)) continue;
    collected.push_back(entry);
    // Each matching entry is marked and selected in the views, so the user can see what the
    // question is about.
    entry->m_wFlags |= EF_MARKED;
    UpdateAllViews(nullptr, notify::kSelectAndShowItem, entry);
  }
  if (GetHost()) GetHost()->SetStatusText("Remove all entries for site " + *text);

  if (collected.empty()) {
    Prompt().Message("There are no entries for this site", PromptButtons::kOk,
                     PromptIcon::kWarning);
  } else {
    std::string question = RemoveQuestion(collected.size());
    for (CViewObserver* view : GetViews()) {
      auto* entryView = dynamic_cast<CEntryView*>(view);
      // The note is added once for each entry view whose filter is not kListAll.
      if (entryView && entryView->GetFilterMode() != kListAll) question += kNotAllVisibleNote;
    }
    if (Settings().Get(settings::kConfirmRemoves) &&
        Prompt().Message(question, PromptButtons::kYesNo, PromptIcon::kQuestion) !=
            PromptAnswer::kYes) {
      // Declining clears the marks set above and deselects in every view. Without the confirm
      // setting, the collected entries are removed at once.
      for (CCacheEntry* entry : collected)
        entry->m_wFlags &= static_cast<std::uint16_t>(~EF_MARKED);
      UpdateAllViews(nullptr, notify::kDeselectAll);
    } else {
      RemoveEntries(collected);
    }
  }
  // The status text set above is cleared on every path past the prompt.
  if (GetHost()) GetHost()->SetStatusText("");
}

void CIndexDoc::ShowInformation() {
  InformationFacts facts;
  facts.source = GetPathName();
  // These counts are the ones Count keeps up to date as entries are added, replaced and removed.
  facts.pageFiles = m_nPages;
  facts.imageFiles = m_nImages;
  facts.otherFiles = m_nOthers;
  facts.totalSize = m_nTotalSize;
  Prompt().ShowInformation(facts);
}

void CIndexDoc::SaveSelectedAs() {
  for (CCacheEntry* entry : GetSelectedEntries()) {
    std::optional<std::string> path = Prompt().ChooseSaveFile(SaveRequestFor(*entry));
    // The cache's own copy is never the target: it would be emptied before it is read.
    while (path && IsSameFile(*path, entry->m_pszLocalFile)) {
      Prompt().Message(*path + " is the cache's own copy of this entry. Choose another file.",
                       PromptButtons::kOk, PromptIcon::kWarning);
      path = Prompt().ChooseSaveFile(SaveRequestFor(*entry));
    }
    if (!path) continue;
    // The chosen folder becomes the starting folder of the next save dialog.
    Settings().Write(settings::kSaveAsPath, DirectoryOfPath(*path));
    CopyEntryFile(*entry, entry->m_pszLocalFile, *path);  // failures are journalled
  }
  // The selection is cleared even when every dialog was cancelled.
  UpdateAllViews(nullptr, notify::kDeselectAll);
}

bool CIndexDoc::RemoveAllEntries(const std::string& question) {
  if (Prompt().Message(question, PromptButtons::kYesNo, PromptIcon::kQuestion) !=
      PromptAnswer::kYes) {
    return false;
  }
  // Every file is deleted first, with results ignored. DeleteContents then destroys all entries at
  // once, and the views rebuild their list instead of dropping items one by one.
  for (CCacheEntry* entry : Entries()) RemoveEntryFile(*entry);
  DeleteContents();
  UpdateAllViews(nullptr, notify::kRebuildList);
  return true;
}
