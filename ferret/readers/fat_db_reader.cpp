/*
 * Checks a cache index's header page and its first data page when opened, then yields one pair per
 * Step, reading the next page only once the current page's pairs are used up. The single buffer
 * page_ is sized to 4096 for the header, then to the page size, and every record view points into
 * it, so a record lasts only until the next Step. Close drops the stream, which makes every later
 * Step return kFinished.
 */
#include "readers/fat_db_reader.h"

#include <fstream>

#include "readers/bounded_bytes.h"

namespace ferret::readers {

FatDbOpen FatDbReader::Open(const std::string& path) {
  auto file = std::make_unique<std::ifstream>(path, std::ios::binary);
  if (!*file) return FatDbOpen::kCannotOpen;
  return Open(std::move(file));
}

FatDbOpen FatDbReader::Open(std::unique_ptr<std::istream> stream) {
  stream_ = std::move(stream);
  stream_->seekg(0, std::ios::end);
  auto length = stream_->tellg();
  // tellg gives -1 when the length cannot be found, and that is recorded as 0.
  fileLength_ = length > 0 ? static_cast<std::uint64_t>(length) : 0;
  stream_->seekg(0, std::ios::beg);
  pagesRead_ = 0;

  // A file shorter than 4096 bytes fills only part of the buffer; `got` bounds the header parse,
  // so a cache of a few 512-byte pages still opens.
  page_.assign(kFatDbHeaderSize, 0);
  std::size_t got = ReadPage();
  // This is read before the header is checked, so StatedKeyCount has a value even when the header
  // is refused.
  statedKeyCount_ =
      got >= kFatDbHeaderFieldsSize ? BoundedBytes(page_.data(), got).U32be(56) : std::nullopt;
  auto header = got >= kFatDbHeaderFieldsSize ? ReadFatDbHeader(page_.data(), got) : std::nullopt;
  if (!header) {
    Close();
    return FatDbOpen::kBadHeader;
  }
  header_ = *header;

  // The first data page lies at the offset of the page size.
  page_.assign(header_.pageSize, 0);
  // Reading the header from a file shorter than 4096 bytes leaves the stream failed, and seekg
  // would do nothing until the state is cleared.
  stream_->clear();
  stream_->seekg(header_.pageSize, std::ios::beg);
  std::size_t firstPage = ReadPage();
  // A first page shorter than the page size counts as zero pairs, so Open still succeeds and the
  // first Step finds the end of the file.
  pairCount_ = firstPage == header_.pageSize ? FatDbStatedPairs(page_.data(), page_.size()) : 0;
  if (pairCount_ > kMaxPairsFirstPage || pairCount_ > FatDbPairsThatFit(page_.size())) {
    Close();
    return FatDbOpen::kBadFirstBlock;
  }
  // Only full data pages are counted, never the header page.
  if (firstPage == header_.pageSize) ++pagesRead_;
  nextPair_ = 0;
  return FatDbOpen::kOk;
}

std::size_t FatDbReader::ReadPage() {
  stream_->read(reinterpret_cast<char*>(page_.data()), static_cast<std::streamsize>(page_.size()));
  return static_cast<std::size_t>(stream_->gcount());
}

void FatDbReader::Close() {
  stream_.reset();
  page_.clear();
  page_.shrink_to_fit();
}

FatDbStep FatDbReader::Step() {
  if (!stream_) return FatDbStep{FatDbEvent::kFinished, {}};
  // A loop rather than an if, so that pages stating no pairs are passed over within one call.
  while (nextPair_ >= pairCount_) {
    std::size_t got = ReadPage();
    // If nothing was read, the file ended at a page boundary (kClosed); a partial read means it
    // ended inside a page.
    if (got < page_.size()) {
      Close();
      return FatDbStep{got > 0 ? FatDbEvent::kShortPage : FatDbEvent::kClosed, {}};
    }
    ++pagesRead_;
    pairCount_ = FatDbStatedPairs(page_.data(), page_.size());
    nextPair_ = 0;
    if (pairCount_ > kMaxPairsPerPage || pairCount_ > FatDbPairsThatFit(page_.size())) {
      // A zero count makes the next Step read the following page, so this page's pairs are
      // skipped.
      pairCount_ = 0;
      return FatDbStep{FatDbEvent::kBadBlock, {}};
    }
  }
  // The index advances before decoding, so a bad pair is skipped and not tried again.
  auto record = DecodeFatDbPair(page_.data(), page_.size(), nextPair_++);
  if (!record) return FatDbStep{FatDbEvent::kBadRecord, {}};
  return FatDbStep{FatDbEvent::kRecord, *record};
}

}  // namespace ferret::readers
