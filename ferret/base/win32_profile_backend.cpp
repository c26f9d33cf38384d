/*
 * Maps the settings backend's read, write and delete calls onto the Win32 private-profile string
 * functions, passing file, section and key straight through. A null value tells
 * WritePrivateProfileStringA to remove one key, and a null key and value remove the whole section.
 */
#include "base/win32_profile_backend.h"

#include <windows.h>

#include <vector>

std::string CWin32ProfileBackend::ReadString(const std::string& file, const std::string& section,
                                             const std::string& key,
                                             const std::string& defaultValue,
                                             std::size_t maxLength) {
  // The extra byte leaves room for the terminating null, so up to maxLength characters come back
  // and longer values are cut short.
  std::vector<char> buffer(maxLength + 1);
  DWORD length =
      GetPrivateProfileStringA(section.c_str(), key.c_str(), defaultValue.c_str(), buffer.data(),
                               static_cast<DWORD>(buffer.size()), file.c_str());
  // The returned count leaves out the terminating null, so the string holds just the copied
  // characters; a missing key yields defaultValue.
  return std::string(buffer.data(), length);
}

void CWin32ProfileBackend::WriteString(const std::string& file, const std::string& section,
                                       const std::string& key, const std::string& value) {
  WritePrivateProfileStringA(section.c_str(), key.c_str(), value.c_str(), file.c_str());
}

void CWin32ProfileBackend::DeleteKey(const std::string& file, const std::string& section,
                                     const std::string& key) {
  WritePrivateProfileStringA(section.c_str(), key.c_str(), nullptr, file.c_str());
}

void CWin32ProfileBackend::DeleteSection(const std::string& file, const std::string& section) {
  WritePrivateProfileStringA(section.c_str(), nullptr, nullptr, file.c_str());
}
