// Fuzzes entity decoding; encoding then decoding gives back any text.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "html/html_entities.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const std::string decoded = DecodeEntities(text);
  if (decoded.size() > text.size()) std::abort();
  if (DecodeEntities(EncodeEntities(text)) != text) std::abort();
  return 0;
}
