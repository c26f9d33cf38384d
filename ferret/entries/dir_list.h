// The file names of one directory, for fast existence tests while a cache loads. Each name
// matches one lookup only; names are compared without regard to case.
#pragma once

#include <string>
#include <string_view>
#include <vector>

class CDirList {
 public:
  // Lists the files of `directory` (sub-directories left out).
  explicit CDirList(const std::string& directory);
  // A list of the given names (tests).
  CDirList(std::string directory, const std::vector<std::string>& names);

  // True when an unmatched name equal to `name` (without regard to case) is listed; that
  // name is then used up.
  bool Find(std::string_view name);

  const std::string& Directory() const { return m_strDirectory; }
  std::size_t Count() const { return m_records.size(); }

  // The sum, modulo 256, of the name's characters converted to upper case.
  static unsigned char Checksum(std::string_view name);

 private:
  struct Record {
    unsigned char checksum;
    bool matched;
    std::string name;
  };
  void Add(const std::vector<std::string>& names);

  std::string m_strDirectory;
  std::vector<Record> m_records;  // ascending checksum, equal checksums in listing order
};
