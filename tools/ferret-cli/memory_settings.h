// Settings kept in memory for one run of the command-line front end: every setting starts at
// its default and command-line options change them; nothing is written anywhere.
#pragma once

#include <map>
#include <string>

#include "base/settings_backend.h"

class CMemorySettingsBackend : public CSettingsBackend {
 public:
  std::string ReadString(const std::string& file, const std::string& section,
                         const std::string& key, const std::string& defaultValue,
                         std::size_t maxLength) override;
  void WriteString(const std::string& file, const std::string& section, const std::string& key,
                   const std::string& value) override;
  void DeleteKey(const std::string& file, const std::string& section,
                 const std::string& key) override;
  void DeleteSection(const std::string& file, const std::string& section) override;

 private:
  static std::string Key(const std::string& section, const std::string& key);
  std::map<std::string, std::string> m_values;  // "section\nkey" in lower case
};
