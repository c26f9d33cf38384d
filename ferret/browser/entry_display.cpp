/*
 * Shows cache entries in a browser through a small state machine: check that the browser runs,
 * start it, wait up to a deadline, optionally copy the entry into the temporary dump, then show
 * the page. Next moves to the following entry, and End finishes. Each waiting state is installed
 * as an operation on the document, whose idle steps call Step. m_pHolder names whichever operation
 * or copy guard currently stands for the display, so only its destruction means the document
 * closed. Operations and callbacks share m_pSelf, which the destructor nulls, so any that outlive
 * the display do nothing.
 */
#include "browser/entry_display.h"

#include <memory>
#include <utility>

#include "base/clock.h"
#include "base/journal.h"
#include "base/settings_store.h"
#include "browser/browser.h"
#include "dump/dump_run.h"
#include "dump/temp_doc.h"
#include "entries/notifications.h"
#include "framework/prompt.h"

// The display's hold on its document while it checks for, starts, waits for the browser or
// shows a page: one idle step each, none once shown.
class CEntryDisplay::COperation : public CIndexOperation {
 public:
  // Keeps the shared self pointer rather than the display, so a step after the display's
  // destruction finds null.
  COperation(CEntryDisplay& display, int state) : m_pDisplay(display.m_pSelf), m_nState(state) {}
  ~COperation() override {
    // The destruction of a replaced or deliberately ended operation is ignored, because the
    // display cleared m_pHolder first.
    if (CEntryDisplay* display = *m_pDisplay; display && display->m_pHolder == this)
      display->DocumentGone();
  }
  int State() const override { return m_nState; }
  void Step(CIndexDoc&) override {
    if (CEntryDisplay* display = *m_pDisplay) display->Step();
  }
  bool IsCancellable() const override { return false; }
  // Once the page is shown there is nothing to poll; Next, End or ShowUrl move the display on.
  bool NeedsIdle() const override { return m_nState != CIndexDoc::kShownInBrowser; }

 private:
  std::shared_ptr<CEntryDisplay*> m_pDisplay;
  int m_nState;
};

// Rides with the copy into the temporary dump: when the copy is destroyed without ending (its
// document closed), the display forgets the document.
class CEntryDisplay::CCopyGuard {
 public:
  explicit CCopyGuard(CEntryDisplay& display) : m_pDisplay(display.m_pSelf) {}
  ~CCopyGuard() {
    if (CEntryDisplay* display = *m_pDisplay; display && display->m_pHolder == this)
      display->DocumentGone();
  }

 private:
  std::shared_ptr<CEntryDisplay*> m_pDisplay;
};

CEntryDisplay::CEntryDisplay(CDisplayWindows& windows, const CClock& clock)
    : m_windows(windows), m_clock(clock) {}

CEntryDisplay::~CEntryDisplay() { *m_pSelf = nullptr; }

void CEntryDisplay::Start(CIndexDoc& document, bool revisit) {
  Begin(document, document.GetSelectedEntries(), revisit, false);
}

void CEntryDisplay::Start(CIndexDoc& document, std::vector<CCacheEntry*> entries, bool revisit) {
  Begin(document, std::move(entries), revisit, false);
}

void CEntryDisplay::ShowPages(CIndexDoc& document, const std::vector<CCacheEntry*>& pages) {
  Begin(document, pages, false, true);
}

bool CEntryDisplay::Begin(CIndexDoc& document, std::vector<CCacheEntry*> entries, bool revisit,
                          bool direct) {
  // Returns false and keeps any current display when there is nothing to show or no browser.
  if (entries.empty() || m_pBrowser == nullptr) return false;
  // A display on another document is ended first; starting again on the same document just
  // replaces its entries.
  if (m_pDoc != nullptr && m_pDoc != &document) End();
  m_pDoc = &document;
  m_entries = std::move(entries);
  m_nIndex = 0;
  m_bRevisit = revisit;
  m_bDirect = direct;
  // A browser without DDE is replaced by the system's default browser when one is set.
  m_bUseSystemBrowser = !m_pBrowser->SpeaksDde();
  EnterState(CIndexDoc::kCheckingForBrowser);
  return true;
}

CBrowser* CEntryDisplay::ActiveBrowser() const {
  return m_bUseSystemBrowser && m_pSystemBrowser ? m_pSystemBrowser : m_pBrowser;
}

