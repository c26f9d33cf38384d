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

enum class FatDbOpen { Ok, CannotOpen, BadHeader, BadFirstBlock };

enum class FatDbEvent {
  Record,     // `record` holds the pair
  BadRecord,  // a pair whose fields leave the page or break the limits; skipped
  BadBlock,   // a page stating more pairs than it can hold; skipped
  ShortPage,  // the file ended inside a page; the file is closed
  Closed,     // the file ended at a page boundary; the file is closed
  Finished,   // the file was closed by an earlier step: loading is over
};

struct FatDbStep {
  FatDbEvent event = FatDbEvent::Finished;
  CacheRecordView record;  // valid until the next step
};

class FatDbReader {
 public:
  // Most pairs a later page may state; the first page may state up to 4096.
  static constexpr std::uint32_t kMaxPairsPerPage = 255;
  static constexpr std::uint32_t kMaxPairsFirstPage = 4096;

  FatDbOpen open(const std::string& path);
  // Reads from a stream instead of a named file.
  FatDbOpen open(std::unique_ptr<std::istream> stream);
  bool isOpen() const { return stream_ != nullptr; }

  FatDbStep step();

  const FatDbHeader& header() const { return header_; }
  // The key count the header states, also when the header is refused; nothing when the
  // file is too short to hold it.
  std::optional<std::uint32_t> statedKeyCount() const { return statedKeyCount_; }
  std::uint64_t fileLength() const { return fileLength_; }
  std::uint32_t pagesRead() const { return pagesRead_; }

 private:
  std::size_t readPage();
  void close();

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
