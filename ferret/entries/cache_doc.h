// CCacheDoc: a browser cache, the base of every cache reader.
//
// A reader's open operation opens its file and calls BeginLoading (with the index path, to
// have the cache directory listed) and sets Progress().m_nExpected; each LoadStep reads one
// record or block, calls AddCacheEntry per record and then SendProgress(); the step after
// the last record calls EndLoading and ReleaseRememberedEntries.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "entries/index_doc.h"

class CCacheDoc : public CIndexDoc {
 public:
  CCacheDoc();
  ~CCacheDoc() override;

  // Adds one cache record: finds its local file (through the CDirList when there is one),
  // builds the entry, takes title and image size from a remembered entry with the same URL
  // and modified date or reads a page's title from its file, and adds it. Returns the
  // entry, or none when the local file is missing.
  CCacheEntry* AddCacheEntry(std::string_view url, std::string_view typeText,
                             std::string_view localFile, std::uint32_t modified,
                             std::uint32_t accessed, std::uint32_t size);

  // Remembered entries of the saved cache index, consulted only by AddCacheEntry.
  void RememberEntry(std::unique_ptr<CCacheEntry> entry);
  const CCacheEntry* FindRememberedEntry(std::string_view url) const;
  void ReleaseRememberedEntries();
  std::size_t GetRememberedCount() const { return m_remembered.size(); }

  // The saved cache index: when a cache closes, its entries (with the titles and image sizes
  // worked out) are written to "<temp><reader name>.cah"; when the same cache opens again,
  // unchanged entries take their title and size from it instead of reading their files.
  //
  // Called by a reader when it starts loading: sets the saved-index path and remembers the
  // entries of the file, each under its URL with the cache directory in front of its file
  // name. A missing or foreign file is journalled ("Unable to open cache cache %s", "%s is not
  // a recognised CF cache") and the cache loads without remembered entries. Without a
  // temporary directory there is no saved index: nothing is read, and closing writes nothing.
  void OpenSavedCacheIndex(const std::string& readerName);
  // Path of the saved cache index; closing writes the entries there when it is set.
  void SetSavedIndexPath(const std::string& path) { m_strSavedIndexPath = path; }
  const std::string& GetSavedIndexPath() const { return m_strSavedIndexPath; }
  // Writes the saved cache index now; false when the file could not be written.
  bool WriteSavedIndex();

  // Image summaries: the chosen image type (1 JPEG or 2 GIF) and which sizes are known.
  int m_nImageType = 0;
  bool m_bJpegSizesKnown = false;
  bool m_bGifSizesKnown = false;
  // Sizes the images of `type` whose width is not known, one per idle step (kSizingImages,
  // "Sizing images" progress), then sets the type's sizes known and starts `then` (the
  // summary pages), if any.
  void StartSizingImages(int type, std::unique_ptr<CIndexOperation> then = nullptr);

  // Deletes the entry's file only when it lies directly in the cache directory (see
  // cache_file_removal.h).
  bool RemoveEntryFile(CCacheEntry& entry) override;

  void SetPathName(const std::string& path, bool addToRecent = true) override;
  void OnCloseDocument() override;
  bool OnCommand(unsigned id) override;
  bool OnUpdateCommand(unsigned id, CCmdUI& ui) override;

 private:
  std::unordered_map<std::string, std::unique_ptr<CCacheEntry>> m_remembered;
  std::string m_strSavedIndexPath;
};

// Magic line of a saved cache index.
inline constexpr const char* kSavedCacheIndexMagic = "Cache-Ferret-save-cache-index-format-1";

// The saved index's path for a reader: the "temp" directory of the settings, the reader's
// name and ".cah"; empty when no temporary directory is set (a bare name would put the file
// wherever the program happens to run).
std::string SavedCacheIndexPath(const std::string& readerName);
