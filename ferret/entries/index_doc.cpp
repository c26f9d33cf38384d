// CIndexDoc: the entry index, the loading protocol and the running operation.
#include "entries/index_doc.h"

#include <ctime>

#include "base/journal.h"
#include "entries/content_type.h"
#include "entries/entry_view.h"
#include "entries/notifications.h"
#include "framework/file_system.h"
#include "framework/string_routines.h"

namespace {

// Loading: the reader's LoadStep, a second time in the same pass while loading goes on.
// Cancelling closes the document and ends a running demonstration.
class CLoadingRun : public CIndexOperation {
 public:
  int State() const override { return CIndexDoc::kLoading; }
  void Step(CIndexDoc& document) override {
    document.LoadStep();
    // The first LoadStep may end loading, which moves this operation into the ended list. The
    // second step runs only while this is still the running operation, and the object stays alive
    // until IdleStep clears that list.
    if (document.GetOperation() == this) document.LoadStep();
  }
  void Cancel(CIndexDoc& document) override {
    CDocumentHost* host = document.GetHost();
    if (host && host->IsDemonstrationRunning()) host->EndDemonstration();
    document.OnCloseDocument();
  }
};

}  // namespace

// The step position starts at the end, so NextStepEntry gives no entry until RestartSteps is
// called.
CIndexDoc::CIndexDoc() : m_stepPosition(m_entries.end()) {}

CIndexDoc::~CIndexDoc() = default;

bool CIndexDoc::OnNewDocument() { return CDocument::OnNewDocument(); }

bool CIndexDoc::OnOpenDocument(const std::string&) { return true; }

// --- The entry index ---

void CIndexDoc::Count(const CCacheEntry& entry, int sign) {
  // A sign of -1 becomes 0xFFFFFFFF and unsigned arithmetic wraps, so adding step times the size
  // subtracts it: a total of 100 with a size of 30 becomes 70.
  const std::uint32_t step = static_cast<std::uint32_t>(sign);
  m_nTotalSize += step * entry.m_nSize;
  // A type is counted under the first of page, image or other that claims it. A type that none of
  // them claims changes only the total size.
  if (CountsAsPage(entry.m_nType))
    m_nPages += step;
  else if (CountsAsImage(entry.m_nType))
    m_nImages += step;
  else if (CountsAsOther(entry.m_nType))
    m_nOthers += step;
}

CCacheEntry* CIndexDoc::AddEntry(std::unique_ptr<CCacheEntry> entry) {
  CCacheEntry* added = entry.get();
  Count(*added, +1);
  const std::optional<EntryList::iterator> found = m_index.Find(added->m_pszUrl);
  if (!found) {
    m_entries.push_back(std::move(entry));
    // List iterators stay valid across inserts and erases elsewhere in the list, so the index can
    // hold the iterator to the element just appended.
    m_index.Insert(added->m_pszUrl, std::prev(m_entries.end()));
    return added;
  }
  // The new entry takes the old one's place, its counts and its index key (the same URL, in
  // the new entry's bytes).
  EntryList::iterator place = *found;
  // The key is erased and reinserted with the new entry's URL before the old entry is destroyed,
  // so the index never keeps the bytes of a destroyed entry.
  m_index.Erase(added->m_pszUrl);
  std::unique_ptr<CCacheEntry> old = std::move(*place);
  Count(*old, -1);
  *place = std::move(entry);
  m_index.Insert(added->m_pszUrl, place);
  // The views hear about the old entry while it is still alive; it is destroyed when this function
  // returns.
  UpdateAllViews(nullptr, notify::kDeleteItem, old.get());
  return added;
}

CIndexDoc::EntryList::iterator CIndexDoc::Locate(const CCacheEntry* entry) const {
  const std::optional<EntryList::iterator> found = m_index.Find(entry->m_pszUrl);
  // An entry whose URL now maps to another object, because it was replaced or belongs to another
  // document, yields end.
  if (!found || (*found)->get() != entry) return const_cast<EntryList&>(m_entries).end();
  return *found;
}

void CIndexDoc::RemoveEntry(CCacheEntry* entry) {
  if (!entry) return;
  EntryList::iterator place = Locate(entry);
  if (place == m_entries.end()) return;  // not an entry of this document
  // The step position moves past the entry before the entry is erased, so the next NextStepEntry
  // gives the entry that followed it.
  if (place == m_stepPosition) ++m_stepPosition;
  Count(*entry, -1);
  m_index.Erase(entry->m_pszUrl);
  m_entries.erase(place);
}

CCacheEntry* CIndexDoc::FindEntry(std::string_view url, std::uint32_t modified) const {
  std::optional<EntryList::iterator> found = m_index.Find(url);
  if (!found) {
    // The URL of a folder without its last slash: most URLs fit the buffer, which spares an
    // allocation on every look-up that finds nothing.
    char buffer[512];
    // The size test leaves room for the slash. A 511-byte URL fills the buffer with 512 bytes,
    // while a 512-byte URL takes the string path.
    if (url.size() < sizeof buffer) {
      url.copy(buffer, url.size());
      buffer[url.size()] = '/';
      found = m_index.Find(std::string_view(buffer, url.size() + 1));
    } else {
      found = m_index.Find(std::string(url) + "/");
    }
  }
  if (!found) return nullptr;
  CCacheEntry* entry = (*found)->get();
  return (modified == 0 || entry->m_tModified == modified) ? entry : nullptr;
}

