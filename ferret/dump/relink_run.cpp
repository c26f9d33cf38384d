#include "dump/relink_run.h"

#include "base/journal.h"
#include "dump/dump_doc.h"
#include "dump/relink_settings.h"
#include "entries/content_type.h"
#include "entries/file_io.h"
#include "entries/notifications.h"
#include "framework/file_system.h"
#include "framework/string_routines.h"
#include "html/html_stream.h"

CRelinkRun::CRelinkRun(CDumpDoc& dump) : m_dump(dump), m_options(DumpRelinkOptions()) {
  PickTemporaryName();
}

void CRelinkRun::PickTemporaryName() {
  for (;; ++m_nTemporary) {
    m_temporaryPath = FormatText("%sT%d.TMP", m_dump.GetDumpDirectory().c_str(), m_nTemporary);
    if (!StatPath(m_temporaryPath)) return;
  }
}

bool CRelinkRun::CreateTemporaryFile(const std::function<bool(const std::string&)>& create) {
  for (int tries = 0; tries < 100; ++tries) {
    if (create(m_temporaryPath)) return true;
    if (!StatPath(m_temporaryPath)) return false;  // no clash: the folder refuses the file
    PickTemporaryName();
  }
  return false;
}

void CRelinkRun::Begin(CIndexDoc&) {
  CProgressInfo& progress = m_dump.Progress();
  progress.Reset();
  const std::string& directory = m_dump.GetDumpDirectory();
  m_urlOfFile.Reserve(m_dump.GetEntryCount());
  for (const CCacheEntry* entry : m_dump.Entries()) {
    if (entry->m_nType == kTypeHtml) ++progress.m_nExpected;
    const std::string_view file = entry->m_pszLocalFile;
    if (!file.starts_with(directory)) continue;
    // Two entries naming one file (an index edited by hand): the first keeps it.
    const std::string_view name = file.substr(directory.size());
    if (!m_urlOfFile.Find(name)) m_urlOfFile.Insert(name, entry->m_pszUrl);
  }
  m_dump.RestartSteps();
  m_dump.UpdateAllViews(nullptr, notify::kOpenRelinkProgress);
}

void CRelinkRun::Step(CIndexDoc&) {
  while (CCacheEntry* entry = m_dump.NextStepEntry()) {
    if (entry->m_nType != kTypeHtml) continue;
    RelinkPage(*entry);
    CProgressInfo& progress = m_dump.Progress();
    progress.m_nDone += 1;
    progress.m_nFileCount += 1;
    progress.m_nTotalSize += entry->m_nSize;
    progress.m_strStatus = entry->m_pszUrl;
    if (Journal().DebugOutput())
      Journal().Log(CJournal::kInfo, "Relink %s", entry->m_pszUrl.c_str());
    m_dump.SendProgress();
    return;
  }
  Finish();
}

void CRelinkRun::RelinkPage(CCacheEntry& page) {
  const CFileBuffer::Result read = m_buffers.page.Read(page.m_pszLocalFile, kLargestPageInMemory);
  if (read == CFileBuffer::Result::kTooLarge) {
    RelinkLargePage(page);
    return;
  }
  if (read != CFileBuffer::Result::kRead) return;  // an unreadable page stays as it is
  const std::string_view text = m_buffers.page.View();
  std::string& relinked = m_buffers.copy;
  CHtmlStream stream;
  stream.OpenMemory(text, &relinked, CHtmlStream::MemoryCopy::kWhenChanged);
  RelinkDumpPage(stream, page.m_pszUrl, m_options, m_dump.m_nFormat == 0, *this);
  stream.Close();
  // The page already says this: it is left untouched.
  if (!stream.CopyChanged() || relinked == text) return;
  CNewFile copy;
  const auto create = [&copy](const std::string& path) { return copy.Create(path); };
  ReplacePage(page, CreateTemporaryFile(create) && copy.Write(relinked) && copy.Commit());
}

void CRelinkRun::RelinkLargePage(CCacheEntry& page) {
  {
    // A pass that writes nothing and ends at the first change comes first: a page that stays
    // as it is (most pages of a dump relinked again) is then read once, and not written.
    CHtmlStream probe;
    if (!probe.OpenToFindChange(page.m_pszLocalFile)) return;  // an unreadable page stays
    RelinkDumpPage(probe, page.m_pszUrl, m_options, m_dump.m_nFormat == 0, *this);
    probe.Close();
    if (!probe.CopyChanged()) return;
  }
  CHtmlStream stream;
  const auto create = [&stream, &page](const std::string& path) {
    stream.Close();
    return stream.Open(page.m_pszLocalFile, &path, CHtmlStream::OutputFile::kNew) &&
           !stream.Failed();
  };
  bool written = CreateTemporaryFile(create);
  if (written) {
    RelinkDumpPage(stream, page.m_pszUrl, m_options, m_dump.m_nFormat == 0, *this);
    stream.Close();  // a copy that could not be written completely is removed here
    written = !stream.Failed();
  }
  if (written && FilesHoldSameBytes(m_temporaryPath, page.m_pszLocalFile)) {
    RemoveFileAt(m_temporaryPath);  // the page already says this: it is left untouched
    return;
  }
  ReplacePage(page, written);
}

void CRelinkRun::ReplacePage(const CCacheEntry& page, bool written) {
  // The page is replaced in one move, and only by a complete copy.
  if (!written || !MoveFileOver(m_temporaryPath, page.m_pszLocalFile)) {
    if (written) RemoveFileAt(m_temporaryPath);
    Journal().Log(CJournal::kInfo, "Relinking %s failed", page.m_pszUrl.c_str());
  }
}

void CRelinkRun::Finish() {
  m_dump.RebuildIndexPages();
  m_dump.Progress().m_nDone = m_dump.Progress().m_nExpected;
  m_dump.SendFinalProgress();
  m_dump.UpdateAllViews(nullptr, notify::kRebuildList);
  m_dump.SetModifiedFlag(true);
  m_dump.m_nFormat = 1;
  m_dump.EndOperation();  // this run is destroyed once its step returns
}

CRelinkTargets::Target CRelinkRun::Find(const std::string& url, TagCode, bool) {
  if (CCacheEntry* entry = m_dump.FindEntry(url, 0))
    return {Target::Kind::kPresent, entry->m_pszLocalFile};
  return {};
}

std::string CRelinkRun::MissingPageName(MissingPageKind kind) {
  std::string& name = m_missingPageNames[kind == MissingPageKind::kLink ? 0 : 1];
  if (name.empty()) name = m_dump.MissingPage(kind)->LocalBaseName();
  return name;
}

std::optional<std::string_view> CRelinkRun::UrlOfDumpFile(std::string_view fileName) {
  return m_urlOfFile.Find(fileName);
}
