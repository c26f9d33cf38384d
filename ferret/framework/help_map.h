// The context map of the help project: which page each help context opens. Read from the
// help project file (".hhp") shipped with the pages, whose [MAP] section names each context
// ("HIDR_MAINFRAME=0x20080") and whose [ALIAS] section gives the named context's page
// ("HIDR_MAINFRAME=index.html").
#pragma once

#include <cstdint>
#include <istream>
#include <map>
#include <string>

// The help contexts the framework sends: a toolbar button's command + kCommandHelpBase; a
// frame, document type or dialog by its resource number + kResourceHelpBase; a dialog's
// control by its identifier + kControlHelpBase.
inline constexpr std::uint32_t kCommandHelpBase = 0x10000;
inline constexpr std::uint32_t kResourceHelpBase = 0x20000;
inline constexpr std::uint32_t kControlHelpBase = 0x50000;

class CHelpMap {
 public:
  static constexpr const char* kContentsPage = "index.html";

  // Reads the [MAP] and [ALIAS] sections; malformed lines and names without both a number and
  // a page are left out.
  static CHelpMap Read(std::istream& project);

  // The page of `context`, or the contents page when the map has none.
  std::string PageFor(std::uint32_t context) const;
  const std::map<std::uint32_t, std::string>& Pages() const { return m_pages; }

 private:
  std::map<std::uint32_t, std::string> m_pages;
};
