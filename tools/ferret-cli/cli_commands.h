// The commands of the command-line front end, each over the same portable code the program
// runs. They return the process exit status: 0 done, 1 nothing found (search), 2 refused or
// failed.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "dump/relinker.h"

struct CCommandLine {
  std::string command;
  std::vector<std::string> arguments;  // the positional arguments after the command
  std::vector<std::string> urls;       // --url
  std::string site;                    // --site
  bool yes = false;
  bool allWords = false;
  bool matchCase = false;
  bool wholeWord = false;
  bool warc = false;       // --warc: export a web archive whatever the file's name
  CRelinkOptions options;  // starts as the "conversion" defaults
  std::string journal;
  std::string programDirectory;
  std::FILE* out = stdout;  // results
  std::FILE* err = stderr;  // messages
};

inline constexpr int kExitDone = 0;
inline constexpr int kExitNothingFound = 1;
inline constexpr int kExitFailed = 2;

int ListCommand(const CCommandLine& line);
int DumpCommand(const CCommandLine& line);
int RelinkCommand(const CCommandLine& line);
int SearchCommand(const CCommandLine& line);
int ExportCommand(const CCommandLine& line);
