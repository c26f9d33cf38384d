// The document search: the Search command asks for words and options, then the document
// tests its pages one per idle step and selects those that match.
#pragma once

#include "entries/index_doc.h"
#include "tools/page_search.h"

// The Search command: the "Search" dialog (filled from the search settings), the settings
// stored on OK, and the searching state started when there are words and entries.
void SearchDocuments(CIndexDoc& document);

class CSearchRun : public CIndexOperation {
 public:
  explicit CSearchRun(CPageSearch search) : m_search(std::move(search)) {}

  int State() const override { return CIndexDoc::kSearching; }
  // "Searching documents" progress over every entry.
  void Begin(CIndexDoc& document) override;
  void Step(CIndexDoc& document) override;

 private:
  CPageSearch m_search;
  CCacheEntry* m_firstMatch = nullptr;
  std::uint32_t m_matches = 0;
};
