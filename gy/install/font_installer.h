// Installing font files into Windows and deleting installed ones, one file at a time: the
// copy in the Fonts folder, the installed-fonts registry value and the running system's font
// table. Every problem is reported in the error messenger and the caller goes on.
#pragma once

#include <windows.h>

#include <optional>
#include <string>

#include "forms/asker.h"

// Where fonts are installed: the Fonts folder (with its trailing backslash) and the registry
// key that lists the installed fonts (tests give a scratch folder and key).
struct TInstallPlace {
  std::string FontsFolder;
  HKEY RegistryRoot = HKEY_LOCAL_MACHINE;
  std::string RegistryKey;
};

// The value name under which the font file at `path` is registered: the English full names
// of its faces with the suffix Windows gives them; none when a face has no such name.
std::optional<std::string> InstalledValueName(const std::string& path);

class TFontInstaller {
 public:
  TFontInstaller(gy::forms::TAsker& asker, HWND owner, TInstallPlace place)
      : asker_(asker), owner_(owner), place_(std::move(place)) {}

  // Installs the font file at `path`, copying it into the Fonts folder first when
  // `copyToFontsFolder` is set. True when the font is installed and usable now.
  bool InstallFontFile(const std::string& path, bool copyToFontsFolder);
  // Uninstalls the font file at `path` (a bare file name lies in the Fonts folder) and sends
  // it to the Recycle Bin. True when the font was removed completely.
  bool RemoveFontFile(const std::string& path);

 private:
  void Report(const std::string& errorName, const std::string& message,
              const std::string& solution = {});
  gy::forms::TAsker& asker_;
  HWND owner_;
  TInstallPlace place_;
};

// Sends the file at `path` to the Recycle Bin without asking; false when it does not exist,
// its path is too long for the operation (more than 254 characters) or the shell failed.
bool SendFileToRecycleBin(const std::string& path);

// Asks whether to delete the `selected` fonts when `confirm` is set; false stops the deletion.
bool ConfirmFontDelete(gy::forms::TAsker& asker, bool confirm, int selected);