CCacheEntry* CIndexDoc::FindEntryByLocalFile(std::string_view path) const {
  for (const auto& entry : m_entries) {
    if (entry->m_pszLocalFile == path) return entry.get();
  }
  return nullptr;
}

void CIndexDoc::DeleteContents() {
  m_index.Clear();
  m_entries.clear();
  // The old position pointed into the cleared list, so it is reset to the new end.
  m_stepPosition = m_entries.end();
  m_nPages = m_nImages = m_nOthers = m_nTotalSize = 0;
}

// --- Loading ---

void CIndexDoc::BeginLoading(const std::string& path) {
  m_progress.m_nFileCount = 0;
  m_progress.m_nTotalSize = 0;
  m_progress.m_nDone = 0;
  m_progress.m_strStatus = "Checking directory";
  m_strCacheDirectory = DirectoryOfPath(path.empty() ? GetPathName() : path);
  StartOperation(std::make_unique<CLoadingRun>());
  UpdateAllViews(nullptr, notify::kOpenLoadingProgress);
  m_tLoadStart = static_cast<std::int64_t>(std::time(nullptr));
  Journal().Log(CJournal::kInfo, "Started loading at %d", static_cast<int>(m_tLoadStart));
  SendProgress();
  // Only a call with a path lists the directory. BeginLoading() with no argument leaves any
  // existing list as it is.
  if (!path.empty()) m_pDirList = std::make_unique<CDirList>(m_strCacheDirectory);
  m_progress.m_strStatus.clear();
}

void CIndexDoc::BeginLoading() { BeginLoading(std::string()); }

void CIndexDoc::LoadStep() { EndLoadingRun(); }

void CIndexDoc::EndLoadingRun() {
  // Checking the state stops a loading end from ending another operation that has replaced the
  // loading one.
  if (GetState() == kLoading) EndOperation();
}

void CIndexDoc::EndLoading() {
  int seconds = static_cast<int>(static_cast<std::int64_t>(std::time(nullptr)) - m_tLoadStart);
  Journal().Log(CJournal::kInfo, "Loading took %d", seconds);
  Journal().SendToDebugger(FormatText("Loading took %d seconds\n", seconds).c_str());
  m_progress.m_nDone = m_progress.m_nExpected;
  EndLoadingRun();
  SendFinalProgress();
  UpdateAllViews(nullptr, notify::kRebuildList);
  if (GetHost() && GetHost()->IsDemonstrationRunning()) {
    UpdateAllViews(nullptr, notify::kCloseProgress);
    GetHost()->DemonstrationMoveOn();
  }
  m_pDirList.reset();
}

void CIndexDoc::SendProgress() { UpdateAllViews(nullptr, notify::kProgress, &m_progress); }

void CIndexDoc::SendFinalProgress() {
  UpdateAllViews(nullptr, notify::kProgressFinal, &m_progress);
}

// --- Operations ---

int CIndexDoc::GetState() const { return m_pOperation ? m_pOperation->State() : kIdle; }

bool CIndexDoc::IdleStep() {
  if (!m_pOperation) return false;
  if (!m_pOperation->NeedsIdle()) return false;
  m_pOperation->Step(*this);
  // An operation that ended itself during Step was parked in the ended list, so it is destroyed
  // only now, after its own code has finished.
  m_endedOperations.clear();  // the step has returned
  // Returns false when the step ended the operation, or left one that waits for something other
  // than idle time.
  return m_pOperation != nullptr && m_pOperation->NeedsIdle();
}

void CIndexDoc::StartOperation(std::unique_ptr<CIndexOperation> operation) {
  // The replaced operation is parked rather than destroyed, because StartOperation may be called
  // from within that operation's own Step.
  if (m_pOperation) m_endedOperations.push_back(std::move(m_pOperation));
  m_pOperation = std::move(operation);
  // Begin runs after the operation is installed, so GetOperation and GetState already report it.
  m_pOperation->Begin(*this);
}

void CIndexDoc::EndOperation() {
  if (m_pOperation) m_endedOperations.push_back(std::move(m_pOperation));
}

void CIndexDoc::CancelOperation() {
  // The progress dialog closes even when nothing is running or the operation runs to its end.
  UpdateAllViews(nullptr, notify::kCloseProgress);
  if (!m_pOperation || !m_pOperation->IsCancellable()) return;
  // The document is idle before the operation undoes its work, which may close the document;
  // the operation goes with this scope and touches nothing afterwards.
  const std::unique_ptr<CIndexOperation> cancelled = std::move(m_pOperation);
  cancelled->Cancel(*this);
}

bool CIndexDoc::RemoveEntryFile(CCacheEntry& entry) { return RemoveFileAt(entry.m_pszLocalFile); }

void CIndexDoc::RestartSteps() { m_stepPosition = m_entries.begin(); }

CCacheEntry* CIndexDoc::NextStepEntry() {
  if (m_stepPosition == m_entries.end()) return nullptr;
  CCacheEntry* entry = m_stepPosition->get();
  ++m_stepPosition;
  return entry;
}

bool CIndexDoc::StepsAtStart() const { return m_stepPosition == m_entries.begin(); }

CEntryView* CIndexDoc::FirstEntryView() const {
  for (CViewObserver* view : GetViews()) {
    if (auto* entryView = dynamic_cast<CEntryView*>(view)) return entryView;
  }
  return nullptr;
}

std::vector<CCacheEntry*> CIndexDoc::GetSelectedEntries() const {
  CEntryView* view = FirstEntryView();
  return view ? view->GetSelectedEntries() : std::vector<CCacheEntry*>();
}