void CEntryDisplay::EnterState(int state) {
  m_nState = state;
  auto operation = std::make_unique<COperation>(*this, state);
  const void* holder = operation.get();
  // StartOperation destroys the previous operation, whose destructor must not take that for the
  // document closing.
  m_pHolder = nullptr;  // the operation it replaces ends by our own hand
  m_pDoc->StartOperation(std::move(operation));
  m_pHolder = holder;
}

void CEntryDisplay::Step() {
  // The shown and copying states take no idle step.
  switch (m_nState) {
    case CIndexDoc::kCheckingForBrowser:
      return CheckForBrowser();
    case CIndexDoc::kStartingBrowser:
      return StartBrowser();
    case CIndexDoc::kWaitingForBrowser:
      return WaitForBrowser();
  }
}

void CEntryDisplay::CheckForBrowser() {
  CBrowser& browser = *ActiveBrowser();
  bool running = browser.IsRunning();
  // With the start-page check set, a running browser that needs a restart is exited and started
  // afresh.
  if (Settings().Get(settings::kCheckForStartPage) && browser.NeedsRestart() && running) {
    browser.Exit();
    running = false;
  }
  if (running) return ShowEntry(*m_entries[m_nIndex], "");
  SetStatus("Loading " + browser.GetName());
  EnterState(CIndexDoc::kStartingBrowser);
}

void CEntryDisplay::StartBrowser() {
  // A failed start tells the user, unless the system browser takes over.
  if (!ActiveBrowser()->Start()) return GiveUpOnBrowser(true);
  m_tStarted = m_clock.Now();
  // If kStartSeconds were 30, a browser started at time 100 would be waited for until 130.
  m_tDeadline = m_tStarted + kStartSeconds;
  EnterState(CIndexDoc::kWaitingForBrowser);
}

void CEntryDisplay::WaitForBrowser() {
  if (ActiveBrowser()->IsRunning()) return ShowEntry(*m_entries[m_nIndex], "");
  const std::int64_t now = m_clock.Now();
  // Keeps waiting on later idle steps until the deadline has passed.
  if (now <= m_tDeadline) return;
  Journal().Log(CJournal::kInfo, "Unable to talk to Netscape after %d secs",
                static_cast<int>(now - m_tStarted));
  GiveUpOnBrowser(false);
}

void CEntryDisplay::GiveUpOnBrowser(bool tellUser) {
  // The fallback happens only once; after it, or with no system browser, the display ends.
  if (!m_bUseSystemBrowser && m_pSystemBrowser != nullptr) {
    // Today's browsers speak no DDE: the system's default browser shows the copy instead.
    Journal().Log(CJournal::kInfo, "Showing pages through the system's default browser");
    m_bUseSystemBrowser = true;
    return ShowEntry(*m_entries[m_nIndex], "");
  }
  CIndexDoc* document = m_pDoc;
  // Cleared before EndOperation so the operation's destructor does not call DocumentGone.
  m_pHolder = nullptr;
  document->EndOperation();
  Clear();
  if (document->GetHost()) document->GetHost()->SetStatusText("");
  if (tellUser) Prompt().Message("Unable to start browser");
}

void CEntryDisplay::ShowEntry(CCacheEntry& entry, const std::string& fragment) {
  m_strFragment = fragment;
  // Pages are shown in place when the document is itself the dump, for direct and revisit
  // displays, or when there is no temporary dump; otherwise a fresh copy is made.
  if (m_pDoc->IsDumpDocument() || m_bDirect || m_bRevisit || m_pTempDoc == nullptr)
    return ShowPage(entry);
  // An older copy of the same URL is removed, file and views included, so Copied finds only the
  // new one.
  if (CCacheEntry* old = m_pTempDoc->FindEntry(entry.m_pszUrl, 0)) {
    m_pTempDoc->RemoveEntryFile(*old);
    m_pTempDoc->UpdateAllViews(nullptr, notify::kDeleteItem, old);
    m_pTempDoc->RemoveEntry(old);
  }
  SetStatus("Copying files to temporary directory");
  m_nState = CIndexDoc::kCopyingForDisplay;
  // The completion callback holds the guard, so the guard lives as long as the copy run; its
  // destruction counts as the document going only while it is still the holder.
  auto guard = std::make_shared<CCopyGuard>(*this);
  m_pHolder = nullptr;
  MarkForDisplay(
      *m_pDoc, *m_pTempDoc, {&entry},
      [self = m_pSelf, guard, url = entry.m_pszUrl](bool completed) {
        if (CEntryDisplay* display = *self) {
          // Cleared before Copied so the guard's later destruction is not taken for the document
          // closing.
          display->m_pHolder = nullptr;
          display->Copied(completed, url);
        }
      },
      // No followed link comes back from the system's browser: the copy's links
      // lead to copies of the cached pages instead.
      ActiveBrowser()->SpeaksDde() ? DumpMode::kDisplay : DumpMode::kDisplayWithLinkedPages);
  m_pHolder = guard.get();
}

