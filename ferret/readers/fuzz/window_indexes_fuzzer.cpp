// A whole "mosaic.csh" or "DCACHE.URL" (by the first input byte) through its window reader.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <sstream>
#include <string>

#include "readers/window_index_readers.h"

namespace {

template <typename Reader>
void ReadToTheEnd(Reader& reader, std::size_t size) {
  // Every record read takes at least one byte, so the input's size bounds the records.
  for (std::size_t records = 0;; ++records) {
    auto next = reader.Next();
    if (next.outcome != ferret::readers::RecordOutcome::kRead) break;
    if (next.length == 0 || records > size) __builtin_trap();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace ferret::readers;
  if (size == 0) return 0;
  auto stream = std::make_unique<std::istringstream>(
      std::string(reinterpret_cast<const char*>(data) + 1, size - 1));
  if (data[0] & 1) {
    OperaIndexReader reader;
    reader.Open(std::move(stream));
    ReadToTheEnd(reader, size);
  } else {
    MosaicIndexReader reader;
    reader.Open(std::move(stream));
    ReadToTheEnd(reader, size);
  }
  return 0;
}
