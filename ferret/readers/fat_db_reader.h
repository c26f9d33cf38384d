// Reads a Netscape 2/3 "fat.db" page by page, one key/data pair per step, in file order.
// Every page from the page size on is read, so overflow pages are read like buckets.
#pragma once

#include <cstdint>
#include <istream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "readers/cache_record.h"
#include "readers/fat_db_format.h"

namespace ferret::readers {

enum class FatDbOpen { kOk, kCannotOpen, kBadHeader, kBadFirstBlock };

enum class FatDbEvent {
  kRecord,     // `record` holds the pair
  kBadRecord,  // a pair whose fields leave the page or break the limits; skipped
  kBadBlock,   // a page stating more pairs than it can hold; skipped
  kShortPage,  // the file ended inside a page; the file is closed
  kClosed,     // the file ended at a page boundary; the file is closed
  kFinished,   // the file was closed by an earlier step: loading is over
};

struct FatDbStep {
  FatDbEvent event = FatDbEvent::kFinished;
  CacheRecordView record;  // valid until the next step
};

class FatDbReader {
 public:
  // Most pairs a later page may state; the first page may state up to 4096.
  static constexpr std::uint32_t kMaxPairsPerPage = 255;
  static constexpr std::uint32_t kMaxPairsFirstPage = 4096;

  FatDbOpen Open(const std::string& path);
  // Reads from a stream instead of a named file.
  FatDbOpen Open(std::unique_ptr<std::istream> stream);
  bool IsOpen() const { return stream_ != nullptr; }

  FatDbStep Step();

  const FatDbHeader& Header() const { return header_; }
  // The key count the header states, also when the header is refused; nothing when the
  // file is too short to hold it.
  std::optional<std::uint32_t> StatedKeyCount() const { return statedKeyCount_; }
  std::uint64_t FileLength() const { return fileLength_; }
  std::uint32_t PagesRead() const { return pagesRead_; }

 private:
  std::size_t ReadPage();
  void Close();

  std::unique_ptr<std::istream> stream_;
  std::vector<unsigned char> page_;
  FatDbHeader header_;
  std::optional<std::uint32_t> statedKeyCount_;
  std::uint64_t fileLength_ = 0;
  std::uint32_t pairCount_ = 0;
  std::uint32_t nextPair_ = 0;
  std::uint32_t pagesRead_ = 0;
};

}  // namespace ferret::readers
