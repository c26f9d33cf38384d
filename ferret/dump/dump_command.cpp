/*
 * Runs the dump commands that start a dump of cache entries. DumpEntries settles the index path:
 * it asks through the prompt when none is given, creates missing directories with EnsureDirectory,
 * forces the .idx extension and refuses the source's own index. It then gets the destination from
 * CDumpDocuments, either an existing dump to append to or a new one. Finally it marks the entries,
 * records the dump directory in the settings and starts a CDumpRun. DumpSite and DemonstrationDump
 * choose entries or a path and then hand over to DumpEntries.
 */
#include "dump/dump_command.h"

#include <vector>

#include "base/settings_store.h"
#include "dump/dump_doc.h"
#include "dump/dump_run.h"
#include "entries/content_type.h"
#include "entries/index_doc.h"
#include "entries/notifications.h"
#include "entries/url_site.h"
#include "framework/file_system.h"
#include "framework/prompt.h"
#include "framework/string_routines.h"

namespace {

const char kDumpSiteNote[] =
    "Note that you can dump all the files in a subdirectory of a site by specifying the server and "
    "directory path.";

void Tell(const std::string& message) {
  Prompt().Message(message, PromptButtons::kOk, PromptIcon::kWarning);
}

// A directory path without its trailing separator ("C:\\" and "/" keep theirs).
std::string WithoutTrailingSeparator(std::string directory) {
  while (directory.size() > 1 && (directory.back() == '\\' || directory.back() == '/') &&
         !(directory.size() == 3 && directory[1] == ':'))
    directory.pop_back();
  return directory;
}

}  // namespace

bool EnsureDirectory(const std::string& path, bool ask) {
  const std::string directory = WithoutTrailingSeparator(DirectoryOfPath(path));
  std::vector<std::string> missing;  // innermost first
  // Walks up from the target directory and collects each level that is not a directory. It stops
  // at an existing directory, an empty string, or a level whose parent is itself, so a missing
  // root cannot loop.
  for (std::string level = directory; !level.empty() && !PathIsDirectory(level);) {
    missing.push_back(level);
    const std::string parent = WithoutTrailingSeparator(DirectoryOfPath(level));
    if (parent == level) break;
    level = parent;
  }
  if (missing.empty()) return true;
  if (ask && Prompt().Message(FormatText("The directory %s does not exists, OK to create it?",
                                         directory.c_str()),
                              PromptButtons::kYesNo, PromptIcon::kQuestion) != PromptAnswer::kYes)
    return false;
  // Creates outermost first, so each level's parent already exists. A failed create still counts
  // as success when the directory is there afterwards.
  for (auto level = missing.rbegin(); level != missing.rend(); ++level) {
    if (!MakeDirectoryAt(*level) && !PathIsDirectory(*level)) {
      Tell(FormatText("Unable to create directory %s", level->c_str()));
      return false;
    }
  }
  return true;
}

bool DumpEntries(CIndexDoc& source, const std::vector<CCacheEntry*>* entries,
                 std::optional<std::string> indexPath, CDumpDocuments& documents, bool ask,
                 DumpEndHandler onEnd) {
  if (!indexPath) {
    FileDialogRequest request;
    request.title = entries != nullptr ? "Dump selected items from cache" : "Dump cache";
    request.filter = "Dump Files (*.idx)|*.idx||";
    // The dialog starts in the last dump directory from the settings, else in the program's "dump"
    // folder. overwritePrompt is off because an existing index is appended to, after its own
    // question below.
    request.initialDirectory = Settings().Get(settings::kDumpPath);
    if (request.initialDirectory.empty())
      request.initialDirectory = documents.ProgramDirectory() + "dump\\";
    request.overwritePrompt = false;
    indexPath = Prompt().ChooseSaveFile(request);
    if (!indexPath) return false;
  }
  std::string path = *indexPath;
  if (!EnsureDirectory(path, ask)) return false;

  const std::string name = BaseNameOfPath(path);
  const std::size_t dot = name.rfind('.');
  // A name without a dot gets ".idx" appended. Any other extension must match "idx" ignoring case,
  // so "x.IDX" is accepted and "x.txt" is refused.
  if (dot == std::string::npos) {
    path += ".idx";
  } else if (!EqualsNoCase(std::string_view(name).substr(dot + 1), "idx")) {
    Tell("The extension for a dump filename must be .idx");
    return false;
  }
  // The comparison ignores case, so an index path that differs from the source's only in case is
  // refused as the same file.
  if (EqualsNoCase(path, source.GetPathName())) {
    Tell("The source and destination dump filenames are the same!");
    return false;
  }

  CDumpDoc* destination = nullptr;
  if (PathIsFile(path)) {
    if (ask && Prompt().Message("Append to existing dump " + path, PromptButtons::kOkCancel,
                                PromptIcon::kQuestion) != PromptAnswer::kOk)
      return false;
    destination = documents.OpenDump(path);
  } else {
    destination = documents.NewDump(path);
  }
  // A null OpenDump result has already told the user why; NewDump can also fail here.
  if (destination == nullptr) return false;

  // MarkForDumping's count is handed to the run as the number of entries expected.
  const std::uint32_t expected = MarkForDumping(source, entries);
  Settings().Write(settings::kDumpPath, destination->GetDumpDirectory());
  CDumpRun::Start(source, *destination, DumpMode::kDump, expected, std::move(onEnd));
  return true;
}

