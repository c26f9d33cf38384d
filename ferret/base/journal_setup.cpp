/*
 * Applies the journal's stored settings at start-up, and stores the diagnostic-trace choice before
 * switching the journal on or off.
 */
#include "base/journal_setup.h"

#include "base/journal.h"
#include "base/settings_store.h"

namespace {

// The journal file's path is read into a buffer of 256 characters.
constexpr std::size_t kMaxJournalPath = 256;

}  // namespace

void StartJournal(CSettingsStore& store, CJournal& journal, const std::string& productVersion) {
  std::string file;
  store.GetString(settings::kJournalFile.section, settings::kJournalFile.key, file,
                  kMaxJournalPath);
  const bool debug = store.Get(settings::kJournalDebug);
  journal.SetDebugOutput(debug);
  journal.SetFlushOnWrite(store.Get(settings::kJournalFlushOnWrite));
  if (debug && !file.empty()) journal.Open(file);
  // Written only when the journal opened, since Log returns at once on a closed journal.
  journal.Log(CJournal::kInfo, "Cache Ferret version %s built %s", productVersion.c_str(),
              kBuildDateText);
}

void SetDiagnosticTrace(CSettingsStore& store, CJournal& journal, bool on,
                        const std::string& programFolder) {
  const std::string file = programFolder + "journal.txt";
  store.Write(settings::kJournalDebug, on);
  store.Write(settings::kJournalFlushOnWrite, on);
  store.Write(settings::kJournalFile, file);
  // Enable keeps an already open journal on its current file even when the stored path differs.
  journal.Enable(on, file);
}
