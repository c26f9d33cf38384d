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
  bool Open(const std::string& path);
  // Reads from a stream instead of a named file.
  void Open(std::unique_ptr<std::istream> stream);
  bool IsOpen() const { return stream_ != nullptr; }
  void Close() { stream_.reset(); }

  std::uint64_t FileLength() const { return fileLength_; }

  // Moves the unread bytes to the front and refills, when the position has reached 3072.
  void SlideIfNeeded();

  BoundedBytes Held() const { return BoundedBytes(buffer_.data(), held_); }
  std::size_t Position() const { return position_; }
  bool AtEnd() const { return position_ >= held_; }
  void SetPosition(std::size_t position) { position_ = position; }
  // Moves the position on past zero bytes held there.
  void SkipZeros();
  // The file offset of the position.
  std::uint64_t FileOffset() const { return windowStart_ + position_; }

 private:
  void Fill(std::size_t from);

  std::unique_ptr<std::istream> stream_;
  std::vector<unsigned char> buffer_;
  std::size_t held_ = 0;
  std::size_t position_ = 0;
  std::uint64_t windowStart_ = 0;  // file offset of the window's first byte
  std::uint64_t fileLength_ = 0;
};

}  // namespace ferret::readers
