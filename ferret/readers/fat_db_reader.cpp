#include "fat_db_reader.h"

#include <algorithm>

namespace ferret::readers {

FatDbOpen FatDbReader::open(const std::string& path) {
  file_.reset(std::fopen(path.c_str(), "rb"));
  if (!file_) return FatDbOpen::CannotOpen;
  if (std::fseek(file_.get(), 0, SEEK_END) == 0) {
    long length = std::ftell(file_.get());
    fileLength_ = length > 0 ? static_cast<std::uint64_t>(length) : 0;
  }
  std::fseek(file_.get(), 0, SEEK_SET);

  page_.assign(kFatDbHeaderSize, 0);
  std::size_t got = std::fread(page_.data(), 1, kFatDbHeaderSize, file_.get());
  auto header = got >= kFatDbHeaderFieldsSize ? readFatDbHeader(page_.data(), got) : std::nullopt;
  if (!header) {
    close();
    return FatDbOpen::BadHeader;
  }
  header_ = *header;

  // The first data page lies at the offset of the page size.
  page_.assign(header_.pageSize, 0);
  if (header_.pageSize != kFatDbHeaderSize) std::fseek(file_.get(), static_cast<long>(header_.pageSize), SEEK_SET);
  std::size_t firstPage = readPage();
  pairCount_ = firstPage == header_.pageSize ? fatDbStatedPairs(page_.data(), page_.size()) : 0;
  if (pairCount_ > kMaxPairsFirstPage || pairCount_ > fatDbPairsThatFit(page_.size())) {
    close();
    return FatDbOpen::BadFirstBlock;
  }
  if (firstPage == header_.pageSize) ++pagesRead_;
  nextPair_ = 0;
  return FatDbOpen::Ok;
}

std::size_t FatDbReader::readPage() { return std::fread(page_.data(), 1, page_.size(), file_.get()); }

void FatDbReader::close() {
  file_.reset();
  page_.clear();
  page_.shrink_to_fit();
}

FatDbStep FatDbReader::step() {
  if (!file_) return FatDbStep{FatDbEvent::Finished, {}};
  while (nextPair_ >= pairCount_) {
    std::size_t got = readPage();
    if (got < page_.size()) {
      close();
      return FatDbStep{got > 0 ? FatDbEvent::ShortPage : FatDbEvent::Closed, {}};
    }
    ++pagesRead_;
    pairCount_ = fatDbStatedPairs(page_.data(), page_.size());
    nextPair_ = 0;
    if (pairCount_ > kMaxPairsPerPage || pairCount_ > fatDbPairsThatFit(page_.size())) {
      pairCount_ = 0;
      return FatDbStep{FatDbEvent::BadBlock, {}};
    }
  }
  auto record = decodeFatDbPair(page_.data(), page_.size(), nextPair_++);
  if (!record) return FatDbStep{FatDbEvent::BadRecord, {}};
  return FatDbStep{FatDbEvent::Record, std::move(*record)};
}

}  // namespace ferret::readers
