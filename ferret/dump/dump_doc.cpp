/*
 * Keeps a dump as an index document over the files in the dump directory. Opening reads the index
 * and records its format from the magic string; saving writes that format back. Entries added
 * during a run are listed in m_additions, with copies of the entries they replaced in m_replaced,
 * so DiscardUnsavedAdditions can undo everything since the last save. The dump also carries
 * generated pages (the web index, summary pages and missing-link pages), which can be rebuilt
 * without deleting files that are still current. It closes itself when deleted or when only
 * generated pages remain.
 */
#include "dump/dump_doc.h"

#include "base/journal.h"
#include "dump/dump_naming.h"
#include "dump/generated_pages.h"
#include "dump/image_pages.h"
#include "dump/relink_run.h"
#include "dump/web_page_index.h"
#include "entries/content_type.h"
#include "entries/file_io.h"
#include "entries/index_file.h"
#include "entries/notifications.h"
#include "framework/command_ids.h"
#include "framework/file_system.h"
#include "framework/prompt.h"
#include "framework/string_routines.h"

namespace {

// A failed open: the journal gets the message at level ERROR and the user sees it.
bool FailOpen(const std::string& message) {
  Journal().Log(CJournal::kError, "%s", message.c_str());
  Prompt().Message(message, PromptButtons::kOk, PromptIcon::kWarning);
  return false;
}

// The entry stored under exactly `url` (FindEntry also accepts the URL with a "/" added).
CCacheEntry* FindExactly(const CIndexDoc& document, const std::string& url) {
  // FindEntry may return the entry stored under the URL with "/" appended, so the URL is compared
  // again before the match is accepted.
  CCacheEntry* entry = document.FindEntry(url, 0);
  return entry != nullptr && entry->m_pszUrl == url ? entry : nullptr;
}

}  // namespace

CDumpDoc::CDumpDoc() = default;

CDumpDoc::~CDumpDoc() = default;

bool CDumpDoc::OnOpenDocument(const std::string& path) {
  CIndexFileReader reader;
  if (!reader.Open(path)) return FailOpen(FormatText("Unable to open dump index %s", path.c_str()));
  std::string magic;
  if (!reader.ReadMagic(magic) || (magic != kDumpIndexMagic3 && magic != kDumpIndexMagic2)) {
    return FailOpen(FormatText("%s is not a recognised CF dump", path.c_str()));
  }
  // The older magic gives format 0, and SaveIndex writes that magic back while m_nFormat stays 0.
  // Any other accepted magic gives format 1.
  m_nFormat = magic == kDumpIndexMagic2 ? 0 : 1;
  m_strDumpDirectory = DirectoryOfPath(path);
  SetCacheDirectory(m_strDumpDirectory);
  // A table sized from the file's length is filled without growing step by step; an index of
  // unusually short lines grows it once or twice.
  if (std::optional<FileStatus> status = StatPath(path))
    ReserveEntries(static_cast<std::size_t>(status->size) / kTypicalIndexLine);
  reader.ReadEntries(m_strDumpDirectory, path,
                     [this](std::unique_ptr<CCacheEntry> entry) { AddEntry(std::move(entry)); });
  // A dump read from disk counts as already having its index pages, so BuildIndexPages leaves them
  // alone until RebuildIndexPages clears the flag.
  m_bIndexPagesBuilt = true;
  SetModifiedFlag(false);
  // Only format 0 dumps are offered the conversion, and a Yes starts a relink on the dump just
  // read.
  if (m_nFormat == 0 &&
      Prompt().Message("Convert this Cache Ferret 1 dump to 2.0 format?\n(This will ensure relinks "
                       "will work but "
                       "will not be backward compatible.)",
                       PromptButtons::kYesNo, PromptIcon::kQuestion) == PromptAnswer::kYes) {
    StartRelink();
  }
  return true;
}

void CDumpDoc::SetPath(const std::string& indexPath) {
  SetPathName(indexPath);
  m_strDumpDirectory = DirectoryOfPath(indexPath);
  SetCacheDirectory(m_strDumpDirectory);
}

bool CDumpDoc::SaveIndex() {
  const std::string& path = GetPathName();
  if (!WriteIndexFile(path, m_nFormat ? kDumpIndexMagic3 : kDumpIndexMagic2, *this)) {
    Journal().Log(CJournal::kError, "Unable to create index file %s", path.c_str());
    return false;
  }
  // After a successful write the additions are permanent: clearing both lists means
  // DiscardUnsavedAdditions can no longer undo them. A failed write leaves the flag and both lists
  // as they were.
  SetModifiedFlag(false);
  m_additions.clear();
  m_replaced.clear();
  return true;
}

void CDumpDoc::OnCloseDocument() {
  // A failed save is only logged, and the document still closes.
  if (IsModified()) SaveIndex();
  CIndexDoc::OnCloseDocument();
}

