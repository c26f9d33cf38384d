/*
 * Holds the shared behaviour of every cache reader. AddCacheEntry turns each record into an entry:
 * it checks the local file and adds to the progress counts. It also takes the title and image size
 * from a remembered entry of the saved cache index when the URL and modified time match.
 * OpenSavedCacheIndex fills that remembered map when loading starts, and OnCloseDocument writes
 * the index back. Image sizing runs as an index operation that measures one image per step and
 * then either chains to the operation it was given or ends.
 */
#include "entries/cache_doc.h"

#include "base/journal.h"
#include "base/settings_store.h"
#include "entries/cache_file_removal.h"
#include "entries/content_type.h"
#include "entries/image_size.h"
#include "entries/index_file.h"
#include "entries/notifications.h"
#include "entries/page_title.h"
#include "framework/command_ids.h"
#include "framework/file_system.h"
#include "framework/string_routines.h"

namespace {

// Sizing images: one image of the chosen type without a width per step; at the end the
// type's sizes are known and the following operation (the summary pages) starts.
class CImageSizingRun : public CIndexOperation {
 public:
  CImageSizingRun(int type, std::unique_ptr<CIndexOperation> then)
      : m_type(type), m_then(std::move(then)) {}

  int State() const override { return CIndexDoc::kSizingImages; }

  void Begin(CIndexDoc& document) override {
    // The chosen type is stored on the document before any step, so the summary pages that follow
    // know which type they cover.
    static_cast<CCacheDoc&>(document).m_nImageType = m_type;
    document.Progress().Reset();
    // Every entry is one unit of progress, not only the unsized images of the type, which is why
    // m_nDone rises for each entry walked.
    document.Progress().m_nExpected = static_cast<std::uint32_t>(document.GetEntryCount());
    // The walk that NextStepEntry makes starts again from the first entry.
    document.RestartSteps();
    document.UpdateAllViews(nullptr, notify::kOpenSizingProgress);
  }

  void Step(CIndexDoc& document) override {
    // Progress is sent at the start of each step, so it shows the counts left by the previous
    // step.
    document.SendProgress();
    CProgressInfo& progress = document.Progress();
    while (CCacheEntry* entry = document.NextStepEntry()) {
      progress.m_nDone += 1;
      progress.m_nFileCount += 1;
      // Entries of other types and images with a known width (for instance from a remembered
      // entry) are passed over within the same step; the loop stops only at an image that needs
      // measuring.
      if (entry->m_nType != m_type || entry->m_nWidth >= 1) continue;
      progress.m_nTotalSize += 1;  // the "Images:" statistic
      progress.m_strStatus = entry->m_pszUrl;
      MeasureImageFile(*entry);
      return;  // one image per step
    }
    // Reached only when the walk has no entries left, so the type's sizes are marked known only
    // after every entry was visited.
    document.UpdateAllViews(nullptr, notify::kCloseProgress);
    auto& cache = static_cast<CCacheDoc&>(document);
    if (m_type == kTypeJpeg) cache.m_bJpegSizesKnown = true;
    if (m_type == kTypeGif) cache.m_bGifSizesKnown = true;
    if (m_then) {
      document.StartOperation(std::move(m_then));
    } else {
      document.EndOperation();
    }
  }

 private:
  int m_type;
  // Owned here until the end, when it is moved into StartOperation; it stays null when nothing
  // follows.
  std::unique_ptr<CIndexOperation> m_then;
};

}  // namespace

CCacheDoc::CCacheDoc() {
  m_strMissingPage = "missing.htm";
  m_strMissingFramePage = "missingf.htm";
}

CCacheDoc::~CCacheDoc() = default;

CCacheEntry* CCacheDoc::AddCacheEntry(std::string_view url, std::string_view typeText,
                                      std::string_view localFile, std::uint32_t modified,
                                      std::uint32_t accessed, std::uint32_t size) {
  const std::string urlText(url);
  std::string path(localFile);
  // With a directory listing, only the record's base name is looked up, and the path is rebuilt
  // under the cache directory: "C:\old\ABC.TMP" becomes the cache directory plus "ABC.TMP".
  // Without a listing, the path as given must be an existing file.
  if (CDirList* dirList = GetDirList()) {
    std::string name = BaseNameOfPath(localFile);
    if (!dirList->Find(name)) {
      Journal().Log(CJournal::kInfo, "Cache file missing for %s", urlText.c_str());
      // A missing file adds nothing to the progress counts and no entry.
      return nullptr;
    }
    path = GetCacheDirectory() + name;
  } else if (!PathIsFile(path)) {
    Journal().Log(CJournal::kInfo, "Cache file unaccessible for %s", urlText.c_str());
    return nullptr;
  }

  auto entry = std::make_unique<CCacheEntry>(url, typeText, path, modified, accessed, size);
  Progress().m_nFileCount += 1;
  // The size counted is the entry's, which FillFromFile took from the file when the record gave 0.
  Progress().m_nTotalSize += entry->m_nSize;

  const CCacheEntry* remembered = FindRememberedEntry(entry->m_pszUrl);
  // The remembered entry must have the same URL (fragment already cut) and the same modified time.
  // Otherwise only HTML and generated pages get a title, read from their file, and other types
  // stay untitled.
  if (remembered && remembered->m_tModified == entry->m_tModified) {
    entry->SetTitle(remembered->m_pszTitle);
    entry->m_nWidth = remembered->m_nWidth;
    entry->m_nHeight = remembered->m_nHeight;
  } else if (entry->m_nType == kTypeHtml || entry->m_nType == kTypeGenerated) {
    entry->SetTitle(PageTitleOfFile(entry->m_pszLocalFile));
  }

  CCacheEntry* added = AddEntry(std::move(entry));
  Progress().m_strStatus = added->m_pszUrl;
  Journal().Log(CJournal::kInfo, "Cache record for %s", added->m_pszUrl.c_str());
  return added;
}