bool DumpSite(CIndexDoc& source, CDumpDocuments& documents, DumpEndHandler onEnd) {
  SiteNameRequest request{"Dump site", kDumpSiteNote, {}};
  const std::vector<CCacheEntry*> selected = source.GetSelectedEntries();
  // The dialog is pre-filled with the host of the first selected entry, unless that entry is a
  // generated page.
  if (!selected.empty() && selected.front()->m_nType != kTypeGenerated)
    request.initialText = HostNameOfUrl(selected.front()->m_pszUrl);
  const std::optional<std::string> text = Prompt().AskSiteName(request);
  if (!text || text->empty()) return false;

  std::string siteText = *text;
  // Text without a scheme is taken as http. The trailing "/" is stripped, so "host/dir/" and
  // "host/dir" select the same entries.
  if (siteText.find("://") == std::string::npos) siteText = "http://" + siteText;
  StripTrailing(siteText, '/');
  const UrlSite site = SiteOfUserText(siteText);
  std::vector<CCacheEntry*> chosen;
  for (CCacheEntry* entry : source.Entries()) {
    if (!UrlIsInSite(entry->m_pszUrl, site)) continue;
    // Each matching entry is marked and shown in the views before the dump asks for its path, so a
    // cancelled path prompt leaves the marks set.
    entry->m_wFlags |= EF_MARKED;
    source.UpdateAllViews(nullptr, notify::kSelectAndShowItem, entry);
    chosen.push_back(entry);
  }
  if (chosen.empty()) {
    Tell("There are no entries for this site");
    return false;
  }
  return DumpEntries(source, &chosen, std::nullopt, documents, true, std::move(onEnd));
}

std::string DemonstrationDumpPath(const std::string& programDirectory) {
  std::string directory = Settings().Get(settings::kDumpPath);
  // Without a directory the name alone would land wherever the current directory is.
  if (directory.empty()) directory = programDirectory + "dump\\";
  // A directory from the settings may lack its separator. For example, "D:\dumps" gives
  // "D:\dumps\demodump.idx". The directory is never empty here, because the fallback is always the
  // program directory plus "dump\".
  if (directory.back() != '\\' && directory.back() != '/') directory += '\\';
  return directory + "demodump.idx";
}

bool DemonstrationDump(CIndexDoc& source, CDumpDocuments& documents) {
  const std::string path = DemonstrationDumpPath(documents.ProgramDirectory());
  // A tour cancelled before it removed its dump left that dump, perhaps still open: it goes
  // with its files, which no index would name once the new dump took its place.
  if (PathIsFile(path)) {
    if (CDumpDoc* earlier = documents.OpenDump(path)) {
      // An earlier demonstration dump still running cannot be deleted, so no run starts and the
      // caller gets false.
      if (earlier->GetState() != CIndexDoc::kIdle) return false;
      earlier->DeleteDump();
    }
  }
  // The index file is removed even when the earlier dump could not be opened, so the new dump
  // never appends to an old index.
  RemoveFileAt(path);
  // A dump that stops on a failed entry never reaches the OK that would move the tour on.
  return DumpEntries(source, nullptr, path, documents, false, [&source](bool completed) {
    CDocumentHost* host = source.GetHost();
    // Only a run that stopped on a failed entry, while a demonstration is running, ends the
    // demonstration. A completed run leaves the tour to move on by itself.
    if (!completed && host && host->IsDemonstrationRunning()) host->EndDemonstration();
  });
}
