// Fuzzes URL parsing and resolution: the input is a base URL, a line feed and a link.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "html/url_parts.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  const std::size_t split = input.find('\n');
  const std::string_view baseText = input.substr(0, split);
  const std::string_view link = split == std::string_view::npos ? input : input.substr(split + 1);

  CUrlParts base;
  base.Parse(baseText);
  CUrlParts url;
  url.Parse(link, &base);
  const std::string composed = url.Compose();
  (void)url.SameHost(base);
  (void)url.SameDirectoryOrBelow(base);
  // A composed URL with a host (and no "#", which would start a fragment) parses to itself.
  if (!url.m_opaque && !url.m_host.empty() && composed.find('#') == std::string::npos) {
    CUrlParts again;
    again.Parse(composed);
    if (again.Compose() != composed) std::abort();
  }
  return 0;
}
