// CNetscape1Doc: the Netscape 1.x cache, read from its text index "fat." one line per step.
#pragma once

#include <cstdio>
#include <memory>
#include <string>

#include "entries/cache_doc.h"
#include "entries/line_reader.h"

class CNetscape1Doc : public CCacheDoc {
 public:
  CNetscape1Doc();
  ~CNetscape1Doc() override;

  // Opens the index, checks its first line and starts loading.
  bool OnOpenDocument(const std::string& path) override;
  // One record per step; the end of the file ends loading.
  void LoadStep() override;
  // The title is always "Netscape 1.xx cache".
  void SetTitle(const std::string& title) override;

 private:
  struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
  };
  std::unique_ptr<std::FILE, FileCloser> m_file;
  std::unique_ptr<CLineReader> m_reader;
};
