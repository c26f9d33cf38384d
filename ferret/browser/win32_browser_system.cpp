/*
 * Implements the browser system over the real Win32 API: registry reads in the 32-bit view, and
 * profile reads and writes that go to the WIN.INI functions or the private-profile functions
 * depending on the file name. It also covers file checks, process starts and shell opens, and
 * passes DDE and OLE automation calls on to shared helpers. The only state is the winsock module,
 * held from LoadDummyWinsock until FreeDummyWinsock. Start results follow the convention that
 * numbers below 32 mean failure.
 */
#include "browser/win32_browser_system.h"

#include <windows.h>

#include <shellapi.h>

#include <vector>

#include "browser/dde.h"
#include "browser/ole_automation.h"
#include "framework/scoped_handles.h"

namespace {

// Any value other than kClassesRoot or kCurrentUser, kLocalMachine included, yields
// HKEY_LOCAL_MACHINE.
HKEY RootKey(RegistryRoot root) {
  switch (root) {
    case RegistryRoot::kClassesRoot:
      return HKEY_CLASSES_ROOT;
    case RegistryRoot::kCurrentUser:
      return HKEY_CURRENT_USER;
    case RegistryRoot::kLocalMachine:
      break;
  }
  return HKEY_LOCAL_MACHINE;
}

bool IsWinIni(const std::string& file) {
  return _stricmp(file.c_str(), CBrowserSystem::kWinIni) == 0;
}

}  // namespace

std::optional<std::string> CWin32BrowserSystem::ReadRegistry(RegistryRoot root,
                                                             const std::string& key,
                                                             const std::string& name,
                                                             std::size_t maxChars) {
  // The browsers of that era are 32-bit programs: their keys live in the 32-bit view.
  HKEY handle = nullptr;
  if (RegOpenKeyExA(RootKey(root), key.c_str(), 0, KEY_QUERY_VALUE | KEY_WOW64_32KEY, &handle) !=
      ERROR_SUCCESS)
    return std::nullopt;
  CScopedRegKey opened(handle);
  DWORD type = 0;
  DWORD bytes = 0;
  // The first query asks only for the size. Types other than REG_SZ and REG_EXPAND_SZ are refused,
  // so a number or binary value never comes back as text.
  if (RegQueryValueExA(opened.Get(), name.c_str(), nullptr, &type, nullptr, &bytes) !=
          ERROR_SUCCESS ||
      (type != REG_SZ && type != REG_EXPAND_SZ))
    return std::nullopt;
  // One zero byte more than the stored size, so a value stored without a terminator still ends
  // inside the buffer.
  std::vector<char> buffer(bytes + 1, '\0');
  if (RegQueryValueExA(opened.Get(), name.c_str(), nullptr, &type,
                       reinterpret_cast<BYTE*>(buffer.data()), &bytes) != ERROR_SUCCESS)
    return std::nullopt;
  std::string value(buffer.data());  // stops at the terminator, whether stored or not
  // For example, with maxChars 3 the value "abcdef" comes back as "abc".
  if (value.size() > maxChars) value.resize(maxChars);
  return value;
}

std::string CWin32BrowserSystem::ReadProfile(const std::string& file, const std::string& section,
                                             const std::string& key, std::size_t maxChars) {
  // There is room for maxChars characters plus the terminator; the profile functions cut longer
  // values, and a missing key yields the empty default.
  std::vector<char> buffer(maxChars + 1, '\0');
  const DWORD size = static_cast<DWORD>(buffer.size());
  if (IsWinIni(file))
    GetProfileStringA(section.c_str(), key.c_str(), "", buffer.data(), size);
  else
    GetPrivateProfileStringA(section.c_str(), key.c_str(), "", buffer.data(), size, file.c_str());
  return buffer.data();
}

void CWin32BrowserSystem::WriteProfile(const std::string& file, const std::string& section,
                                       const std::string& key, const std::string& value) {
  if (IsWinIni(file))
    WriteProfileStringA(section.c_str(), key.c_str(), value.c_str());
  else
    WritePrivateProfileStringA(section.c_str(), key.c_str(), value.c_str(), file.c_str());
}

