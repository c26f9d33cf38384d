// Record-at-a-time readers of the two binary cache indexes read through a window:
// NCSA Mosaic's "mosaic.csh" and Opera's "DCACHE.URL". Each `next` slides the window when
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
  bool open(const std::string& path);
  void open(std::unique_ptr<std::istream> stream);
  bool isOpen() const { return window_.isOpen(); }
  WindowRecord next();
  std::uint64_t fileLength() const { return window_.fileLength(); }
  std::uint64_t fileOffset() const { return window_.fileOffset(); }

 private:
  void start();
  IndexWindow window_;
};

class OperaIndexReader {
 public:
  // Opens the index, fills the window and reads the cache version.
  bool open(const std::string& path);
  void open(std::unique_ptr<std::istream> stream);
  bool isOpen() const { return window_.isOpen(); }
  std::uint16_t version() const { return version_; }
  WindowRecord next();
  std::uint64_t fileLength() const { return window_.fileLength(); }

 private:
  void start();
  IndexWindow window_;
  std::uint16_t version_ = 0;
};

}  // namespace ferret::readers
