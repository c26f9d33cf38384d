// CIndexDoc: an indexed set of entries and the long operations that run on them one step
// per idle pass.
//
// Entries are kept in insertion order with a URL hash index beside them, so a stepwise
// operation keeps its place in a list that never reorders, and the list order is stable.
// Removing the entry at the step position moves the position on. Replacing an entry with
// the same URL keeps its place, replaces its counts by the new entry's and tells the views
// to drop the old entry's item (notify::kDeleteItem) before it is destroyed.
// Removal commands are refused while the document is not idle (kIdle), so no operation ever
// loses entries it is working through.
#pragma once

#include <cstdint>
#include <list>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "entries/cache_entry.h"
#include "entries/dir_list.h"
#include "entries/progress_info.h"
#include "framework/document.h"
#include "framework/string_table.h"

class CEntryView;
class CIndexDoc;

// A long job of a document: loading, dumping, relinking, sizing images, writing image pages,
// searching. The document owns the running operation, gives it one step per idle pass and
// shows its state; the code of each lives with its feature (the readers, ferret/dump,
// ferret/tools).
//
// StartOperation installs an operation and calls its Begin; the operation calls EndOperation
// when its work is done (or starts the operation that follows it); the progress dialog's
// Cancel ends it, unless it runs to its end, and then calls its Cancel.
class CIndexOperation {
 public:
  virtual ~CIndexOperation() = default;
  // The document state shown while this operation runs (a CIndexDoc::State).
  virtual int State() const = 0;
  // Once, when the document starts it.
  virtual void Begin(CIndexDoc& document) { (void)document; }
  // One step of its work.
  virtual void Step(CIndexDoc& document) = 0;
  // False for an operation that Cancel does not stop (a relink runs to its end).
  virtual bool IsCancellable() const { return true; }
  // False while it waits for something other than idle time (a page shown in the browser).
  virtual bool NeedsIdle() const { return true; }
  // The user cancelled: the document is idle again and undoes here what must not stay. It may
  // close the document, after which it touches nothing of it.
  virtual void Cancel(CIndexDoc& document) { (void)document; }
};

// The commands of entry documents whose code lives above this library (dumps, search, export,
// image summaries). The program installs one handler; a document offers it every command it
// does not handle itself.
class CIndexCommandHandler {
 public:
  virtual ~CIndexCommandHandler() = default;
  virtual bool OnCommand(CIndexDoc& document, unsigned id) = 0;
  virtual bool OnUpdateCommand(CIndexDoc& document, unsigned id, CCmdUI& ui) = 0;
};
// Installs `handler` (none: no such commands) and returns the previous one.
CIndexCommandHandler* SetIndexCommandHandler(CIndexCommandHandler* handler);

class CIndexDoc : public CDocument {
  using EntryList = std::list<std::unique_ptr<CCacheEntry>>;

 public:
  // What the document is doing, by its running operation. The numbers are those the program
  // has always used.
  enum State {
    kIdle = 0,
    kLoading = 1,
    kDumping = 2,
    kCheckingForBrowser = 3,
    kStartingBrowser = 4,
    kCopyingForDisplay = 5,
    kShownInBrowser = 6,
    kRelinking = 7,
    kSearching = 8,
    kSizingImages = 9,
    kWritingImagePages = 10,
    kWaitingForBrowser = 11,
    kWritingWebArchive = 12,
  };

  // Iterates the entries in document order as CCacheEntry*.
  class EntryIterator {
   public:
    using iterator_category = std::forward_iterator_tag;
    using value_type = CCacheEntry*;
    using difference_type = std::ptrdiff_t;
    using pointer = void;
    using reference = CCacheEntry*;
    EntryIterator() = default;
    explicit EntryIterator(EntryList::const_iterator it) : m_it(it) {}
    CCacheEntry* operator*() const { return m_it->get(); }
    EntryIterator& operator++() {
      ++m_it;
      return *this;
    }
    EntryIterator operator++(int) {
      EntryIterator old = *this;
      ++m_it;
      return old;
    }
    bool operator==(const EntryIterator&) const = default;

   private:
    EntryList::const_iterator m_it;
  };
  struct EntryRange {
    EntryIterator first, last;
    EntryIterator begin() const { return first; }
    EntryIterator end() const { return last; }
  };

  CIndexDoc();
  ~CIndexDoc() override;

  // --- The entry index ---
  // Counts and stores `entry` under its URL, replacing an entry stored there; returns it.
  CCacheEntry* AddEntry(std::unique_ptr<CCacheEntry> entry);
  // Uncounts, unindexes and destroys `entry` (the caller tells the views first).
  void RemoveEntry(CCacheEntry* entry);
  // The entry stored under `url`, else under `url` + "/"; it counts only when `modified`
  // is 0 or equals its modified date.
  CCacheEntry* FindEntry(std::string_view url, std::uint32_t modified) const;
  // The entry whose local file is exactly `path` (case-sensitive).
  CCacheEntry* FindEntryByLocalFile(std::string_view path) const;
  std::size_t GetEntryCount() const { return m_entries.size(); }
  // Prepares the index for about `count` entries (a reader that knows its size).
  void ReserveEntries(std::size_t count) { m_index.Reserve(count); }
  EntryRange Entries() const {
    return {EntryIterator(m_entries.begin()), EntryIterator(m_entries.end())};
  }
  // Destroys every entry and zeroes the counters, without asking or deleting files.
  void DeleteContents();

