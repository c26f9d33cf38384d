// The help's context map: which page of the help each help context opens. Read from the help
// project (gy.hhp) that lies with the pages: its [MAP] section names each context the windows
// send ("HIDD_FONT_PROPERTIES=0x049C"), its [ALIAS] section gives that name its page
// ("HIDD_FONT_PROPERTIES=font_properties.html").
#pragma once

#include <cstdint>
#include <istream>
#include <map>
#include <string>

class THelpMap {
 public:
  static constexpr const char* kContentsPage = "index.html";

  // Lines that do not read, and names without both a number and a page, are left out.
  static THelpMap Read(std::istream& project);

  // The page of `context`; the contents when the map has none.
  std::string PageFor(std::uint32_t context) const;
  const std::map<std::uint32_t, std::string>& Pages() const { return pages_; }

 private:
  std::map<std::uint32_t, std::string> pages_;
};
