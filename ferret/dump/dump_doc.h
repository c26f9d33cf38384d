// CDumpDoc: a dump, a directory holding copies of cache entries, its index file and the pages
// FERRET generates for it (the web page index, image summary pages, missing pages).
//
// Opening reads the index file; a dump of the old index format offers to convert itself by a
// relink. Entries added by a dump run stay "unsaved additions" until the index is saved, so a
// cancelled run can take them back (files included) and restore what they replaced. A
// modified dump saves its index when it closes. Every file of a dump lies in its directory.
#pragma once

#include <cstdint>
#include <ctime>
#include <memory>
#include <string>
#include <vector>

#include "dump/dump_naming.h"
#include "dump/relinker.h"
#include "entries/index_doc.h"

class CDumpNamer;

inline constexpr std::uint32_t kGeneratedPageAccessed = 4294967295u;  // all bits set

class CDumpDoc : public CIndexDoc {
 public:
  CDumpDoc();
  ~CDumpDoc() override;

  // Reads the index at `path`: "Unable to open dump index %s" or "%s is not a recognised
  // CF dump" (journal ERROR and a message box) fail the open; bad lines are journalled as
  // "Bad entry in dump file %s" and skipped. A format-2 dump then offers its conversion.
  bool OnOpenDocument(const std::string& path) override;
  void OnCloseDocument() override;
  bool IsDumpDocument() const override { return true; }
  bool OnCommand(unsigned id) override;
  bool OnUpdateCommand(unsigned id, CCmdUI& ui) override;

  // A new dump: its index path and, from it, its directory.
  void SetPath(const std::string& indexPath);

  // Writes the index file in the dump's format; clears the modified flag and the unsaved
  // additions. "Unable to create index file %s" goes to the journal when it cannot be written.
  virtual bool SaveIndex();

  // The index file's directory, with its trailing separator.
  const std::string& GetDumpDirectory() const { return m_strDumpDirectory; }
  void SetDumpDirectory(const std::string& directory) { m_strDumpDirectory = directory; }

  // Adds the dumped copy of `source` (its dump name becomes the copy's local file): URL,
  // type, dates and size; a page keeps its title, anything else its image size.
  CCacheEntry* AddCopy(const CCacheEntry& source);
  // Adds an entry this dump generated (a missing page), as an unsaved addition.
  CCacheEntry* AddGenerated(std::unique_ptr<CCacheEntry> entry);
  bool HasUnsavedAdditions() const { return !m_additions.empty(); }
  // Removes every entry added since the last save, deleting its file, and restores the entries
  // they replaced and the modified flag of that time.
  void DiscardUnsavedAdditions();

  // The missing page of `kind`, created in the dump directory (with its file) when absent. A
  // run that names entries passes its namer, so the page takes no name an entry was given.
  CCacheEntry* MissingPage(MissingPageKind kind, CDumpNamer* namer = nullptr);

  // Writes the web page index and the image summary pages unless they are built.
  virtual void BuildIndexPages();
  // Writes the web page index and the image summary pages again in place of those the dump
  // has. A page that says what the file under its name says already leaves that file
  // untouched; the file of an old page no new page took is deleted.
  void RebuildIndexPages();
  // Writes the file of a generated page: a new file, or one of the pages being rebuilt.
  bool WriteGeneratedPage(const std::string& path, std::string_view text);
  // The files of the pages being rebuilt, which new pages may take over.
  const ReplaceableFiles& PagesBeingRebuilt() const { return m_pagesBeingRebuilt; }
  // The time the generated pages say they were created at.
  virtual std::time_t Now() const;
  // The start of the generated pages' paths: the index path without its extension, its file
  // name in upper case (C:\DUMP\MYDUMP for C:\DUMP\mydump.idx).
  virtual std::string GeneratedPageBase() const;
  // The files the dump writes for itself beside its entries' copies, which no entry may take:
  // the index file, the web page index and the first image summary pages.
  std::vector<std::string> OwnFilePaths() const;

  // Deletes every entry's file and the index file, leaves the recent-file list and closes.
  void DeleteDump();

  // The Relink command: rewrites every page of the dump, one per idle step.
  void StartRelink();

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
  CCacheEntry* AddAddition(std::unique_ptr<CCacheEntry> entry);

  std::string m_strDumpDirectory;
  ReplaceableFiles m_pagesBeingRebuilt;
  // Unsaved additions: their URLs, the saved entries they replaced, the modified flag before.
  std::vector<std::string> m_additions;
  std::vector<std::unique_ptr<CCacheEntry>> m_replaced;
  bool m_bModifiedBeforeAdditions = false;
};
