// CEntryDisplay: shows the selected entries of a document in the browser, one after the other.
// Each entry is copied into the temporary dump first (relinked for showing), so the browser
// shows the cached page with its links and images pointing at other cached entries. The
// document works through the states 3 (checking for the browser), 4 (starting it), 11 (waiting
// for it), 5 (copying) and 6 (shown) one idle step at a time; the "Next" window moves on.
//
// A browser that speaks no DDE, or one that cannot be started or reached, leaves the showing to
// the system's default browser: the relinked copy opens through the system.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "entries/index_doc.h"

class CBrowser;
class CClock;
class CTempDoc;

// The program's windows as a display uses them.
class CDisplayWindows {
 public:
  virtual ~CDisplayWindows() = default;
  // Shows the "Next" window without activating it, or hides it.
  virtual void ShowNextWindow(bool show) = 0;
  // Brings the program's main window to the front.
  virtual void BringProgramToFront() = 0;
};

class CEntryDisplay {
 public:
  // How long a started browser has to answer.
  static constexpr std::int64_t kStartSeconds = 30;

  CEntryDisplay(CDisplayWindows& windows, const CClock& clock);
  ~CEntryDisplay();
  CEntryDisplay(const CEntryDisplay&) = delete;
  CEntryDisplay& operator=(const CEntryDisplay&) = delete;

  // The configured browser (replaced when the settings change it) and the system's default
  // browser that takes over when the configured one cannot be reached.
  void SetBrowser(CBrowser* browser) { m_pBrowser = browser; }
  void SetSystemBrowser(CBrowser* browser) { m_pSystemBrowser = browser; }
  void SetTemporaryDump(CTempDoc* temporaryDump) { m_pTempDoc = temporaryDump; }

  // Display entry (revisit off) and Revisit entry (on): the selected entries of `document`'s
  // first view, from the first; nothing when none is selected.
  void Start(CIndexDoc& document, bool revisit);
  // The same for the entries `entries` of `document`, in that order.
  void Start(CIndexDoc& document, std::vector<CCacheEntry*> entries, bool revisit);
  // Generated pages of the temporary dump (image summaries, enlarged views), shown as they are.
  void ShowPages(CIndexDoc& document, const std::vector<CCacheEntry*>& pages);
  // The next entry of the list; after the last, End.
  void Next();
  // Ends the display: the protocol is unregistered, the program comes to the front.
  void End();
  // The browser went away: its object is reset and a shown display ends.
  void BrowserGone();
  // A link the user followed in the browser: the entry of the shown document with that URL
  // (its "#" part as the place in it) is copied and shown; any other URL is ignored.
  void ShowUrl(const std::string& url);

  // The document whose entries are being shown, while a display runs.
  CIndexDoc* GetShownDocument() const { return m_pDoc; }
  // The state of the running display (a CIndexDoc::State), kIdle when none.
  int GetState() const { return m_pDoc ? m_nState : CIndexDoc::kIdle; }
  bool IsShowing() const { return m_pDoc != nullptr; }

 private:
  class COperation;
  class CCopyGuard;

  bool Begin(CIndexDoc& document, std::vector<CCacheEntry*> entries, bool revisit, bool direct);
  void Step();
  void CheckForBrowser();
  void StartBrowser();
  void WaitForBrowser();
  // The configured browser could not be reached: the system's takes over, or nothing shows.
  void GiveUpOnBrowser(bool tellUser);
  void ShowEntry(CCacheEntry& entry, const std::string& fragment);
  void Copied(bool completed, const std::string& url);
  void ShowPage(CCacheEntry& page);
  void EnterState(int state);
  // The document's display operation or copy went with the document: forget it.
  void DocumentGone();
  // Frees the list and forgets the document.
  void Clear();
  void SetStatus(const std::string& text);
  CBrowser* ActiveBrowser() const;

  CDisplayWindows& m_windows;
  const CClock& m_clock;
  CBrowser* m_pBrowser = nullptr;
  CBrowser* m_pSystemBrowser = nullptr;
  CTempDoc* m_pTempDoc = nullptr;

  CIndexDoc* m_pDoc = nullptr;
  std::vector<CCacheEntry*> m_entries;
  std::size_t m_nIndex = 0;
  bool m_bRevisit = false;
  bool m_bDirect = false;
  bool m_bUseSystemBrowser = false;
  std::string m_strFragment;
  std::int64_t m_tDeadline = 0;
  std::int64_t m_tStarted = 0;
  int m_nState = CIndexDoc::kIdle;
  // The operation or copy that holds the document for this display; its end without us means
  // the document closed.
  const void* m_pHolder = nullptr;
  // What the operations and copies hold of this display: empty once it is gone, so a document
  // that outlives it ends them safely.
  std::shared_ptr<CEntryDisplay*> m_pSelf = std::make_shared<CEntryDisplay*>(this);
};
