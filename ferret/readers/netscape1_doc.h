// CNetscape1Doc: the Netscape 1.x cache, read from its text index "fat." one line per step.
// The first line must be "MCOM-Cache-file-allocation-table-format-1"; the reader keeps no
// saved cache index.
#pragma once

#include "readers/text_index_doc.h"

class CNetscape1Doc : public CTextIndexDoc {
 public:
  // The title is always "Netscape 1.xx cache".
  void SetTitle(const std::string& title) override;

 protected:
  const char* OpenFailureFormat() const override { return "Unable to open cache index %s"; }
  FirstLine JudgeFirstLine(const std::string& line, const std::string& path) override;
  std::optional<ferret::readers::CacheRecord> ParseRecord(std::string_view line) const override;
};
