// Feeds arbitrary bytes to the response header parser in pieces whose sizes the input
// chooses, then looks up the headers the client reads, and parses their dates.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "grab/http_date.h"
#include "grab/http_head.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const std::size_t piece = 1 + data[0] % 64;
  std::string_view bytes(reinterpret_cast<const char*>(data) + 1, size - 1);
  CHttpHead head;
  while (!bytes.empty() && !head.IsComplete() && !head.HasOverflowed()) {
    const std::string_view chunk = bytes.substr(0, piece);
    const std::size_t taken = head.Feed(chunk);
    if (taken > chunk.size()) __builtin_trap();
    bytes.remove_prefix(chunk.size());
  }
  for (const char* name : {"Content-Type", "Content-Length", "Location", "Last-Modified"})
    if (auto value = head.Find(name)) ParseHttpDate(*value);
  ParseHttpDate(std::string_view(reinterpret_cast<const char*>(data), size));
  return 0;
}
