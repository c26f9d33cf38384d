// Fuzzes the name readers, the TrueType-only ones and those of OpenType files and
// collections: over the input in memory, and over the same bytes as a file read through
// positioned reads, which must give the same answers. Face 0 of a TrueType file must read
// as the TrueType-only readers read the file.
#include <fcntl.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <string>

#include "ttf/ttf_faces.h"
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

// Aborts unless every name is within its bounds.
void CheckBounds(const TTTFNameTable& names, const std::string& fullName) {
  for (int id = 0; id < TTTFNameTable::kNameCount; ++id) {
    if (names.ByNameID(id).size() > TTTFNameTable::kMaxNameBytes) std::abort();
  }
  if (fullName.size() > 512 && fullName != kBadFontName) std::abort();
}

void CheckFaces(std::span<const unsigned char> bytes, const std::string& path) {
  const int faces = CountFontFacesFromMemory(bytes);
  if (faces < 0 || faces > kMaxCollectionFaces || CountFontFaces(path) != faces) std::abort();
  if (IsFontCollection(path) != IsFontCollectionFromMemory(bytes)) std::abort();
  // One face past the last reads as no face.
  for (int face = 0; face <= faces; ++face) {
    TTTFNameTable fromMemory;
    const int memoryResult = ReadFontFaceNamesFromMemory(bytes, face, fromMemory);
    const std::string memoryFullName = ReadFontFaceFullNameFromMemory(bytes, face);
    CheckBounds(fromMemory, memoryFullName);
    if (face == faces && (memoryResult != kTTFBadVersion || memoryFullName != kBadFontName))
      std::abort();
    TTTFNameTable fromFile;
    if (ReadFontFaceNames(path, face, fromFile) != memoryResult || !(fromFile == fromMemory))
      std::abort();
    if (ReadFontFaceFullName(path, face) != memoryFullName) std::abort();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static ScratchFile file;
  const std::span<const unsigned char> bytes(data, size);

  TTTFNameTable fromMemory;
  const int memoryResult = ReadTrueTypeNamesFromMemory(bytes, fromMemory);
  const std::string memoryFullName = ReadTrueTypeFullNameFromMemory(bytes);
  CheckBounds(fromMemory, memoryFullName);

  file.Write(data, size);
  TTTFNameTable fromFile;
  if (ReadTrueTypeNames(file.path(), fromFile) != memoryResult || !(fromFile == fromMemory))
    std::abort();
  if (ReadTrueTypeFullName(file.path()) != memoryFullName) std::abort();

  if (memoryResult != kTTFBadVersion) {
    TTTFNameTable face;
    if (ReadFontFaceNamesFromMemory(bytes, 0, face) != memoryResult || !(face == fromMemory) ||
        ReadFontFaceFullNameFromMemory(bytes, 0) != memoryFullName) {
      std::abort();
    }
  }
  CheckFaces(bytes, file.path());
  return 0;
}
