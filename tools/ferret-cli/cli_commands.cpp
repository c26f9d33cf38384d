/*
 * Carries out the list, dump, relink, search and export commands over index documents. Each
 * command installs a CCommandLinePrompt through CScopedPrompt for its whole run, so questions from
 * the shared code are answered from --yes and its messages go to the error stream. Indexes are
 * opened by Open, which refuses unknown or unreadable formats. Work that a document queues
 * advances only while RunUntilIdle calls IdleStep, so each command starts its work and then drives
 * it to the end. Dump writes into documents owned by CCommandLineDumps, whose destructor closes
 * them all when the command returns.
 */
#include "ferret-cli/cli_commands.h"

#include <cstdio>
#include <ctime>
#include <memory>

#include "base/settings_store.h"
#include "dump/dump_command.h"
#include "dump/dump_doc.h"
#include "entries/content_type.h"
#include "entries/notifications.h"
#include "ferret-cli/cli_prompt.h"
#include "framework/string_routines.h"
#include "readers/index_formats.h"
#include "tools/export_entries.h"
#include "tools/search_run.h"
#include "tools/warc_writer.h"
#include "tools/web_archive_export.h"

namespace {

// The dumps a command opens or creates, closed (and so saved when modified) at its end.
class CCommandLineDumps : public CDumpDocuments {
 public:
  explicit CCommandLineDumps(std::string programDirectory)
      : m_programDirectory(std::move(programDirectory)) {}
  // Every dump opened or created during the command is closed here, in the order it was added.
  ~CCommandLineDumps() override {
    for (auto& dump : m_dumps) dump->OnCloseDocument();
  }
  // A dump that fails to open is discarded and nullptr is returned; only opened dumps are kept and
  // closed later.
  CDumpDoc* OpenDump(const std::string& path) override {
    auto dump = std::make_unique<CDumpDoc>();
    if (!dump->OnOpenDocument(path)) return nullptr;
    dump->SetPathName(path, false);
    m_dumps.push_back(std::move(dump));
    return m_dumps.back().get();
  }
  CDumpDoc* NewDump(const std::string& path) override {
    // A new dump only gets its path here; nothing is read from disk.
    m_dumps.push_back(std::make_unique<CDumpDoc>());
    m_dumps.back()->SetPath(path);
    return m_dumps.back().get();
  }
  // The command line provides no temporary dump, so callers get nullptr.
  CTempDoc* TemporaryDump() override { return nullptr; }
  std::string ProgramDirectory() const override { return m_programDirectory; }

 private:
  std::string m_programDirectory;
  std::vector<std::unique_ptr<CDumpDoc>> m_dumps;
};

// Collects the entries a search selects, in order.
class CSelectionRecorder : public CViewObserver {
 public:
  // Only select-item notifications are kept; the object is then taken to be a cache entry owned by
  // the document, so the pointers stay usable until the document is closed.
  void OnUpdate(CViewObserver*, int hint, CObject* object) override {
    if (hint == notify::kSelectItem) selected.push_back(static_cast<CCacheEntry*>(object));
  }
  std::vector<CCacheEntry*> selected;
};

// Runs queued work to its end: IdleStep is called until it returns false.
void RunUntilIdle(CIndexDoc& document) {
  while (document.IdleStep()) {
  }
}

// Opens PATH; an open that fails says why.
std::unique_ptr<CIndexDoc> Open(const std::string& path, std::FILE* err) {
  const CIndexFormat* format = FindIndexFormat(path);
  if (format == nullptr) {
    std::fprintf(err, "ferret-cli: %s is not an index FERRET can open\n", path.c_str());
    return nullptr;
  }
  // A format with no `make` is recognised but cannot be read here, so the error names it instead
  // of calling it unknown.
  if (format->make == nullptr) {
    std::fprintf(err, "ferret-cli: %s: a %s cannot be read here\n", path.c_str(),
                 format->displayName);
    return nullptr;
  }
  std::unique_ptr<CIndexDoc> document = OpenIndexDocument(path);
  if (document) RunUntilIdle(*document);  // an old dump converted on request
  return document;
}

void Close(CIndexDoc& document) { document.OnCloseDocument(); }

// Copies the relink options into the settings store under the dump keys; DumpCommand calls it
// before any dump is started.
void ApplyOptions(const CRelinkOptions& options) {
  CSettingsStore& store = Settings();
  store.Write(settings::kDumpLinkPresent, options.linkPresent);
  store.Write(settings::kDumpLinkMissing, options.linkMissing);
  store.Write(settings::kDumpImagePresent, options.imagePresent);
  store.Write(settings::kDumpImageMissing, options.imageMissing);
  store.Write(settings::kDumpSkipScripts, options.skipScripts);
  store.Write(settings::kDumpLinkedImages, options.dumpLinkedImages);
}

}  // namespace

