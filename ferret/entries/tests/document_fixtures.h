// Stand-ins for the Win32 edge in document tests: a list view that records notifications
// and offers a selection, a host that records what documents ask of the application, a
// journal captured in a scratch file, and an operation that records how it is driven.
#pragma once

#include <string>
#include <vector>

#include "base/journal.h"
#include "base/settings_store.h"
#include "entries/cache_entry.h"
#include "entries/entry_view.h"
#include "entries/index_doc.h"
#include "entries/notifications.h"
#include "entries/progress_info.h"
#include "framework/document.h"
#include "framework/tests/scratch_directory.h"

class RecordingListView : public CViewObserver, public CEntryView {
 public:
  struct Update {
    int hint;
    CObject* object;
    CProgressInfo progress;  // a copy when the object was the progress record
  };

  void OnUpdate(CViewObserver*, int hint, CObject* object) override {
    Update update{hint, object, {}};
    if (auto* progress = dynamic_cast<CProgressInfo*>(object)) update.progress = *progress;
    updates.push_back(update);
    if (hint == notify::kDeleteItem) deleted.push_back(static_cast<CCacheEntry*>(object)->m_pszUrl);
    if (hint == notify::kSelectAndShowItem)
      shown.push_back(static_cast<CCacheEntry*>(object)->m_pszUrl);
  }
  std::vector<CCacheEntry*> GetSelectedEntries() const override { return selected; }
  int GetFilterMode() const override { return filterMode; }

  std::vector<int> Hints() const {
    std::vector<int> hints;
    for (const Update& update : updates) hints.push_back(update.hint);
    return hints;
  }

  std::vector<Update> updates;
  std::vector<std::string> deleted;
  std::vector<std::string> shown;
  std::vector<CCacheEntry*> selected;
  int filterMode = kListAll;
};

// An operation that counts what the document calls and ends itself after `stepsToEnd` steps.
// What it counts lives in a log of the test, so it can be read after the operation is gone.
class RecordingOperation : public CIndexOperation {
 public:
  struct Log {
    int begun = 0;
    int steps = 0;
    int cancelled = 0;
    int destroyed = 0;
  };

  RecordingOperation(Log& log, int state, int stepsToEnd = 1000, bool cancellable = true)
      : m_log(log), m_nState(state), m_nStepsToEnd(stepsToEnd), m_bCancellable(cancellable) {}
  ~RecordingOperation() override { ++m_log.destroyed; }

  int State() const override { return m_nState; }
  void Begin(CIndexDoc&) override { ++m_log.begun; }
  void Step(CIndexDoc& document) override {
    if (m_log.steps + 1 == m_nStepsToEnd) document.EndOperation();
    ++m_log.steps;  // an operation that ended itself lives until its step returns
  }
  bool IsCancellable() const override { return m_bCancellable; }
  void Cancel(CIndexDoc&) override { ++m_log.cancelled; }

 private:
  Log& m_log;
  int m_nState;
  int m_nStepsToEnd;
  bool m_bCancellable;
};

class RecordingHost : public CDocumentHost {
 public:
  void CloseDocument(CDocument&) override { ++closed; }
  void DocumentTitleChanged(CDocument&) override {}
  void SetStatusText(const std::string& text) override { statusTexts.push_back(text); }
  void AddToRecentFileList(const std::string& path) override { recent.push_back(path); }
  void RemoveFromRecentFileList(const std::string& path) override {
    removedFromRecent.push_back(path);
  }
  bool IsDemonstrationRunning() const override { return demonstration; }
  void DemonstrationMoveOn() override { ++demonstrationMoves; }
  void EndDemonstration() override { demonstration = false; }

  int closed = 0;
  bool demonstration = false;
  int demonstrationMoves = 0;
  std::vector<std::string> statusTexts;
  std::vector<std::string> recent;
  std::vector<std::string> removedFromRecent;
};

// Points the program's journal and settings at scratch files for one test.
class ScratchProgramState {
 public:
  ScratchProgramState() {
    Settings().SetFile(scratch.Path("FERRET.INI"));
    Journal().SetFlushOnWrite(true);  // every line readable at once
    Journal().Open(scratch.Path("journal.txt"));
  }
  ~ScratchProgramState() {
    Journal().Close();
    Journal().SetFlushOnWrite(false);
    Settings().SetFile("");
  }
  // The journal's message lines so far (without the opening line).
  std::vector<std::string> JournalLines() {
    std::string text = ScratchDirectory::Read(scratch.Path("journal.txt"));
    std::vector<std::string> lines;
    std::size_t start = text.find("\r\n") + 2;
    for (std::size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2) {
      lines.push_back(text.substr(start, end - start));
    }
    return lines;
  }
  bool JournalHas(const std::string& line) {
    for (const std::string& written : JournalLines()) {
      if (written == line) return true;
    }
    return false;
  }

  ScratchDirectory scratch;
};
