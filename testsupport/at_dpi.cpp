// Runs a test program with the screen at a given DPI:  at_dpi DPI PROGRAM [ARGUMENT...]
// Under Wine the prefix's LogPixels value holds DPI while the program runs and is put back
// when it ends, however it ends; the program finds the DPI it was started for in
// TEST_SCREEN_DPI. Elsewhere a test cannot change the screen's scaling: the run is skipped
// with exit code 77. Otherwise the exit code is the program's.
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "testsupport/program_under_test.h"
#include "testsupport/screen_dpi.h"

namespace {

constexpr int kSkipped = 77;

std::string Quoted(const std::string& argument) {
  return argument.find_first_of(" \t") == std::string::npos ? argument : "\"" + argument + "\"";
}

// Runs the program with this process's standard handles and returns its exit code.
int Run(const std::string& program, const std::string& commandLine) {
  std::vector<char> buffer(commandLine.begin(), commandLine.end());
  buffer.push_back('\0');
  STARTUPINFOA startup{};
  startup.cb = sizeof startup;
  startup.dwFlags = STARTF_USESTDHANDLES;
  startup.hStdInput = GetStdHandle(STD_INPUT_HANDLE);
  startup.hStdOutput = GetStdHandle(STD_OUTPUT_HANDLE);
  startup.hStdError = GetStdHandle(STD_ERROR_HANDLE);
  PROCESS_INFORMATION process{};
  if (!CreateProcessA(program.c_str(), buffer.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr,
                      &startup, &process)) {
    std::fprintf(stderr, "at_dpi: cannot start %s (error %lu)\n", program.c_str(), GetLastError());
    return 1;
  }
  WaitForSingleObject(process.hProcess, INFINITE);
  DWORD code = 1;
  GetExitCodeProcess(process.hProcess, &code);
  CloseHandle(process.hThread);
  CloseHandle(process.hProcess);
  return static_cast<int>(code);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: at_dpi DPI PROGRAM [ARGUMENT...]\n");
    return 2;
  }
  UINT dpi = static_cast<UINT>(std::strtoul(argv[1], nullptr, 10));
  auto screen = testsupport::ScopedScreenDpi(dpi);
  if (!screen.Applied()) {
    std::fprintf(stderr, "at_dpi: skipped: the screen's scaling is the user's own setting here\n");
    return kSkipped;
  }
  SetEnvironmentVariableA("TEST_SCREEN_DPI", argv[1]);
  std::string program = testsupport::WindowsPath(argv[2]);
  std::string commandLine = Quoted(program);
  for (int i = 3; i < argc; ++i) commandLine += " " + Quoted(argv[i]);
  return Run(program, commandLine);
}
