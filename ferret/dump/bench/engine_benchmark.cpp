// The dump engine against the standard tools, in one run, on the same data:
//   relinking the HTML corpus (file to file)      beside  grep -o 'href="[^"]*"' over it
//   searching the corpus for two words            beside  grep -c -i of the same words
//   dumping a generated cache of 10,000 entries   beside  cp -r of its files
// All times are wall-clock (the tools run as child processes). The corpus is the HTML
// documentation scripts/setup installs. compare.sh prints the figures side by side.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <unistd.h>
#include <unordered_map>
#include <vector>

#include "base/settings_store.h"
#include "dump/dump_command.h"
#include "dump/dump_doc.h"
#include "dump/dump_naming.h"
#include "dump/relinker.h"
#include "dump/tests/html_corpus.h"
#include "entries/cache_doc.h"
#include "html/html_stream.h"
#include "tools/page_search.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* kSearchWords = "deprecated toolchain";
constexpr int kCacheEntries = 10000;

// The scratch directory is created on the first call only and named after the process id, so two
// benchmark runs at once do not share files; main removes it after the benchmarks.
fs::path ScratchRoot() {
  static const fs::path root = [] {
    fs::path path =
        fs::temp_directory_path() / ("ferret-engine-bench-" + std::to_string(::getpid()));
    fs::create_directories(path);
    return path;
  }();
  return root;
}

struct CorpusPage {
  std::string path;
  std::string url;
};

// The corpus pages with the URLs they would have on a web server, and their total size.
struct Corpus {
  std::vector<CorpusPage> pages;
  std::uint64_t bytes = 0;
  std::string listFile;  // one path per line, for xargs
};

// The corpus is built once, on the first call. Each page's URL is the part of its path after
// "/share/" appended to a fixed site root. Each path is also written, one per line, to a list file
// in the scratch directory, so the grep and cp benchmarks give xargs exactly the files the engine
// reads.
const Corpus& TheCorpus() {
  static const Corpus corpus = [] {
    Corpus c;
    const std::string list = (ScratchRoot() / "corpus.list").string();
    std::FILE* file = std::fopen(list.c_str(), "wb");
    for (const std::string& path : HtmlCorpusFiles()) {
      const std::string relative = path.substr(path.find("/share/") + 7);
      c.pages.push_back({path, "http://docs.example.com/" + relative});
      c.bytes += fs::file_size(path);
      std::fprintf(file, "%s\n", path.c_str());
    }
    std::fclose(file);
    c.listFile = list;
    return c;
  }();
  return corpus;
}

// Every corpus page is in the dump under its short name.
class CorpusTargets : public CRelinkTargets {
 public:
  explicit CorpusTargets(const Corpus& corpus) {
    for (const CorpusPage& page : corpus.pages)
      m_present.emplace(page.url, "D:\\DUMP\\" + NameForUrl(page.url, 4));
  }
  Target Find(const std::string& url, TagCode, bool) override {
    auto found = m_present.find(url);
    if (found == m_present.end()) return {};
    return {Target::Kind::kPresent, found->second};
  }
  std::string MissingPageName(MissingPageKind kind) override {
    return kind == MissingPageKind::kLink ? "MISSING.HTM" : "MISSINGF.HTM";
  }

 private:
  std::unordered_map<std::string, std::string> m_present;
};

// A nonzero exit status marks the benchmark as failed instead of stopping the run. The commands
// end in "| cat > /dev/null", so the status is cat's. Because of that, grep exiting 1 on a file
// without matches does not count as a failure.
void RunShell(benchmark::State& state, const std::string& command) {
  if (std::system(command.c_str()) != 0) state.SkipWithError(("failed: " + command).c_str());
}

// Relinks every corpus page from its file into a file of its own and reports the corpus bytes
// handled per iteration. Output names are built before the loop, so building them is not timed.
void BM_RelinkCorpus(benchmark::State& state) {
  const Corpus& corpus = TheCorpus();
  CorpusTargets targets(corpus);
  CDumpTimeRun run;
  // Each page is written to a file of its own, as a dump writes them (rewriting one file in
  // place would measure the file system's flush on truncation instead).
  const fs::path directory = ScratchRoot() / "relinked";
  std::vector<std::string> outputs;
  for (std::size_t i = 0; i < corpus.pages.size(); ++i)
    outputs.push_back((directory / (std::to_string(i) + ".HTM")).string());
  for (auto _ : state) {
    // Clearing and recreating the output directory is untimed, so each iteration writes into an
    // empty directory.
    state.PauseTiming();
    fs::remove_all(directory);
    fs::create_directories(directory);
    state.ResumeTiming();
    for (std::size_t i = 0; i < corpus.pages.size(); ++i) {
      CHtmlStream stream;
      stream.Open(corpus.pages[i].path, &outputs[i]);
      RelinkPageForDump(stream, corpus.pages[i].url, run, targets);
      stream.Close();
    }
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * corpus.bytes));
}
BENCHMARK(BM_RelinkCorpus)->Unit(benchmark::kMillisecond)->UseRealTime();

