/*
 * Writes image summary pages and single enlarged image views, entering each written page as a
 * generated entry of the dump. WriteSummaryPages collects the images of one type, and for each
 * page creates an entry with a numbered URL and a unique local name, then collects header, cells
 * two to a row and footer in a CSummaryPage. A page is written only once the following page's name
 * is known, so its footer can link both ways. WriteEnlargedView first removes an older view with
 * the same URL.
 */
#include "dump/image_pages.h"

#include <ctime>
#include <vector>

#include "base/journal.h"
#include "dump/dump_doc.h"
#include "dump/dump_naming.h"
#include "dump/generated_pages.h"
#include "entries/content_type.h"
#include "entries/image_size.h"
#include "entries/notifications.h"
#include "framework/atomic_file.h"
#include "framework/string_routines.h"

namespace {

// One summary page while its text is put together; it is written whole when finished.
class CSummaryPage {
 public:
  CSummaryPage(CDumpDoc& destination, CCacheEntry* entry)
      : m_destination(destination), m_entry(entry) {}

  std::string FileName() const { return m_entry->LocalBaseName(); }
  std::string& Text() { return m_text; }

  // Writes the page with its links to the pages before and after; its size goes to its entry.
  bool Finish(const std::string& previous, const std::string& next) {
    m_text += ImagePageFooter(previous, next);
    // On a failed write the entry keeps its old size and the caller abandons the page.
    if (!m_destination.WriteGeneratedPage(m_entry->m_pszLocalFile, m_text)) return false;
    // The size the entry took from an older file of that name is not the page's.
    m_entry->m_nSize = static_cast<std::uint32_t>(m_text.size());
    return true;
  }
  // Removes only this page's entry; pages finished before it stay written.
  void Abandon() { m_destination.RemoveEntry(m_entry); }

 private:
  CDumpDoc& m_destination;
  CCacheEntry* m_entry;
  std::string m_text;
};

}  // namespace

int WriteSummaryPages(CDumpDoc& destination, CIndexDoc* source, int type) {
  std::vector<const CCacheEntry*> images;
  // Without a source the dump's own entries are searched for images.
  for (const CCacheEntry* entry : (source != nullptr ? *source : destination).Entries())
    if (entry->m_nType == type) images.push_back(entry);
  if (images.empty()) return 0;

  const char* typeName = type == kTypeGif ? "GIF" : "JPEG";
  const std::string base = destination.GeneratedPageBase();
  const std::time_t now = destination.Now();
  std::unique_ptr<CSummaryPage> current;
  std::string previousName;
  int pages = 0;
  int onPage = 0;
  CLocalNameSeries names(destination, &destination.PagesBeingRebuilt());
  for (const CCacheEntry* image : images) {
    // A new page starts at the first image and after every 30: 61 images give pages of 30, 30 and
    // 1.
    if (onPage == kImagesPerSummaryPage || current == nullptr) {
      ++pages;
      auto entry = std::make_unique<CCacheEntry>(
          FormatText("!!!This.Pc.%ss.%03d!!!", typeName, pages), std::to_string(kTypeGenerated),
          base + (type == kTypeGif ? "G.HTM" : "J.HTM"), 0,
          kGeneratedPageAccessed - destination.m_nGeneratedPages, 0);
      ++destination.m_nGeneratedPages;
      entry->SetTitle(FormatText("Index to %ss (%d) in this dump", typeName, pages));
      names.MakeUnique(*entry);
      const std::string name = entry->LocalBaseName();
      // The page before is finished only here, when the new page's name is known for its Next
      // link.
      if (current) {
        if (!current->Finish(previousName, name)) {
          Journal().Log(CJournal::kError, "Unable to create image index web page %s", base.c_str());
          current->Abandon();
          return kSummaryPageFailed;
        }
        previousName = current->FileName();
      }
      current =
          std::make_unique<CSummaryPage>(destination, destination.AddGenerated(std::move(entry)));
      current->Text() =
          ImagePageHeader(typeName, source != nullptr, destination.GetPathName(), now);
      onPage = 0;
    }
    // Two cells per row: every even count opens a new row.
    if (onPage % 2 == 0) current->Text() += kImageRowBreak;
    const std::string reference =
        source != nullptr ? FileUrlForPage(image->m_pszLocalFile) : image->LocalBaseName();
    current->Text() += ImagePageCell(reference, image->m_nWidth, image->m_nHeight,
                                     image->LocalBaseName(), image->m_pszUrl);
    ++onPage;
  }
  // The images are not empty, so a page exists; the last one gets no Next link.
  if (!current->Finish(previousName, "")) {
    Journal().Log(CJournal::kError, "Unable to create image index web page %s", base.c_str());
    current->Abandon();
    return kSummaryPageFailed;
  }
  return pages;
}

CCacheEntry* WriteEnlargedView(CDumpDoc& temporaryDump, const CCacheEntry& image, int percent) {
  const std::string url = FormatText("%sX%d.htm", image.m_pszUrl.c_str(), percent);
  // The URL is checked exactly, and the old view's file, its views and its entry go before the new
  // one is entered.
  if (CCacheEntry* old = temporaryDump.FindEntry(url, 0); old != nullptr && old->m_pszUrl == url) {
    temporaryDump.RemoveEntryFile(*old);
    temporaryDump.UpdateAllViews(nullptr, notify::kDeleteItem, old);
    temporaryDump.RemoveEntry(old);
  }
  auto view = std::make_unique<CCacheEntry>(url, std::to_string(kTypeGenerated),
                                            temporaryDump.GetDumpDirectory() + "IMGX.HTM", 0, 0, 0);
  view->SetTitle(FormatText("X%d view of %s", percent, image.m_pszUrl.c_str()));
  MakeLocalNameUnique(temporaryDump, *view);
  // Integer percent scaling: 200 x 100 at 125 gives 250 x 125.
  const int width = image.m_nWidth * percent / 100;
  const int height = image.m_nHeight * percent / 100;
  // When the page cannot be written, the view is destroyed without being entered.
  if (!WriteFileAtomically(view->m_pszLocalFile,
                           EnlargedViewText(image.m_pszLocalFile, width, height)))
    return nullptr;
  view->FillFromFile();
  return temporaryDump.AddGenerated(std::move(view));
}
