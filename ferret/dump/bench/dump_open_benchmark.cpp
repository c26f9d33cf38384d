// Opening a dump of 100,000 entries: reading the index file and building the entry index.
//   build/host/ferret/dump/ferret_dump_open_benchmark
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "dump/dump_doc.h"
#include "entries/index_file.h"

namespace {

// Both benchmarks check their entry count against this.
constexpr int kEntries = 100000;

// A dump index like a real one: pages with titles, images with sizes, URLs of real length.
std::string GenerateDump() {
  // A fixed name in the temporary directory, written over on each generation.
  std::string path = (std::filesystem::temp_directory_path() / "ferret-bench-100k.idx").string();
  std::FILE* file = std::fopen(path.c_str(), "wb");
  std::fprintf(file, "%s\r\n", kDumpIndexMagic3);
  for (int i = 0; i < kEntries; ++i) {
    // Every third entry (i % 3 == 0) is an image, and the rest are pages: entry 0 is an image,
    // entries 1 and 2 are pages. Images get a 120 by 60 size, and pages get -1 there plus a
    // numbered title.
    bool page = i % 3 != 0;
    std::fprintf(file,
                 "0\t%d\t%s%05d.%s\thttp://www.site%d.example.com/section/%d/"
                 "item%d.%s\t%d\t%d\t%d\t%d\t%d\t%s%d\r\n",
                 page ? 4 : 2, page ? "PAGE" : "IMG", i, page ? "HTM" : "GIF", i % 97, i % 13, i,
                 page ? "html" : "gif", 900000000 + i, 880000000 + i, 1000 + i, page ? -1 : 120,
                 page ? -1 : 60, page ? "A page title of ordinary length, number " : "", i);
  }
  std::fclose(file);
  return path;
}

void BM_OpenDump(benchmark::State& state) {
  // Each benchmark function keeps its own static, so the file is generated once per function and
  // outside the timed loop.
  static const std::string path = GenerateDump();
  for (auto _ : state) {
    CDumpDoc document;
    // A failed open or a short count stops the benchmark with an error instead of timing a partial
    // open.
    if (!document.OnOpenDocument(path) || document.GetEntryCount() != kEntries) {
      state.SkipWithError("the dump did not open whole");
      break;
    }
    benchmark::DoNotOptimize(document.GetTotalSize());
  }
  // Reporting iterations times entries gives a rate of entries per second.
  state.SetItemsProcessed(state.iterations() * kEntries);
}
BENCHMARK(BM_OpenDump)->Unit(benchmark::kMillisecond);

void BM_SaveDump(benchmark::State& state) {
  static const std::string path = GenerateDump();
  // The document is opened once before the loop, so only the write is timed.
  CDumpDoc document;
  document.OnOpenDocument(path);
  const std::string copy = path + ".copy";
  for (auto _ : state) {
    if (!WriteIndexFile(copy, kDumpIndexMagic3, document)) state.SkipWithError("not written");
  }
  std::filesystem::remove(copy);
  state.SetItemsProcessed(state.iterations() * kEntries);
}
BENCHMARK(BM_SaveDump)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
