// CDumpDoc: a dump, a directory holding copies of cache entries and their index file.
// Opening reads the index file; entries whose files are removed are deleted from the
// dump's directory; a modified dump saves its index when it closes.
#pragma once

#include <string>

#include "index_doc.h"

class CDumpDoc : public CIndexDoc {
 public:
  CDumpDoc();
  ~CDumpDoc() override;

  // Reads the index at `path`: "Unable to open dump index %s" or "%s is not a recognised
  // CF dump" (journal ERROR and a message box) fail the open; bad lines are journalled as
  // "Bad entry in dump file %s" and skipped.
  bool OnOpenDocument(const std::string& path) override;
  void OnCloseDocument() override;
  bool IsDumpDocument() const override { return true; }

  // Writes the index file in the dump's format; clears the modified flag. "Unable to
  // create index file %s" goes to the journal when it cannot be written.
  virtual bool SaveIndex();

  // The index file's directory, with its trailing separator.
  const std::string& GetDumpDirectory() const { return m_strDumpDirectory; }
  void SetDumpDirectory(const std::string& directory) { m_strDumpDirectory = directory; }

  // 1 for index format 3 (a new dump, or one converted), 0 for a dump read from format 2.
  int m_nFormat = 1;
  bool m_bIndexPagesBuilt = false;
  // Counts generated pages, for the last-access dates of image summary pages.
  std::uint32_t m_nGeneratedPages = 0;

 protected:
  // Marks the dump modified while ordinary entries remain; otherwise deletes the index
  // file, drops it from the recent-file list and closes the dump.
  void OnEntriesRemoved() override;

 private:
  std::string m_strDumpDirectory;
};