  std::uint32_t GetPageCount() const { return m_nPages; }
  std::uint32_t GetImageCount() const { return m_nImages; }
  std::uint32_t GetOtherCount() const { return m_nOthers; }
  std::uint32_t GetTotalSize() const { return m_nTotalSize; }

  // --- Loading (every reader follows this) ---
  // From the reader's open operation: zeroes the progress, takes the cache directory from
  // `path` (or the document's path), starts the loading operation, opens the progress dialog,
  // journals the start and, with a path, lists the cache directory into a CDirList. The
  // reader then sets Progress().m_nExpected. While loading, each idle pass calls LoadStep,
  // and again when loading goes on; Cancel closes the document.
  void BeginLoading(const std::string& path);
  void BeginLoading();
  // Reads the next record; the default ends loading at once.
  virtual void LoadStep();
  // From the reader's last LoadStep: journals the time taken, completes the progress,
  // returns to idle, sends the final progress and rebuilds the list.
  void EndLoading();
  CDirList* GetDirList() const { return m_pDirList.get(); }

  // --- Operations ---
  // The running operation's state, or kIdle.
  int GetState() const;
  // One step of the running operation; true while more idle work is wanted.
  bool IdleStep() override;
  // Installs `operation` (ending any other) and begins it.
  void StartOperation(std::unique_ptr<CIndexOperation> operation);
  CIndexOperation* GetOperation() const { return m_pOperation.get(); }
  // Returns to idle; the operation is destroyed once its current step has returned, so an
  // operation may end itself.
  void EndOperation();

  CProgressInfo& Progress() { return m_progress; }
  // Sends notify::kProgress (or notify::kProgressFinal) with the progress record.
  void SendProgress();
  void SendFinalProgress();

  // The step position of stepwise operations: restart at the first entry, take the entry
  // at the position and move past it (none at the end).
  void RestartSteps();
  CCacheEntry* NextStepEntry();
  bool StepsAtStart() const;

  const std::string& GetCacheDirectory() const { return m_strCacheDirectory; }
  void SetCacheDirectory(const std::string& directory) { m_strCacheDirectory = directory; }
  std::int64_t GetLoadStartTime() const { return m_tLoadStart; }

  // --- Overridable operations ---
  // Deletes the entry's local file; true when deleted.
  virtual bool RemoveEntryFile(CCacheEntry& entry);
  // True for dumps (question texts, relinking).
  virtual bool IsDumpDocument() const { return false; }

  bool OnNewDocument() override;
  bool OnOpenDocument(const std::string& path) override;

  // --- Commands ---
  bool OnCommand(unsigned id) override;
  bool OnUpdateCommand(unsigned id, CCmdUI& ui) override;

  // The entries selected in the first entry view, in list order.
  std::vector<CCacheEntry*> GetSelectedEntries() const;
  // Remove selected (cmd::kRemoveSelected): asks per "confirmremoves", then removes.
  void RemoveSelected();
  // Remove site (cmd::kRemoveSite).
  void RemoveSite();
  // Information (cmd::kInformation).
  void ShowInformation();
  // Save As (cmd::kSaveAs): a save dialog and a copy per selected entry.
  void SaveSelectedAs();
  // Cancel of the progress dialog (cmd::kProgressCancel): closes the dialog and ends the
  // running operation unless it runs to its end.
  void CancelOperation();
  // Asks `question` with Yes and No; on Yes deletes every entry's file and every entry,
  // rebuilds the list and returns true.
  bool RemoveAllEntries(const std::string& question);

  // For each entry: RemoveEntryFile (result ignored), notify::kDeleteItem, RemoveEntry; then
  // OnEntriesRemoved.
  void RemoveEntries(const std::vector<CCacheEntry*>& entries);
  // The question of Remove selected for `count` entries.
  std::string RemoveQuestion(std::size_t count) const;

  // Names of the two missing pages (a cache sets "missing.htm" and "missingf.htm").
  std::string m_strMissingPage;
  std::string m_strMissingFramePage;

 protected:
  // After RemoveEntries (a dump saves or deletes its index).
  virtual void OnEntriesRemoved() {}
  // The first view that is an entry view, or none.
  CEntryView* FirstEntryView() const;

 private:
  void Count(const CCacheEntry& entry, int sign);
  EntryList::iterator Locate(const CCacheEntry* entry) const;
  // Ends the loading operation (and no other).
  void EndLoadingRun();

  EntryList m_entries;
  CStringTable<EntryList::iterator> m_index;  // by URL, in the entries' own bytes
  EntryList::iterator m_stepPosition;
  std::uint32_t m_nPages = 0;
  std::uint32_t m_nImages = 0;
  std::uint32_t m_nOthers = 0;
  std::uint32_t m_nTotalSize = 0;

  CProgressInfo m_progress;
  std::int64_t m_tLoadStart = 0;
  std::string m_strCacheDirectory;
  std::unique_ptr<CDirList> m_pDirList;
  std::unique_ptr<CIndexOperation> m_pOperation;
  // Operations that ended during a step of theirs, kept until the step has returned.
  std::vector<std::unique_ptr<CIndexOperation>> m_endedOperations;
};
