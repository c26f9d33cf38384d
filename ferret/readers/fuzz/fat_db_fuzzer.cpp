// A whole "fat.db" file through the page reader, every step to the end.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <sstream>
#include <string>

#include "readers/fat_db_reader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace ferret::readers;
  auto stream =
      std::make_unique<std::istringstream>(std::string(reinterpret_cast<const char*>(data), size));
  FatDbReader reader;
  if (reader.Open(std::move(stream)) != FatDbOpen::kOk) return 0;
  // Each step reads at most one page, so the file's own length bounds the steps.
  const std::size_t limit = size + 2 * 32768;
  for (std::size_t steps = 0; reader.Step().event != FatDbEvent::kFinished; ++steps) {
    if (steps > limit) __builtin_trap();
  }
  return 0;
}
