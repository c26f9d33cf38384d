// The settings backend of the program: the system's private-profile functions. A file
// name without a folder lives in the Windows folder.
#pragma once

#include "base/settings_backend.h"

class CWin32ProfileBackend : public CSettingsBackend {
 public:
  std::string ReadString(const std::string& file, const std::string& section,
                         const std::string& key, const std::string& defaultValue,
                         std::size_t maxLength) override;
  void WriteString(const std::string& file, const std::string& section, const std::string& key,
                   const std::string& value) override;
  void DeleteKey(const std::string& file, const std::string& section,
                 const std::string& key) override;
  void DeleteSection(const std::string& file, const std::string& section) override;
};
