// Browser configurations written into the real system for a test (the test prefix under
// Wine): registry values in the 32-bit view, ini files, WIN.INI entries. Everything written
// is taken away again, and every value it replaced put back, when the object goes. Windows
// only.
#pragma once

#include <windows.h>

#include <string>
#include <utility>
#include <vector>

#include "framework/scoped_handles.h"

inline std::string WindowsDirectory() {
  char directory[MAX_PATH] = "";
  GetWindowsDirectoryA(directory, MAX_PATH);
  return directory;
}

// Writes registry values, ini files and WIN.INI entries, and removes all it wrote.
class SystemConfiguration {
 public:
  SystemConfiguration() = default;
  SystemConfiguration(const SystemConfiguration&) = delete;
  SystemConfiguration& operator=(const SystemConfiguration&) = delete;
  ~SystemConfiguration() {
    for (auto it = winIni_.rbegin(); it != winIni_.rend(); ++it)
      WriteProfileStringA(it->section.c_str(), it->key.c_str(),
                          it->previous.empty() ? nullptr : it->previous.c_str());
    for (const std::string& file : files_) DeleteFileA(file.c_str());
    for (auto it = replaced_.rbegin(); it != replaced_.rend(); ++it) it->Restore();
    for (auto it = createdKeys_.rbegin(); it != createdKeys_.rend(); ++it) {
      const std::size_t slash = it->second.rfind('\\');
      HKEY parent = nullptr;
      if (RegOpenKeyExA(it->first, it->second.substr(0, slash).c_str(), 0,
                        KEY_ALL_ACCESS | KEY_WOW64_32KEY, &parent) != ERROR_SUCCESS)
        continue;
      CScopedRegKey owned(parent);
      RegDeleteTreeA(parent, it->second.substr(slash + 1).c_str());
    }
  }

  // False when the system refuses (no rights to the machine keys).
  bool SetRegistry(HKEY root, const std::string& key, const std::string& name,
                   const std::string& value) {
    if (!RememberFirstNewKey(root, key)) replaced_.push_back(ReplacedValue::Read(root, key, name));
    HKEY handle = nullptr;
    if (RegCreateKeyExA(root, key.c_str(), 0, nullptr, 0, KEY_SET_VALUE | KEY_WOW64_32KEY, nullptr,
                        &handle, nullptr) != ERROR_SUCCESS)
      return false;
    CScopedRegKey owned(handle);
    return RegSetValueExA(handle, name.c_str(), 0, REG_SZ,
                          reinterpret_cast<const BYTE*>(value.c_str()),
                          static_cast<DWORD>(value.size() + 1)) == ERROR_SUCCESS;
  }
  // Writes `text` to `path` when no file is there yet; false otherwise.
  bool WriteFile(const std::string& path, const std::string& text) {
    if (GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES) return false;
    CScopedHandle file(CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                   FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file) return false;
    files_.push_back(path);
    DWORD written = 0;
    return ::WriteFile(file.Get(), text.data(), static_cast<DWORD>(text.size()), &written,
                       nullptr) &&
           written == text.size();
  }
  bool SetWinIni(const std::string& section, const std::string& key, const std::string& value) {
    char previous[512] = "";
    GetProfileStringA(section.c_str(), key.c_str(), "", previous, sizeof previous);
    winIni_.push_back({section, key, previous});
    return WriteProfileStringA(section.c_str(), key.c_str(), value.c_str());
  }

 private:
  struct WinIniEntry {
    std::string section, key, previous;
  };
  // A value of a key that was there before the test: what it held, to be put back (a
  // browser the system really has keeps its registration).
  struct ReplacedValue {
    HKEY root = nullptr;
    std::string key, name;
    bool existed = false;
    DWORD type = REG_SZ;
    std::vector<BYTE> data;

    static ReplacedValue Read(HKEY root, const std::string& key, const std::string& name) {
      ReplacedValue value;
      value.root = root;
      value.key = key;
      value.name = name;
      HKEY handle = nullptr;
      if (RegOpenKeyExA(root, key.c_str(), 0, KEY_READ | KEY_WOW64_32KEY, &handle) != ERROR_SUCCESS)
        return value;
      CScopedRegKey owned(handle);
      DWORD size = 0;
      if (RegQueryValueExA(handle, name.c_str(), nullptr, &value.type, nullptr, &size) !=
          ERROR_SUCCESS)
        return value;
      value.data.resize(size);
      value.existed = RegQueryValueExA(handle, name.c_str(), nullptr, &value.type,
                                       value.data.data(), &size) == ERROR_SUCCESS;
      value.data.resize(size);
      return value;
    }
    void Restore() const {
      HKEY handle = nullptr;
      if (RegOpenKeyExA(root, key.c_str(), 0, KEY_SET_VALUE | KEY_WOW64_32KEY, &handle) !=
          ERROR_SUCCESS)
        return;
      CScopedRegKey owned(handle);
      if (existed)
        RegSetValueExA(handle, name.c_str(), 0, type, data.data(), static_cast<DWORD>(data.size()));
      else
        RegDeleteValueA(handle, name.c_str());
    }
  };
  // Remembers the outermost key of `key` that does not exist yet; false when the whole key
  // is there already.
  bool RememberFirstNewKey(HKEY root, const std::string& key) {
    for (std::size_t end = key.find('\\');; end = key.find('\\', end + 1)) {
      const std::string prefix = key.substr(0, end);
      HKEY handle = nullptr;
      if (RegOpenKeyExA(root, prefix.c_str(), 0, KEY_READ | KEY_WOW64_32KEY, &handle) !=
          ERROR_SUCCESS) {
        createdKeys_.emplace_back(root, prefix);
        return true;
      }
      CScopedRegKey opened(handle);
      if (end == std::string::npos) return false;
    }
  }

  std::vector<std::pair<HKEY, std::string>> createdKeys_;
  std::vector<ReplacedValue> replaced_;
  std::vector<std::string> files_;
  std::vector<WinIniEntry> winIni_;
};