// A directory counts as not existing, so a folder of the same name never passes as a file.
bool CWin32BrowserSystem::FileExists(const std::string& path) {
  const DWORD attributes = GetFileAttributesA(path.c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

bool CWin32BrowserSystem::IsWin32s() {
  OSVERSIONINFOA version{};
  version.dwOSVersionInfoSize = sizeof version;
  return GetVersionExA(&version) && version.dwPlatformId == VER_PLATFORM_WIN32s;
}

int CWin32BrowserSystem::RunProgram(const std::string& program, const std::string& arguments,
                                    const std::string& directory) {
  // The program is named on its own and quoted on the command line, so a path with spaces
  // ("C:\\Program Files\\...") starts that program and never a prefix of it.
  std::string commandLine = "\"" + program + "\"";
  // For program C:\A B\x.exe and arguments -v, the command line becomes "C:\A B\x.exe" -v; with no
  // arguments it is the quoted path alone.
  if (!arguments.empty()) commandLine += " " + arguments;
  // CreateProcessA may modify its command-line buffer, so it gets a writable copy.
  std::vector<char> writable(commandLine.begin(), commandLine.end());
  writable.push_back('\0');
  STARTUPINFOA startup{};
  startup.cb = sizeof startup;
  startup.dwFlags = STARTF_USESHOWWINDOW;
  startup.wShowWindow = SW_SHOWNORMAL;
  PROCESS_INFORMATION process{};
  if (!CreateProcessA(program.c_str(), writable.data(), nullptr, nullptr, FALSE, 0, nullptr,
                      directory.empty() ? nullptr : directory.c_str(), &startup, &process)) {
    // The numbers a failed start has always reported: below 32, 0 for anything else.
    const DWORD error = GetLastError();
    // For example, a missing file yields 2, while a denied access yields 0.
    return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND ||
                   error == ERROR_BAD_FORMAT
               ? static_cast<int>(error)
               : 0;
  }
  // Both handles are closed on return; the process runs on and is never waited for.
  CScopedHandle processHandle(process.hProcess);
  CScopedHandle threadHandle(process.hThread);
  // 33 is above 32, the success range that failed starts never reach.
  return 33;
}

bool CWin32BrowserSystem::LoadDummyWinsock(unsigned long& error) {
  error = 0;
  // Answers false without loading when this object already holds the module or a module named
  // WINSOCK is already loaded. In both cases error stays 0, which tells "not needed" apart from a
  // failed load.
  if (m_winsock || GetModuleHandleA("WINSOCK") != nullptr) return false;
  m_winsock.Reset(LoadLibraryA("winsock.dll"));
  if (!m_winsock) error = GetLastError();
  return static_cast<bool>(m_winsock);
}

bool CWin32BrowserSystem::DdeRequest(const std::string& service, const std::string& topic,
                                     const std::string& item, std::string& reply,
                                     std::size_t maxReply) {
  // The leading :: picks the free DDE helper rather than this member of the same name.
  return ::DdeRequest(service, topic, item, reply, maxReply);
}

bool CWin32BrowserSystem::DdePoke(const std::string& service, const std::string& topic,
                                  const std::string& item, const std::string& data) {
  return ::DdePoke(service, topic, item, data);
}

bool CWin32BrowserSystem::DdeExecute(const std::string& service, const std::string& topic,
                                     const std::string& command) {
  return ::DdeExecute(service, topic, command);
}

void CWin32BrowserSystem::BringWindowToFront(const std::string& title) {
  // The title must match exactly; when no window has it, nothing happens.
  if (HWND window = FindWindowA(nullptr, title.c_str())) SetForegroundWindow(window);
}

std::string CWin32BrowserSystem::ShortPathName(const std::string& path) {
  char shortPath[MAX_PATH];
  const DWORD length = GetShortPathNameA(path.c_str(), shortPath, MAX_PATH);
  // When no short name is obtained, or it would not fit MAX_PATH (the function then reports the
  // size it needs), the path comes back unchanged.
  return length == 0 || length >= MAX_PATH ? path : std::string(shortPath, length);
}

bool CWin32BrowserSystem::OpenWithSystem(const std::string& path) {
  const HINSTANCE result =
      ShellExecuteA(nullptr, "open", path.c_str(), nullptr, nullptr, SW_SHOWNORMAL);
  // ShellExecuteA returns a value above 32 on success.
  return reinterpret_cast<INT_PTR>(result) > 32;
}

AutomationResult CWin32BrowserSystem::CallAutomation(const std::string& progId,
                                                     const std::vector<AutomationCall>& calls) {
  return CallAutomationMethods(progId, calls);
}
