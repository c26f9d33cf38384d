/*
 * Installs and removes one font file at a time by keeping three places in step: the file
 * (optionally copied into the Fonts folder), a string value under the installed-fonts registry
 * key, and the running system's font table. InstallFontFile copies first, then builds the value
 * name from the file's face names through InstalledValueName, writes the value, and adds the font
 * resource last. RemoveFontFile works the other way round: table, then file, then value. Each
 * failure goes through Report to the error messenger over the same asker that asks about
 * overwriting, and the method returns false.
 */
#include "install/font_installer.h"

#include <shellapi.h>

#include <vector>

#include "forms/scoped_handles.h"
#include "install/error_messenger.h"
#include "install/install_paths.h"
#include "ttf/ttf_faces.h"
#include "ttf/ttf_reader.h"
#include "ttf/ttf_registry_name.h"

using gy::forms::TAnswer;
using gy::forms::TRegistryKey;

namespace {

// True only for an existing path that is not a folder; a failed lookup gives
// INVALID_FILE_ATTRIBUTES and counts as absent.
bool FileExists(const std::string& path) {
  DWORD attributes = GetFileAttributesA(path.c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

// Tells every top-level window that the font list changed. SMTO_ABORTIFHUNG with a 1000 ms timeout
// keeps a hung window from stalling the caller, and the result is not looked at.
void BroadcastFontChange() {
  SendMessageTimeoutA(HWND_BROADCAST, WM_FONTCHANGE, 0, 0, SMTO_ABORTIFHUNG, 1000, nullptr);
}

}  // namespace

// One face without a readable full name (kBadFontName) rejects the whole file, as does a file with
// no faces. A collection is therefore named from all of its faces or not at all, e.g. "Gy Pair &
// Gy Pair Bold (TrueType)".
std::optional<std::string> InstalledValueName(const std::string& path) {
  std::vector<std::string> fullNames;
  for (int face = 0, count = CountFontFaces(path); face < count; ++face) {
    std::string name = ReadFontFaceFullName(path, face);
    if (name == kBadFontName) return std::nullopt;
    fullNames.push_back(name);
  }
  if (fullNames.empty()) return std::nullopt;
  return FontRegistryValueName(path, fullNames);
}

// Every installer error goes to the messenger, owned by owner_, shown through asker_.
void TFontInstaller::Report(const std::string& errorName, const std::string& message,
                            const std::string& solution) {
  ShowErrorMessage(asker_, owner_, errorName, message, solution);
}

// valueData starts as the full path and becomes the bare file name after a copy. A copied font is
// therefore registered as e.g. "gyalpha.ttf", and an uncopied one under its full path. target is
// only read when copying.
bool TFontInstaller::InstallFontFile(const std::string& path, bool copyToFontsFolder) {
  std::string target = "NO PATH";
  std::string valueData = path;
  if (copyToFontsFolder) {
    std::string name = FileNameOf(path);
    target = place_.FontsFolder + name;
    // Compared ignoring case and separator, so "...\Fonts\GYRESIDENT.TTF" matches its own target
    // and is refused before any question is asked.
    if (SamePath(target, path)) {
      // Copying a file onto itself would first send it to the Recycle Bin as the file to be
      // overwritten: the font would be lost.
      Report(path,
             "The font file already lies in the Fonts folder and cannot be copied onto itself. "
             "The font has not been installed.",
             "Switch \"Copy fonts to Fonts folder\" off in the Options menu to install a font "
             "file where it lies.");
      return false;
    }
    // Any answer but Yes stops with nothing changed. On Yes the old file is removed through
    // RemoveFontFile, which also takes it out of the font table and deletes its registry value
    // before the copy.
    if (FileExists(target)) {
      if (asker_.Ask("The file '" + name + "' already exist!\rDo you want to overwrite the file?",
                     "Confirm", gy::forms::TButtons::YesNo,
                     gy::forms::TIcon::Question) != TAnswer::Yes)
        return false;
      RemoveFontFile(target);
    }
    // bFailIfExists is FALSE, so a target still present is overwritten; a failed copy returns
    // false without a report.
    if (!CopyFileA(path.c_str(), target.c_str(), FALSE)) return false;
    // Leaves the copy with the archive attribute alone, dropping read-only or hidden flags it kept
    // from the source.
    SetFileAttributesA(target.c_str(), FILE_ATTRIBUTE_ARCHIVE);
    valueData = name;
  }

  // Names are read from the source path, not the copy. A file without a Windows full name
  // therefore stays copied in the Fonts folder but unregistered, reported under valueData.
  std::optional<std::string> valueName = InstalledValueName(path);
  if (!valueName) {
    Report(valueData,
           "There was an error reading the file. The font has not been added to the Registry.",
           "You may have to Shut Down your computer in order to get the font added to the "
           "Registry. If that doesn't help, you'll have to install it manually.");
    return false;
  }
  TRegistryKey key;
  // The key is opened for setting only. The REG_SZ size counts the terminating zero, hence size()
  // + 1.
  if (RegOpenKeyExA(place_.RegistryRoot, place_.RegistryKey.c_str(), 0, KEY_SET_VALUE,
                    key.Receive()) != ERROR_SUCCESS ||
      RegSetValueExA(key.Get(), valueName->c_str(), 0, REG_SZ,
                     reinterpret_cast<const BYTE*>(valueData.c_str()),
                     static_cast<DWORD>(valueData.size() + 1)) != ERROR_SUCCESS) {
    // Without its registry value the font would be gone after the next start: that is no
    // installation, whatever the font table says.
    Report(valueData, "The font could not be added to the Registry. It has not been installed.",
           "Installing fonts needs the right to change the system's font list. Ask your "
           "administrator, or install the font as an administrator.");
    return false;
  }
  // Added from where the file now lies; a positive count means usable now. Otherwise the font
  // stays registered, and the report names it by the value name cut at its last " (", e.g. "Gy
  // Otto (OpenType)" gives "Gy Otto".
  if (AddFontResourceA((copyToFontsFolder ? target : path).c_str()) > 0) return true;
  Report(valueData,
         "The font \"" + valueName->substr(0, valueName->rfind(" (")) +
             "\" could not be added to the Windows font table, but has been properly installed "
             "on your harddrive and added to the Registry. The font will work next time you "
             "start Windows.",
         "Restart your computer to correct the error.");
  return false;
}

// A path without a folder is taken from the Fonts folder. The face names are read before the file
// goes, because both the error name, e.g. "Gy Loose (C:\...\gyloose.ttf)", and the registry value
// need them.
bool TFontInstaller::RemoveFontFile(const std::string& givenPath) {
  std::string path = FolderOf(givenPath).empty() ? place_.FontsFolder + givenPath : givenPath;
  std::optional<std::string> valueName = InstalledValueName(path);
  std::string fullName = valueName ? valueName->substr(0, valueName->rfind(" (")) : kBadFontName;
  std::string errorName = fullName + " (" + path + ")";

  // Tries the bare file name, then the full path. Only when both fail is it reported, and removal
  // goes on either way.
  if (!RemoveFontResourceA(FileNameOf(path).c_str()) && !RemoveFontResourceA(path.c_str()))
    Report(errorName,
           "The font could not be removed from the Windows font table. It's in use by another "
           "process and will automatically be removed on a later occasion.");
  // Broadcast even when the table removal failed.
  BroadcastFontChange();

  // A failed deletion stops here, before the registry is touched.
  if (!SendFileToRecycleBin(path)) {
    Report(errorName,
           "The font could not be deleted from the drive. You may need to delete it manually.",
           "Make sure you're not using the font in another program or have the file highlighted "
           "in Explorer or alike. Delete the file manually by selecting \"Tools\" -> \"Open Fonts "
           "Folder\". You can now delete the font from the opened folder.");
    return false;
  }
  TRegistryKey key;
  // No value name means nothing to delete, which is reported like a failed deletion. The key is
  // opened only when a name exists.
  if (!valueName ||
      RegOpenKeyExA(place_.RegistryRoot, place_.RegistryKey.c_str(), 0, KEY_SET_VALUE,
                    key.Receive()) != ERROR_SUCCESS ||
      RegDeleteValueA(key.Get(), valueName->c_str()) != ERROR_SUCCESS) {
    Report(errorName,
           "The font was not removed from the Windows Registry, but it has been deleted from the "
           "drive. The problem will be fixed next time you restart your computer.",
           "Restart your computer to fix this problem.");
    return false;
  }
  return true;
}

// pFrom must be a list ending in two zero bytes, which RecycleBinBuffer builds. FOF_ALLOWUNDO
// sends the file to the Recycle Bin, and the other flags keep the shell from asking or showing
// progress or errors. An aborted operation counts as failure even when the call returns 0.
bool SendFileToRecycleBin(const std::string& path) {
  if (!FileExists(path)) return false;
  auto buffer = RecycleBinBuffer(path);
  if (!buffer) return false;
  SHFILEOPSTRUCTA operation{};
  operation.wFunc = FO_DELETE;
  operation.pFrom = buffer->data();
  operation.fFlags = FOF_ALLOWUNDO | FOF_NOCONFIRMATION | FOF_SILENT | FOF_NOERRORUI;
  return SHFileOperationA(&operation) == 0 && !operation.fAnyOperationsAborted;
}

// Without confirm the deletion always goes on, even for zero fonts. With it, an empty selection is
// only told and stops, and otherwise only Yes goes on. One font is "selected font"; 3 is "selected
// 3 fonts".
bool ConfirmFontDelete(gy::forms::TAsker& asker, bool confirm, int selected) {
  if (!confirm) return true;
  if (selected == 0) {
    asker.ShowMessage("You haven't selected any fonts!");
    return false;
  }
  std::string what =
      selected == 1 ? "selected font" : "selected " + std::to_string(selected) + " fonts";
  return asker.Ask("Are you sure you want to send the \r" + what + " to the Recycle Bin?",
                   "Confirm", gy::forms::TButtons::YesNo,
                   gy::forms::TIcon::Question) == TAnswer::Yes;
}
