// A registry value given for as long as a test needs it: set or removed on construction, put
// back as it was (or removed again) on destruction.
#pragma once

#include <windows.h>

#include <optional>
#include <string>
#include <vector>

#include "forms/scoped_handles.h"

namespace gy::forms {

class TScopedRegistryValue {
 public:
  // Gives `name` under `root`\`key` the text `value`, or removes it when `value` is empty.
  TScopedRegistryValue(HKEY root, const std::string& key, const std::string& name,
                       const std::optional<std::string>& value);
  ~TScopedRegistryValue();
  TScopedRegistryValue(const TScopedRegistryValue&) = delete;
  TScopedRegistryValue& operator=(const TScopedRegistryValue&) = delete;

  // False when the key could not be opened for writing (a user without the right to write
  // it): then nothing was changed.
  bool Applied() const { return static_cast<bool>(key_); }

 private:
  TRegistryKey key_;
  std::string name_;
  bool hadValue_ = false;
  DWORD oldType_ = REG_NONE;
  std::vector<BYTE> oldData_;
};

}  // namespace gy::forms
