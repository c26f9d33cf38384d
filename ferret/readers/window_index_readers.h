// Record-at-a-time readers of the two binary cache indexes read through a window:
// NCSA Mosaic's "mosaic.csh" and Opera's "DCACHE.URL". Each `Next` slides the window when
// due and decodes one record; the end of the records and bad data close the file.
#pragma once

#include <cstdint>
#include <string>

#include "readers/index_window.h"
#include "readers/window_records.h"

namespace ferret::readers {

class MosaicIndexReader {
 public:
  // Opens the index, fills the window and skips the header and the padding after it.
  bool Open(const std::string& path);
  void Open(std::unique_ptr<std::istream> stream);
  bool IsOpen() const { return window_.IsOpen(); }
  WindowRecord Next();
  std::uint64_t FileLength() const { return window_.FileLength(); }
  std::uint64_t FileOffset() const { return window_.FileOffset(); }

 private:
  void Start();
  IndexWindow window_;
};

class OperaIndexReader {
 public:
  // Opens the index, fills the window and reads the cache version.
  bool Open(const std::string& path);
  void Open(std::unique_ptr<std::istream> stream);
  bool IsOpen() const { return window_.IsOpen(); }
  std::uint16_t Version() const { return version_; }
  WindowRecord Next();
  std::uint64_t FileLength() const { return window_.FileLength(); }

 private:
  void Start();
  IndexWindow window_;
  std::uint16_t version_ = 0;
};

}  // namespace ferret::readers
