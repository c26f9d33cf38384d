/*
 * Copies entries into a dump (or the temporary dump for display) as a document operation:
 * MarkForDumping flags entries with EF_DUMP, and Start hands a CDumpRun to the source document,
 * which calls Begin and then Step. Each Step takes the next flagged entry, gives it a dump name
 * through the run's one CDumpNamer, copies or relinks its file and adds the copy to the
 * destination. While a page is relinked, the relinker calls Find and MissingPageName, which can
 * flag further source entries and name them before their copy exists. Complete, Fail or Cancel
 * ends the run.
 */
#include "dump/dump_run.h"

#include <ctime>

#include "base/journal.h"
#include "dump/dump_doc.h"
#include "dump/relink_settings.h"
#include "entries/content_type.h"
#include "entries/entry_copy.h"
#include "entries/file_io.h"
#include "entries/notifications.h"
#include "framework/atomic_file.h"
#include "html/html_stream.h"

namespace {

// Generated and missing pages are never flagged for dumping.
bool IsGenerated(const CCacheEntry& entry) {
  return entry.m_nType == kTypeGenerated || entry.m_nType == kTypeMissing;
}

// Image types an anchor link pulls into the run when dumpLinkedImages is set.
bool IsLinkableImage(int type) {
  return type == kTypeJpeg || type == kTypeGif || type == kTypeXbm || type == kTypeBitmap;
}

// Copies a page into the dump through the dump-time relinker. A page whose file cannot be
// read yields no copy, and that is no failure; a copy that cannot be written is one. The copy
// streams into a file created in place, its name having been free when the run chose it; a
// file that has the name after all is replaced through a temporary file instead.
bool RelinkPageFile(const std::string& input, const std::string& output, const std::string& pageUrl,
                    const CDumpTimeRun& run, CRelinkTargets& targets, CPageBuffers& buffers) {
  CHtmlStream stream;
  // Open returning false means the page could not be read: no copy, and the run goes on.
  if (!stream.Open(input, &output, CHtmlStream::OutputFile::kNew)) return true;
  if (!stream.Failed()) {
    RelinkPageForDump(stream, pageUrl, run, targets);
    stream.Close();
    return !stream.Failed();
  }
  // A stream that failed once opened is closed, and the page is relinked in memory and then
  // written through WriteFileAtomically.
  stream.Close();
  if (buffers.page.Read(input) != CFileBuffer::Result::kRead) return true;
  stream.OpenMemory(buffers.page.View(), &buffers.copy);
  RelinkPageForDump(stream, pageUrl, run, targets);
  stream.Close();
  return WriteFileAtomically(output, buffers.copy);
}

}  // namespace

// EF_NAMED is cleared along with EF_DUMP, so each run names entries afresh. The count returned
// includes generated entries that were given but left unflagged.
std::uint32_t MarkForDumping(CIndexDoc& source, const std::vector<CCacheEntry*>* entries) {
  constexpr std::uint16_t kRunBits = EF_DUMP | EF_NAMED;
  for (CCacheEntry* entry : source.Entries())
    entry->m_wFlags &= static_cast<std::uint16_t>(~kRunBits);
  if (entries != nullptr) {
    for (CCacheEntry* entry : *entries)
      if (!IsGenerated(*entry)) entry->m_wFlags |= EF_DUMP;
    return static_cast<std::uint32_t>(entries->size());
  }
  for (CCacheEntry* entry : source.Entries())
    if (!IsGenerated(*entry)) entry->m_wFlags |= EF_DUMP;
  return static_cast<std::uint32_t>(source.GetEntryCount());
}

