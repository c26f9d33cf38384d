// The dump commands of entry documents: Dump all, Dump selected, Dump site and the
// demonstration's dump, with the questions they ask through the prompt.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

class CCacheEntry;
class CDumpDoc;
class CIndexDoc;
class CTempDoc;

// What the dump commands need of the application that holds the documents.
class CDumpDocuments {
 public:
  virtual ~CDumpDocuments() = default;
  // The dump at `path` as a document of the application: the one already open, or opened now;
  // none when it cannot be opened (the open has told the user why).
  virtual CDumpDoc* OpenDump(const std::string& path) = 0;
  // A new, empty dump document of the application whose index will be `path`.
  virtual CDumpDoc* NewDump(const std::string& path) = 0;
  // The temporary dump that pages are shown from (none when the application has none).
  virtual CTempDoc* TemporaryDump() = 0;
  // The program's own directory, with its trailing separator.
  virtual std::string ProgramDirectory() const = 0;
};

// Makes sure the directory of `path` exists. Missing directories are created after the
// question "The directory %s does not exists, OK to create it?" (or without it when `ask` is
// false); false when the user says No or a directory cannot be made ("Unable to create
// directory %s").
bool EnsureDirectory(const std::string& path, bool ask = true);

// Told when a started dump run ends by itself: true when it completed, false when an entry
// failed (a cancelled run tells nothing).
using DumpEndHandler = std::function<void(bool completed)>;

// The dump command: dumps `entries` (all entries when none are given) of `source` into the
// dump at `indexPath`, asking for the path when none is given. Checks the extension and the
// source's own path, offers to append to an existing dump, and starts the run. False when the
// command ended before a run started.
bool DumpEntries(CIndexDoc& source, const std::vector<CCacheEntry*>* entries,
                 std::optional<std::string> indexPath, CDumpDocuments& documents, bool ask = true,
                 DumpEndHandler onEnd = {});

// "Dump site": asks for a site ("Dump site", "Site name:") and dumps every entry of it. False
// when no run started.
bool DumpSite(CIndexDoc& source, CDumpDocuments& documents, DumpEndHandler onEnd = {});

// The index of the demonstration's dump: "demodump.idx" in the dump directory of the settings,
// or in the program's "dump" folder (where Dump all starts) while the settings name none.
std::string DemonstrationDumpPath(const std::string& programDirectory);

// The demonstration's dump: deletes any dump at DemonstrationDumpPath with its files and dumps
// the whole cache into it without asking; a run that stops on a failed entry ends the
// demonstration. False when no run started (the old dump is busy).
bool DemonstrationDump(CIndexDoc& source, CDumpDocuments& documents);
