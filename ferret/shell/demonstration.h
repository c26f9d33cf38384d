// CDemonstration: the guided tour of the program. Its dialog shows nine texts in turn; the
// user's Continue moves from one to the next and, at the steps of the table in
// demonstration.cpp, makes the program do what the text announces (open the browser's cache,
// display entries, dump the cache, remove that dump). An action that runs on in the background
// (loading, dumping) holds the tour until the program says it is done. Portable: the
// application carries the actions out and shows the texts.
#pragma once

#include <cstddef>

// What the demonstration asks the program to do when the user continues.
enum class DemonstrationAction {
  kNone,
  kOpenCache,     // open the browser's cache (or activate it when open)
  kDisplayFirst,  // display the first entry of the cache
  kDump,          // dump the whole cache into the demonstration dump
  kDisplayThree,  // display the first, the second and the last entry of that dump
  kRemoveDump,    // delete the demonstration dump with its files, show the cache again
};

// How an action went.
enum class DemonstrationOutcome {
  kDone,     // the next text follows at once
  kRunning,  // the next text follows when the program reports the end (MoveOn)
  kFailed,   // the demonstration cannot go on and ends
};

// The program as the demonstration drives it.
class CDemonstrationActions {
 public:
  virtual ~CDemonstrationActions() = default;
  // Shows text `step` (from 0); `waiting` while an action runs and Continue must wait.
  virtual void ShowDemonstrationText(std::size_t step, const char* text, bool waiting) = 0;
  virtual DemonstrationOutcome PerformDemonstrationAction(DemonstrationAction action) = 0;
  // The demonstration ended: its dialog goes.
  virtual void CloseDemonstration() = 0;
};

class CDemonstration {
 public:
  explicit CDemonstration(CDemonstrationActions& actions) : m_actions(actions) {}

  // Shows the first text; nothing when one runs already.
  void Start();
  // The dialog's Continue: the action of the shown step, then the next text (at once, or when
  // a running action ends); after the last text the demonstration ends. Ignored while an
  // action runs.
  void Continue();
  // A running action ended (loading's end, the progress dialog's OK): the next text. Ignored
  // when the demonstration waits for nothing, so an unrelated operation never skips a step.
  void MoveOn();
  // The dialog's Cancel, a cancelled load or dump, the program's exit.
  void End();

  bool IsRunning() const { return m_bRunning; }
  bool IsWaiting() const { return m_bWaiting; }
  std::size_t GetStep() const { return m_nStep; }

  static std::size_t StepCount();
  static const char* Text(std::size_t step);
  static DemonstrationAction ActionOf(std::size_t step);

 private:
  void Show();

  CDemonstrationActions& m_actions;
  bool m_bRunning = false;
  bool m_bWaiting = false;
  std::size_t m_nStep = 0;
};