CDumpRun::CDumpRun(CIndexDoc& source, CDumpDoc& destination, DumpMode mode, std::uint32_t expected,
                   EndHandler onEnd)
    : m_source(source),
      m_destination(destination),
      m_mode(mode),
      m_nExpected(expected),
      m_namer(source),
      m_onEnd(std::move(onEnd)) {
  // Display modes use the display options. kDisplayWithLinkedPages also forces linkPresent to 1,
  // so cached pages are linked as files.
  m_relink.options = mode == DumpMode::kDump ? DumpRelinkOptions() : DisplayRelinkOptions();
  if (mode == DumpMode::kDisplayWithLinkedPages) m_relink.options.linkPresent = 1;  // file links
  m_relink.displayRun = mode != DumpMode::kDump;
  m_relink.sourceIsDump = source.IsDumpDocument();
  // The dump writes its own files after the entries' copies: a copy of their name would be lost.
  for (const std::string& path : destination.OwnFilePaths()) m_namer.Reserve(path);
}

void CDumpRun::Start(CIndexDoc& source, CDumpDoc& destination, DumpMode mode,
                     std::uint32_t expected, EndHandler onEnd) {
  source.StartOperation(
      std::make_unique<CDumpRun>(source, destination, mode, expected, std::move(onEnd)));
}

int CDumpRun::State() const {
  return m_mode == DumpMode::kDump ? CIndexDoc::kDumping : CIndexDoc::kCopyingForDisplay;
}

// Only a dump opens the progress view and journals its start; a display run just resets the step
// position and progress.
void CDumpRun::Begin(CIndexDoc&) {
  m_source.RestartSteps();
  m_source.Progress().Reset();
  m_source.Progress().m_nExpected = m_nExpected;
  if (m_mode == DumpMode::kDump) {
    m_source.UpdateAllViews(nullptr, notify::kOpenDumpingProgress);
    Journal().Log(CJournal::kInfo, "Started dump at %d", static_cast<int>(std::time(nullptr)));
  }
}

void CDumpRun::Step(CIndexDoc&) {
  // Only a scan that began at the first entry may complete the run. For example, with A, B and C,
  // B's page flags A; the scan ends after C, restarts, copies A, and the next scan from the start
  // finds nothing.
  const bool passFromFirst = m_source.StepsAtStart();
  CCacheEntry* entry = nullptr;
  while ((entry = m_source.NextStepEntry()) != nullptr && (entry->m_wFlags & EF_DUMP) == 0) {
  }
  if (entry == nullptr) {
    // Entries behind the position may have been pulled in by pages: look again from the start.
    if (!passFromFirst) {
      m_source.RestartSteps();
      return;
    }
    Complete();
    return;
  }

  // A copy with the same URL and modified time already in the destination is not made again, but
  // the entry still counts as done.
  if (m_destination.FindEntry(entry->m_pszUrl, entry->m_tModified) == nullptr) {
    if (Journal().DebugOutput() && m_mode == DumpMode::kDump)
      Journal().Log(CJournal::kInfo, "Dumping %s", entry->m_pszUrl.c_str());
    if (!CopyEntry(*entry)) {
      Fail(*entry);
      return;
    }
    m_destination.AddCopy(*entry);
  }

  CProgressInfo& progress = m_source.Progress();
  progress.m_nDone += 1;
  progress.m_nFileCount += 1;
  progress.m_nTotalSize += entry->m_nSize;
  progress.m_strStatus = entry->m_pszUrl;
  // Clearing EF_DUMP keeps the restarted scan from taking the entry a second time.
  entry->m_wFlags &= static_cast<std::uint16_t>(~EF_DUMP);
  m_source.SendProgress();
}

bool CDumpRun::CopyEntry(CCacheEntry& entry) {
  // Naming fails only when the name counter runs out, and that fails the run. HTML and generated
  // pages are relinked; other types are copied as new files.
  if (!m_namer.AssignUnique(entry, m_destination.GetDumpDirectory())) return false;
  if (entry.m_nType == kTypeHtml || entry.m_nType == kTypeGenerated)
    return RelinkPageFile(entry.m_pszLocalFile, entry.m_pszDumpName, entry.m_pszUrl, m_relink,
                          *this, m_buffers);
  return CopyEntryFile(entry, entry.m_pszLocalFile, entry.m_pszDumpName, CopyTarget::kNewFile);
}

