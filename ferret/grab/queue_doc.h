// CQueueDoc: the grab queue document (".qdx"). It keeps the queue, runs "Grab pages" over it
// through a fetcher (the program's window-message client, or a test's script) into the
// application's grab cache, and tells its views what changed.
//
// Notifications (UpdateAllViews): 0 rebuild, 1 grabbing started, 3 a fetch started, 4 grabbing
// ended, 6 an entry's item goes (object: the entry), 7 an entry changed, 9 an entry was added.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "base/clock.h"
#include "framework/document.h"
#include "grab/grab_queue.h"
#include "grab/grab_run.h"

class CGrabCacheDoc;
class CQueueDoc;

namespace queue_notify {
inline constexpr int kRebuild = 0;
inline constexpr int kGrabStarted = 1;
inline constexpr int kFetchStarted = 3;
inline constexpr int kGrabEnded = 4;
inline constexpr int kDeleteEntry = 6;
inline constexpr int kUpdateEntry = 7;
inline constexpr int kAddEntry = 9;
}  // namespace queue_notify

// Runs one fetch at a time for a queue; the queue hears the outcome through OnFetchDone.
class CQueueFetcher {
 public:
  virtual ~CQueueFetcher() = default;
  // Starts the network interface; false when it cannot be started.
  virtual bool Begin() = 0;
  virtual void Fetch(const CFetchOrder& order) = 0;
  // Abandons the running fetch (no outcome follows).
  virtual void Cancel() = 0;
};

// A queue entry as the views see it: the entry and its place.
class CQueueItem : public CObject {
 public:
  std::size_t index = 0;
};

class CQueueDoc : public CDocument, public CGrabRunObserver {
 public:
  using FetcherFactory = std::function<std::unique_ptr<CQueueFetcher>(CQueueDoc&)>;

  // `grabCache` gives the application's grab cache (none when it could not be opened).
  CQueueDoc(std::function<CGrabCacheDoc*()> grabCache, FetcherFactory fetcher);
  ~CQueueDoc() override;

  bool OnNewDocument() override;
  bool OnOpenDocument(const std::string& path) override;
  // Writes the queue file; false when it could not be written.
  bool Save(const std::string& path);

  CGrabQueue& Queue() { return m_queue; }
  bool IsNew() const { return m_bNew; }
  bool IsGrabbing() const { return m_run && m_run->IsRunning(); }
  const CGrabRun* Run() const { return m_run.get(); }

  // Appends a user's entry (depth 0, "Queued").
  void AddEntry(const std::string& url, int follow, int load);
  // Changes an entry's URL and modes and queues it again.
  void ModifyEntry(std::size_t index, const std::string& url, int follow, int load);
  // Removes the entries at `indexes` (any order); a new queue left empty is unmodified.
  void RemoveEntries(std::vector<std::size_t> indexes);

  // "Grab pages": false when it could not start (no grab cache, no network, empty queue).
  bool GrabPages();
  // The stop command: the running fetch is abandoned, its entry "Aborted ...".
  void Stop();
  // Save, Save As, Grab pages and Remove all (Remove selected is the view's: it knows the
  // selection).
  bool OnCommand(unsigned id) override;
  bool OnUpdateCommand(unsigned id, CCmdUI& ui) override;

  // The fetcher's outcome of the running fetch.
  void OnFetchDone(const CFetchOutcome& outcome);

  // CGrabRunObserver: the run changed or added an entry.
  void EntryChanged(std::size_t index) override;
  void EntryAdded(std::size_t index) override;

 private:
  void Notify(int hint, std::size_t index);
  void EndGrab();
  bool SaveAs();

  std::function<CGrabCacheDoc*()> m_grabCache;
  FetcherFactory m_makeFetcher;
  CGrabQueue m_queue;
  bool m_bNew = false;
  std::unique_ptr<CQueueFetcher> m_fetcher;
  std::unique_ptr<CGrabRun> m_run;
  CClock m_clock;
};