// The relinking alone: pages read beforehand, copies written to memory.
void BM_RelinkCorpusInMemory(benchmark::State& state) {
  const Corpus& corpus = TheCorpus();
  CorpusTargets targets(corpus);
  CDumpTimeRun run;
  std::vector<std::string> texts;
  for (const CorpusPage& page : corpus.pages) {
    std::ifstream in(page.path, std::ios::binary);
    texts.emplace_back(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  std::string copy;
  for (auto _ : state) {
    for (std::size_t i = 0; i < texts.size(); ++i) {
      CHtmlStream stream;
      // One output string is reused for every page. DoNotOptimize keeps the relinked text from
      // being treated as unused.
      stream.OpenMemory(texts[i], &copy);
      RelinkPageForDump(stream, corpus.pages[i].url, run, targets);
      stream.Close();
      benchmark::DoNotOptimize(copy.data());
    }
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * corpus.bytes));
}
BENCHMARK(BM_RelinkCorpusInMemory)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_GrepHrefCorpus(benchmark::State& state) {
  const Corpus& corpus = TheCorpus();
  // LC_ALL=C gives grep byte matching, with no locale handling. This is closer to the engine's
  // byte-wise reading.
  const std::string command = "LC_ALL=C xargs -d '\\n' -a '" + corpus.listFile +
                              "' grep -o 'href=\"[^\"]*\"' | cat > /dev/null";
  for (auto _ : state) RunShell(state, command);
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * corpus.bytes));
}
BENCHMARK(BM_GrepHrefCorpus)->Unit(benchmark::kMillisecond)->UseRealTime();

// For scale: a plain copy of the corpus files, which is what relinking adds to reading them.
void BM_CopyCorpusWithCp(benchmark::State& state) {
  const Corpus& corpus = TheCorpus();
  const fs::path output = ScratchRoot() / "corpus-copy";
  // cp -t copies every listed file into one flat directory. With --backup=numbered, pages from
  // different directories that share a base name are all kept instead of overwriting one another.
  const std::string command = "xargs -d '\\n' -a '" + corpus.listFile + "' cp -t '" +
                              output.string() + "' --backup=numbered";
  for (auto _ : state) {
    state.PauseTiming();
    fs::remove_all(output);
    fs::create_directories(output);
    state.ResumeTiming();
    RunShell(state, command);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * corpus.bytes));
}
BENCHMARK(BM_CopyCorpusWithCp)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_SearchCorpus(benchmark::State& state) {
  const Corpus& corpus = TheCorpus();
  CPageSearch search(CPageSearch::SplitWordList(kSearchWords), false, false, false);
  std::size_t matches = 0;
  for (auto _ : state) {
    // The count is reset each iteration, so the pages_matched counter reports one pass over the
    // corpus, not a sum over iterations.
    matches = 0;
    for (const CorpusPage& page : corpus.pages) matches += search.MatchesFile(page.path) ? 1 : 0;
  }
  state.counters["pages_matched"] = static_cast<double>(matches);
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * corpus.bytes));
}
BENCHMARK(BM_SearchCorpus)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_GrepCountCorpus(benchmark::State& state) {
  const Corpus& corpus = TheCorpus();
  const std::string command = "LC_ALL=C xargs -d '\\n' -a '" + corpus.listFile +
                              "' grep -c -i -e deprecated -e toolchain | cat > /dev/null";
  for (auto _ : state) RunShell(state, command);
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * corpus.bytes));
}
BENCHMARK(BM_GrepCountCorpus)->Unit(benchmark::kMillisecond)->UseRealTime();

// A cache of 10,000 entries: pages that link each other and show images, and the images.
struct GeneratedCache {
  fs::path directory;
  std::uint64_t bytes = 0;
  std::unique_ptr<CCacheDoc> document;
};

std::string PageUrl(int i) {
  return "http://www.site" + std::to_string(i % 40) + ".example.com/section/page" +
         std::to_string(i) + ".html";
}
std::string ImageUrl(int i) {
  return "http://www.site" + std::to_string(i % 40) + ".example.com/images/pic" +
         std::to_string(i) + ".gif";
}

