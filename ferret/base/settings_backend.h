// Where the settings store keeps its values: a private profile file of sections and keys.
// Section and key names are compared without regard to case. The Win32 backend calls the
// system's private-profile functions; CIniFileBackend does the same work portably.
#pragma once

#include <cstddef>
#include <string>

class CSettingsBackend {
 public:
  virtual ~CSettingsBackend() = default;

  // The value of `key` in `section` of `file` as the system's profile-string read gives
  // it (blanks around the value dropped, one pair of matching quotes removed), cut to
  // `maxLength` characters; `defaultValue` (without trailing blanks) when the key is missing.
  virtual std::string ReadString(const std::string& file, const std::string& section,
                                 const std::string& key, const std::string& defaultValue,
                                 std::size_t maxLength) = 0;
  // Sets `key` to `value`, creating the section and the key as needed.
  virtual void WriteString(const std::string& file, const std::string& section,
                           const std::string& key, const std::string& value) = 0;
  // Removes `key` from `section`.
  virtual void DeleteKey(const std::string& file, const std::string& section,
                         const std::string& key) = 0;
  // Removes `section` with all its keys.
  virtual void DeleteSection(const std::string& file, const std::string& section) = 0;
};
