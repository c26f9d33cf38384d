/*
 * Dispatches the entry-document commands and enables them in the menus, refusing all of them while
 * a document is not idle. Dumps, search and export go to their own routines along with the dump
 * documents. Summaries build a CSummaryRun and hand it to the cache, either at once when the image
 * sizes of that type are known or together with a sizing of the images. The run writes the pages
 * into the temporary dump and then shows them through the page display, which is copied into the
 * run when the run is created.
 */
#include "tools/document_commands.h"

#include "dump/dump_command.h"
#include "dump/dump_doc.h"
#include "dump/image_pages.h"
#include "dump/temp_doc.h"
#include "entries/cache_doc.h"
#include "entries/content_type.h"
#include "entries/image_size.h"
#include "entries/notifications.h"
#include "framework/command_ids.h"
#include "framework/prompt.h"
#include "framework/string_routines.h"
#include "tools/export_entries.h"
#include "tools/search_run.h"
#include "tools/web_archive_run.h"

namespace {

// Writes the summary pages once the images are sized (the writing-pages state of a cache).
class CSummaryRun : public CIndexOperation {
 public:
  CSummaryRun(CTempDoc& temporaryDump, int type, CDocumentCommands::PageDisplay display)
      : m_temporaryDump(temporaryDump), m_type(type), m_display(std::move(display)) {}

  int State() const override { return CIndexDoc::kWritingImagePages; }
  // The pages are written in one step; there is nothing to stop.
  bool IsCancellable() const override { return false; }

  // Replaces earlier pages of the type, writes the new ones and ends the operation, then decides
  // what to show: zero pages brings a message, while a negative count or an unset display shows
  // nothing.
  void Step(CIndexDoc& cache) override {
    const char* typeName = m_type == kTypeGif ? "GIF" : "JPEG";
    if (CDocumentHost* host = cache.GetHost())
      host->SetStatusText(FormatText("Creating %s summary pages", typeName));
    RemoveOldPages(typeName);
    const int pages = WriteSummaryPages(m_temporaryDump, &cache, m_type);
    if (CDocumentHost* host = cache.GetHost()) host->SetStatusText("");
    CDocumentCommands::PageDisplay display = m_display;
    cache.EndOperation();  // this run is destroyed once its step returns
    if (pages == 0) {
      Prompt().Message("There are no images of this type in the cache", PromptButtons::kOk,
                       PromptIcon::kInformation);
      return;
    }
    if (pages < 0 || !display) return;
    std::vector<CCacheEntry*> shown;
    // Pages are looked up by name, for example page 1 of GIFs as !!!This.Pc.GIFs.001!!!; a name
    // that is not found is left out of what is shown.
    for (int page = 1; page <= pages; ++page)
      if (CCacheEntry* entry =
              m_temporaryDump.FindEntry(FormatText("!!!This.Pc.%ss.%03d!!!", typeName, page), 0))
        shown.push_back(entry);
    display(cache, shown);
  }

 private:
  // The pages of an earlier summary of this type leave the temporary dump with their files.
  void RemoveOldPages(const char* typeName) {
    const std::string prefix = FormatText("!!!This.Pc.%ss.", typeName);
    // Matching entries are collected first so that the temporary dump's entry list is not changed
    // while it is walked; the views are told of each deletion before the entry itself is removed.
    std::vector<CCacheEntry*> old;
    for (CCacheEntry* entry : m_temporaryDump.Entries())
      if (entry->m_pszUrl.starts_with(prefix)) old.push_back(entry);
    for (CCacheEntry* entry : old) {
      m_temporaryDump.RemoveEntryFile(*entry);
      m_temporaryDump.UpdateAllViews(nullptr, notify::kDeleteItem, entry);
      m_temporaryDump.RemoveEntry(entry);
    }
  }

  CTempDoc& m_temporaryDump;
  int m_type;
  CDocumentCommands::PageDisplay m_display;
};

bool IsIdle(const CIndexDoc& document) { return document.GetState() == CIndexDoc::kIdle; }

}  // namespace

