// Bounds-checked reading of numbers and texts from a block of untrusted bytes.
// Every read names its offset; a read that would leave the block fails instead.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

namespace ferret::readers {

class BoundedBytes {
 public:
  BoundedBytes(const unsigned char* data, std::size_t size) : data_(data), size_(size) {}

  std::size_t Size() const { return size_; }
  const unsigned char* Data() const { return data_; }

  // True when `length` bytes starting at `offset` lie inside the block.
  bool Holds(std::size_t offset, std::size_t length) const {
    return offset <= size_ && length <= size_ - offset;
  }

  std::optional<std::uint8_t> ByteAt(std::size_t offset) const {
    if (!Holds(offset, 1)) return std::nullopt;
    return data_[offset];
  }
  std::optional<std::uint16_t> U16le(std::size_t offset) const {
    if (!Holds(offset, 2)) return std::nullopt;
    return static_cast<std::uint16_t>(data_[offset] | data_[offset + 1] << 8);
  }
  std::optional<std::uint16_t> U16be(std::size_t offset) const {
    if (!Holds(offset, 2)) return std::nullopt;
    return static_cast<std::uint16_t>(data_[offset] << 8 | data_[offset + 1]);
  }
  std::optional<std::uint32_t> U32le(std::size_t offset) const {
    if (!Holds(offset, 4)) return std::nullopt;
    return static_cast<std::uint32_t>(data_[offset]) |
           static_cast<std::uint32_t>(data_[offset + 1]) << 8 |
           static_cast<std::uint32_t>(data_[offset + 2]) << 16 |
           static_cast<std::uint32_t>(data_[offset + 3]) << 24;
  }
  std::optional<std::uint32_t> U32be(std::size_t offset) const {
    if (!Holds(offset, 4)) return std::nullopt;
    return static_cast<std::uint32_t>(data_[offset]) << 24 |
           static_cast<std::uint32_t>(data_[offset + 1]) << 16 |
           static_cast<std::uint32_t>(data_[offset + 2]) << 8 |
           static_cast<std::uint32_t>(data_[offset + 3]);
  }

  // The `length` bytes at `offset` as a text, up to the first zero byte among them.
  std::optional<std::string_view> Text(std::size_t offset, std::size_t length) const {
    if (!Holds(offset, length)) return std::nullopt;
    std::string_view bytes(reinterpret_cast<const char*>(data_ + offset), length);
    return bytes.substr(0, bytes.find('\0'));
  }

  // The text at `offset` running to the next zero byte, which must lie inside the block.
  std::optional<std::string_view> ZeroTerminatedText(std::size_t offset) const {
    if (offset >= size_) return std::nullopt;
    std::string_view rest(reinterpret_cast<const char*>(data_ + offset), size_ - offset);
    std::size_t zero = rest.find('\0');
    if (zero == std::string_view::npos) return std::nullopt;
    return rest.substr(0, zero);
  }

 private:
  const unsigned char* data_;
  std::size_t size_;
};

}  // namespace ferret::readers
