#include "readers/text_index_records.h"

#include "entries/word_splitter.h"
#include "framework/string_routines.h"

namespace ferret::readers {

namespace {

// The 16-bit Internet Explorer wrote its dates 8 hours ahead of UTC.
constexpr std::uint32_t kExplorer16DateShift = 28800;

std::uint32_t Explorer16Date(std::string_view field) {
  std::uint32_t stored = ParseUnsigned32(field);
  // A stored date inside the shift would come out as a date in 2106; it stands for none.
  return stored < kExplorer16DateShift ? 0 : stored - kExplorer16DateShift;
}

}  // namespace

std::optional<CacheRecord> Netscape1Record(std::string_view line) {
  CWordSplitter fields(line, CWordSplitter::Mode::kControlsOnly);
  const std::size_t n = fields.Count();
  if (n < 7) return std::nullopt;
  CacheRecord record;
  record.modified = ParseUnsigned32(fields.WordOrEmpty(1));
  record.accessed = ParseUnsigned32(fields.WordOrEmpty(2));
  record.localFile = fields.WordOrEmpty(3);
  record.url = fields.WordOrEmpty(4);
  record.contentType = fields.WordOrEmpty(n - 2);
  record.size = ParseUnsigned32(fields.WordOrEmpty(n - 1));
  return record;
}

std::optional<CacheRecord> Explorer16Record(std::string_view line) {
  CWordSplitter fields(line, CWordSplitter::Mode::kControlsOnly);
  if (fields.Count() < 8) return std::nullopt;
  CacheRecord record;
  record.url = fields.WordOrEmpty(1);
  record.size = ParseUnsigned32(fields.WordOrEmpty(2));
  record.modified = Explorer16Date(fields.WordOrEmpty(3));
  record.accessed = Explorer16Date(fields.WordOrEmpty(5));
  record.contentType = fields.WordOrEmpty(6);
  record.localFile = UpperCased(fields.WordOrEmpty(7));
  return record;
}

}  // namespace ferret::readers
