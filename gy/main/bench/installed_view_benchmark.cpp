// How long the main window takes to fill its Installed view from a Fonts folder with many
// TrueType files. A plain Windows program, run by hand:
//
//   installed_view_benchmark [--copies=N] [--runs=N] [FOLDER...]
//
// copies every *.ttf file of the FOLDERs (by default the system's Fonts folder) N times (8)
// into a scratch folder, makes that folder the current user's Fonts folder for the run, fills
// the view N times (15) and prints the median, then puts everything back.
#include <windows.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "fontproc/win/tests/system_fonts.h"
#include "forms/scoped_handles.h"
#include "forms/scripted_asker.h"
#include "forms/tests/registry_value.h"
#include "main/main_form.h"

namespace {

struct TOptions {
  int copies = 8;
  int runs = 15;
  std::vector<std::string> folders;
};

TOptions ReadOptions(int argc, char** argv) {
  TOptions options;
  for (int i = 1; i < argc; ++i) {
    std::string argument = argv[i];
    if (argument.rfind("--copies=", 0) == 0)
      options.copies = std::max(1, std::atoi(argument.c_str() + 9));
    else if (argument.rfind("--runs=", 0) == 0)
      options.runs = std::max(1, std::atoi(argument.c_str() + 7));
    else
      options.folders.push_back(argument.back() == '\\' ? argument : argument + "\\");
  }
  if (options.folders.empty()) options.folders.push_back(SystemFontsFolder());
  return options;
}

std::vector<std::string> FilesIn(const std::string& folder, const char* pattern) {
  std::vector<std::string> files;
  WIN32_FIND_DATAA found{};
  gy::forms::TFindHandle search(FindFirstFileA((folder + pattern).c_str(), &found));
  if (!search) return files;
  do {
    if (!(found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) files.push_back(found.cFileName);
  } while (FindNextFileA(search.Get(), &found));
  return files;
}

// A folder under the temporary folder, emptied now and removed with the object.
class TScratchFolder {
 public:
  TScratchFolder() {
    char temp[MAX_PATH] = "";
    GetTempPathA(sizeof temp, temp);
    path_ = std::string(temp) + "gy-installed-view-benchmark\\";
    CreateDirectoryA(path_.c_str(), nullptr);
    Empty();
  }
  ~TScratchFolder() {
    Empty();
    RemoveDirectoryA(path_.c_str());
  }
  const std::string& Path() const { return path_; }

 private:
  void Empty() const {
    for (const std::string& file : FilesIn(path_, "*")) DeleteFileA((path_ + file).c_str());
  }
  std::string path_;
};

}  // namespace

int main(int argc, char** argv) {
  TOptions options = ReadOptions(argc, argv);
  TScratchFolder scratch;
  int files = 0;
  for (const std::string& folder : options.folders)
    for (const std::string& file : FilesIn(folder, "*.ttf"))
      for (int copy = 0; copy < options.copies; ++copy) {
        std::string target = scratch.Path() + std::to_string(copy) + "_" + file;
        if (CopyFileA((folder + file).c_str(), target.c_str(), FALSE)) ++files;
      }
  if (files == 0) {
    std::fprintf(stderr, "no TrueType files found\n");
    return 1;
  }

  gy::forms::TScopedRegistryValue fontsFolder(
      HKEY_CURRENT_USER, "Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Shell Folders",
      "Fonts", scratch.Path());
  gy::forms::TScriptedAsker asker;
  TDefaultSettingsStore store;
  TMainForm form(asker, store);
  form.ShowMain();

  std::vector<double> milliseconds;
  for (int run = 0; run < options.runs; ++run) {
    auto start = std::chrono::steady_clock::now();
    form.Command(IDM_VIEW_INSTALLED);
    std::chrono::duration<double, std::milli> elapsed = std::chrono::steady_clock::now() - start;
    milliseconds.push_back(elapsed.count());
  }
  std::sort(milliseconds.begin(), milliseconds.end());
  std::printf(
      "Installed view: %d font files, %d entries, median of %d fills %.1f ms "
      "(fastest %.1f ms, slowest %.1f ms)\n",
      files, form.Fonts().View().Count(), options.runs, milliseconds[milliseconds.size() / 2],
      milliseconds.front(), milliseconds.back());
  return 0;
}
