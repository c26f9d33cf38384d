// FERRET's journal: a text file with one line per noteworthy event, each tagged with its
// level. Off unless the diagnostic trace is on; logging while it is closed costs one test.
//
//   "**** Journal started on Wed Jun 24 10:15:00 1998"
//   " INFO: Cache Ferret version 2.00 built Jun 24 1998"
//   "**** Journal closed on Wed Jun 24 10:20:00 1998"
//
// Lines end with CR LF. A message line with its prefix, line break and terminating zero
// holds at most 4108 bytes; longer messages are cut. The journal never reports an error.
#pragma once

#include <cstdio>
#include <string>

#include "base/clock.h"
#include "base/debug_output.h"
#include "framework/string_routines.h"

class CJournal {
 public:
  static constexpr int kForce = 0;
  static constexpr int kError = 1;
  static constexpr int kInfo = 2;
  static constexpr int kDetail = 3;
  static constexpr int kThreshold = 3;
  static constexpr std::size_t kMaxLineBytes = 4108;

  CJournal() = default;
  ~CJournal();  // closes with the closing line
  CJournal(const CJournal&) = delete;
  CJournal& operator=(const CJournal&) = delete;

  // Creates or truncates `path` and writes the opening line; stays closed on failure.
  void Open(const std::string& path);
  // Writes the closing line and closes; nothing when closed already.
  void Close();
  // Off: Close. On: Open(path) unless a file is open.
  void Enable(bool on, const std::string& path);
  bool IsOpen() const { return m_file != nullptr; }

  // Writes one message line at `level` (0 FORCE, 1 ERROR, 2 INFO, 3 DETAIL; any other
  // level is written as UNKNOWN after an INFO line "Unconverted value %d").
  void Log(int level, const char* format, ...) FERRET_PRINTF(3, 4);

  // Flush the file after every line.
  void SetFlushOnWrite(bool on) { m_bFlush = on; }
  bool FlushOnWrite() const { return m_bFlush; }
  // The debug-output flag: the "debug" setting as read at start-up. While set, every
  // message line also goes to the debugger output, and some operations write extra lines
  // or skip throttling.
  void SetDebugOutput(bool on) { m_bDebugOutput = on; }
  bool DebugOutput() const { return m_bDebugOutput; }
  // Sends `text` to the debugger output whatever the flag says.
  void SendToDebugger(const char* text);

  unsigned long LinesWritten() const { return m_nLines; }

  // Seams: the clock for the opening and closing lines (none: the system clock) and the
  // debugger output (none: nothing is sent).
  void SetClock(const CClock* clock) { m_pClock = clock; }
  void SetDebugSink(CDebugOutput* sink) { m_pDebugSink = sink; }

 private:
  void WriteLine(const char* name, const std::string& message);
  std::string NowText() const;

  std::FILE* m_file = nullptr;
  bool m_bFlush = false;
  bool m_bDebugOutput = false;
  unsigned long m_nLines = 0;
  const CClock* m_pClock = nullptr;
  CDebugOutput* m_pDebugSink = nullptr;
};

// The program's one journal.
CJournal& Journal();