int ListCommand(const CCommandLine& line) {
  CCommandLinePrompt prompt(line.yes, line.err);
  CScopedPrompt installed(prompt);
  // RunFerretCli has already checked that exactly one argument was given.
  std::unique_ptr<CIndexDoc> document = Open(line.arguments[0], line.err);
  if (!document) return kExitFailed;
  for (const CCacheEntry* entry : document->Entries()) {
    // One line per entry with nine tab-separated fields; the dates are printed as plain numbers
    // cast to unsigned long.
    std::fprintf(line.out, "%s\t%d\t%s\t%lu\t%lu\t%lu\t%d\t%d\t%s\n", entry->m_pszUrl.c_str(),
                 static_cast<int>(entry->m_nType), entry->m_pszLocalFile.c_str(),
                 static_cast<unsigned long>(entry->m_tModified),
                 static_cast<unsigned long>(entry->m_tAccessed),
                 static_cast<unsigned long>(entry->m_nSize), static_cast<int>(entry->m_nWidth),
                 static_cast<int>(entry->m_nHeight), entry->m_pszTitle.c_str());
  }
  Close(*document);
  return kExitDone;
}

int DumpCommand(const CCommandLine& line) {
  CCommandLinePrompt prompt(line.yes, line.err);
  CScopedPrompt installed(prompt);
  std::unique_ptr<CIndexDoc> source = Open(line.arguments[0], line.err);
  if (!source) return kExitFailed;
  ApplyOptions(line.options);
  CCommandLineDumps dumps(line.programDirectory);
  const std::string& indexPath = line.arguments[1];
  bool completed = false;
  // `completed` stays false unless the dump reports a finished end, so a dump that ends early or
  // never ends counts as failed.
  const auto onEnd = [&completed](bool done) { completed = done; };

  bool started = false;
  if (!line.site.empty()) {
    // DumpSite is passed neither the site text nor the output path; both reach it through the
    // prompt's fields.
    prompt.siteName = line.site;
    prompt.saveFile = indexPath;
    started = DumpSite(*source, dumps, onEnd);
  } else if (!line.urls.empty()) {
    std::vector<CCacheEntry*> entries;
    for (const std::string& url : line.urls) {
      // Every URL has to be found before anything is dumped: the first missing one ends the
      // command with status 2.
      CCacheEntry* entry = source->FindEntry(url, 0);
      if (entry == nullptr) {
        std::fprintf(line.err, "ferret-cli: %s is not in %s\n", url.c_str(),
                     line.arguments[0].c_str());
        return kExitFailed;
      }
      entries.push_back(entry);
    }
    started = DumpEntries(*source, &entries, indexPath, dumps, true, onEnd);
  } else {
    // A null entry list is passed when neither --site nor --url is given.
    started = DumpEntries(*source, nullptr, indexPath, dumps, true, onEnd);
  }
  if (!started) return kExitFailed;
  // Starting only queues the dump; the copying happens while the source document is idled to the
  // end.
  RunUntilIdle(*source);
  if (!completed) {
    std::fprintf(
        line.err,
        "ferret-cli: the dump stopped at an entry that could not be copied (see --journal)\n");
    return kExitFailed;
  }
  std::fprintf(line.out, "%lu entries dumped into %s\n",
               static_cast<unsigned long>(source->Progress().m_nFileCount), indexPath.c_str());
  return kExitDone;
}

