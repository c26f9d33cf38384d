/*
 * Drives a program under test through the Win32 process API. The constructor starts it and keeps
 * its PROCESS_INFORMATION; a null process handle marks a failed start and makes WaitForWindow,
 * WaitForExit, Kill and the destructor return early. WaitForWindow polls EnumWindows every 50 ms
 * for a visible top-level window of that process. SendWithBuffer copies a structure into the
 * program's memory around a SendMessage. The destructor kills a program that is still running
 * before closing both handles.
 */
#include "testsupport/program_under_test.h"

#include <vector>

namespace testsupport {

ProgramUnderTest::ProgramUnderTest(const std::string& program, const std::string& arguments,
                                   const std::string& directory) {
  // The program path is quoted so that a path with spaces stays one argument; `arguments` is
  // appended as given.
  std::string commandLine = "\"" + program + "\"";
  if (!arguments.empty()) commandLine += " " + arguments;
  // CreateProcessA takes a non-const command line, so it gets a writable, NUL-terminated copy.
  std::vector<char> buffer(commandLine.begin(), commandLine.end());
  buffer.push_back('\0');
  STARTUPINFOA startup{};
  startup.cb = sizeof startup;
  if (!CreateProcessA(program.c_str(), buffer.data(), nullptr, nullptr, FALSE, 0, nullptr,
                      directory.empty() ? nullptr : directory.c_str(), &startup, &process_)) {
    // Zeroing the structure on failure keeps hProcess null, which Started() reads as not started.
    process_ = {};
  }
}

ProgramUnderTest::~ProgramUnderTest() {
  if (!Started()) return;
  // A zero-time wait tells a running process (WAIT_TIMEOUT) from an ended one; only a running one
  // is killed.
  if (WaitForSingleObject(process_.hProcess, 0) == WAIT_TIMEOUT) Kill();
  CloseHandle(process_.hThread);
  CloseHandle(process_.hProcess);
}

namespace {

struct WindowSearch {
  DWORD processId;
  const std::string* caption;
  bool prefix;
  HWND found;
};

BOOL CALLBACK MatchWindow(HWND window, LPARAM lParam) {
  auto* search = reinterpret_cast<WindowSearch*>(lParam);
  DWORD owner = 0;
  GetWindowThreadProcessId(window, &owner);
  // Windows of other processes and hidden windows are skipped; returning TRUE continues the
  // enumeration.
  if (owner != search->processId || !IsWindowVisible(window)) return TRUE;
  std::string text = WindowText(window);
  // rfind(caption, 0) can only match at position 0, so it tests for a prefix: "Fonts" matches
  // "Fonts - list".
  bool matches = search->prefix ? text.rfind(*search->caption, 0) == 0 : text == *search->caption;
  if (!matches) return TRUE;
  search->found = window;
  // Returning FALSE stops EnumWindows at the first match.
  return FALSE;
}

}  // namespace

HWND ProgramUnderTest::WaitForWindow(const std::string& caption, DWORD timeoutMs,
                                     bool prefix) const {
  if (!Started()) return nullptr;
  DWORD start = GetTickCount();
  for (;;) {
    WindowSearch search{process_.dwProcessId, &caption, prefix, nullptr};
    EnumWindows(MatchWindow, reinterpret_cast<LPARAM>(&search));
    if (search.found) return search.found;
    // Stops waiting once the process has ended, since no window of it can appear any more.
    if (WaitForSingleObject(process_.hProcess, 0) != WAIT_TIMEOUT) return nullptr;
    // The unsigned DWORD subtraction keeps the elapsed time right across a wrap of GetTickCount.
    if (GetTickCount() - start > timeoutMs) return nullptr;
    Sleep(50);
  }
}

long ProgramUnderTest::WaitForExit(DWORD timeoutMs) {
  if (!Started()) return -1;
  // A time-out or a failed wait gives -1, the same as a program that never started.
  if (WaitForSingleObject(process_.hProcess, timeoutMs) != WAIT_OBJECT_0) return -1;
  DWORD code = 0;
  GetExitCodeProcess(process_.hProcess, &code);
  return static_cast<long>(code);
}

LRESULT ProgramUnderTest::SendWithBuffer(HWND window, UINT message, WPARAM wParam, void* data,
                                         size_t size) const {
  HANDLE process = process_.hProcess;
  // The buffer is allocated in the target process, so the pointer passed in lParam is valid there.
  void* remote = VirtualAllocEx(process, nullptr, size, MEM_COMMIT | MEM_RESERVE, PAGE_READWRITE);
  if (!remote) return 0;
  LRESULT result = 0;
  if (WriteProcessMemory(process, remote, data, size, nullptr)) {
    result = SendMessageA(window, message, wParam, reinterpret_cast<LPARAM>(remote));
    // Copies back whatever the control filled in.
    ReadProcessMemory(process, remote, data, size, nullptr);
  }
  // Once the memory is allocated, it is freed on every path, including a failed write.
  VirtualFreeEx(process, remote, 0, MEM_RELEASE);
  return result;
}

void ProgramUnderTest::Kill() {
  if (!Started()) return;
  TerminateProcess(process_.hProcess, 255);
  // Waits up to 5 seconds so that the process has ended before the destructor closes its handles.
  WaitForSingleObject(process_.hProcess, 5000);
}

std::string WindowText(HWND window) {
  char text[512] = "";
  // The 512-byte buffer cuts captions at 511 characters.
  GetWindowTextA(window, text, sizeof text);
  return text;
}

std::string WindowsPath(const std::string& path) {
  std::string result = path;
  // An absolute Unix path gets Wine's Z: drive, so /tmp/a.exe becomes Z:\tmp\a.exe.
  if (!result.empty() && result[0] == '/') result = "Z:" + result;
  for (char& c : result) {
    if (c == '/') c = '\\';
  }
  return result;
}

}  // namespace testsupport
