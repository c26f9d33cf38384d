// Reads the names of every installed TrueType file, as GY does for each file of a folder.
// Prints the file list with --list-files, so that other programs can be timed on the same
// files (compare-fc-scan.sh).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "ttf/ttf_reader.h"

namespace {

namespace fs = std::filesystem;

std::vector<std::string> InstalledTrueTypeFiles() {
  std::vector<std::string> files;
  std::error_code error;
  for (const char* folder : {"/usr/share/fonts/truetype", "/usr/share/wine/fonts"}) {
    for (fs::recursive_directory_iterator it(folder, error), end; !error && it != end;
         it.increment(error)) {
      std::string extension = it->path().extension().string();
      std::transform(extension.begin(), extension.end(), extension.begin(),
                     [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
      if (extension == ".ttf" && it->is_regular_file(error)) files.push_back(it->path().string());
    }
  }
  std::sort(files.begin(), files.end());
  return files;
}

const std::vector<std::string>& Files() {
  static const std::vector<std::string> files = InstalledTrueTypeFiles();
  return files;
}

void ReportFiles(benchmark::State& state, std::size_t filesPerIteration) {
  const double files =
      static_cast<double>(filesPerIteration) * static_cast<double>(state.iterations());
  state.counters["files_per_second"] = benchmark::Counter(files, benchmark::Counter::kIsRate);
  state.counters["files"] = static_cast<double>(filesPerIteration);
}

void BM_ReadTrueTypeNames(benchmark::State& state) {
  const auto& files = Files();
  if (files.empty()) state.SkipWithError("no installed TrueType files");
  for (auto _ : state) {
    for (const std::string& file : files) {
      TTTFNameTable names;
      benchmark::DoNotOptimize(ReadTrueTypeNames(file, names));
      benchmark::DoNotOptimize(names);
    }
  }
  ReportFiles(state, files.size());
}
BENCHMARK(BM_ReadTrueTypeNames)->Unit(benchmark::kMicrosecond);

void BM_ReadTrueTypeFullName(benchmark::State& state) {
  const auto& files = Files();
  if (files.empty()) state.SkipWithError("no installed TrueType files");
  for (auto _ : state) {
    for (const std::string& file : files) benchmark::DoNotOptimize(ReadTrueTypeFullName(file));
  }
  ReportFiles(state, files.size());
}
BENCHMARK(BM_ReadTrueTypeFullName)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  if (argc == 2 && std::strcmp(argv[1], "--list-files") == 0) {
    for (const std::string& file : Files()) std::cout << file << '\n';
    return 0;
  }
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
