/*
 * Finds the Windows fonts folder in up to three steps. It first reads the current user's Shell
 * Folders registry value "Fonts", expanding environment variables when its type is REG_EXPAND_SZ.
 * It then asks the shell for CSIDL_FONTS, and last uses the Windows directory plus "\Fonts".
 * ReadFontsFolder takes the first non-empty result and makes sure it ends in a backslash.
 */
#include "main/fonts_folder.h"

#include <windows.h>
#include <shlobj.h>

#include <vector>

#include "forms/scoped_handles.h"

namespace {

constexpr char kShellFoldersKey[] =
    "Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Shell Folders";

std::string ShellFoldersValue() {
  gy::forms::TRegistryKey key;
  if (RegOpenKeyExA(HKEY_CURRENT_USER, kShellFoldersKey, 0, KEY_QUERY_VALUE, key.Receive()) !=
      ERROR_SUCCESS)
    return {};
  DWORD type = 0, size = 0;
  std::string value;
  if (RegQueryValueExA(key.Get(), "Fonts", nullptr, &type, nullptr, &size) == ERROR_SUCCESS &&
      (type == REG_SZ || type == REG_EXPAND_SZ) && size > 0) {
    // The buffer is one byte longer than the reported size and zero-filled, so the text is
    // terminated even when the stored value lacks its own terminator.
    std::vector<char> data(size + 1, '\0');
    if (RegQueryValueExA(key.Get(), "Fonts", nullptr, nullptr, reinterpret_cast<BYTE*>(data.data()),
                         &size) == ERROR_SUCCESS) {
      value = data.data();
      if (type == REG_EXPAND_SZ) {
        char expanded[MAX_PATH] = "";
        // When expansion returns 0 (failure), the unexpanded text is kept.
        if (ExpandEnvironmentStringsA(value.c_str(), expanded, sizeof expanded) > 0)
          value = expanded;
      }
    }
  }
  return value;
}

std::string SystemFontsFolder() {
  char path[MAX_PATH] = "";
  if (SUCCEEDED(SHGetFolderPathA(nullptr, CSIDL_FONTS, nullptr, SHGFP_TYPE_CURRENT, path)) && *path)
    return path;
  GetWindowsDirectoryA(path, sizeof path);
  return std::string(path) + "\\Fonts";
}

}  // namespace

std::string ReadFontsFolder() {
  std::string folder = ShellFoldersValue();
  if (folder.empty()) folder = SystemFontsFolder();
  // The folder is never empty here: the last fallback always yields at least "\Fonts", so back()
  // is valid.
  if (folder.back() != '\\') folder += '\\';
  return folder;
}
