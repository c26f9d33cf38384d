// Where GY's settings are kept: named string values in keys below one root key. The program
// keeps them in the registry of the current user; tests keep them in memory or in a scratch
// registry key.
#pragma once

#include <map>
#include <optional>
#include <string>

class TSettingsValues {
 public:
  virtual ~TSettingsValues() = default;
  // The value `name` of `key` ("" for the root key itself, else a path below it such as
  // "Toolbars\\tobTools"); none when the key or the value is missing or no string.
  virtual std::optional<std::string> Read(const std::string& key, const std::string& name) = 0;
  // Writes `name` = `value` into `key`, creating the key when missing. Failures are not
  // reported: the program carries on with what it has.
  virtual void Write(const std::string& key, const std::string& name, const std::string& value) = 0;
  // Creates `key` when it is missing.
  virtual void CreateKey(const std::string& key) = 0;
  // Deletes `key` with all its values (and keys below it).
  virtual void DeleteKey(const std::string& key) = 0;
};

// Values held in memory, keyed by key and name.
class TMemorySettingsValues : public TSettingsValues {
 public:
  std::optional<std::string> Read(const std::string& key, const std::string& name) override;
  void Write(const std::string& key, const std::string& name, const std::string& value) override;
  void CreateKey(const std::string& key) override { Keys[key]; }
  void DeleteKey(const std::string& key) override;

  std::map<std::string, std::map<std::string, std::string>> Keys;
};
