/*
 * Creates a uniquely named folder under the system temporary folder, and removes it with all its
 * contents on destruction.
 */
#include "readers/tests/scratch_directory.h"

#include <atomic>
#include <chrono>

namespace ferret::readers::testing {

ScratchDirectory::ScratchDirectory() {
  // A counter shared by all instances keeps names distinct even when two folders are made at the
  // same clock tick.
  static std::atomic<unsigned> serial{0};
  auto stamp = std::chrono::steady_clock::now().time_since_epoch().count();
  path_ = std::filesystem::temp_directory_path() /
          ("ferret-readers-" + std::to_string(stamp) + "-" + std::to_string(serial++));
  std::filesystem::create_directories(path_);
}

ScratchDirectory::~ScratchDirectory() {
  std::error_code ignored;
  // Removal errors are swallowed through the error code rather than thrown.
  std::filesystem::remove_all(path_, ignored);
}

}  // namespace ferret::readers::testing
