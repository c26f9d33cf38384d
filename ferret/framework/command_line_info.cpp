/*
 * Splits a command-line tail into arguments by the C runtime's quoting and backslash rules. Each
 * argument then goes to the virtual ParseParam, with any leading "-" or "/" removed and marked as
 * a flag. The base class keeps the first plain argument as the file name and switches the shell
 * command to FileOpen. CCommandLineInfoEx records the "grab" flag and then passes every argument
 * on to the base class.
 */
#include "framework/command_line_info.h"

std::vector<std::string> SplitCommandLine(const std::string& commandLine) {
  std::vector<std::string> arguments;
  std::size_t i = 0;
  const std::size_t n = commandLine.size();
  while (true) {
    while (i < n && (commandLine[i] == ' ' || commandLine[i] == '\t')) ++i;
    if (i >= n) break;
    std::string argument;
    bool quoted = false;
    while (i < n && (quoted || (commandLine[i] != ' ' && commandLine[i] != '\t'))) {
      std::size_t backslashes = 0;
      while (i < n && commandLine[i] == '\\') {
        ++backslashes;
        ++i;
      }
      // Backslashes count only before a quote. For example, a\\\"b (three backslashes) gives one
      // backslash, and the odd one escapes the quote, so the result is a\"b.
      if (i < n && commandLine[i] == '"') {
        argument.append(backslashes / 2, '\\');
        if (backslashes % 2) {
          argument += '"';
        } else if (quoted && i + 1 < n && commandLine[i + 1] == '"') {
          argument += '"';  // "" inside quotes stands for one quote
          ++i;
        } else {
          quoted = !quoted;
        }
        ++i;
      } else {
        argument.append(backslashes, '\\');
        // Inside quotes a blank is copied into the argument instead of ending it.
        if (i < n && (quoted || (commandLine[i] != ' ' && commandLine[i] != '\t')))
          argument += commandLine[i++];
      }
    }
    // Quotes that enclose nothing still yield an argument. The input "" toggles quoting on and off
    // and pushes an empty string.
    arguments.push_back(argument);
  }
  return arguments;
}

void CCommandLineInfo::ParseParam(const std::string& param, bool isFlag, bool isLast) {
  (void)isLast;
  // Flags never become the file name. Once a name is set, later plain arguments are ignored, so
  // only the first one counts.
  if (isFlag || !m_strFileName.empty()) return;
  m_strFileName = param;
  m_nShellCommand = FileOpen;
}

void CCommandLineInfo::ParseCommandLine(const std::string& commandLine) {
  std::vector<std::string> arguments = SplitCommandLine(commandLine);
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string& argument = arguments[i];
    // An empty argument is not a flag. A lone "-" is a flag whose param is empty.
    bool isFlag = !argument.empty() && (argument[0] == '-' || argument[0] == '/');
    ParseParam(isFlag ? argument.substr(1) : argument, isFlag, i + 1 == arguments.size());
  }
}

void CCommandLineInfoEx::ParseParam(const std::string& param, bool isFlag, bool isLast) {
  // The check on "grab" runs before delegating, and the base class ignores flags, so this is the
  // only effect the flag has.
  if (isFlag && param == "grab") m_bGrab = true;
  CCommandLineInfo::ParseParam(param, isFlag, isLast);
}
