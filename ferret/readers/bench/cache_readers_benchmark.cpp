// Records per second of each cache index reader over generated indexes of 16,384 records,
// and of the Berkeley DB 1.85 library iterating the same "fat.db" with dbopen and seq.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "cache_index_builders.h"
#include "fat_db_reader.h"
#include "fat_db_writer.h"
#include "window_index_readers.h"

namespace {

using namespace ferret::readers;
using namespace ferret::readers::testing;

constexpr std::size_t kRecords = 16384;

// The generated indexes, written once into a directory of their own.
struct Indexes {
  std::filesystem::path directory;
  std::string fatDb4096, fatDb512, mosaic, opera;

  Indexes() {
    directory = std::filesystem::temp_directory_path() / ("ferret-bench-" + std::to_string(::getpid()));
    std::filesystem::create_directories(directory);
    auto records = syntheticRecords(kRecords, 200);
    std::string error;
    fatDb4096 = (directory / "fat4096.db").string();
    fatDb512 = (directory / "fat512.db").string();
    if (!tools::writeNetscapeFatDb(fatDb4096, 4096, records, error) ||
        !tools::writeNetscapeFatDb(fatDb512, 512, records, error)) {
      throw std::runtime_error(error);
    }
    MosaicIndexBuilder mosaicBuilder;
    OperaIndexBuilder operaBuilder(1013);
    for (std::size_t i = 0; i < records.size(); ++i) {
      // Dates spread over years, as a real cache's are.
      auto date = MosaicDate{static_cast<std::int8_t>(1 + i % 12), static_cast<std::int8_t>(1 + i % 28),
                             static_cast<std::int8_t>(94 + i % 6), static_cast<std::int8_t>(i % 24),
                             static_cast<std::int8_t>(i % 60), static_cast<std::int8_t>(i % 60)};
      mosaicBuilder.record(records[i], date);
      operaBuilder.record(records[i]);
    }
    mosaic = (directory / "mosaic.csh").string();
    opera = (directory / "DCACHE.URL").string();
    writeFile(mosaic, mosaicBuilder.bytes());
    writeFile(opera, operaBuilder.bytes());
  }
  ~Indexes() {
    std::error_code ignored;
    std::filesystem::remove_all(directory, ignored);
  }
};

const Indexes& indexes() {
  static Indexes generated;
  return generated;
}

void readFatDb(benchmark::State& state, const std::string& path) {
  std::size_t records = 0;
  for (auto _ : state) {
    FatDbReader reader;
    if (reader.open(path) != FatDbOpen::Ok) state.SkipWithError("cannot open");
    for (FatDbStep step = reader.step(); step.event != FatDbEvent::Finished; step = reader.step()) {
      if (step.event == FatDbEvent::Record) {
        benchmark::DoNotOptimize(step.record.url.data());
        ++records;
      }
    }
  }
  state.SetItemsProcessed(static_cast<std::int64_t>(records));
}

void libraryFatDb(benchmark::State& state, const std::string& path) {
  std::size_t records = 0;
  for (auto _ : state) {
    long pairs = tools::forEachLibraryPair(path, [](const unsigned char* key, std::size_t, const unsigned char*,
                                                    std::size_t) { benchmark::DoNotOptimize(key); });
    if (pairs < 0) state.SkipWithError("cannot open");
    records += static_cast<std::size_t>(pairs);
  }
  state.SetItemsProcessed(static_cast<std::int64_t>(records));
}

void BM_FatDb_OurReader_Page4096(benchmark::State& state) { readFatDb(state, indexes().fatDb4096); }
void BM_FatDb_BerkeleyDb185_Page4096(benchmark::State& state) { libraryFatDb(state, indexes().fatDb4096); }
void BM_FatDb_OurReader_Page512(benchmark::State& state) { readFatDb(state, indexes().fatDb512); }
void BM_FatDb_BerkeleyDb185_Page512(benchmark::State& state) { libraryFatDb(state, indexes().fatDb512); }

template <typename Reader>
void readWindowIndex(benchmark::State& state, const std::string& path) {
  std::size_t records = 0;
  for (auto _ : state) {
    Reader reader;
    if (!reader.open(path)) state.SkipWithError("cannot open");
    for (WindowRecord next = reader.next(); next.outcome == RecordOutcome::Read; next = reader.next()) {
      benchmark::DoNotOptimize(next.record.url.data());
      ++records;
    }
  }
  state.SetItemsProcessed(static_cast<std::int64_t>(records));
}

void BM_Mosaic(benchmark::State& state) { readWindowIndex<MosaicIndexReader>(state, indexes().mosaic); }
void BM_Opera(benchmark::State& state) { readWindowIndex<OperaIndexReader>(state, indexes().opera); }

BENCHMARK(BM_FatDb_OurReader_Page4096)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FatDb_BerkeleyDb185_Page4096)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FatDb_OurReader_Page512)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FatDb_BerkeleyDb185_Page512)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Mosaic)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Opera)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