void CCacheDoc::RememberEntry(std::unique_ptr<CCacheEntry> entry) {
  std::string url = entry->m_pszUrl;
  // A second entry with the same URL replaces the first.
  m_remembered[url] = std::move(entry);
}

const CCacheEntry* CCacheDoc::FindRememberedEntry(std::string_view url) const {
  // An empty map returns at once without building a key string.
  if (m_remembered.empty()) return nullptr;
  auto found = m_remembered.find(std::string(url));
  return found == m_remembered.end() ? nullptr : found->second.get();
}

void CCacheDoc::ReleaseRememberedEntries() { m_remembered.clear(); }

std::string SavedCacheIndexPath(const std::string& readerName) {
  const std::string temp = Settings().Get(settings::kTempPath);
  // The temp path is joined without a separator, so it must end with one: "C:\TEMP\" and "IE" give
  // "C:\TEMP\IE.cah".
  return temp.empty() ? std::string() : temp + readerName + ".cah";
}

void CCacheDoc::OpenSavedCacheIndex(const std::string& readerName) {
  const std::string path = SavedCacheIndexPath(readerName);
  // The path is set before the file is checked, so a missing or foreign saved index is still
  // written afresh when the cache closes.
  m_strSavedIndexPath = path;
  if (path.empty()) return;
  CIndexFileReader reader(CIndexFileReader::kSavedCacheLineSize);
  if (!reader.Open(path)) {
    Journal().Log(CJournal::kError, "Unable to open cache cache %s", path.c_str());
    return;
  }
  std::string magic;
  if (!reader.ReadMagic(magic) || magic != kSavedCacheIndexMagic) {
    Journal().Log(CJournal::kError, "%s is not a recognised CF cache", path.c_str());
    return;
  }
  std::string directory = GetCacheDirectory();
  // Without a cache directory, the remembered entries' files are placed in the folder of the
  // document's own path.
  if (directory.empty()) directory = DirectoryOfPath(GetPathName());
  reader.ReadEntries(directory, GetPathName(), [this](std::unique_ptr<CCacheEntry> entry) {
    RememberEntry(std::move(entry));
  });
}

bool CCacheDoc::WriteSavedIndex() {
  if (WriteIndexFile(m_strSavedIndexPath, kSavedCacheIndexMagic, *this)) return true;
  Journal().Log(CJournal::kError, "Unable to create index file %s", m_strSavedIndexPath.c_str());
  return false;
}

// The flag is always replaced by false, so a cache never enters the recent-files list.
void CCacheDoc::SetPathName(const std::string& path, bool) { CIndexDoc::SetPathName(path, false); }

void CCacheDoc::OnCloseDocument() {
  // The saved index is written before the base close, while the entries are still there to write.
  if (!m_strSavedIndexPath.empty()) WriteSavedIndex();
  CIndexDoc::OnCloseDocument();
}

bool CCacheDoc::OnCommand(unsigned id) {
  if (id == cmd::kRemoveAllCache) {
    // This runs only when the document is idle and the user confirms; closing afterwards also
    // writes the saved index.
    if (GetState() == kIdle &&
        RemoveAllEntries("Are you sure you wish to clear ALL entries from this cache?")) {
      OnCloseDocument();
    }
    return true;
  }
  return CIndexDoc::OnCommand(id);
}

bool CCacheDoc::OnUpdateCommand(unsigned id, CCmdUI& ui) {
  if (id == cmd::kRemoveAllCache) {
    // This enables the command under the same idle condition that OnCommand checks.
    ui.Enable(GetState() == kIdle);
    return true;
  }
  return CIndexDoc::OnUpdateCommand(id, ui);
}

void CCacheDoc::StartSizingImages(int type, std::unique_ptr<CIndexOperation> then) {
  StartOperation(std::make_unique<CImageSizingRun>(type, std::move(then)));
}

bool CCacheDoc::RemoveEntryFile(CCacheEntry& entry) {
  return RemoveCacheFileInside(entry, GetCacheDirectory());
}
