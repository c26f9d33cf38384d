// CExplorer16Doc: the 16-bit Internet Explorer cache, read from its text index "MAIN.IDX" (or
// "MAIN.NDX") one line per step. Every line is a record, the first included; the saved cache
// index goes by "Explor16".
#pragma once

#include "readers/text_index_doc.h"

class CExplorer16Doc : public CTextIndexDoc {
 public:
  // The title is always "Internet Explorer cache".
  void SetTitle(const std::string& title) override;

 protected:
  const char* OpenFailureFormat() const override { return "Unable to open Explorer cache file %s"; }
  // FERRET's own dump indexes ("MAIN.IDX" may be a dump) are refused without a word.
  FirstLine JudgeFirstLine(const std::string& line, const std::string& path) override;
  std::optional<ferret::readers::CacheRecord> ParseRecord(std::string_view line) const override;
  const char* SavedIndexName() const override { return "Explor16"; }
};
