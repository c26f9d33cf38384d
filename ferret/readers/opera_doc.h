// COperaDoc: the Opera cache, read from its binary index "DCACHE.URL" one record per step
// through a 4096-byte window.
#pragma once

#include <memory>
#include <string>

#include "entries/cache_doc.h"
#include "readers/window_index_readers.h"

class COperaDoc : public CCacheDoc {
 public:
  COperaDoc();
  ~COperaDoc() override;

  bool OnOpenDocument(const std::string& path) override;
  void LoadStep() override;
  // The title is always "Opera cache".
  void SetTitle(const std::string& title) override;

 private:
  std::unique_ptr<ferret::readers::OperaIndexReader> m_reader;
};
