// CNetscape2Doc: the Netscape 2 and 3 cache, read from its hash file "fat.db" one
// key/data pair per step, page after page.
#pragma once

#include <memory>
#include <string>

#include "entries/cache_doc.h"
#include "readers/fat_db_reader.h"

class CNetscape2Doc : public CCacheDoc {
 public:
  CNetscape2Doc();
  ~CNetscape2Doc() override;

  // Opens the index, checks its header and first page, and starts loading.
  bool OnOpenDocument(const std::string& path) override;
  void LoadStep() override;
  // The title is always "Netscape cache".
  void SetTitle(const std::string& title) override;

 private:
  std::unique_ptr<ferret::readers::FatDbReader> m_reader;
};
