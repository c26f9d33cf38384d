// How long the Folder view takes to read every font file below a folder, against adding the
// same files to the font table alone (AddFontResource, which the view does for each file
// too), in the same run. A plain Windows program, run by hand:
//
//   folder_view_benchmark [--runs=N] [--copies=N] [--in-place] [FOLDER]
//
// FOLDER defaults to Debian's font folder (Z:\usr\share\fonts\) and is searched with its
// sub-folders for TrueType and OpenType files and collections. The files are copied into a
// scratch folder first (with --in-place they are read where they lie): a folder the user
// views holds fonts the system has not loaded yet, while the system may well have loaded
// the files of its own font folder already; --copies=N copies each file N times (1). Each round
// times the two in turn, the font table emptied after each; the medians of N rounds (7) are
// printed.
#include <windows.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "folder/font_finder.h"
#include "forms/scripted_asker.h"
#include "main/main_form.h"

namespace {

using TClock = std::chrono::steady_clock;

double MillisecondsSince(TClock::time_point start) {
  return std::chrono::duration<double, std::milli>(TClock::now() - start).count();
}

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
  int runs = 7, copies = 1;
  bool inPlace = false;
  std::string folder = "Z:\\usr\\share\\fonts\\";
  for (int i = 1; i < argc; ++i) {
    std::string argument = argv[i];
    if (argument.rfind("--runs=", 0) == 0)
      runs = std::max(1, std::atoi(argument.c_str() + 7));
    else if (argument.rfind("--copies=", 0) == 0)
      copies = std::max(1, std::atoi(argument.c_str() + 9));
    else if (argument == "--in-place")
      inPlace = true;
    else
      folder = argument.back() == '\\' ? argument : argument + "\\";
  }
  auto all = [](const std::string&) { return true; };
  auto files = FindFontFiles({folder, true, true}, all);
  if (!files || files->empty()) {
    std::fprintf(stderr, "no font files below %s\n", folder.c_str());
    return 1;
  }
  std::string scratch;
  if (!inPlace) {
    char temp[MAX_PATH] = "";
    GetTempPathA(sizeof temp, temp);
    scratch = std::string(temp) + "gy-folder-view-benchmark\\";
    CreateDirectoryA(scratch.c_str(), nullptr);
    int n = 0;
    for (const std::string& file : *files)
      for (int copy = 0; copy < copies; ++copy)
        CopyFileA(file.c_str(),
                  (scratch + std::to_string(n++) + "_" + file.substr(file.rfind('\\') + 1)).c_str(),
                  FALSE);
    folder = scratch;
    files = FindFontFiles({folder, true, true}, all);
  }

  gy::forms::TScriptedAsker asker;
  TDefaultSettingsStore store;
  TMainForm form(asker, store);
  form.ShowMain();
  form.Command(IDM_VIEW_FOLDER);
  form.FolderArea().SetChecks(true, false, true);

  std::vector<double> view, table;
  int entries = 0, accepted = 0;
  for (int run = 0; run < runs; ++run) {
    auto start = TClock::now();
    form.ReadFolderFonts(folder);
    view.push_back(MillisecondsSince(start));
    entries = form.Fonts().View().Count();
    form.Command(IDM_VIEW_FOLDER);  // empties the list: the fonts leave the font table

    accepted = 0;
    start = TClock::now();
    for (const std::string& file : *files) accepted += AddFontResourceA(file.c_str()) > 0;
    table.push_back(MillisecondsSince(start));
    for (const std::string& file : *files) RemoveFontResourceA(file.c_str());
  }
  double viewMedian = Median(view), tableMedian = Median(table);
  std::printf(
      "%zu font files below %s, %d entries (%d files accepted by the font table)\n"
      "Folder view:            median of %d reads %.1f ms (fastest %.1f ms)\n"
      "AddFontResource alone:  median of %d runs  %.1f ms (fastest %.1f ms)\n"
      "ratio of the medians:   %.2f\n",
      files->size(), folder.c_str(), entries, accepted, runs, viewMedian,
      *std::min_element(view.begin(), view.end()), runs, tableMedian,
      *std::min_element(table.begin(), table.end()), viewMedian / tableMedian);
  if (!scratch.empty()) {
    for (const std::string& file : *files) DeleteFileA(file.c_str());
    RemoveDirectoryA(scratch.c_str());
  }
  return 0;
}