// The cache is generated once and returned by non-const reference, because the dump benchmark
// drives its document. Of the 10,000 entries, the first 10000 * 3 / 10 = 3000 are images and the
// remaining 7000 are pages. Page p is entry 3000 + p, with URL PageUrl(p), so every page link and
// image reference below names an entry in the cache.
GeneratedCache& TheCache() {
  static GeneratedCache cache = [] {
    GeneratedCache c;
    c.directory = ScratchRoot() / "cache";
    fs::create_directories(c.directory);
    c.document = std::make_unique<CCacheDoc>();
    const int images = kCacheEntries * 3 / 10;
    const int pages = kCacheEntries - images;
    const std::string filler(2500, 'x');
    for (int i = 0; i < kCacheEntries; ++i) {
      const bool image = i < images;
      const std::string name = "M" + std::to_string(i) + ".MOZ";
      std::string bytes;
      if (image) {
        // An image entry is a fixed 23-byte prefix, 1800 filler bytes and a final ";", which is
        // 1824 bytes.
        bytes = std::string(
                    "GIF89a\x20\x00\x10\x00\x00\x00\x00,\x00\x00\x00\x00\x20\x00\x10\x00\x00", 23) +
                std::string(1800, '\x11') + ";";
      } else {
        const int p = i - images;
        bytes = "<html><head><title>Page " + std::to_string(p) + "</title></head><body><p>" +
                filler + "\r\n";
        // Each page links to eight other pages, wrapping modulo the page count. For example, p =
        // 6990 with link 1 gives (6990 + 37) % 7000 = 27. Each link also carries a "#sN" fragment.
        for (int link = 1; link <= 8; ++link)
          bytes += "<a href=\"" + PageUrl((p + link * 37) % pages) + "#s" + std::to_string(link) +
                   "\">link</a>\r\n";
        // A relative link to a page that is not in the cache, so every page also has one link with
        // no present target.
        bytes += "<a href=\"../other/gone" + std::to_string(p) + ".html\">gone</a>\r\n";
        for (int picture = 0; picture < 3; ++picture)
          bytes += "<img src=\"" + ImageUrl((p * 3 + picture) % images) + "\" alt=\"picture\">\r\n";
        bytes += "</body></html>\r\n";
      }
      const fs::path path = c.directory / name;
      std::FILE* file = std::fopen(path.string().c_str(), "wb");
      std::fwrite(bytes.data(), 1, bytes.size(), file);
      std::fclose(file);
      c.bytes += bytes.size();
      c.document->AddCacheEntry(image ? ImageUrl(i) : PageUrl(i - images),
                                image ? "image/gif" : "text/html", path.string(), 900000000 + i, 0,
                                0);
    }
    return c;
  }();
  return cache;
}

// Supplies the dump commands with a fresh dump document for each run. The benchmark removes the
// output directory before each run, so the index path never exists and DumpEntries calls NewDump,
// not OpenDump. The document is owned here so the benchmark can read its entry count.
class BenchDumps : public CDumpDocuments {
 public:
  CDumpDoc* OpenDump(const std::string&) override { return nullptr; }
  CDumpDoc* NewDump(const std::string& path) override {
    dump = std::make_unique<CDumpDoc>();
    dump->SetPath(path);
    return dump.get();
  }
  CTempDoc* TemporaryDump() override { return nullptr; }
  std::string ProgramDirectory() const override { return ScratchRoot().string() + "/"; }
  std::unique_ptr<CDumpDoc> dump;
};

void BM_DumpCache(benchmark::State& state) {
  GeneratedCache& cache = TheCache();
  // DumpEntries writes the dump directory into the settings. Pointing the settings at a file in
  // the scratch directory keeps that write inside the files main removes.
  Settings().SetFile((ScratchRoot() / "FERRET.INI").string());
  const fs::path output = ScratchRoot() / "dump";
  for (auto _ : state) {
    state.PauseTiming();
    fs::remove_all(output);
    fs::create_directories(output);
    BenchDumps dumps;
    state.ResumeTiming();
    // No entry list means every cache entry, and ask = false skips every prompt. DumpEntries only
    // starts the run; the loop below drives it through IdleStep until IdleStep returns false, so
    // the timing covers the whole dump.
    DumpEntries(*cache.document, nullptr, (output / "BENCH.IDX").string(), dumps, false);
    while (cache.document->IdleStep()) {
    }
    benchmark::DoNotOptimize(dumps.dump->GetEntryCount());
  }
  state.counters["entries"] = kCacheEntries;
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * cache.bytes));
}
BENCHMARK(BM_DumpCache)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_CopyCacheWithCp(benchmark::State& state) {
  GeneratedCache& cache = TheCache();
  const fs::path output = ScratchRoot() / "copy";
  const std::string command = "cp -r '" + cache.directory.string() + "' '" + output.string() + "'";
  for (auto _ : state) {
    state.PauseTiming();
    // cp -r copies into the destination name itself only when that name does not exist yet.
    // Removing it first keeps each iteration from nesting a copy inside the last one.
    fs::remove_all(output);
    state.ResumeTiming();
    RunShell(state, command);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * cache.bytes));
}
BENCHMARK(BM_CopyCacheWithCp)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  // Building the corpus here, before any benchmark runs, keeps the list file's creation out of the
  // timings. An empty corpus ends the program with status 1.
  if (TheCorpus().pages.empty()) {
    std::fprintf(stderr, "The HTML corpus is missing: run scripts/setup\n");
    return 1;
  }
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  // The error_code overload keeps a failed cleanup from throwing after the results are printed.
  std::error_code ignored;
  fs::remove_all(ScratchRoot(), ignored);
  return 0;
}
