// Reads the names of every installed font file, as GY does for each file of a folder: the
// TrueType-only readers over the TrueType (.ttf) files; the readers of OpenType files and
// collections over every TrueType, OpenType and collection file, face by face. Prints the
// file lists with --list-files (all four kinds) and --list-truetype-files, so that other
// programs can be timed on the same files (compare-fc-scan.sh).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

#include "ttf/ttf_faces.h"
#include "ttf/ttf_file_names.h"
#include "ttf/ttf_reader.h"

namespace {

namespace fs = std::filesystem;

std::vector<std::string> InstalledFontFiles() {
  std::vector<std::string> files;
  std::error_code error;
  for (const char* folder : {"/usr/share/fonts", "/usr/share/wine/fonts"}) {
    // An error in opening or stepping through a folder ends that folder's walk, and the files
    // found so far are kept.
    for (fs::recursive_directory_iterator it(folder, error), end; !error && it != end;
         it.increment(error)) {
      // The name is checked first, so the file-type query runs only for font names. Links and
      // other non-regular entries are left out.
      if (IsFontFileName(it->path().string()) && it->is_regular_file(error)) {
        files.push_back(it->path().string());
      }
    }
  }
  // Sorted so that the listings and every benchmark see the files in one fixed order.
  std::sort(files.begin(), files.end());
  return files;
}

const std::vector<std::string>& AllFiles() {
  // Built once at first use and shared by the benchmarks and the listing options.
  static const std::vector<std::string> files = InstalledFontFiles();
  return files;
}

const std::vector<std::string>& TrueTypeFiles() {
  // Keeps the .ttf files of AllFiles in its order. The lowered extension is compared, so a .TTF
  // file is included too.
  static const std::vector<std::string> files = [] {
    std::vector<std::string> trueType;
    std::copy_if(AllFiles().begin(), AllFiles().end(), std::back_inserter(trueType),
                 [](const std::string& file) { return LowerCaseExtension(file) == ".ttf"; });
    return trueType;
  }();
  return files;
}

// Sets two counters: `what` per iteration as given, and `what`_per_second, which is the total over
// all iterations that kIsRate divides by the elapsed time. For example, 200 files over 50
// iterations give a total of 10000 before the division.
void ReportRate(benchmark::State& state, const char* what, std::size_t perIteration) {
  const double total = static_cast<double>(perIteration) * static_cast<double>(state.iterations());
  state.counters[std::string(what) + "_per_second"] =
      benchmark::Counter(total, benchmark::Counter::kIsRate);
  state.counters[what] = static_cast<double>(perIteration);
}

void BM_ReadTrueTypeNames(benchmark::State& state) {
  const auto& files = TrueTypeFiles();
  // After SkipWithError, the range loop below runs no iteration.
  if (files.empty()) state.SkipWithError("no installed TrueType files");
  for (auto _ : state) {
    for (const std::string& file : files) {
      TTTFNameTable names;
      // Passing both the result and the table to DoNotOptimize keeps the compiler from dropping a
      // read whose output is unused.
      benchmark::DoNotOptimize(ReadTrueTypeNames(file, names));
      benchmark::DoNotOptimize(names);
    }
  }
  ReportRate(state, "files", files.size());
}
BENCHMARK(BM_ReadTrueTypeNames)->Unit(benchmark::kMicrosecond);

void BM_ReadTrueTypeFullName(benchmark::State& state) {
  const auto& files = TrueTypeFiles();
  if (files.empty()) state.SkipWithError("no installed TrueType files");
  for (auto _ : state) {
    for (const std::string& file : files) benchmark::DoNotOptimize(ReadTrueTypeFullName(file));
  }
  ReportRate(state, "files", files.size());
}
BENCHMARK(BM_ReadTrueTypeFullName)->Unit(benchmark::kMicrosecond);

// Counts each file's faces and reads every face, as a folder read with OpenType files does.
template <class ReadFace>
void ReadEveryFace(benchmark::State& state, ReadFace readFace) {
  const auto& files = AllFiles();
  if (files.empty()) state.SkipWithError("no installed font files");
  std::size_t faces = 0;
  for (auto _ : state) {
    // Reset on each pass, so faces ends as the count for a single pass, which ReportRate then
    // multiplies by the iterations.
    faces = 0;
    for (const std::string& file : files) {
      // A file with zero faces reads no face but still counts among the files.
      const int count = CountFontFaces(file);
      for (int face = 0; face < count; ++face) readFace(file, face);
      faces += static_cast<std::size_t>(count);
    }
  }
  ReportRate(state, "files", files.size());
  ReportRate(state, "faces", faces);
}

void BM_ReadFontFaceNames(benchmark::State& state) {
  ReadEveryFace(state, [](const std::string& file, int face) {
    TTTFNameTable names;
    benchmark::DoNotOptimize(ReadFontFaceNames(file, face, names));
    benchmark::DoNotOptimize(names);
  });
}
BENCHMARK(BM_ReadFontFaceNames)->Unit(benchmark::kMicrosecond);

void BM_ReadFontFaceFullName(benchmark::State& state) {
  ReadEveryFace(state, [](const std::string& file, int face) {
    benchmark::DoNotOptimize(ReadFontFaceFullName(file, face));
  });
}
BENCHMARK(BM_ReadFontFaceFullName)->Unit(benchmark::kMicrosecond);

void PrintFiles(const std::vector<std::string>& files) {
  for (const std::string& file : files) std::cout << file << '\n';
}

}  // namespace

int main(int argc, char** argv) {
  // The listing options need exactly one argument and are handled before benchmark::Initialize,
  // which would otherwise report them as unrecognized.
  if (argc == 2 && std::strcmp(argv[1], "--list-files") == 0) {
    PrintFiles(AllFiles());
    return 0;
  }
  if (argc == 2 && std::strcmp(argv[1], "--list-truetype-files") == 0) {
    PrintFiles(TrueTypeFiles());
    return 0;
  }
  benchmark::Initialize(&argc, argv);
  // Any argument the library does not take ends the run with status 1.
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
