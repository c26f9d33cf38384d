#include "dump_doc.h"

#include "content_type.h"
#include "file_system.h"
#include "index_file.h"
#include "journal.h"
#include "prompt.h"
#include "string_routines.h"

namespace {

// A failed open: the journal gets the message at level ERROR and the user sees it.
bool FailOpen(const std::string& message) {
  Journal().Log(CJournal::kError, "%s", message.c_str());
  Prompt().Message(message, PromptButtons::kOk, PromptIcon::kWarning);
  return false;
}

}  // namespace

CDumpDoc::CDumpDoc() = default;

CDumpDoc::~CDumpDoc() = default;

bool CDumpDoc::OnOpenDocument(const std::string& path) {
  CIndexFileReader reader;
  if (!reader.Open(path)) return FailOpen(FormatText("Unable to open dump index %s", path.c_str()));
  std::string magic;
  if (!reader.ReadMagic(magic) || (magic != kDumpIndexMagic3 && magic != kDumpIndexMagic2)) {
    return FailOpen(FormatText("%s is not a recognised CF dump", path.c_str()));
  }
  m_nFormat = magic == kDumpIndexMagic2 ? 0 : 1;
  m_strDumpDirectory = DirectoryOfPath(path);
  SetCacheDirectory(m_strDumpDirectory);
  // Index lines are rarely shorter than 60 bytes.
  if (std::optional<FileStatus> status = StatPath(path)) ReserveEntries(static_cast<std::size_t>(status->size / 60));
  std::unique_ptr<CCacheEntry> entry;
  for (;;) {
    CIndexFileReader::Line line = reader.ReadEntry(m_strDumpDirectory, entry);
    if (line == CIndexFileReader::Line::kEnd) break;
    if (line == CIndexFileReader::Line::kEntry) {
      AddEntry(std::move(entry));
    } else {
      Journal().Log(CJournal::kError, "Bad entry in dump file %s", path.c_str());
    }
  }
  m_bIndexPagesBuilt = true;
  SetModifiedFlag(false);
  return true;
}

bool CDumpDoc::SaveIndex() {
  const std::string& path = GetPathName();
  if (!WriteIndexFile(path, m_nFormat ? kDumpIndexMagic3 : kDumpIndexMagic2, *this)) {
    Journal().Log(CJournal::kError, "Unable to create index file %s", path.c_str());
    return false;
  }
  SetModifiedFlag(false);
  return true;
}

void CDumpDoc::OnCloseDocument() {
  if (IsModified()) SaveIndex();
  CIndexDoc::OnCloseDocument();
}

void CDumpDoc::OnEntriesRemoved() {
  for (const CCacheEntry* entry : Entries()) {
    if (entry->m_nType != kTypeGenerated && entry->m_nType != kTypeMissing) {
      SetModifiedFlag(true);
      return;
    }
  }
  // Nothing but generated pages is left: the dump goes.
  SetModifiedFlag(false);
  RemoveFileAt(GetPathName());
  if (GetHost()) GetHost()->RemoveFromRecentFileList(GetPathName());
  OnCloseDocument();
}
