/*
 * Runs the grab queue one entry at a time as a state machine driven from outside. Start begins the
 * first entry; each Complete, fed the outcome of fetching the current m_order, either issues a
 * redirect order or settles the entry and begins the next. m_order is what the caller must fetch
 * next; its output path is chosen per entry and kept across redirects. Links found in fetched HTML
 * are appended to the queue, so the same run reaches them, and the observer hears of each entry
 * change and addition.
 */
#include "grab/grab_run.h"

#include <cstdio>
#include <filesystem>

#include "base/clock.h"
#include "grab/grab_cache_doc.h"
#include "grab/grab_queue.h"
#include "grab/http_texts.h"
#include "grab/page_links.h"
#include "html/url_parts.h"

CFetchOutcome CFetchOutcome::Of(const CHttpTransfer& transfer) {
  CFetchOutcome outcome;
  outcome.failed = transfer.GetState() == CHttpTransfer::kFailed;
  outcome.networkError = transfer.GetNetworkError();
  outcome.status = transfer.GetStatus();
  outcome.contentType = transfer.GetContentType();
  outcome.lastModified = transfer.GetLastModified();
  outcome.location = transfer.GetLocation();
  return outcome;
}

const ServerLogin* ChooseLogin(const std::vector<ServerLogin>& logins, const std::string& url) {
  for (const ServerLogin& login : logins)
    if (!login.url.empty() && url.compare(0, login.url.size(), login.url) == 0) return &login;
  return nullptr;
}

CGrabRun::CGrabRun(CGrabQueue& queue, CGrabCacheDoc& cache, std::vector<ServerLogin> logins,
                   CGrabSettings settings, const CClock& clock, CGrabRunObserver* observer)
    : m_queue(queue),
      m_cache(cache),
      m_logins(std::move(logins)),
      m_settings(std::move(settings)),
      m_clock(clock),
      m_pObserver(observer) {}

bool CGrabRun::Start() {
  m_nCurrent = 0;
  // An empty queue returns false and begins nothing.
  m_bRunning = m_queue.Count() > 0;
  if (m_bRunning) BeginEntry();
  return m_bRunning;
}

void CGrabRun::BeginEntry() {
  CQueueEntry& entry = m_queue.At(m_nCurrent);
  entry.m_nStatus = kQueueWaiting;
  entry.m_strStatus = kGrabbingText;
  // Only a user's entry starts a new crawl URL; found links keep the one of the entry that led to
  // them.
  if (entry.m_nDepth == 0) m_strCrawlUrl = entry.m_strUrl;
  if (m_pObserver) m_pObserver->EntryChanged(m_nCurrent);
  m_nRedirects = 0;
  m_order.outputPath = m_cache.NewFileName(m_clock.Now());
  MakeOrder(entry.m_strUrl,
            entry.m_nLoad == kLoadIfChanged ? m_cache.ModifiedDateOf(entry.m_strUrl) : 0);
}

void CGrabRun::MakeOrder(const std::string& url, std::uint32_t ifModifiedSince) {
  m_order.url = url;
  m_order.ifModifiedSince = ifModifiedSince;
  // Chosen for every URL of a redirect chain: a login never follows a redirect to another
  // server.
  const ServerLogin* login = ChooseLogin(m_logins, url);
  m_order.user = login ? login->user : std::string();
  m_order.password = login ? login->password : std::string();
  m_order.proxyHost = m_settings.proxyHost;
  m_order.proxyPort = m_settings.proxyPort;
}

