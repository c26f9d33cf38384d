// The commands of entry documents that live above the entries: dumping, searching,
// exporting, image summaries and enlarged views. The program installs one CDocumentCommands
// (SetIndexCommandHandler) and every entry document offers it the commands it does not handle.
#pragma once

#include <functional>
#include <vector>

#include "entries/index_doc.h"

class CDumpDocuments;

class CDocumentCommands : public CIndexCommandHandler {
 public:
  // Shows generated pages of the temporary dump in the browser (the display of entries).
  using PageDisplay =
      std::function<void(CIndexDoc& source, const std::vector<CCacheEntry*>& pages)>;

  explicit CDocumentCommands(CDumpDocuments& documents) : m_documents(documents) {}

  // Until a display is set, summary pages and enlarged views are written but not shown.
  void SetPageDisplay(PageDisplay display) { m_display = std::move(display); }

  bool OnCommand(CIndexDoc& document, unsigned id) override;
  bool OnUpdateCommand(CIndexDoc& document, unsigned id, CCmdUI& ui) override;

  // "Gif summaries" and "Jpeg summaries" of a cache: sizes the images when needed, writes the
  // summary pages into the temporary dump and shows them.
  void ShowSummaries(CIndexDoc& cache, int type);
  // "View images at size x 2": an enlarged view (125 percent) of each selected GIF and JPEG.
  void ViewSelectedImagesEnlarged(CIndexDoc& document);

 private:
  CDumpDocuments& m_documents;
  PageDisplay m_display;
};
