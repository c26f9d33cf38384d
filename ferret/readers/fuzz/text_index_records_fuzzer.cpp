// Netscape 1.x and 16-bit Explorer index lines: every line of the input through both
// record readers.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "readers/text_index_records.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view input(reinterpret_cast<const char*>(data), size);
  while (!input.empty()) {
    std::size_t end = input.find('\n');
    std::string_view line = input.substr(0, end);
    if (auto record = ferret::readers::Netscape1Record(line)) {
      if (record->url.size() > line.size()) __builtin_trap();
    }
    if (auto record = ferret::readers::Explorer16Record(line)) {
      if (record->localFile.size() > line.size()) __builtin_trap();
    }
    if (end == std::string_view::npos) break;
    input.remove_prefix(end + 1);
  }
  return 0;
}
