/*
 * File helpers, a profile swap and polling waits for the end-to-end tests, all working on the real
 * program's windows and files. ScratchProfile swaps FERRET.INI in the Windows folder for the life
 * of the object, and Value reads keys back from it. FindEntryList finds the list view inside the
 * main frame, and WaitForItems polls it until its item count matches. WaitFor polls any condition
 * the same way.
 */
#include "tests/ferret_under_test.h"

#include <commctrl.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace ferret_e2e {

std::string ReadFile(const std::string& path) {
  // A missing or unreadable file yields an empty string, so callers can poll a file that is not
  // written yet.
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

void WriteFile(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary);
  out << bytes;
}

namespace {

std::string ProfilePath() {
  char folder[MAX_PATH] = "";
  GetWindowsDirectoryA(folder, MAX_PATH);
  return std::string(folder) + "\\FERRET.INI";
}

}  // namespace

ScratchProfile::ScratchProfile(const std::string& contents) : m_path(ProfilePath()) {
  // Whether a profile existed decides, in the destructor, between writing the old bytes back and
  // removing the file.
  m_bHadOne = std::filesystem::exists(m_path);
  if (m_bHadOne) m_strOld = ReadFile(m_path);
  WriteFile(m_path, contents);
}

ScratchProfile::~ScratchProfile() {
  if (m_bHadOne)
    WriteFile(m_path, m_strOld);
  else
    std::filesystem::remove(m_path);
}

std::string ScratchProfile::Value(const char* section, const char* key) const {
  char value[512] = "";
  GetPrivateProfileStringA(section, key, "", value, sizeof value, m_path.c_str());
  return value;
}

HWND FindEntryList(HWND main) {
  HWND client = FindWindowExA(main, nullptr, "MDIClient", nullptr);
  for (HWND child = client ? GetWindow(client, GW_CHILD) : nullptr; child;
       child = GetWindow(child, GW_HWNDNEXT)) {
    if (HWND list = FindWindowExA(child, nullptr, WC_LISTVIEWA, nullptr)) return list;
  }
  return nullptr;
}

long WaitForItems(HWND main, int count, DWORD timeoutMs) {
  DWORD start = GetTickCount();
  // Unsigned subtraction keeps the elapsed time right across a tick-count wrap.
  while (GetTickCount() - start < timeoutMs) {
    HWND list = FindEntryList(main);
    if (list && SendMessageA(list, LVM_GETITEMCOUNT, 0, 0) == count)
      return static_cast<long>(GetTickCount() - start);
    Sleep(10);
  }
  return -1;
}

bool WaitFor(const std::function<bool()>& condition, DWORD timeoutMs) {
  const DWORD start = GetTickCount();
  while (GetTickCount() - start < timeoutMs) {
    if (condition()) return true;
    Sleep(20);
  }
  return condition();
}

std::string TextOf(HWND dialog, int item) {
  char text[2048] = "";
  GetDlgItemTextA(dialog, item, text, sizeof text);
  return text;
}

}  // namespace ferret_e2e
