// A browser system held in memory for the lookup tests: registry values, ini values (the
// file names compared without regard to case, as Windows does) and existing files.
#pragma once

#include <cctype>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "browser/browser_system.h"

class MemoryBrowserSystem : public CBrowserSystem {
 public:
  void SetRegistry(RegistryRoot root, const std::string& key, const std::string& name,
                   const std::string& value) {
    registry_[{root, Lower(key), Lower(name)}] = value;
  }
  void SetProfile(const std::string& file, const std::string& section, const std::string& key,
                  const std::string& value) {
    profiles_[{Lower(file), Lower(section), Lower(key)}] = value;
  }
  void AddFile(const std::string& path) { files_.insert(Lower(path)); }
  void SetWin32s(bool on) { win32s_ = on; }
  std::string Profile(const std::string& file, const std::string& section,
                      const std::string& key) const {
    auto found = profiles_.find({Lower(file), Lower(section), Lower(key)});
    return found == profiles_.end() ? std::string() : found->second;
  }

  std::optional<std::string> ReadRegistry(RegistryRoot root, const std::string& key,
                                          const std::string& name, std::size_t maxChars) override {
    auto found = registry_.find({root, Lower(key), Lower(name)});
    if (found == registry_.end()) return std::nullopt;
    return found->second.substr(0, maxChars);
  }
  std::string ReadProfile(const std::string& file, const std::string& section,
                          const std::string& key, std::size_t maxChars) override {
    return Profile(file, section, key).substr(0, maxChars);
  }
  void WriteProfile(const std::string& file, const std::string& section, const std::string& key,
                    const std::string& value) override {
    SetProfile(file, section, key, value);
  }
  bool FileExists(const std::string& path) override { return files_.count(Lower(path)) != 0; }
  bool IsWin32s() override { return win32s_; }
  int RunProgram(const std::string& program, const std::string& arguments,
                 const std::string& directory) override {
    runs.push_back({program, arguments, directory});
    return runResult;
  }
  bool LoadDummyWinsock(unsigned long& error) override {
    error = winsockError;
    if (winsockError == 0) ++winsockLoads;
    return winsockError == 0;
  }
  void FreeDummyWinsock() override { --winsockLoads; }

  struct Run {
    std::string program, arguments, directory;
    bool operator==(const Run&) const = default;
  };
  std::vector<Run> runs;
  int runResult = 42;  // what RunProgram answers
  unsigned long winsockError = 0;
  int winsockLoads = 0;  // loads not freed

 private:
  static std::string Lower(std::string text) {
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
  }

  std::map<std::tuple<RegistryRoot, std::string, std::string>, std::string> registry_;
  std::map<std::tuple<std::string, std::string, std::string>, std::string> profiles_;
  std::set<std::string> files_;
  bool win32s_ = false;
};
