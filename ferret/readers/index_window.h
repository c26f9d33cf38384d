// A 4096-byte window over a binary cache index, read front to back one record at a time.
// Once the reading position has reached 3072 the rest is moved to the front and the
// window is filled up again, so from the first byte of every record at least 1025 bytes
// (or the whole rest of the file) are held.
#pragma once

#include <cstddef>
#include <cstdint>
#include <istream>
#include <memory>
#include <string>
#include <vector>

#include "readers/bounded_bytes.h"

namespace ferret::readers {

class IndexWindow {
 public:
  static constexpr std::size_t kSize = 4096;
  static constexpr std::size_t kSlideAt = 3072;

  // Opens the file (binary, shared with other readers and writers) and fills the window.
  bool open(const std::string& path);
  // Reads from a stream instead of a named file.
  void open(std::unique_ptr<std::istream> stream);
  bool isOpen() const { return stream_ != nullptr; }
  void close() { stream_.reset(); }

  std::uint64_t fileLength() const { return fileLength_; }

  // Moves the unread bytes to the front and refills, when the position has reached 3072.
  void slideIfNeeded();

  BoundedBytes held() const { return BoundedBytes(buffer_.data(), held_); }
  std::size_t position() const { return position_; }
  bool atEnd() const { return position_ >= held_; }
  void setPosition(std::size_t position) { position_ = position; }
  // Moves the position on past zero bytes held there.
  void skipZeros();
  // The file offset of the position.
  std::uint64_t fileOffset() const { return windowStart_ + position_; }

 private:
  void fill(std::size_t from);

  std::unique_ptr<std::istream> stream_;
  std::vector<unsigned char> buffer_;
  std::size_t held_ = 0;
  std::size_t position_ = 0;
  std::uint64_t windowStart_ = 0;  // file offset of the window's first byte
  std::uint64_t fileLength_ = 0;
};

}  // namespace ferret::readers
