// The commands of the command-line front end, each over the same portable code the program
// runs. They return the process exit status: 0 done, 1 nothing found (search), 2 refused or
// failed.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "dump/relinker.h"

// The options of "grab" (defaults as the program's settings).
struct CGrabOptions {
  std::string cache;  // --cache: the grab cache directory
  int follow = 1;     // --follow: "Don't follow links"
  int load = 0;       // --load: "Always load"
  int maxDepth = 10;  // --depth
  std::string proxyHost;
  int proxyPort = 80;
  int timeoutSeconds = 60;  // --timeout: the read time-out
  std::string users;        // --users: the user list file
};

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
  CGrabOptions grab;
  std::string journal;
  std::string programDirectory;
  std::FILE* out = stdout;  // results
  std::FILE* err = stderr;  // messages
};

inline constexpr int kExitDone = 0;
inline constexpr int kExitNothingFound = 1;
inline constexpr int kExitFailed = 2;
inline constexpr int kExitSomeFailed = 1;  // grab: some entries failed

int ListCommand(const CCommandLine& line);
int DumpCommand(const CCommandLine& line);
int RelinkCommand(const CCommandLine& line);
int SearchCommand(const CCommandLine& line);
int ExportCommand(const CCommandLine& line);
// Exit status 0 when every entry completed, 1 when some failed, 2 when it could not start.
int GrabCommand(const CCommandLine& line);
