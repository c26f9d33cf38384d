// What the browser objects read of the system: registry values, the Windows profile
// (WIN.INI) and the browsers' own ini files, whether a file exists, the platform. The
// program installs the Win32 one; tests give a system built in memory.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <variant>
#include <vector>

enum class RegistryRoot { kClassesRoot, kCurrentUser, kLocalMachine };

// One method call on an automation object, by the method's name, with at most one argument.
struct AutomationCall {
  std::string method;
  std::variant<std::monostate, long, std::string> argument;
  bool operator==(const AutomationCall&) const = default;
};

enum class AutomationResult {
  kDone,
  kNotRegistered,  // no class is registered under the name
  kCannotAttach,   // the class is registered but its object cannot be created
  kCallFailed,     // the object lacks a method or refused a call; later calls were not made
};

class CBrowserSystem {
 public:
  // The file name that stands for the system's Windows profile.
  static constexpr const char* kWinIni = "win.ini";

  virtual ~CBrowserSystem() = default;

  // The string value `name` ("" for the key's default value) of `key` under `root`, cut to
  // `maxChars` characters; nothing when the key or value is missing.
  virtual std::optional<std::string> ReadRegistry(RegistryRoot root, const std::string& key,
                                                  const std::string& name,
                                                  std::size_t maxChars) = 0;
  // The value of `key` in `section` of the ini file `file` (a bare name lives in the Windows
  // directory; kWinIni is WIN.INI), cut to `maxChars` characters; empty when missing.
  virtual std::string ReadProfile(const std::string& file, const std::string& section,
                                  const std::string& key, std::size_t maxChars) = 0;
  virtual void WriteProfile(const std::string& file, const std::string& section,
                            const std::string& key, const std::string& value) = 0;
  // Whether `path` names an existing file (not a directory).
  virtual bool FileExists(const std::string& path) = 0;
  // Whether the program runs on the Win32s platform (a 16-bit Windows).
  virtual bool IsWin32s() = 0;

  // Runs the program `program` with `arguments` (may be empty), shown normally, in the
  // directory `directory` (empty: the current one). The program is that file and nothing
  // else, whatever spaces its path holds. Answers the system's result: 32 or more when the
  // program started, an error number below 32 otherwise.
  virtual int RunProgram(const std::string& program, const std::string& arguments,
                         const std::string& directory) = 0;
  // Loads "winsock.dll" for a browser that needs one to start, unless a WINSOCK module is
  // loaded already; the system keeps it until FreeDummyWinsock. False with the system's
  // error number when loading failed.
  virtual bool LoadDummyWinsock(unsigned long& error) = 0;
  virtual void FreeDummyWinsock() = 0;

  // One DDE transaction with a browser's service on `topic`, at most 10 seconds. A request's
  // reply is cut to `maxReply` bytes. A request that the browser declines (it is there but does
  // not process the item) counts as done; every failure is journaled by the system.
  virtual bool DdeRequest(const std::string& service, const std::string& topic,
                          const std::string& item, std::string& reply, std::size_t maxReply) = 0;
  virtual bool DdePoke(const std::string& service, const std::string& topic,
                       const std::string& item, const std::string& data) = 0;
  virtual bool DdeExecute(const std::string& service, const std::string& topic,
                          const std::string& command) = 0;
  // Brings the top-level window whose title is exactly `title` to the front, when there is one.
  virtual void BringWindowToFront(const std::string& title) = 0;
  // The short form of `path` the system gives it; the path itself when it has none.
  virtual std::string ShortPathName(const std::string& path) = 0;
  // Opens `path` with the program the system associates with it (the shell's "open"): for a
  // page, the system's default browser. False when nothing opened it.
  virtual bool OpenWithSystem(const std::string& path) = 0;

  // Creates the automation object of the class registered as `progId` (a local or in-process
  // server) and makes `calls` on it in turn. OLE is initialised by the application.
  virtual AutomationResult CallAutomation(const std::string& progId,
                                          const std::vector<AutomationCall>& calls) = 0;
};
