/*
 * Runs the web archive export as a document operation. ExportWebArchive asks for the path and
 * starts CWebArchiveRun. Its Begin writes the warcinfo record, each Step adds one entry from
 * NextStepEntry, and the step that finds no entry finishes the archive. Each failing path shown
 * discards the file, tells the user and ends the operation; Cancel discards as well.
 */
#include "tools/web_archive_run.h"

#include <ctime>

#include "base/settings_store.h"
#include "dump/dump_command.h"
#include "entries/notifications.h"
#include "framework/prompt.h"
#include "framework/string_routines.h"

void ExportWebArchive(CIndexDoc& document) {
  FileDialogRequest request;
  request.title = "Export web archive";
  request.initialDirectory = Settings().Get(settings::kExportPath);
  request.filter =
      "Web archives, compressed (*.warc.gz)|*.warc.gz|Web archives (*.warc)|*.warc|All Files "
      "(*.*)|*.*||";
  request.defaultExtension = "warc.gz";
  request.overwritePrompt = true;
  const std::optional<std::string> path = Prompt().ChooseSaveFile(request);
  if (!path || !EnsureDirectory(*path)) return;
  Settings().Write(settings::kExportPath, DirectoryOfPath(*path));
  // Uncompressed only for a name ending in ".warc". "a.warc.gz" is compressed, and so is a name
  // with neither ending, such as "a.dat".
  const bool compress = !(IsWebArchiveName(*path) && !ferret::warc::IsCompressedName(*path));
  document.StartOperation(std::make_unique<CWebArchiveRun>(
      *path, compress, static_cast<std::uint32_t>(std::time(nullptr))));
}

void CWebArchiveRun::Begin(CIndexDoc& document) {
  CProgressInfo& progress = document.Progress();
  progress.Reset();
  // The expected count includes entries that will be left out, since each of them still takes a
  // step.
  progress.m_nExpected = static_cast<std::uint32_t>(document.GetEntryCount());
  document.RestartSteps();
  if (!m_archive.Begin(document, m_path, m_compress, m_now)) {
    m_archive.Finish();  // journals the failure, leaves nothing behind
    Prompt().Message("Unable to create web archive " + m_path, PromptButtons::kOk,
                     PromptIcon::kError);
    document.EndOperation();
    return;
  }
  document.UpdateAllViews(nullptr, notify::kOpenArchiveProgress);
}

void CWebArchiveRun::Step(CIndexDoc& document) {
  CCacheEntry* entry = document.NextStepEntry();
  if (entry == nullptr) {
    const bool written = m_archive.Finish();
    document.UpdateAllViews(nullptr, notify::kCloseProgress);
    if (!written)
      Prompt().Message("Unable to create web archive " + m_path, PromptButtons::kOk,
                       PromptIcon::kError);
    document.EndOperation();
    return;
  }
  CProgressInfo& progress = document.Progress();
  // m_nDone rises once per entry, whether the entry is written or left out.
  progress.m_nDone += 1;
  progress.m_nFileCount += 1;
  progress.m_strStatus = entry->m_pszUrl;
  if (!m_archive.Add(*entry)) {
    // A failed Add spoils the archive, so the partial file is removed instead of finished.
    m_archive.Discard();
    document.UpdateAllViews(nullptr, notify::kCloseProgress);
    Prompt().Message("Unable to create web archive " + m_path, PromptButtons::kOk,
                     PromptIcon::kError);
    document.EndOperation();
    return;
  }
  progress.m_nTotalSize = m_archive.Counts().written;  // the "Records:" statistic
  document.SendProgress();
}

void CWebArchiveRun::Cancel(CIndexDoc& document) {
  (void)document;
  m_archive.Discard();
}