bool CDocumentCommands::OnCommand(CIndexDoc& document, unsigned id) {
  // While a document is busy no command is handled here, which matches the disabled state that
  // OnUpdateCommand gives every one of them.
  if (!IsIdle(document)) return false;
  switch (id) {
    case cmd::kDumpAll:
      DumpEntries(document, nullptr, std::nullopt, m_documents);
      return true;
    case cmd::kDumpSelected: {
      const std::vector<CCacheEntry*> selected = document.GetSelectedEntries();
      // An empty selection passes the same null list as Dump all.
      DumpEntries(document, selected.empty() ? nullptr : &selected, std::nullopt, m_documents);
      return true;
    }
    case cmd::kDumpSite:
      DumpSite(document, m_documents);
      return true;
    case cmd::kDemoDump:
      DemonstrationDump(document, m_documents);
      return true;
    case cmd::kSearch:
      SearchDocuments(document);
      return true;
    case cmd::kExport:
      ExportEntries(document);
      return true;
    case cmd::kExportWebArchive:
      ExportWebArchive(document);
      return true;
    case cmd::kGifSummaries:
    case cmd::kJpegSummaries:
      ShowSummaries(document, id == cmd::kGifSummaries ? kTypeGif : kTypeJpeg);
      return true;
    case cmd::kViewImagesDouble:
      ViewSelectedImagesEnlarged(document);
      return true;
  }
  return false;
}

bool CDocumentCommands::OnUpdateCommand(CIndexDoc& document, unsigned id, CCmdUI& ui) {
  const bool idle = IsIdle(document);
  const bool isCache = dynamic_cast<CCacheDoc*>(&document) != nullptr;
  switch (id) {
    case cmd::kDumpAll:
    case cmd::kDumpSite:
    case cmd::kSearch:
    case cmd::kExport:
    case cmd::kExportWebArchive:
    case cmd::kDemoDump:
      ui.Enable(idle);
      return true;
    case cmd::kDumpSelected:
      ui.Enable(idle && !document.GetSelectedEntries().empty());
      return true;
    case cmd::kGifSummaries:
    case cmd::kJpegSummaries:
      // Only a cache with a temporary dump can make summaries, the same conditions ShowSummaries
      // checks before doing anything.
      ui.Enable(idle && isCache && m_documents.TemporaryDump() != nullptr);
      return true;
    case cmd::kViewImagesDouble:
      ui.Enable(idle && m_documents.TemporaryDump() != nullptr &&
                !document.GetSelectedEntries().empty());
      return true;
  }
  return false;
}

void CDocumentCommands::ShowSummaries(CIndexDoc& document, int type) {
  auto* cache = dynamic_cast<CCacheDoc*>(&document);
  CTempDoc* temporaryDump = m_documents.TemporaryDump();
  if (cache == nullptr || temporaryDump == nullptr) return;
  auto run = std::make_unique<CSummaryRun>(*temporaryDump, type, m_display);
  // With the sizes known the run starts directly; otherwise the images are sized first and the run
  // is handed over with the sizing.
  const bool known = type == kTypeGif ? cache->m_bGifSizesKnown : cache->m_bJpegSizesKnown;
  if (known) {
    cache->StartOperation(std::move(run));
    return;
  }
  if (CDocumentHost* host = cache->GetHost()) host->SetStatusText("Calculating image sizes");
  cache->StartSizingImages(type, std::move(run));
}

void CDocumentCommands::ViewSelectedImagesEnlarged(CIndexDoc& document) {
  CTempDoc* temporaryDump = m_documents.TemporaryDump();
  if (temporaryDump == nullptr) return;
  std::vector<CCacheEntry*> views;
  for (CCacheEntry* entry : document.GetSelectedEntries()) {
    // Only GIF and JPEG entries are enlarged; an entry with no width yet is measured first, and an
    // entry whose view cannot be written is skipped.
    if (entry->m_nType != kTypeJpeg && entry->m_nType != kTypeGif) continue;
    if (entry->m_nWidth < 1) MeasureImageFile(*entry);
    if (CCacheEntry* view = WriteEnlargedView(*temporaryDump, *entry, 125)) views.push_back(view);
  }
  if (!views.empty() && m_display) m_display(document, views);
}
