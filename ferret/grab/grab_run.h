// One "Grab pages" run over a queue: which URL to fetch next, with which credentials and
// condition, and what each outcome does to the queue and the grab cache. The run is free of
// any platform: the program's queue document drives it from its client's completion
// messages, ferret-cli from blocking transfers.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "base/server_logins.h"
#include "grab/http_transfer.h"

class CClock;
class CGrabCacheDoc;
class CGrabQueue;

// What a finished transfer tells the run.
struct CFetchOutcome {
  bool failed = false;  // a network error (or the client's own failure) ended it
  int networkError = 0;
  int status = 0;
  std::string contentType;
  std::uint32_t lastModified = 0;
  std::string location;  // for a redirect

  static CFetchOutcome Of(const CHttpTransfer& transfer);
};

struct CGrabSettings {
  std::string proxyHost;
  int proxyPort = 80;
  int maxDepth = 10;
};

class CGrabRunObserver {
 public:
  virtual ~CGrabRunObserver() = default;
  virtual void EntryChanged(std::size_t index) = 0;
  virtual void EntryAdded(std::size_t index) = 0;
};

class CGrabRun {
 public:
  // A redirect chain longer than this fails its entry: a server that redirects to itself, or
  // two pages that redirect to each other, cannot hold the queue.
  static constexpr int kMaxRedirects = 8;

  CGrabRun(CGrabQueue& queue, CGrabCacheDoc& cache, std::vector<ServerLogin> logins,
           CGrabSettings settings, const CClock& clock, CGrabRunObserver* observer = nullptr);

  // Takes the first entry as current and makes its order; false for an empty queue.
  bool Start();
  bool IsRunning() const { return m_bRunning; }
  // The transfer to run now (valid while running).
  const CFetchOrder& Order() const { return m_order; }
  std::size_t CurrentIndex() const { return m_nCurrent; }
  // The URL of the user's entry whose crawl is running: the last depth-0 entry fetched.
  const std::string& CrawlUrl() const { return m_strCrawlUrl; }
  // Takes the outcome of Order(): follows a 302 with a new order, or settles the entry and
  // moves to the next (the run ends after the last).
  void Complete(const CFetchOutcome& outcome);
  // Ends the run; the current entry is "Aborted ..." and stays queued.
  void Stop();

 private:
  void BeginEntry();
  void MakeOrder(const std::string& url, std::uint32_t ifModifiedSince);
  void Settle(int status, const std::string& text);
  void QueueLinks(const std::string& file);
  void QueueLink(const std::string& url);

  CGrabQueue& m_queue;
  CGrabCacheDoc& m_cache;
  std::vector<ServerLogin> m_logins;
  CGrabSettings m_settings;
  const CClock& m_clock;
  CGrabRunObserver* m_pObserver;

  bool m_bRunning = false;
  std::size_t m_nCurrent = 0;
  int m_nRedirects = 0;
  std::string m_strCrawlUrl;
  CFetchOrder m_order;
};

// The login of the first record whose URL prefix begins `url` (case-sensitively); none when no
// record matches.
const ServerLogin* ChooseLogin(const std::vector<ServerLogin>& logins, const std::string& url);
