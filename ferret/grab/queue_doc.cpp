/*
 * Implements the grab queue document: it owns the queue, reads and writes it, edits entries and
 * drives a grab. GrabPages builds a fetcher from the factory and a CGrabRun over the queue and the
 * grab cache, then hands the run's first order to the fetcher. Each OnFetchDone feeds the outcome
 * to the run and either fetches the next order or ends the grab. EndGrab drops the fetcher and
 * saves a modified grab cache. Views learn of each change through UpdateAllViews hints, with a
 * CQueueItem carrying the entry's index.
 */
#include "grab/queue_doc.h"

#include <algorithm>

#include "base/clock.h"
#include "base/server_logins.h"
#include "base/settings_store.h"
#include "framework/command_ids.h"
#include "framework/command_target.h"
#include "framework/prompt.h"
#include "grab/grab_cache_doc.h"

CQueueDoc::CQueueDoc(std::function<CGrabCacheDoc*()> grabCache, FetcherFactory fetcher)
    : m_grabCache(std::move(grabCache)), m_makeFetcher(std::move(fetcher)) {}

CQueueDoc::~CQueueDoc() {
  // Cancelling abandons the running fetch, so no outcome is reported to a document that is being
  // destroyed.
  if (m_fetcher) m_fetcher->Cancel();
}

bool CQueueDoc::OnNewDocument() {
  m_queue.Clear();
  m_bNew = true;
  return CDocument::OnNewDocument();
}

bool CQueueDoc::OnOpenDocument(const std::string& path) {
  m_queue.Clear();
  m_queue.Read(path);  // a foreign or damaged file opens with what could be read
  m_bNew = false;
  SetModifiedFlag(false);
  return true;
}

bool CQueueDoc::Save(const std::string& path) {
  if (!m_queue.Write(path)) return false;
  m_bNew = false;
  SetModifiedFlag(false);
  return true;
}

void CQueueDoc::AddEntry(const std::string& url, int follow, int load) {
  CQueueEntry entry;
  // The entry starts as its own crawl root.
  entry.m_strUrl = entry.m_strRootUrl = url;
  entry.m_nFollow = follow;
  entry.m_nLoad = load;
  m_queue.Append(std::move(entry));
  // Count() - 1 is the index of the entry just appended.
  Notify(queue_notify::kAddEntry, m_queue.Count() - 1);
  SetModifiedFlag(true);
}

void CQueueDoc::ModifyEntry(std::size_t index, const std::string& url, int follow, int load) {
  if (index >= m_queue.Count()) return;
  CQueueEntry& entry = m_queue.At(index);
  entry.m_strUrl = url;
  entry.m_nFollow = follow;
  entry.m_nLoad = load;
  // Resetting the status to waiting, with no time, makes the next grab fetch the entry again.
  entry.m_nStatus = kQueueWaiting;
  entry.m_strStatus = kQueuedText;
  entry.m_tStatus = 0;
  Notify(queue_notify::kUpdateEntry, index);
  SetModifiedFlag(true);
}

void CQueueDoc::RemoveEntries(std::vector<std::size_t> indexes) {
  if (IsGrabbing()) return;  // the run keeps its place by index
  // Removing from the highest index down keeps the lower indexes valid. The sort also makes
  // duplicates adjacent for unique: {1, 3, 3} becomes {3, 1}, so entry 3 goes first and then entry
  // 1.
  std::sort(indexes.rbegin(), indexes.rend());
  indexes.erase(std::unique(indexes.begin(), indexes.end()), indexes.end());
  for (std::size_t index : indexes) {
    if (index >= m_queue.Count()) continue;
    m_queue.Remove(index);
  }
  UpdateAllViews(nullptr, queue_notify::kRebuild);
  // A new queue that ends up empty reads as unmodified, so closing it does not ask to save; any
  // other result is marked modified.
  SetModifiedFlag(!(m_bNew && m_queue.Count() == 0));
}

