// Starts a real program of this project for an end-to-end test, finds its main window
// and closes it again. Windows (and Wine) only.
#pragma once

#include <windows.h>

#include <string>

namespace testsupport {

class ProgramUnderTest {
 public:
  // Starts `program` with `arguments` (a command-line tail, may be empty) in `directory`
  // (empty: the current one). Check `Started()` afterwards.
  ProgramUnderTest(const std::string& program, const std::string& arguments,
                   const std::string& directory = "");
  ~ProgramUnderTest();
  ProgramUnderTest(const ProgramUnderTest&) = delete;
  ProgramUnderTest& operator=(const ProgramUnderTest&) = delete;

  bool Started() const { return process_.hProcess != nullptr; }
  DWORD ProcessId() const { return process_.dwProcessId; }

  // The first visible top-level window of the process whose caption is `caption`
  // (or starts with it when `prefix` is true), waiting up to `timeoutMs`.
  HWND WaitForWindow(const std::string& caption, DWORD timeoutMs, bool prefix = false) const;

  // Waits for the process to end; returns its exit code, or -1 on time-out.
  long WaitForExit(DWORD timeoutMs);

  // Ends the process without asking (used only when a test has already failed).
  void Kill();

  // Sends `window` of the program a message whose lParam points at a structure the control
  // reads or fills in (the messages of common controls, which the system does not carry
  // between processes): `data` is copied into the program's memory and back. Returns the
  // message's result; 0 when the program's memory could not be reached.
  template <typename T>
  LRESULT SendWithData(HWND window, UINT message, WPARAM wParam, T& data) const {
    return SendWithBuffer(window, message, wParam, &data, sizeof data);
  }
  LRESULT SendWithBuffer(HWND window, UINT message, WPARAM wParam, void* data, size_t size) const;

 private:
  PROCESS_INFORMATION process_{};
};

// Caption of a window as the ANSI text the program set.
std::string WindowText(HWND window);

// The absolute Windows path of a file given as a Unix path by the build (through Wine's Z: drive),
// or the path itself when it is already a Windows path.
std::string WindowsPath(const std::string& path);

}  // namespace testsupport
