// What the end-to-end tests of ferret.exe share: a scratch profile in the Windows folder and
// a wait for the entry list of the program's main frame. Windows (and Wine) only.
#pragma once

#include <windows.h>

#include <functional>
#include <string>

namespace ferret_e2e {

std::string ReadFile(const std::string& path);
void WriteFile(const std::string& path, const std::string& bytes);

// Puts `contents` as FERRET.INI in the Windows folder for the object's lifetime and gives
// the old profile back afterwards (or removes the scratch one when there was none).
class ScratchProfile {
 public:
  explicit ScratchProfile(const std::string& contents);
  ~ScratchProfile();
  ScratchProfile(const ScratchProfile&) = delete;
  ScratchProfile& operator=(const ScratchProfile&) = delete;

  // The value of `key` in `section` as the program left it.
  std::string Value(const char* section, const char* key) const;

 private:
  std::string m_path;
  bool m_bHadOne = false;
  std::string m_strOld;
};

// The entry list inside the program's main frame, or none yet.
HWND FindEntryList(HWND main);
// Waits until the entry list holds `count` items; the milliseconds waited, or -1.
long WaitForItems(HWND main, int count, DWORD timeoutMs);

// Polls `condition` until it holds or the time is up; whether it held.
bool WaitFor(const std::function<bool()>& condition, DWORD timeoutMs = 30000);

// The text of control `item` of a dialog of the program.
std::string TextOf(HWND dialog, int item);

}  // namespace ferret_e2e
