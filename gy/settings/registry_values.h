// Settings values in the registry: string values in keys below one root key, by default
// \Software\Quillmark\Glyphary of the current user.
#pragma once

#include <windows.h>

#include <string>

#include "settings/settings_values.h"

inline constexpr char kGlypharyKey[] = "Software\\Quillmark\\Glyphary";

class TRegistryValues : public TSettingsValues {
 public:
  explicit TRegistryValues(HKEY root = HKEY_CURRENT_USER, std::string path = kGlypharyKey)
      : root_(root), path_(std::move(path)) {}

  std::optional<std::string> Read(const std::string& key, const std::string& name) override;
  void Write(const std::string& key, const std::string& name, const std::string& value) override;
  void CreateKey(const std::string& key) override;
  void DeleteKey(const std::string& key) override;

 private:
  std::string PathOf(const std::string& key) const;
  HKEY root_;
  std::string path_;
};
