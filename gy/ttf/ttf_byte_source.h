// Random access to the bytes of a font file, bounded by the data's real size.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>

class TTFByteSource {
 public:
  virtual ~TTFByteSource() = default;

  // Copies up to `count` bytes starting at `offset` into `out` and returns how many were
  // copied: fewer at the end of the data, none past it.
  virtual std::size_t ReadAt(std::uint64_t offset, unsigned char* out, std::size_t count) = 0;
};

// A font file already in memory.
class TTFMemorySource final : public TTFByteSource {
 public:
  explicit TTFMemorySource(std::span<const unsigned char> bytes) : bytes_(bytes) {}

  std::size_t ReadAt(std::uint64_t offset, unsigned char* out, std::size_t count) override {
    if (offset >= bytes_.size()) return 0;
    const std::size_t available = bytes_.size() - static_cast<std::size_t>(offset);
    const std::size_t copied = count < available ? count : available;
    if (copied > 0) std::memcpy(out, bytes_.data() + offset, copied);
    return copied;
  }

 private:
  std::span<const unsigned char> bytes_;
};