bool CDumpDoc::OnCommand(unsigned id) {
  switch (id) {
    // All three commands act only while the dump is idle. They return true even when nothing is
    // done, because the command is handled here. Only the user's delete asks first; the
    // demonstration's delete does not.
    case cmd::kRemoveAllDump:
      if (GetState() == kIdle &&
          Prompt().Message(
              "Are you sure you wish to delete this dump and all the files associated with it?",
              PromptButtons::kYesNo, PromptIcon::kQuestion) == PromptAnswer::kYes) {
        DeleteDump();
      }
      return true;
    case cmd::kDemoDeleteDump:
      if (GetState() == kIdle) DeleteDump();
      return true;
    case cmd::kRelink:
      if (GetState() == kIdle) StartRelink();
      return true;
  }
  return CIndexDoc::OnCommand(id);
}

bool CDumpDoc::OnUpdateCommand(unsigned id, CCmdUI& ui) {
  switch (id) {
    case cmd::kRemoveAllDump:
    case cmd::kDemoDeleteDump:
    case cmd::kRelink:
      ui.Enable(GetState() == kIdle);
      return true;
  }
  return CIndexDoc::OnUpdateCommand(id, ui);
}

CCacheEntry* CDumpDoc::AddAddition(std::unique_ptr<CCacheEntry> entry) {
  // The modified flag is captured at the first addition after a save or a discard, so a later
  // discard can restore it.
  if (m_additions.empty()) m_bModifiedBeforeAdditions = IsModified();
  const std::string url = entry->m_pszUrl;
  // Only an entry that was not itself added since the last save is kept for restoring. If a URL is
  // added twice, the entry it first replaced is the one brought back.
  if (CCacheEntry* old = FindExactly(*this, url)) {
    bool oldIsAddition = false;
    for (const std::string& added : m_additions) oldIsAddition = oldIsAddition || added == url;
    if (!oldIsAddition) m_replaced.push_back(std::make_unique<CCacheEntry>(*old));
  }
  CCacheEntry* added = AddEntry(std::move(entry));
  m_additions.push_back(url);
  SetModifiedFlag(true);
  return added;
}

CCacheEntry* CDumpDoc::AddCopy(const CCacheEntry& source) {
  // The type travels as its number in text. Pages (HTML and generated) keep their title; every
  // other type keeps its width and height instead.
  auto copy = std::make_unique<CCacheEntry>(source.m_pszUrl, std::to_string(source.m_nType),
                                            source.m_pszDumpName, source.m_tModified,
                                            source.m_tAccessed, source.m_nSize);
  if (source.m_nType == kTypeHtml || source.m_nType == kTypeGenerated) {
    copy->m_pszTitle = source.m_pszTitle;
  } else {
    copy->m_nWidth = source.m_nWidth;
    copy->m_nHeight = source.m_nHeight;
  }
  return AddAddition(std::move(copy));
}

CCacheEntry* CDumpDoc::AddGenerated(std::unique_ptr<CCacheEntry> entry) {
  return AddAddition(std::move(entry));
}

void CDumpDoc::DiscardUnsavedAdditions() {
  if (m_additions.empty()) return;
  // Additions are removed newest first, and a URL no longer found is skipped. Each removal deletes
  // the entry's file before the views drop it. The replaced originals are re-entered afterwards,
  // so they take back their URLs.
  for (auto url = m_additions.rbegin(); url != m_additions.rend(); ++url) {
    CCacheEntry* entry = FindExactly(*this, *url);
    if (entry == nullptr) continue;
    RemoveEntryFile(*entry);
    UpdateAllViews(nullptr, notify::kDeleteItem, entry);
    RemoveEntry(entry);
  }
  for (std::unique_ptr<CCacheEntry>& old : m_replaced) AddEntry(std::move(old));
  m_additions.clear();
  m_replaced.clear();
  SetModifiedFlag(m_bModifiedBeforeAdditions);
  UpdateAllViews(nullptr, notify::kRebuildList);
}

CCacheEntry* CDumpDoc::MissingPage(MissingPageKind kind, CDumpNamer* namer) {
  const bool link = kind == MissingPageKind::kLink;
  const std::string url = link ? kMissingPageUrl : kMissingFramePageUrl;
  // The missing page of each kind is created at most once per dump; later calls return the
  // existing entry.
  if (CCacheEntry* existing = FindExactly(*this, url)) return existing;
  auto page = std::make_unique<CCacheEntry>(
      url, std::to_string(kTypeMissing),
      m_strDumpDirectory + (link ? "MISSING.HTM" : "MISSINGF.HTM"), 0, 0, 0);
  // The run's namer, when given, keeps the new page's file name clear of names it has handed out
  // but not yet entered.
  if (namer != nullptr) {
    namer->MakeLocalNameUnique(*this, *page);
  } else {
    MakeLocalNameUnique(*this, *page);
  }
  WriteFileAsNew(page->m_pszLocalFile,
                 MissingPageText(kind));  // the page is entered either way
  // The entry's details are read from the file just written.
  page->FillFromFile();
  return AddGenerated(std::move(page));
}

