// Progress of a document's long operation, shown by the progress dialog (notify::kProgress
// and notify::kProgressFinal carry it).
#pragma once

#include <cstdint>
#include <string>

#include "framework/object.h"

class CProgressInfo : public CObject {
 public:
  void Reset() { *this = CProgressInfo(); }

  std::uint32_t m_nFileCount = 0;
  std::uint32_t m_nTotalSize = 0;  // or the operation's second statistic (matches, images)
  std::uint32_t m_nExpected = 0;   // expected number of steps
  std::uint32_t m_nDone = 0;       // steps done
  std::string m_strStatus;         // "Processing:" text
};

// The dialog's percentage: done x 100 / expected, 99 while done is below expected, 100
// when expected is 0 or done has reached it.
int ProgressPercent(const CProgressInfo& progress);

// The progress dialog applies an ordinary update only when at least 251 milliseconds (of
// the system tick count) have passed since the last applied one, or always while the
// journal's debug-output flag is set.
inline constexpr std::uint32_t kProgressThrottleMs = 251;
inline bool ProgressUpdateDue(std::uint32_t nowTicks, std::uint32_t lastAppliedTicks, bool debug) {
  return debug || nowTicks - lastAppliedTicks >= kProgressThrottleMs;
}
