/*
 * Opens a font file read-only without shutting out other readers or writers, and records its size
 * once. ReadAt is served from two 4096-byte windows that are refilled in turn, while larger
 * requests go straight to the file. Every read is clipped to the size taken at opening. A source
 * whose open or size query failed stays closed and reads nothing.
 */
#include "ttf/ttf_file_source.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstring>

#ifdef _WIN32
#include <io.h>
#include <share.h>
#else
#include <unistd.h>
#endif

namespace {

#ifdef _WIN32
int OpenShared(const std::string& path) {
  // _SH_DENYNO: other programs may read and write the file while it is open here.
  return _sopen(path.c_str(), _O_RDONLY | _O_BINARY, _SH_DENYNO);
}
bool FileSize(int descriptor, std::uint64_t& size) {
  const long long length = _filelengthi64(descriptor);
  if (length < 0) return false;
  size = static_cast<std::uint64_t>(length);
  return true;
}
std::size_t ReadPositioned(int descriptor, std::uint64_t offset, unsigned char* out,
                           std::size_t count) {
  if (_lseeki64(descriptor, static_cast<long long>(offset), SEEK_SET) < 0) return 0;
  const int got = _read(descriptor, out, static_cast<unsigned>(count));
  return got > 0 ? static_cast<std::size_t>(got) : 0;
}
void Close(int descriptor) { _close(descriptor); }
#else
// open takes no lock, so writers elsewhere are unaffected. O_CLOEXEC keeps the descriptor out of
// child processes.
int OpenShared(const std::string& path) { return open(path.c_str(), O_RDONLY | O_CLOEXEC); }
bool FileSize(int descriptor, std::uint64_t& size) {
  struct stat status;
  // Anything but a regular file, a directory for one, is refused, so no meaningless size is kept.
  if (fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode)) return false;
  size = static_cast<std::uint64_t>(status.st_size);
  return true;
}
std::size_t ReadPositioned(int descriptor, std::uint64_t offset, unsigned char* out,
                           std::size_t count) {
  std::size_t total = 0;
  while (total < count) {
    // pread may return fewer bytes than asked. The loop goes on until `count` is reached, the file
    // ends (0) or an error occurs (-1).
    const ssize_t got =
        pread(descriptor, out + total, count - total, static_cast<off_t>(offset + total));
    if (got <= 0) break;
    total += static_cast<std::size_t>(got);
  }
  return total;
}
void Close(int descriptor) { close(descriptor); }
#endif

}  // namespace

TTFFileSource::TTFFileSource(const std::string& path) {
  const int descriptor = OpenShared(path);
  if (descriptor < 0) return;
  if (!FileSize(descriptor, size_)) {
    Close(descriptor);
    return;
  }
  // descriptor_ is set only once the size is known, so IsOpen also means size_ is valid.
  descriptor_ = descriptor;
}

TTFFileSource::~TTFFileSource() {
  if (descriptor_ >= 0) Close(descriptor_);
}

std::size_t TTFFileSource::ReadFromFile(std::uint64_t offset, unsigned char* out,
                                        std::size_t count) {
  return ReadPositioned(descriptor_, offset, out, count);
}

std::size_t TTFFileSource::ReadAt(std::uint64_t offset, unsigned char* out, std::size_t count) {
  if (descriptor_ < 0 || offset >= size_) return 0;
  // Clipping to size_ first means a window never asks for bytes past the end. For example, with
  // size_ 100, offset 90 and count 16, 10 bytes are read.
  count = static_cast<std::size_t>(std::min<std::uint64_t>(count, size_ - offset));
  if (count == 0) return 0;
  // A request larger than a window goes straight to the file and leaves both windows as they were.
  if (count > kWindowBytes) return ReadFromFile(offset, out, count);

  for (std::size_t i = 0; i < windows_.size(); ++i) {
    if (windows_[i].Holds(offset, count)) {
      lastUsed_ = i;
      std::memcpy(out, windows_[i].bytes.data() + (offset - windows_[i].start), count);
      return count;
    }
  }
  // Refill the window used less recently, starting at the wanted bytes.
  const std::size_t refill = 1 - lastUsed_;
  Window& window = windows_[refill];
  const std::size_t wanted =
      static_cast<std::size_t>(std::min<std::uint64_t>(kWindowBytes, size_ - offset));
  window.start = offset;
  window.length = ReadFromFile(offset, window.bytes.data(), wanted);
  lastUsed_ = refill;
  // Fewer bytes than asked come back when the system read returns short.
  const std::size_t copied = std::min(count, window.length);
  std::memcpy(out, window.bytes.data(), copied);
  return copied;
}
