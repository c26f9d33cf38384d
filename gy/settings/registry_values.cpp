/*
 * Implements TSettingsValues on the registry. Each call opens or creates the key it needs under
 * root_ and path_, does one operation and lets the key go, so no handle is held between calls.
 * Values are REG_SZ strings, and read failures show only as a missing value.
 */
#include "settings/registry_values.h"

#include <shlwapi.h>

#include <vector>

#include "forms/scoped_handles.h"

using gy::forms::TRegistryKey;

// An empty key gives path_ itself, which is where TRootKey's values live.
std::string TRegistryValues::PathOf(const std::string& key) const {
  return key.empty() ? path_ : path_ + "\\" + key;
}

std::optional<std::string> TRegistryValues::Read(const std::string& key, const std::string& name) {
  TRegistryKey opened;
  if (RegOpenKeyExA(root_, PathOf(key).c_str(), 0, KEY_QUERY_VALUE, opened.Receive()) !=
      ERROR_SUCCESS)
    return std::nullopt;
  // The first query learns only the type and size; a value of any type but REG_SZ reads as
  // missing.
  DWORD type = 0, size = 0;
  if (RegQueryValueExA(opened.Get(), name.c_str(), nullptr, &type, nullptr, &size) !=
          ERROR_SUCCESS ||
      type != REG_SZ)
    return std::nullopt;
  // The stored text need not end with its zero: room for one more.
  std::vector<char> data(size + 1, '\0');
  if (RegQueryValueExA(opened.Get(), name.c_str(), nullptr, nullptr,
                       reinterpret_cast<BYTE*>(data.data()), &size) != ERROR_SUCCESS)
    return std::nullopt;
  return std::string(data.data());
}

void TRegistryValues::Write(const std::string& key, const std::string& name,
                            const std::string& value) {
  TRegistryKey created;
  // RegCreateKeyEx also creates any missing keys on the path, and a failure drops the value
  // silently.
  if (RegCreateKeyExA(root_, PathOf(key).c_str(), 0, nullptr, 0, KEY_SET_VALUE, nullptr,
                      created.Receive(), nullptr) != ERROR_SUCCESS)
    return;
  // The size counts the terminating zero.
  RegSetValueExA(created.Get(), name.c_str(), 0, REG_SZ,
                 reinterpret_cast<const BYTE*>(value.c_str()),
                 static_cast<DWORD>(value.size() + 1));
}

void TRegistryValues::CreateKey(const std::string& key) {
  TRegistryKey created;
  RegCreateKeyExA(root_, PathOf(key).c_str(), 0, nullptr, 0, KEY_READ, nullptr, created.Receive(),
                  nullptr);
}

void TRegistryValues::DeleteKey(const std::string& key) {
  // The key and everything below it, as RegDeleteKey alone does not.
  SHDeleteKeyA(root_, PathOf(key).c_str());
}
