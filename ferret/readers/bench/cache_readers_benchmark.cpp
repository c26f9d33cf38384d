// Records per second of every cache reader over generated caches of 16,384 records:
//   Format_*  the index decoders alone (file in, records out);
//   Load_*    the reader documents loading the whole cache as the idle loop does, with every
//             cache file present (directory listing, entries, page titles read from files);
// and the Berkeley DB 1.85 library iterating the same "fat.db" with dbopen and seq.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "entries/line_reader.h"
#include "readers/explorer16_doc.h"
#include "readers/fat_db_library/fat_db_writer.h"
#include "readers/fat_db_reader.h"
#include "readers/mosaic_doc.h"
#include "readers/netscape1_doc.h"
#include "readers/netscape2_doc.h"
#include "readers/opera_doc.h"
#include "readers/tests/cache_index_builders.h"
#include "readers/text_index_records.h"
#include "readers/window_index_readers.h"

namespace {

using namespace ferret::readers;
using namespace ferret::readers::testing;

// Every index format is generated with this many records, and each benchmark reports items per
// second over them.
constexpr std::size_t kRecords = 16384;

// The generated caches: every index format over the same records, and their files, written
// once into a folder of their own.
struct Caches {
  // Named with the process id so that runs at the same time neither share nor remove each other's
  // files.
  std::filesystem::path directory;
  std::string fatDb4096, fatDb512, netscape1, explorer16, mosaic, opera;

  Caches() {
    directory =
        std::filesystem::temp_directory_path() / ("ferret-bench-" + std::to_string(::getpid()));
    std::filesystem::create_directories(directory);
    auto path = [&](const char* name) { return (directory / name).string(); };
    auto records = SyntheticRecords(kRecords, 200);
    std::string error;
    fatDb4096 = path("fat.db");
    fatDb512 = path("fat512.db");
    // The same records are written twice as a Netscape 2 database, with pages of 4096 and of 512
    // bytes, so the two page sizes can be compared.
    if (!tools::WriteNetscapeFatDb(fatDb4096, 4096, records, error) ||
        !tools::WriteNetscapeFatDb(fatDb512, 512, records, error)) {
      throw std::runtime_error(error);
    }
    // The Netscape 1 index is this header line followed by one line per record.
    std::string netscape1Text = "MCOM-Cache-file-allocation-table-format-1\n";
    std::string explorer16Text;
    MosaicIndexBuilder mosaicBuilder;
    OperaIndexBuilder operaBuilder(1013);
    for (std::size_t i = 0; i < records.size(); ++i) {
      const CacheRecord& record = records[i];
      netscape1Text += Netscape1Line(record);
      explorer16Text += Explorer16Line(record);
      // Dates spread over years, as a real cache's are.
      auto date =
          MosaicDate{static_cast<std::int8_t>(1 + i % 12), static_cast<std::int8_t>(1 + i % 28),
                     static_cast<std::int8_t>(94 + i % 6), static_cast<std::int8_t>(i % 24),
                     static_cast<std::int8_t>(i % 60),     static_cast<std::int8_t>(i % 60)};
      mosaicBuilder.Record(record, date);
      operaBuilder.Record(record);
      // Each record's local file is written into the folder: a page with a title for text/html
      // records, and the URL as content for the rest.
      WriteFile(path(record.localFile.c_str()),
                record.contentType == "text/html" ? "<html><head><title>Page " + record.localFile +
                                                        "</title></head><body>text</body></html>"
                                                  : record.url);
    }
    netscape1 = path("fat");
    explorer16 = path("MAIN.IDX");
    mosaic = path("mosaic.csh");
    opera = path("DCACHE.URL");
    // The index files are written only after the loop, once every builder has seen all records.
    WriteFile(netscape1, netscape1Text);
    WriteFile(explorer16, explorer16Text);
    WriteFile(mosaic, mosaicBuilder.Content());
    WriteFile(opera, operaBuilder.Content());
  }
  ~Caches() {
    // Removal errors are ignored so that the destructor, which runs at program exit, does not
    // throw.
    std::error_code ignored;
    std::filesystem::remove_all(directory, ignored);
  }
};

const Caches& caches() {
  // A function-local static: the caches are generated once, by the first benchmark that runs, for
  // all of them, and removed at exit.
  static Caches generated;
  return generated;
}

// --- the index decoders --------------------------------------------------------------

void ReadFatDb(benchmark::State& state, const std::string& path) {
  // Records are counted over every iteration, so items per second is the total count divided by
  // the total time.
  std::size_t records = 0;
  for (auto _ : state) {
    // A fresh reader in each iteration puts opening the file inside the timing.
    FatDbReader reader;
    if (reader.Open(path) != FatDbOpen::kOk) state.SkipWithError("cannot open");
    for (FatDbStep step = reader.Step(); step.event != FatDbEvent::kFinished;
         step = reader.Step()) {
      // Only record events are counted; any other event is stepped over until the reader reports
      // it has finished.
      if (step.event == FatDbEvent::kRecord) {
        // DoNotOptimize keeps the compiler from dropping decoding work whose result is otherwise
        // unused.
        benchmark::DoNotOptimize(step.record.url.data());
        ++records;
      }
    }
  }
  state.SetItemsProcessed(static_cast<std::int64_t>(records));
}

void LibraryFatDb(benchmark::State& state, const std::string& path) {
  std::size_t records = 0;
  for (auto _ : state) {
    // The library side counts the pairs itself; a negative count means the database did not open.
    long pairs = tools::ForEachLibraryPair(
        path, [](const unsigned char* key, std::size_t, const unsigned char*, std::size_t) {
          benchmark::DoNotOptimize(key);
        });
    if (pairs < 0) state.SkipWithError("cannot open");
    records += static_cast<std::size_t>(pairs);
  }
  state.SetItemsProcessed(static_cast<std::int64_t>(records));
}

template <typename Decode>
void ReadTextIndex(benchmark::State& state, const std::string& path, Decode decode) {
  std::size_t records = 0;
  for (auto _ : state) {
    // The file is opened and closed inside each iteration, so that work is part of the time.
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) state.SkipWithError("cannot open");
    CLineReader lines(file);
    for (std::string line; lines.ReadLine(line);) {
      // Lines that decode to nothing are read but not counted.
      if (auto record = decode(line)) {
        benchmark::DoNotOptimize(record->url.data());
        ++records;
      }
    }
    std::fclose(file);
  }
  state.SetItemsProcessed(static_cast<std::int64_t>(records));
}

