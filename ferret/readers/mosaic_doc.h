// CMosaicDoc: the NCSA Mosaic cache, read from its binary index "mosaic.csh" one record
// per step through a 4096-byte window.
#pragma once

#include <memory>
#include <string>

#include "entries/cache_doc.h"
#include "readers/window_index_readers.h"

class CMosaicDoc : public CCacheDoc {
 public:
  CMosaicDoc();
  ~CMosaicDoc() override;

  bool OnOpenDocument(const std::string& path) override;
  void LoadStep() override;
  // The title is always "NCSA Mosaic cache".
  void SetTitle(const std::string& title) override;

 private:
  std::unique_ptr<ferret::readers::MosaicIndexReader> m_reader;
};
