// CTextIndexDoc: the base of the readers of text cache indexes, whose every line is one record
// (Netscape 1.x "fat.", the 16-bit Internet Explorer's "MAIN.IDX"). It opens the index, has
// the reader judge the first line, lists the cache directory and loads one line per step: a
// line the reader cannot parse is journalled as "Bad entry in cache file %s" (the document's
// path, level ERROR) and skipped; every record goes to AddCacheEntry without looking for an
// earlier entry of its URL. At the end of the file the next step ends loading.
#pragma once

#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "entries/cache_doc.h"
#include "entries/line_reader.h"
#include "readers/cache_record.h"

class CTextIndexDoc : public CCacheDoc {
 public:
  CTextIndexDoc();
  ~CTextIndexDoc() override;

  bool OnOpenDocument(const std::string& path) final;
  void LoadStep() final;

 protected:
  enum class FirstLine {
    kHeader,   // the file's own first line, not a record
    kRecord,   // a record like every other line
    kRefused,  // not this reader's file: the open fails
  };

  // The message, journalled and shown, when the index cannot be opened ("...%s" with the path).
  virtual const char* OpenFailureFormat() const = 0;
  // What the first line of `path` is; a reader that refuses the file says why when it must.
  virtual FirstLine JudgeFirstLine(const std::string& line, const std::string& path) = 0;
  // The record of one line; none when it has too few fields.
  virtual std::optional<ferret::readers::CacheRecord> ParseRecord(std::string_view line) const = 0;
  // The name the reader's saved cache index goes by; none for a reader that keeps none.
  virtual const char* SavedIndexName() const { return nullptr; }

 private:
  struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
  };
  void Close();

  std::unique_ptr<std::FILE, FileCloser> m_file;
  std::unique_ptr<CLineReader> m_reader;
};
