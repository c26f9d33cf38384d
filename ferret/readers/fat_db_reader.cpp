#include "readers/fat_db_reader.h"

#include <fstream>

#include "readers/bounded_bytes.h"

namespace ferret::readers {

FatDbOpen FatDbReader::open(const std::string& path) {
  auto file = std::make_unique<std::ifstream>(path, std::ios::binary);
  if (!*file) return FatDbOpen::CannotOpen;
  return open(std::move(file));
}

FatDbOpen FatDbReader::open(std::unique_ptr<std::istream> stream) {
  stream_ = std::move(stream);
  stream_->seekg(0, std::ios::end);
  auto length = stream_->tellg();
  fileLength_ = length > 0 ? static_cast<std::uint64_t>(length) : 0;
  stream_->seekg(0, std::ios::beg);
  pagesRead_ = 0;

  page_.assign(kFatDbHeaderSize, 0);
  std::size_t got = readPage();
  statedKeyCount_ =
      got >= kFatDbHeaderFieldsSize ? BoundedBytes(page_.data(), got).u32be(56) : std::nullopt;
  auto header = got >= kFatDbHeaderFieldsSize ? readFatDbHeader(page_.data(), got) : std::nullopt;
  if (!header) {
    close();
    return FatDbOpen::BadHeader;
  }
  header_ = *header;

  // The first data page lies at the offset of the page size.
  page_.assign(header_.pageSize, 0);
  stream_->clear();
  stream_->seekg(header_.pageSize, std::ios::beg);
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

std::size_t FatDbReader::readPage() {
  stream_->read(reinterpret_cast<char*>(page_.data()), static_cast<std::streamsize>(page_.size()));
  return static_cast<std::size_t>(stream_->gcount());
}

void FatDbReader::close() {
  stream_.reset();
  page_.clear();
  page_.shrink_to_fit();
}

FatDbStep FatDbReader::step() {
  if (!stream_) return FatDbStep{FatDbEvent::Finished, {}};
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
  return FatDbStep{FatDbEvent::Record, *record};
}

}  // namespace ferret::readers
