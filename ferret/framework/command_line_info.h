// The program's command line: split into arguments the way the system's C runtime splits
// it, then read as the framework reads it (flags start with "-" or "/"; the first plain
// argument is a document to open). CCommandLineInfoEx adds the flag "grab".
#pragma once

#include <string>
#include <vector>

// Splits a command-line tail into arguments: blanks separate them, double quotes group,
// 2n backslashes before a quote give n backslashes, 2n+1 give n and a literal quote.
std::vector<std::string> SplitCommandLine(const std::string& commandLine);

class CCommandLineInfo {
 public:
  enum ShellCommand { FileNew, FileOpen, FileNothing };

  virtual ~CCommandLineInfo() = default;

  // One argument: `isFlag` when it began with "-" or "/" (which `param` no longer holds).
  virtual void ParseParam(const std::string& param, bool isFlag, bool isLast);
  // Parses every argument of `commandLine`.
  void ParseCommandLine(const std::string& commandLine);

  ShellCommand m_nShellCommand = FileNew;
  std::string m_strFileName;
};

class CCommandLineInfoEx : public CCommandLineInfo {
 public:
  void ParseParam(const std::string& param, bool isFlag, bool isLast) override;

  // "grab" (compared case-sensitively): grab the queue once it is open.
  bool m_bGrab = false;
};
