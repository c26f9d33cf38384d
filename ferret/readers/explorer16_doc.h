// CExplorer16Doc: the 16-bit Internet Explorer cache, read from its text index "MAIN.IDX"
// (or "MAIN.NDX") one line per step.
#pragma once

#include <cstdio>
#include <memory>
#include <string>

#include "entries/cache_doc.h"
#include "entries/line_reader.h"

class CExplorer16Doc : public CCacheDoc {
 public:
  CExplorer16Doc();
  ~CExplorer16Doc() override;

  // Opens the index and starts loading; refuses FERRET's own dump indexes without a word.
  bool OnOpenDocument(const std::string& path) override;
  void LoadStep() override;
  // The title is always "Internet Explorer cache".
  void SetTitle(const std::string& title) override;

 private:
  struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
  };
  void Close();

  std::unique_ptr<std::FILE, FileCloser> m_file;
  std::unique_ptr<CLineReader> m_reader;
};
