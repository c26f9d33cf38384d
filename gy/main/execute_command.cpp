/*
 * Runs a command line with CreateProcessA and, when asked, waits for the process while still
 * dispatching this thread's messages. A failure's GetLastError code is turned into the system's
 * text and shown through the asker.
 */
#include "main/execute_command.h"

#include <windows.h>

#include <vector>

#include "forms/scoped_handles.h"

namespace {

std::string SystemMessage(DWORD code) {
  char* text = nullptr;
  DWORD length = FormatMessageA(
      FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
      nullptr, code, 0, reinterpret_cast<char*>(&text), 0, nullptr);
  // If FormatMessageA fails, text stays null and length is 0, so the message is empty.
  std::string message(text ? text : "", length);
  LocalFree(text);
  while (!message.empty() &&
         (message.back() == '\n' || message.back() == '\r' || message.back() == ' '))
    message.pop_back();
  return message;
}

}  // namespace

bool ExecuteCommand(gy::forms::TAsker& asker, const std::string& commandLine, bool wait) {
  STARTUPINFOA startup{};
  startup.cb = sizeof startup;
  startup.dwFlags = STARTF_USESHOWWINDOW;
  startup.wShowWindow = SW_SHOWNORMAL;
  PROCESS_INFORMATION process{};
  // CreateProcess may write into the command line: it gets a copy of its own.
  std::vector<char> line(commandLine.begin(), commandLine.end());
  line.push_back('\0');
  if (!CreateProcessA(nullptr, line.data(), nullptr, nullptr, FALSE,
                      CREATE_NEW_CONSOLE | NORMAL_PRIORITY_CLASS, nullptr, nullptr, &startup,
                      &process)) {
    DWORD code = GetLastError();
    asker.Ask(SystemMessage(code) + "\xA0 (Error: " + std::to_string(code) + ")",
              asker.ApplicationTitle(), gy::forms::TButtons::Ok, gy::forms::TIcon::Error);
    return false;
  }
  // The handles close when these objects leave scope, after the wait loop, which still uses
  // hProcess.
  gy::forms::TKernelHandle processHandle(process.hProcess);
  gy::forms::TKernelHandle thread(process.hThread);
  // MsgWaitForMultipleObjects also returns when input arrives. The inner loop drains the queue so
  // windows keep responding, and the outer loop ends only once the process handle is signalled.
  while (wait && MsgWaitForMultipleObjects(1, &process.hProcess, FALSE, INFINITE, QS_ALLINPUT) !=
                     WAIT_OBJECT_0) {
    MSG message;
    while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
      TranslateMessage(&message);
      DispatchMessageA(&message);
    }
  }
  return true;
}
