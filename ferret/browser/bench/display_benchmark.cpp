// Showing entries of the sample Netscape cache in a browser held in memory: from Display entry
// until the browser is asked to open the relinked copy, for one page and for ten stepped with
// Next.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "base/clock.h"
#include "base/settings_store.h"
#include "browser/browser.h"
#include "browser/entry_display.h"
#include "browser/tests/memory_browser_system.h"
#include "dump/temp_doc.h"
#include "entries/content_type.h"
#include "readers/index_formats.h"

namespace {

class NoWindows : public CDisplayWindows {
 public:
  void ShowNextWindow(bool) override {}
  void BringProgramToFront() override {}
};

class DisplayBench {
 public:
  explicit DisplayBench(int browserType) {
    const std::filesystem::path scratch = std::filesystem::temp_directory_path() /
                                          ("ferret-display-bench-" + std::to_string(::getpid()));
    std::filesystem::create_directories(scratch / "temp");
    m_scratch = scratch;
    Settings().SetFile((scratch / "FERRET.INI").string());
    m_cache = OpenIndexDocument(PROJECT_SOURCE_DIR "/samples/netscape-cache/fat.db");
    m_temp = std::make_unique<CTempDoc>((scratch / "temp").string() + "/");
    m_system.browserRunning = true;
    m_browser = CreateBrowser(browserType, m_system);
    m_display.SetBrowser(m_browser.get());
    m_display.SetTemporaryDump(m_temp.get());
    if (m_cache)
      for (CCacheEntry* entry : m_cache->Entries())
        if (entry->m_nType == kTypeHtml) m_pages.push_back(entry);
  }
  ~DisplayBench() {
    m_display.End();
    m_temp->RemoveAllFiles();
    Settings().SetFile("");
    std::error_code ignored;
    std::filesystem::remove_all(m_scratch, ignored);
  }
  bool Ready() const { return m_cache != nullptr && m_pages.size() >= 10; }

  // Display of `count` pages, Next after each, until the last was asked for; the requests made.
  std::size_t Show(std::size_t count) {
    m_system.transactions.clear();
    m_display.Start(*m_cache, std::vector<CCacheEntry*>(m_pages.begin(), m_pages.begin() + count),
                    false);
    for (std::size_t shown = 0; shown < count; ++shown) {
      while (m_cache->IdleStep()) {
      }
      m_display.Next();
    }
    return m_system.transactions.size();
  }

 private:
  std::filesystem::path m_scratch;
  std::unique_ptr<CIndexDoc> m_cache;
  std::unique_ptr<CTempDoc> m_temp;
  MemoryBrowserSystem m_system;
  std::unique_ptr<CBrowser> m_browser;
  CClock m_clock;
  NoWindows m_windows;
  CEntryDisplay m_display{m_windows, m_clock};
  std::vector<CCacheEntry*> m_pages;
};

// The browser of the period (DDE, held in memory) and the system's default browser, for which
// a copy brings the cached pages it links along.
void ShowPages(benchmark::State& state) {
  DisplayBench bench(static_cast<int>(state.range(1)));
  if (!bench.Ready()) {
    state.SkipWithError("the sample cache did not open");
    return;
  }
  const auto count = static_cast<std::size_t>(state.range(0));
  for (auto _ : state) benchmark::DoNotOptimize(bench.Show(count));
  state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(count));
}
BENCHMARK(ShowPages)
    ->ArgNames({"pages", "browser"})
    ->Args({1, kBrowserNetscape})
    ->Args({10, kBrowserNetscape})
    ->Args({1, kBrowserSystemDefault})
    ->Args({10, kBrowserSystemDefault})
    ->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