void CDumpRun::Complete() {
  const bool dump = m_mode == DumpMode::kDump;
  EndHandler onEnd = std::move(m_onEnd);
  // The progress shows full even when fewer steps were counted than expected.
  m_source.Progress().m_nDone = m_source.Progress().m_nExpected;
  m_source.EndOperation();  // this run is destroyed once its step returns
  // Index pages are built before SaveIndex, which clears the unsaved additions, so from here the
  // copies can no longer be taken back.
  m_destination.BuildIndexPages();
  m_destination.SaveIndex();
  m_destination.UpdateAllViews(nullptr, notify::kRebuildList);
  if (dump) {
    m_source.SendFinalProgress();
    Journal().Log(CJournal::kInfo, "Ended dump at %d", static_cast<int>(std::time(nullptr)));
  }
  if (onEnd) onEnd(true);
}

// Unlike Cancel, Fail leaves the copies made so far as unsaved additions in the destination.
void CDumpRun::Fail(const CCacheEntry& entry) {
  EndHandler onEnd = std::move(m_onEnd);
  Journal().Log(CJournal::kInfo, "Dumping %s failed", entry.m_pszUrl.c_str());
  m_source.EndOperation();
  if (m_mode == DumpMode::kDump) m_source.UpdateAllViews(nullptr, notify::kCloseProgress);
  m_destination.UpdateAllViews(nullptr, notify::kRebuildList);
  if (onEnd) onEnd(false);
}

void CDumpRun::Cancel(CIndexDoc&) {
  for (CCacheEntry* entry : m_source.Entries())
    entry->m_wFlags &= static_cast<std::uint16_t>(~EF_DUMP);
  // This removes every copy added since the last save, files included, and restores what those
  // copies replaced.
  m_destination.DiscardUnsavedAdditions();
  if (m_destination.GetEntryCount() == 0) m_destination.OnCloseDocument();
  CDocumentHost* host = m_source.GetHost();
  if (host && host->IsDemonstrationRunning()) host->EndDemonstration();
}

// Find first checks the destination, then the source. A cached entry is copied when it is already
// flagged, is image-like, is a linked image with dumpLinkedImages set, or is any anchor target in
// kDisplayWithLinkedPages. Such an entry is flagged and named at once, so the link gets the name
// its later copy will have.
CRelinkTargets::Target CDumpRun::Find(const std::string& url, TagCode code, bool imageLike) {
  if (CCacheEntry* present = m_destination.FindEntry(url, 0))
    return {Target::Kind::kPresent, present->m_pszLocalFile};
  CCacheEntry* cached = m_source.FindEntry(url, 0);
  if (cached == nullptr) return {};
  const bool copy =
      (cached->m_wFlags & EF_DUMP) != 0 || imageLike ||
      (m_relink.options.dumpLinkedImages && code == kTagA && IsLinkableImage(cached->m_nType)) ||
      (m_mode == DumpMode::kDisplayWithLinkedPages && code == kTagA);
  if (!copy) return {Target::Kind::kCachedNotCopied, ""};
  cached->m_wFlags |= EF_DUMP;
  m_namer.AssignUnique(*cached, m_destination.GetDumpDirectory());
  return {Target::Kind::kPresent, cached->m_pszDumpName};
}

std::string CDumpRun::MissingPageName(MissingPageKind kind) {
  // Each kind's missing page is made once per run. Its path is reserved so that no entry's copy
  // can take it.
  std::string& name = m_missingPageNames[kind == MissingPageKind::kLink ? 0 : 1];
  if (name.empty()) {
    const CCacheEntry* page = m_destination.MissingPage(kind, &m_namer);
    m_namer.Reserve(page->m_pszLocalFile);
    name = page->LocalBaseName();
  }
  return name;
}

// The expected step count comes from MarkForDumping.
void MarkForDisplay(CIndexDoc& source, CDumpDoc& temporaryDump,
                    const std::vector<CCacheEntry*>& entries, CDumpRun::EndHandler onEnd,
                    DumpMode mode) {
  const std::uint32_t expected = MarkForDumping(source, &entries);
  CDumpRun::Start(source, temporaryDump, mode, expected, std::move(onEnd));
}
