// Positioned reads of a font file, opened read-only and shared with every other reader
// and writer.
//
// The reader asks for a few bytes at a time (a 16-byte table record, a 12-byte name
// record, a string); going to the system for each would cost more than the parsing. So
// reads are served from two small windows of the file, each filled by one system read:
// one usually holds the records being walked, the other the strings they point at.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "ttf/ttf_byte_source.h"

class TTFFileSource final : public TTFByteSource {
 public:
  explicit TTFFileSource(const std::string& path);
  ~TTFFileSource() override;
  TTFFileSource(const TTFFileSource&) = delete;
  TTFFileSource& operator=(const TTFFileSource&) = delete;

  bool IsOpen() const { return descriptor_ >= 0; }

  std::size_t ReadAt(std::uint64_t offset, unsigned char* out, std::size_t count) override;

 private:
  static constexpr std::size_t kWindowBytes = 4096;

  struct Window {
    std::uint64_t start = 0;
    std::size_t length = 0;  // 0: holds nothing yet
    std::array<unsigned char, kWindowBytes> bytes;
    bool Holds(std::uint64_t offset, std::size_t count) const {
      return length > 0 && offset >= start && offset - start + count <= length;
    }
  };

  // Reads up to `count` bytes at `offset` from the file itself.
  std::size_t ReadFromFile(std::uint64_t offset, unsigned char* out, std::size_t count);

  int descriptor_ = -1;
  std::uint64_t size_ = 0;
  std::array<Window, 2> windows_;
  std::size_t lastUsed_ = 0;  // index of the window used most recently
};