bool CQueueDoc::GrabPages() {
  if (IsGrabbing()) return false;
  // With no grab cache or an empty queue, no fetcher is made.
  CGrabCacheDoc* cache = m_grabCache ? m_grabCache() : nullptr;
  if (cache == nullptr || m_queue.Count() == 0) return false;
  m_fetcher = m_makeFetcher(*this);
  // If Begin fails, the fetcher is dropped so IsGrabbing and later calls see no grab.
  if (!m_fetcher || !m_fetcher->Begin()) {
    m_fetcher.reset();
    Prompt().Message("Unable to initialise TCP/IP network interface", PromptButtons::kOk,
                     PromptIcon::kError);
    return false;
  }
  CSettingsStore& store = Settings();
  CGrabSettings settings{store.Get(settings::kHttpProxy), store.Get(settings::kHttpProxyPort),
                         store.Get(settings::kMaxDepth)};
  m_run =
      std::make_unique<CGrabRun>(m_queue, *cache, ReadServerLogins(store), settings, m_clock, this);
  UpdateAllViews(nullptr, queue_notify::kGrabStarted);
  // kGrabStarted has already gone out, so a run that fails to start still ends through EndGrab,
  // and the views get the matching kGrabEnded.
  if (!m_run->Start()) {
    EndGrab();
    return false;
  }
  Notify(queue_notify::kFetchStarted, m_run->CurrentIndex());
  m_fetcher->Fetch(m_run->Order());
  return true;
}

void CQueueDoc::OnFetchDone(const CFetchOutcome& outcome) {
  // An outcome that arrives when no grab is running, for example after Stop, is ignored.
  if (!IsGrabbing()) return;
  m_run->Complete(outcome);
  SetModifiedFlag(true);
  // Complete may have finished the run; otherwise the run's next order is fetched.
  if (!m_run->IsRunning()) {
    EndGrab();
    return;
  }
  Notify(queue_notify::kFetchStarted, m_run->CurrentIndex());
  m_fetcher->Fetch(m_run->Order());
}

void CQueueDoc::Stop() {
  if (!IsGrabbing()) return;
  // Cancelling before the run stops means no outcome of the abandoned fetch reaches OnFetchDone.
  m_fetcher->Cancel();
  m_run->Stop();
  EndGrab();
}

void CQueueDoc::EndGrab() {
  m_fetcher.reset();  // releases the network interface
  UpdateAllViews(nullptr, queue_notify::kGrabEnded);
  if (CGrabCacheDoc* cache = m_grabCache ? m_grabCache() : nullptr; cache && cache->IsModified())
    cache->Save();
}

bool CQueueDoc::OnCommand(unsigned id) {
  switch (id) {
    case cmd::kGrabPages:
      GrabPages();
      return true;
    case cmd::kQueueSave:
      // A new queue, or one with no file name, is saved through the Save As dialog.
      if (m_bNew || GetPathName().empty()) {
        SaveAs();
      } else {
        Save(GetPathName());
      }
      return true;
    case cmd::kQueueSaveAs:
      SaveAs();
      return true;
    case cmd::kQueueRemoveAll: {
      if (Settings().Get(settings::kConfirmRemoves) &&
          Prompt().Message("Are you sure you wish to remove all the entries from this queue?",
                           PromptButtons::kYesNo, PromptIcon::kQuestion) != PromptAnswer::kYes)
        return true;
      // Every index from 0 to Count() - 1, so Remove all uses the same path as removing a
      // selection.
      std::vector<std::size_t> all(m_queue.Count());
      for (std::size_t i = 0; i < all.size(); ++i) all[i] = i;
      RemoveEntries(std::move(all));
      return true;
    }
  }
  return CDocument::OnCommand(id);
}

bool CQueueDoc::OnUpdateCommand(unsigned id, CCmdUI& ui) {
  switch (id) {
    case cmd::kGrabPages:
      ui.Enable(!IsGrabbing() && m_queue.Count() > 0);
      return true;
    case cmd::kQueueRemoveAll:
    case cmd::kQueueRemoveSelected:
      ui.Enable(!IsGrabbing() && m_queue.Count() > 0);
      return true;
    case cmd::kQueueSave:
    case cmd::kQueueSaveAs:
      ui.Enable(true);
      return true;
  }
  return CDocument::OnUpdateCommand(id, ui);
}

bool CQueueDoc::SaveAs() {
  FileDialogRequest request;
  request.fileName = GetPathName();
  request.filter = "Cache Ferret queue (*.qdx)|*.qdx||";
  request.defaultExtension = "qdx";
  request.overwritePrompt = true;
  const std::optional<std::string> path = Prompt().ChooseSaveFile(request);
  if (!path || !Save(*path)) return false;
  // The path name changes only after the file was written.
  SetPathName(*path);
  return true;
}

void CQueueDoc::EntryChanged(std::size_t index) { Notify(queue_notify::kUpdateEntry, index); }

void CQueueDoc::EntryAdded(std::size_t index) {
  Notify(queue_notify::kAddEntry, index);
  SetModifiedFlag(true);
}

void CQueueDoc::Notify(int hint, std::size_t index) {
  CQueueItem item;
  item.index = index;
  UpdateAllViews(nullptr, hint, &item);
}
