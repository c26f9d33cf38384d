// The "Export web archive" command of entry documents: asks for the file, then writes the
// archive as the document's long work, one entry per step, with the progress dialog. A
// cancelled export removes its unfinished file.
#pragma once

#include <string>

#include "entries/index_doc.h"
#include "tools/web_archive_export.h"

class CWebArchiveRun : public CIndexOperation {
 public:
  CWebArchiveRun(std::string path, bool compress, std::uint32_t now)
      : m_path(std::move(path)), m_compress(compress), m_now(now) {}

  int State() const override { return CIndexDoc::kWritingWebArchive; }
  void Begin(CIndexDoc& document) override;
  void Step(CIndexDoc& document) override;
  void Cancel(CIndexDoc& document) override;

 private:
  std::string m_path;
  bool m_compress;
  std::uint32_t m_now;
  CWebArchiveExport m_archive;
};

// Asks for the archive's file ("Export web archive"), compressed unless it is named
// "*.warc", and starts the run.
void ExportWebArchive(CIndexDoc& document);
