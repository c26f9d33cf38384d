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

// Each overridden call either answers from the maps below or from a public field, and the calls a
// test checks are appended to the public vectors in the order they arrive.
class MemoryBrowserSystem : public CBrowserSystem {
 public:
  void SetRegistry(RegistryRoot root, const std::string& key, const std::string& name,
                   const std::string& value) {
    // Key and name are lower-cased, so a lookup matches in any case; the value keeps its case, and
    // setting the same key again replaces it.
    registry_[{root, Lower(key), Lower(name)}] = value;
  }
  void SetProfile(const std::string& file, const std::string& section, const std::string& key,
                  const std::string& value) {
    profiles_[{Lower(file), Lower(section), Lower(key)}] = value;
  }
  void AddFile(const std::string& path) { files_.insert(Lower(path)); }
  void SetWin32s(bool on) { win32s_ = on; }
  // A missing entry reads as an empty string.
  std::string Profile(const std::string& file, const std::string& section,
                      const std::string& key) const {
    auto found = profiles_.find({Lower(file), Lower(section), Lower(key)});
    return found == profiles_.end() ? std::string() : found->second;
  }

  std::optional<std::string> ReadRegistry(RegistryRoot root, const std::string& key,
                                          const std::string& name, std::size_t maxChars) override {
    auto found = registry_.find({root, Lower(key), Lower(name)});
    if (found == registry_.end()) return std::nullopt;
    // The value is cut to maxChars characters, e.g. "C:\\WWW\\NETSCAPE.EXE" read with maxChars 2
    // gives "C:"; an absent value is nullopt rather than an empty string.
    return found->second.substr(0, maxChars);
  }
  std::string ReadProfile(const std::string& file, const std::string& section,
                          const std::string& key, std::size_t maxChars) override {
    return Profile(file, section, key).substr(0, maxChars);
  }
  void WriteProfile(const std::string& file, const std::string& section, const std::string& key,
                    const std::string& value) override {
    // Writes go into the same map, so a later ReadProfile sees them.
    SetProfile(file, section, key, value);
  }
  bool FileExists(const std::string& path) override { return files_.count(Lower(path)) != 0; }
  bool IsWin32s() override { return win32s_; }
  int RunProgram(const std::string& program, const std::string& arguments,
                 const std::string& directory) override {
    runs.push_back({program, arguments, directory});
    // Every run is recorded whatever runResult says.
    return runResult;
  }
  bool LoadDummyWinsock(unsigned long& error) override {
    // Zero in winsockError means success and adds one to the count of loads not freed; any other
    // value is handed back as the error and the load fails.
    error = winsockError;
    if (winsockError == 0) ++winsockLoads;
    return winsockError == 0;
  }
  void FreeDummyWinsock() override { --winsockLoads; }

  // DDE: every transaction is recorded as the fake browser program logs it; a browser is
  // there while `browserRunning`, and a topic in `failingTopics` fails.
  bool DdeRequest(const std::string&, const std::string& topic, const std::string& item,
                  std::string& reply, std::size_t maxReply) override {
    // The transaction is recorded before the checks, so failed ones appear in `transactions` too.
    transactions.push_back("request|" + topic + "|" + item);
    if (!browserRunning || failingTopics.count(topic)) return false;
    auto found = replies.find(topic);
    // Topics missing from `replies` answer "1"; on failure `reply` is left unchanged.
    reply = found == replies.end() ? std::string("1") : found->second.substr(0, maxReply);
    return true;
  }
  bool DdePoke(const std::string&, const std::string& topic, const std::string& item,
               const std::string& data) override {
    transactions.push_back("poke|" + topic + "|" + item + "|" +
                           (data == std::string(1, '\0') ? "\\0" : data));
    return browserRunning && !failingTopics.count(topic);
  }
  bool DdeExecute(const std::string&, const std::string& topic,
                  const std::string& command) override {
    transactions.push_back("execute|" + topic + "|" + command);
    return browserRunning && !failingTopics.count(topic);
  }
  void BringWindowToFront(const std::string& title) override { frontWindows.push_back(title); }
  // The path is returned unchanged.
  std::string ShortPathName(const std::string& path) override { return path; }
  bool OpenWithSystem(const std::string& path) override {
    opened.push_back(path);
    return openResult;
  }
  // Automation: every attempt is recorded; the calls are made only when `automationResult`
  // lets the object be created.
  AutomationResult CallAutomation(const std::string& progId,
                                  const std::vector<AutomationCall>& calls) override {
    automationClasses.push_back(progId);
    // Only these two results keep the calls out of `automationCalls`; with any other result,
    // including kCallFailed, all the calls are recorded.
    if (automationResult == AutomationResult::kNotRegistered ||
        automationResult == AutomationResult::kCannotAttach)
      return automationResult;
    automationCalls.insert(automationCalls.end(), calls.begin(), calls.end());
    return automationResult;
  }

  struct Run {
    std::string program, arguments, directory;
    // Defaulted equality lets EXPECT_EQ compare the recorded runs.
    bool operator==(const Run&) const = default;
  };
  std::vector<Run> runs;
  int runResult = 42;  // what RunProgram answers
  unsigned long winsockError = 0;
  int winsockLoads = 0;  // loads not freed
  bool browserRunning = false;
  std::set<std::string> failingTopics;
  std::map<std::string, std::string> replies;  // by topic; "1" for any other
  std::vector<std::string> transactions;
  std::vector<std::string> frontWindows;
  std::vector<std::string> opened;  // by OpenWithSystem
  bool openResult = true;
  AutomationResult automationResult = AutomationResult::kNotRegistered;  // a machine today
  std::vector<std::string> automationClasses;  // the class of every attempt
  std::vector<AutomationCall> automationCalls;

 private:
  // The cast to unsigned char keeps bytes above 127 out of the negative range, which std::tolower
  // may not be given.
  static std::string Lower(std::string text) {
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
  }

  std::map<std::tuple<RegistryRoot, std::string, std::string>, std::string> registry_;
  std::map<std::tuple<std::string, std::string, std::string>, std::string> profiles_;
  std::set<std::string> files_;
  bool win32s_ = false;
};