void CEntryDisplay::Copied(bool completed, const std::string& url) {
  // A run that did not complete is treated like a missing copy.
  CCacheEntry* copy = completed ? m_pTempDoc->FindEntry(url, 0) : nullptr;
  if (copy == nullptr) {
    // The copy failed (journaled by the run): the document stays idle and nothing shows.
    Clear();
    return;
  }
  ShowPage(*copy);
}

void CEntryDisplay::ShowPage(CCacheEntry& page) {
  SetStatus("Displaying page " + page.m_pszUrl);
  CBrowser& browser = *ActiveBrowser();
  // A revisit hands the browser the URL; otherwise it shows the local file with the stored
  // fragment.
  if (m_bRevisit)
    browser.Revisit(page.m_pszUrl);
  else
    browser.ShowFile(page.m_pszLocalFile, m_strFragment);
  m_windows.ShowNextWindow(true);
  EnterState(CIndexDoc::kShownInBrowser);
}

void CEntryDisplay::Next() {
  // Ignored unless a page is currently shown.
  if (m_pDoc == nullptr || m_nState != CIndexDoc::kShownInBrowser) return;
  if (++m_nIndex < m_entries.size()) return ShowEntry(*m_entries[m_nIndex], "");
  End();
}

void CEntryDisplay::End() {
  if (m_pBrowser) m_pBrowser->UnregisterProtocol();
  CIndexDoc* document = m_pDoc;
  if (document != nullptr) {
    m_pHolder = nullptr;
    const int state = document->GetState();
    // Only an operation in one of the display's own states is ended, so an unrelated operation of
    // the document keeps running.
    if (state == CIndexDoc::kShownInBrowser || state == CIndexDoc::kCheckingForBrowser ||
        state == CIndexDoc::kStartingBrowser || state == CIndexDoc::kWaitingForBrowser ||
        state == CIndexDoc::kCopyingForDisplay)
      document->EndOperation();
  }
  m_windows.BringProgramToFront();
  m_windows.ShowNextWindow(false);
  Clear();
  if (document == nullptr) return;
  // The status bar no longer names a page once none is shown.
  if (document->GetHost()) document->GetHost()->SetStatusText("");
  document->UpdateAllViews(nullptr, notify::kDeselectAll);
}

void CEntryDisplay::BrowserGone() {
  if (m_pBrowser) m_pBrowser->ResetAfterBrowserGone();
  // Ends the display only when a page is shown; earlier states carry on.
  if (m_pDoc != nullptr && m_nState == CIndexDoc::kShownInBrowser) {
    m_nIndex = m_entries.size();
    End();
  }
}

void CEntryDisplay::ShowUrl(const std::string& url) {
  if (m_pDoc == nullptr) return;
  if (m_nState != CIndexDoc::kShownInBrowser && m_nState != CIndexDoc::kCopyingForDisplay) return;
  std::string address = url;
  std::string fragment;
  if (std::size_t hash = address.rfind('#'); hash != std::string::npos) {
    fragment = address.substr(hash + 1);
    address.resize(hash);
  }
  // Only an entry of the shown document: whoever sent the URL names nothing else.
  if (CCacheEntry* entry = m_pDoc->FindEntry(address, 0)) ShowEntry(*entry, fragment);
}

void CEntryDisplay::DocumentGone() {
  // The document is already gone, so it is not touched.
  m_pHolder = nullptr;
  m_windows.ShowNextWindow(false);
  Clear();
}

void CEntryDisplay::Clear() {
  m_entries.clear();
  m_nIndex = 0;
  m_nState = CIndexDoc::kIdle;
  m_pDoc = nullptr;
}

void CEntryDisplay::SetStatus(const std::string& text) {
  // Reads the host through m_pDoc, which must be set.
  if (CDocumentHost* host = m_pDoc->GetHost()) host->SetStatusText(text);
}