int RelinkCommand(const CCommandLine& line) {
  CCommandLinePrompt prompt(line.yes, line.err);
  prompt.convertOldDumps = true;  // relinking is what converts an old dump
  CScopedPrompt installed(prompt);
  const std::string name = BaseNameOfPath(line.arguments[0]);
  // The extension test ignores case, so "a.IDX" passes and "a.id" does not; names shorter than 4
  // characters are rejected before substr would run past the start.
  if (name.size() < 4 || !EqualsNoCase(std::string_view(name).substr(name.size() - 4), ".idx")) {
    std::fprintf(line.err, "ferret-cli: The extension for a dump filename must be .idx\n");
    return kExitFailed;
  }
  CDumpDoc dump;
  if (!dump.OnOpenDocument(line.arguments[0])) return kExitFailed;
  dump.SetPathName(line.arguments[0], false);
  // StartRelink is called only when the dump is not already in the relinking state after opening.
  if (dump.GetState() != CIndexDoc::kRelinking)
    dump.StartRelink();  // an old dump started its conversion
  RunUntilIdle(dump);
  // The index is saved only after the relink has run to its end.
  if (!dump.SaveIndex()) {
    std::fprintf(line.err, "ferret-cli: Unable to create index file %s\n",
                 line.arguments[0].c_str());
    return kExitFailed;
  }
  return kExitDone;
}

int SearchCommand(const CCommandLine& line) {
  CCommandLinePrompt prompt(line.yes, line.err);
  CScopedPrompt installed(prompt);
  std::unique_ptr<CIndexDoc> document = Open(line.arguments[0], line.err);
  if (!document) return kExitFailed;
  std::string words;
  // Every argument after the index is joined with single spaces: "search p.idx red fox" searches
  // for "red fox".
  for (std::size_t i = 1; i < line.arguments.size(); ++i)
    words += (i > 1 ? " " : "") + line.arguments[i];
  // The search request reaches SearchDocuments through the prompt.
  prompt.search = SearchRequest{words, line.allWords, line.matchCase, line.wholeWord};
  CSelectionRecorder recorder;
  // The recorder is attached before the search starts and removed after the run, so the document
  // keeps no pointer to this local object.
  document->AddView(&recorder);
  SearchDocuments(*document);
  RunUntilIdle(*document);
  document->RemoveView(&recorder);
  for (const CCacheEntry* entry : recorder.selected)
    std::fprintf(line.out, "%s\n", entry->m_pszUrl.c_str());
  Close(*document);
  // Status 1 when no entry was selected, 0 otherwise.
  return recorder.selected.empty() ? kExitNothingFound : kExitDone;
}

int ExportCommand(const CCommandLine& line) {
  CCommandLinePrompt prompt(line.yes, line.err);
  CScopedPrompt installed(prompt);
  std::unique_ptr<CIndexDoc> document = Open(line.arguments[0], line.err);
  if (!document) return kExitFailed;
  const std::string& file = line.arguments[1];
  // The directory for the file is made sure of first; the prompt may refuse to create it unless
  // --yes was given.
  if (!EnsureDirectory(file)) return kExitFailed;
  // --warc forces a web archive, and so does a file name that IsWebArchiveName accepts;
  // compression is chosen by the name alone.
  if (line.warc || IsWebArchiveName(file)) {
    WebArchiveCounts counts;
    if (!WriteWebArchive(*document, file, ferret::warc::IsCompressedName(file),
                         static_cast<std::uint32_t>(std::time(nullptr)), counts)) {
      std::fprintf(line.err, "ferret-cli: Unable to create web archive %s\n", file.c_str());
      return kExitFailed;
    }
    std::fprintf(line.out,
                 "%u entries written, %u generated pages and %u entries without a file left out\n",
                 counts.written, counts.generated, counts.withoutFile);
    Close(*document);
    return kExitDone;
  }
  if (!WriteExportFile(*document, file)) {
    std::fprintf(line.err, "ferret-cli: Unable to create export file %s\n", file.c_str());
    return kExitFailed;
  }
  Close(*document);
  return kExitDone;
}
