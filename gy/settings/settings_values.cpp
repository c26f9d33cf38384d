/*
 * Keeps settings values in memory as a map of keys to maps of names to strings. Write creates
 * missing levels, and Read returns none when either the key or the name is missing.
 */
#include "settings/settings_values.h"

std::optional<std::string> TMemorySettingsValues::Read(const std::string& key,
                                                       const std::string& name) {
  auto values = Keys.find(key);
  if (values == Keys.end()) return std::nullopt;
  auto value = values->second.find(name);
  if (value == values->second.end()) return std::nullopt;
  return value->second;
}

void TMemorySettingsValues::Write(const std::string& key, const std::string& name,
                                  const std::string& value) {
  Keys[key][name] = value;
}

void TMemorySettingsValues::DeleteKey(const std::string& key) {
  // The key and every key below it.
  for (auto it = Keys.begin(); it != Keys.end();) {
    // Deleting "Toolbars" takes "Toolbars\\tobTools" but not "ToolbarsOld", because the character
    // right after the prefix must be a backslash.
    bool below = it->first.size() > key.size() && it->first.compare(0, key.size(), key) == 0 &&
                 it->first[key.size()] == '\\';
    if (it->first == key || below)
      it = Keys.erase(it);
    else
      ++it;
  }
}