void CGrabRun::Complete(const CFetchOutcome& outcome) {
  // Outcomes arriving after Stop or after the last entry are ignored.
  if (!m_bRunning) return;
  if (outcome.failed) {
    Settle(kQueueFailed, NetworkErrorText(outcome.networkError));
  } else if (outcome.status == 302) {
    CUrlParts base;
    base.Parse(m_order.url);
    CUrlParts target;
    target.Parse(outcome.location, &base);
    // The location is resolved against the current URL; an empty, opaque or non-http target fails
    // with the 302 text.
    if (outcome.location.empty() || target.m_opaque || target.m_scheme != "http:") {
      Settle(kQueueFailed, StatusText(302));
    } else if (++m_nRedirects > kMaxRedirects) {
      Settle(kQueueFailed, NetworkErrorText(kErrorTooManyRedirects));
    } else {
      // Returns without settling: the same entry is fetched again from the new URL into the same
      // output path, with no modified date.
      MakeOrder(target.Compose(), 0);
      return;
    }
  } else if (outcome.status == 200) {
    CQueueEntry& entry = m_queue.At(m_nCurrent);
    std::error_code error;
    // A size that cannot be read is recorded as 0; larger sizes are cut to 32 bits.
    const auto size = std::filesystem::file_size(m_order.outputPath, error);
    m_cache.AddOrReplace(entry.m_strUrl, m_order.outputPath, outcome.contentType,
                         outcome.lastModified, error ? 0 : static_cast<std::uint32_t>(size),
                         m_clock.Now());
    // Only an exact "text/html" content type is scanned for links.
    if (outcome.contentType == "text/html") QueueLinks(m_order.outputPath);
    Settle(kQueueComplete, kCompleteText);
  } else {
    // Every other status, a 304 answer included, fails the entry with its status text.
    Settle(kQueueFailed, StatusText(outcome.status));
  }
}

void CGrabRun::Settle(int status, const std::string& text) {
  CQueueEntry& entry = m_queue.At(m_nCurrent);
  // A failed entry's partly written output file is deleted.
  if (status != kQueueComplete) std::remove(m_order.outputPath.c_str());
  entry.m_nStatus = status;
  entry.m_strStatus = text;
  entry.m_tStatus = static_cast<std::uint32_t>(m_clock.Now());
  if (m_pObserver) m_pObserver->EntryChanged(m_nCurrent);
  // BeginEntry only prepares the next order, so settling never fetches by itself.
  if (++m_nCurrent < m_queue.Count()) {
    BeginEntry();
  } else {
    m_bRunning = false;
  }
}

void CGrabRun::Stop() {
  if (!m_bRunning) return;
  CQueueEntry& entry = m_queue.At(m_nCurrent);
  // The aborted entry stays waiting, so IsKept keeps it in the queue file.
  std::remove(m_order.outputPath.c_str());
  entry.m_nStatus = kQueueWaiting;
  entry.m_strStatus = kAbortedText;
  if (m_pObserver) m_pObserver->EntryChanged(m_nCurrent);
  m_bRunning = false;
}

void CGrabRun::QueueLinks(const std::string& file) {
  const CQueueEntry entry = m_queue.At(m_nCurrent);
  CUrlParts base;
  base.Parse(m_order.url);
  CUrlParts root;
  root.Parse(entry.m_strRootUrl);
  for (CPageLink& link : LinksOfPage(file, m_order.url)) {
    // Inline links are queued whatever the follow mode; only A and AREA links are tested with
    // FollowsLink.
    if (IsInlineLink(link.code) ||
        ((link.code == kTagA || link.code == kTagArea) &&
         FollowsLink(entry.m_nFollow, entry.m_nDepth, m_settings.maxDepth, link.url, base, root)))
      QueueLink(link.url.Compose());
  }
}

void CGrabRun::QueueLink(const std::string& url) {
  // Any entry with exactly this URL, finished or not, prevents a duplicate.
  if (m_queue.Find(url) != nullptr) return;
  const CQueueEntry& current = m_queue.At(m_nCurrent);
  CQueueEntry entry;
  entry.m_strUrl = url;
  entry.m_strRootUrl = current.m_strRootUrl;
  entry.m_nFollow = current.m_nFollow;
  entry.m_nLoad = current.m_nLoad;
  // A found link inherits the root, follow and load modes of the entry that led to it, one level
  // deeper.
  entry.m_nDepth = current.m_nDepth + 1;
  m_queue.Append(std::move(entry));
  if (m_pObserver) m_pObserver->EntryAdded(m_queue.Count() - 1);
}
