// Fuzzes both TrueType name readers: over the input in memory, and over the same bytes as a
// file read through positioned reads, which must give the same answers.
#include <fcntl.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <string>

#include "ttf/ttf_reader.h"

namespace {

// One temporary file for the whole run, rewritten for every input.
class ScratchFile {
 public:
  ScratchFile() {
    char pattern[] = "/tmp/gy-ttf-fuzz-XXXXXX";
    descriptor_ = mkstemp(pattern);
    if (descriptor_ < 0) std::abort();
    path_ = pattern;
  }
  ~ScratchFile() {
    close(descriptor_);
    unlink(path_.c_str());
  }
  void Write(const std::uint8_t* data, std::size_t size) {
    if (ftruncate(descriptor_, 0) != 0) std::abort();
    std::size_t written = 0;
    while (written < size) {
      const ssize_t got =
          pwrite(descriptor_, data + written, size - written, static_cast<off_t>(written));
      if (got <= 0) std::abort();
      written += static_cast<std::size_t>(got);
    }
  }
  const std::string& path() const { return path_; }

 private:
  int descriptor_ = -1;
  std::string path_;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static ScratchFile file;
  const std::span<const unsigned char> bytes(data, size);

  TTTFNameTable fromMemory;
  const int memoryResult = ReadTrueTypeNamesFromMemory(bytes, fromMemory);
  const std::string memoryFullName = ReadTrueTypeFullNameFromMemory(bytes);
  for (int id = 0; id < TTTFNameTable::kNameCount; ++id) {
    if (fromMemory.ByNameID(id).size() > TTTFNameTable::kMaxNameBytes) std::abort();
  }
  if (memoryFullName.size() > 512 && memoryFullName != kBadFontName) std::abort();

  file.Write(data, size);
  TTTFNameTable fromFile;
  if (ReadTrueTypeNames(file.path(), fromFile) != memoryResult || !(fromFile == fromMemory))
    std::abort();
  if (ReadTrueTypeFullName(file.path()) != memoryFullName) std::abort();
  return 0;
}
