// The Relink command of a dump: every page of the dump is relinked, one page per idle step.
// A page whose relinked bytes are those on disk is left untouched; any other is rewritten
// through a temporary file in the dump directory that replaces the page only when it was
// written completely. At the end the generated pages are rebuilt (those that come out as
// they were are left untouched too) and the dump is in index format 3 from then on.
#pragma once

#include <functional>
#include <string>

#include "dump/relinker.h"
#include "entries/file_io.h"
#include "entries/index_doc.h"
#include "framework/string_table.h"

class CDumpDoc;

class CRelinkRun : public CIndexOperation, private CRelinkTargets {
 public:
  // Reads the "conversion" options and chooses the temporary file ("T0.TMP", "T1.TMP", ...).
  explicit CRelinkRun(CDumpDoc& dump);

  int State() const override { return CIndexDoc::kRelinking; }
  // "Relinking dump" progress over the dump's pages.
  void Begin(CIndexDoc& document) override;
  void Step(CIndexDoc& document) override;
  // A relink runs to its end.
  bool IsCancellable() const override { return false; }

  const std::string& TemporaryPath() const { return m_temporaryPath; }

 private:
  // Pages up to this size are relinked in memory and compared there with their file. A larger
  // one is first relinked without a copy up to its first change; only a page that changes is
  // then relinked from its file into the temporary file, which is compared with it.
  static constexpr std::size_t kLargestPageInMemory = 4 << 20;

  void RelinkPage(CCacheEntry& page);
  void RelinkLargePage(CCacheEntry& page);
  // Moves the temporary file over the page when it was `written` whole; journals a failure.
  void ReplacePage(const CCacheEntry& page, bool written);
  // The first name T<n>.TMP from the current number on that nothing in the dump folder has.
  void PickTemporaryName();
  // Creates the temporary file through `create`, under the next free name when another
  // program took this one.
  bool CreateTemporaryFile(const std::function<bool(const std::string&)>& create);
  void Finish();

  Target Find(const std::string& url, TagCode code, bool imageLike) override;
  std::string MissingPageName(MissingPageKind kind) override;
  std::optional<std::string_view> UrlOfDumpFile(std::string_view fileName) override;

  CDumpDoc& m_dump;
  CRelinkOptions m_options;
  std::string m_temporaryPath;
  int m_nTemporary = 0;
  std::string m_missingPageNames[2];
  CPageBuffers m_buffers;
  // The URL of each file in the dump directory by its name, for links written in file form
  // (views of the entries' own strings, which no page relinked changes).
  CStringTable<std::string_view> m_urlOfFile;
};
