/*
 * Example: 1 step done of 3 expected gives 33, and 0 expected gives 100. The product is taken in
 * 64 bits.
 */
#include "entries/progress_info.h"

int ProgressPercent(const CProgressInfo& progress) {
  if (progress.m_nExpected == 0 || progress.m_nDone >= progress.m_nExpected) return 100;
  std::uint64_t percent =
      static_cast<std::uint64_t>(progress.m_nDone) * 100u / progress.m_nExpected;
  return percent > 99 ? 99 : static_cast<int>(percent);
}