void CDumpDoc::BuildIndexPages() {
  // Built at most once. The GIF summary is attempted only when the web index did not fail, and the
  // JPEG summary only when the GIF call did not return -2. The flag is set even after a failure,
  // so BuildIndexPages does not retry.
  if (m_bIndexPagesBuilt) return;
  const CWebIndexResult index = WriteWebPageIndex(*this);
  if (index != CWebIndexResult::kFailed && WriteSummaryPages(*this, nullptr, kTypeGif) != -2) {
    WriteSummaryPages(*this, nullptr, kTypeJpeg);
  }
  m_bIndexPagesBuilt = true;
  SetModifiedFlag(true);
}

void CDumpDoc::RebuildIndexPages() {
  // The old pages leave the list but keep their files while the new ones are written.
  std::vector<CCacheEntry*> old;
  // The generated entries are gathered before any is removed, so the entry list is not changed
  // while it is being walked.
  for (CCacheEntry* entry : Entries())
    if (entry->m_nType == kTypeGenerated) old.push_back(entry);
  for (CCacheEntry* entry : old) {
    // Recording each old page's path makes WriteGeneratedPage rewrite it only when its text
    // changed. For example, with old pages A, B and C and new pages A and B, C's file is deleted
    // below.
    m_pagesBeingRebuilt.insert(entry->m_pszLocalFile);
    UpdateAllViews(nullptr, notify::kDeleteItem, entry);
    RemoveEntry(entry);
  }
  m_bIndexPagesBuilt = false;
  BuildIndexPages();
  // Fewer pages than before, or none written: no stale page stays behind. Only the new
  // generated pages can have taken an old one's file.
  for (const CCacheEntry* entry : Entries())
    if (entry->m_nType == kTypeGenerated) m_pagesBeingRebuilt.erase(entry->m_pszLocalFile);
  for (const std::string& path : m_pagesBeingRebuilt) RemoveFileAt(path);
  m_pagesBeingRebuilt.clear();
}

bool CDumpDoc::WriteGeneratedPage(const std::string& path, std::string_view text) {
  // A page that replaces one being rebuilt is written only if its text differs. Any other
  // generated page is written as a new file.
  if (m_pagesBeingRebuilt.count(path) != 0) return WriteFileIfChanged(path, text);
  return WriteFileAsNew(path, text);
}

std::time_t CDumpDoc::Now() const { return std::time(nullptr); }

// The generated pages share the index's directory and its upper-cased name without extension, so
// "bench.idx" gives the base "BENCH".
std::string CDumpDoc::GeneratedPageBase() const {
  const std::string& path = GetPathName();
  std::string name = UpperCased(BaseNameOfPath(path));
  const std::size_t dot = name.rfind('.');
  if (dot != std::string::npos) name.resize(dot);
  return DirectoryOfPath(path) + name;
}

std::vector<std::string> CDumpDoc::OwnFilePaths() const {
  std::vector<std::string> paths;
  // With an index path the list holds the index and the base name plus ".HTM". Base plus "G.HTM"
  // and base plus "J.HTM" follow whenever the base is not empty.
  if (!GetPathName().empty()) paths = {GetPathName(), GeneratedPageBase() + ".HTM"};
  if (const std::string base = GeneratedPageBase(); !base.empty()) {
    paths.push_back(base + "G.HTM");
    paths.push_back(base + "J.HTM");
  }
  return paths;
}

void CDumpDoc::DeleteDump() {
  // Entry files are removed while the entries still exist. Clearing the modified flag before
  // OnCloseDocument keeps the close from writing back the index that was just deleted.
  for (CCacheEntry* entry : Entries()) RemoveEntryFile(*entry);
  DeleteContents();
  m_additions.clear();
  m_replaced.clear();
  UpdateAllViews(nullptr, notify::kRebuildList);
  RemoveFileAt(GetPathName());
  if (GetHost()) GetHost()->RemoveFromRecentFileList(GetPathName());
  SetModifiedFlag(false);
  OnCloseDocument();
}

void CDumpDoc::StartRelink() { StartOperation(std::make_unique<CRelinkRun>(*this)); }

// Any entry other than a generated or missing page keeps the dump, which is then marked modified.
// An empty entry list takes the same path as a list of only generated pages: the index is deleted
// and the document closes without saving.
void CDumpDoc::OnEntriesRemoved() {
  for (const CCacheEntry* entry : Entries()) {
    if (entry->m_nType != kTypeGenerated && entry->m_nType != kTypeMissing) {
      SetModifiedFlag(true);
      return;
    }
  }
  // Nothing but generated pages is left: the dump goes.
  SetModifiedFlag(false);
  RemoveFileAt(GetPathName());
  if (GetHost()) GetHost()->RemoveFromRecentFileList(GetPathName());
  OnCloseDocument();
}
