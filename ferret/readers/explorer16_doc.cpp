#include "readers/explorer16_doc.h"

#include "readers/text_index_records.h"

namespace {

// The first line of every index FERRET writes for its dumps begins so.
constexpr std::string_view kDumpIndexPrefix = "Cache-Ferret-dump";

}  // namespace

CTextIndexDoc::FirstLine CExplorer16Doc::JudgeFirstLine(const std::string& line,
                                                        const std::string&) {
  return line.starts_with(kDumpIndexPrefix) ? FirstLine::kRefused : FirstLine::kRecord;
}

std::optional<ferret::readers::CacheRecord> CExplorer16Doc::ParseRecord(
    std::string_view line) const {
  return ferret::readers::Explorer16Record(line);
}

void CExplorer16Doc::SetTitle(const std::string&) {
  CCacheDoc::SetTitle("Internet Explorer cache");
}
