/*
 * Keeps a buffer of kSize bytes over a stream, together with a reading position inside it and the
 * file offset of the buffer's first byte. Open measures the stream's length, rewinds it and fills
 * the buffer from byte 0. SlideIfNeeded then keeps the bytes from the position onward at the front
 * and tops them up from the stream.
 */
#include "readers/index_window.h"

#include <cstring>
#include <fstream>

namespace ferret::readers {

bool IndexWindow::Open(const std::string& path) {
  auto file = std::make_unique<std::ifstream>(path, std::ios::binary);
  if (!*file) return false;
  Open(std::move(file));
  return true;
}

void IndexWindow::Open(std::unique_ptr<std::istream> stream) {
  stream_ = std::move(stream);
  stream_->seekg(0, std::ios::end);
  auto length = stream_->tellg();
  // A failed tellg gives -1, so the length counts as 0.
  fileLength_ = length > 0 ? static_cast<std::uint64_t>(length) : 0;
  stream_->seekg(0, std::ios::beg);
  buffer_.assign(kSize, 0);
  windowStart_ = 0;
  position_ = 0;
  Fill(0);
}

// Reads into the buffer from index `from` up to kSize. held_ is the kept bytes plus what was read,
// so a short read at the end of the file leaves held_ below kSize.
void IndexWindow::Fill(std::size_t from) {
  held_ = from;
  if (!stream_) return;
  stream_->read(reinterpret_cast<char*>(buffer_.data() + from),
                static_cast<std::streamsize>(kSize - from));
  held_ += static_cast<std::size_t>(stream_->gcount());
}

void IndexWindow::SlideIfNeeded() {
  if (position_ < kSlideAt) return;
  // Example: with the position at 3100 and 4096 bytes held, 996 bytes are kept, windowStart_ grows
  // by 3100 and up to 3100 new bytes are read. A position beyond held_ keeps nothing.
  std::size_t kept = position_ < held_ ? held_ - position_ : 0;
  if (kept > 0) std::memmove(buffer_.data(), buffer_.data() + position_, kept);
  windowStart_ += position_;
  position_ = 0;
  Fill(kept);
}

void IndexWindow::SkipZeros() {
  while (position_ < held_ && buffer_[position_] == 0) ++position_;
}

}  // namespace ferret::readers