template <typename Reader>
void ReadWindowIndex(benchmark::State& state, const std::string& path) {
  std::size_t records = 0;
  for (auto _ : state) {
    Reader reader;
    if (!reader.Open(path)) state.SkipWithError("cannot open");
    // Reading stops at the first outcome other than a read record.
    for (WindowRecord next = reader.Next(); next.outcome == RecordOutcome::kRead;
         next = reader.Next()) {
      benchmark::DoNotOptimize(next.record.url.data());
      ++records;
    }
  }
  state.SetItemsProcessed(static_cast<std::int64_t>(records));
}

void Format_Netscape2_OurReader_Page4096(benchmark::State& state) {
  ReadFatDb(state, caches().fatDb4096);
}
// The same file iterated by the Berkeley DB 1.85 library, for comparison with the reader above.
void Format_Netscape2_BerkeleyDb185_Page4096(benchmark::State& state) {
  LibraryFatDb(state, caches().fatDb4096);
}
void Format_Netscape2_OurReader_Page512(benchmark::State& state) {
  ReadFatDb(state, caches().fatDb512);
}
void Format_Netscape2_BerkeleyDb185_Page512(benchmark::State& state) {
  LibraryFatDb(state, caches().fatDb512);
}
void Format_Netscape1(benchmark::State& state) {
  ReadTextIndex(state, caches().netscape1, Netscape1Record);
}
void Format_Explorer16(benchmark::State& state) {
  ReadTextIndex(state, caches().explorer16, Explorer16Record);
}
void Format_Mosaic(benchmark::State& state) {
  ReadWindowIndex<MosaicIndexReader>(state, caches().mosaic);
}
void Format_Opera(benchmark::State& state) {
  ReadWindowIndex<OperaIndexReader>(state, caches().opera);
}

// Millisecond sets only the unit of the report; the measurement itself is unchanged.
BENCHMARK(Format_Netscape2_OurReader_Page4096)->Unit(benchmark::kMillisecond);
BENCHMARK(Format_Netscape2_BerkeleyDb185_Page4096)->Unit(benchmark::kMillisecond);
BENCHMARK(Format_Netscape2_OurReader_Page512)->Unit(benchmark::kMillisecond);
BENCHMARK(Format_Netscape2_BerkeleyDb185_Page512)->Unit(benchmark::kMillisecond);
BENCHMARK(Format_Netscape1)->Unit(benchmark::kMillisecond);
BENCHMARK(Format_Explorer16)->Unit(benchmark::kMillisecond);
BENCHMARK(Format_Mosaic)->Unit(benchmark::kMillisecond);
BENCHMARK(Format_Opera)->Unit(benchmark::kMillisecond);

// --- the reader documents ------------------------------------------------------------

template <typename Doc>
void LoadDocument(benchmark::State& state, const std::string& path) {
  std::size_t entries = 0;
  for (auto _ : state) {
    // A fresh document in each iteration, so opening and the whole load are timed together.
    Doc doc;
    if (!doc.OnOpenDocument(path)) state.SkipWithError("cannot open");
    // The path is given to the document after a successful OnOpenDocument and before any idle step
    // runs.
    doc.SetPathName(path);
    while (doc.GetState() == CIndexDoc::kLoading) doc.IdleStep();
    // IdleStep has been called as the idle loop would call it until the state left kLoading; the
    // entries made by then are counted.
    entries += doc.GetEntryCount();
  }
  state.SetItemsProcessed(static_cast<std::int64_t>(entries));
}

void Load_Netscape2(benchmark::State& state) {
  // The Netscape 2 document loads only the database with 4096-byte pages.
  LoadDocument<CNetscape2Doc>(state, caches().fatDb4096);
}
void Load_Netscape1(benchmark::State& state) {
  LoadDocument<CNetscape1Doc>(state, caches().netscape1);
}
void Load_Explorer16(benchmark::State& state) {
  LoadDocument<CExplorer16Doc>(state, caches().explorer16);
}
void Load_Mosaic(benchmark::State& state) { LoadDocument<CMosaicDoc>(state, caches().mosaic); }
void Load_Opera(benchmark::State& state) { LoadDocument<COperaDoc>(state, caches().opera); }

BENCHMARK(Load_Netscape2)->Unit(benchmark::kMillisecond);
BENCHMARK(Load_Netscape1)->Unit(benchmark::kMillisecond);
BENCHMARK(Load_Explorer16)->Unit(benchmark::kMillisecond);
BENCHMARK(Load_Mosaic)->Unit(benchmark::kMillisecond);
BENCHMARK(Load_Opera)->Unit(benchmark::kMillisecond);

}  // namespace

// Supplies main, which runs every benchmark registered above.
BENCHMARK_MAIN();
