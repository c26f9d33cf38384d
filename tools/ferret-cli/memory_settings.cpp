#include "ferret-cli/memory_settings.h"

#include "framework/string_routines.h"

// Lower-casing both parts makes lookups case-insensitive: ("Dump", "Path") and ("dump", "PATH")
// both give "dump\npath".
std::string CMemorySettingsBackend::Key(const std::string& section, const std::string& key) {
  return LowerCased(section) + "\n" + LowerCased(key);
}

std::string CMemorySettingsBackend::ReadString(const std::string&, const std::string& section,
                                               const std::string& key,
                                               const std::string& defaultValue,
                                               std::size_t maxLength) {
  // The file argument is ignored, so every file shares one set of values.
  auto found = m_values.find(Key(section, key));
  const std::string& value = found == m_values.end() ? defaultValue : found->second;
  // A maxLength past the end returns the whole value.
  return value.substr(0, maxLength);
}

void CMemorySettingsBackend::WriteString(const std::string&, const std::string& section,
                                         const std::string& key, const std::string& value) {
  m_values[Key(section, key)] = value;
}

void CMemorySettingsBackend::DeleteKey(const std::string&, const std::string& section,
                                       const std::string& key) {
  m_values.erase(Key(section, key));
}

void CMemorySettingsBackend::DeleteSection(const std::string&, const std::string& section) {
  // The trailing "\n" keeps section "a" from matching keys of section "ab".
  const std::string prefix = LowerCased(section) + "\n";
  // The map is sorted, so all keys of one section are contiguous from lower_bound; erase returns
  // the next element, which keeps the loop valid.
  for (auto it = m_values.lower_bound(prefix);
       it != m_values.end() && it->first.starts_with(prefix);)
    it = m_values.erase(it);
}
