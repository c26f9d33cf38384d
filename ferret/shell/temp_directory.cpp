/*
 * Picks the temporary directory from the stored setting, then the program's "temp" folder, then a
 * folder the user chooses; a path taken from the folder or the prompt gets a trailing backslash
 * and is stored.
 */
#include "shell/temp_directory.h"

#include "base/settings_store.h"
#include "framework/file_system.h"
#include "framework/prompt.h"
#include "framework/string_routines.h"

std::string CheckTempDirectory(const std::string& programDirectory) {
  CSettingsStore& store = Settings();
  std::string directory = store.Get(settings::kTempPath);
  // A stored directory that exists is returned as stored, without rewriting it or adding a
  // separator.
  if (!directory.empty() && PathIsDirectory(directory)) return directory;

  const std::string beside = programDirectory + "temp";
  if (PathIsDirectory(beside)) {
    directory = beside + "\\";
  } else {
    std::optional<std::string> chosen = Prompt().ChooseFolder(
        "Please specify a directory in which Cache Ferret can place temporary files");
    if (!chosen) {
      Prompt().Message(
          "Certain functions may not be available as you have not specified a temporary directory",
          PromptButtons::kOk, PromptIcon::kWarning);
      // Declining leaves the setting unchanged and returns an empty string, so the next call asks
      // again.
      return {};
    }
    directory = *chosen;
    EnsureTrailing(directory, '\\');
  }
  store.Write(settings::kTempPath, directory);
  return directory;
}
