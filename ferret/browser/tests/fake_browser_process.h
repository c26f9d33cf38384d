// The fake browser program (fake_browser.cpp) as the tests start and read it. Windows only.
#pragma once

#include <windows.h>

#include <cctype>
#include <string>
#include <vector>

#include "browser/dde.h"
#include "framework/tests/scratch_directory.h"
#include "testsupport/program_under_test.h"

namespace ferret_test {

// Delivers the DDE messages of this thread until `done` holds or about ten seconds passed.
template <typename Done>
inline bool PumpUntil(Done done) {
  for (int round = 0; round < 1000 && !done(); ++round) {
    MSG message;
    while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&message);
    if (!done()) Sleep(10);
  }
  return done();
}

inline std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
    lines.push_back(text.substr(start, end - start));
  return lines;
}

// `lines` of a fake browser's log with each topic lower-cased. DDE names are atoms, which keep
// the case they were first made with, so a topic is compared without regard to case.
inline std::vector<std::string> CaseBlindTopics(std::vector<std::string> lines) {
  for (std::string& line : lines) {
    const std::size_t start = line.find('|');
    const std::size_t end = line.find('|', start + 1);
    if (start == std::string::npos || end == std::string::npos) continue;
    for (std::size_t at = start + 1; at < end; ++at)
      line[at] = static_cast<char>(std::tolower(static_cast<unsigned char>(line[at])));
  }
  return lines;
}

// The fake browser program for one test, with its service registered.
class FakeBrowser {
 public:
  FakeBrowser(const std::string& program, const std::string& service, const std::string& log,
              const std::string& options = "")
      : m_log(log),
        m_service(service),
        m_program(testsupport::WindowsPath(program),
                  service + " \"" + log + "\"" + (options.empty() ? "" : " " + options)) {}
  ~FakeBrowser() {
    if (m_program.Started() && m_program.WaitForExit(0) < 0) {
      Control("quit");
      if (m_program.WaitForExit(10000) < 0) m_program.Kill();
    }
  }
  bool Ready() {
    auto lines = [&] { return Lines(ScratchDirectory::Read(m_log)); };
    return m_program.Started() && PumpUntil([&] { return !lines().empty(); }) &&
           lines().front() == "ready";
  }
  // What the browser received since it became ready.
  // The "WWW_OpenUrl" requests received. DDE names are atoms, which keep the case they were
  // first made with: "WWW_OpenURL" when the program's own service topic came first.
  std::vector<std::string> OpenRequests() const {
    const std::string prefix = "request|WWW_OpenUrl|";
    std::vector<std::string> requests;
    for (const std::string& line : Received())
      if (_strnicmp(line.c_str(), prefix.c_str(), prefix.size()) == 0)
        requests.push_back(line.substr(prefix.size()));
    return requests;
  }
  std::vector<std::string> Received() const {
    std::vector<std::string> lines = Lines(ScratchDirectory::Read(m_log));
    if (!lines.empty() && lines.front() == "ready") lines.erase(lines.begin());
    return lines;
  }
  bool Control(const std::string& command) {
    return DdeExecute(m_service, "FAKE_Control", command);
  }
  long WaitForExit() { return m_program.WaitForExit(10000); }

 private:
  std::string m_log;
  std::string m_service;
  testsupport::ProgramUnderTest m_program;
};

}  // namespace ferret_test
