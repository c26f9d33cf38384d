// A portable private-profile file with the semantics of the Windows profile functions that
// FERRET relies on. Every call reads the file afresh; every change rewrites the whole file
// through a temporary file, keeping the other lines as they were. Lines end with CR LF.
#pragma once

#include "base/settings_backend.h"

class CIniFileBackend : public CSettingsBackend {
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
