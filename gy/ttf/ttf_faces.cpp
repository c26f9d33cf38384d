#include "ttf/ttf_faces.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>

#include "ttf/ttf_big_endian.h"
#include "ttf/ttf_byte_source.h"
#include "ttf/ttf_file_source.h"
#include "ttf/ttf_name_walk.h"

namespace {

// A collection header: the tag 'ttcf', a version, the number of faces, then one 32-bit
// offset per face to the face's offset table (version 2 adds a signature record after the
// offsets, which is not read).
constexpr std::size_t kCollectionHeaderBytes = 12;
constexpr std::size_t kFaceOffsetBytes = 4;
constexpr std::array<unsigned char, 4> kCollectionTag{'t', 't', 'c', 'f'};
constexpr std::array<unsigned char, 4> kCollectionVersion1{0x00, 0x01, 0x00, 0x00};
constexpr std::array<unsigned char, 4> kCollectionVersion2{0x00, 0x02, 0x00, 0x00};

template <std::size_t Size>
bool StartsWith(const unsigned char* bytes, const std::array<unsigned char, Size>& expected) {
  return std::equal(expected.begin(), expected.end(), bytes);
}

// The faces of the data: those a collection header lists, or one at the start of any other
// data (whether a font is there is for its offset table to say).
struct FaceList {
  bool collection;
  int count;
};

FaceList ListFaces(TTFByteSource& source) {
  std::array<unsigned char, kCollectionHeaderBytes> header;
  const std::size_t got = source.ReadAt(0, header.data(), header.size());
  // A 'ttcf' without a whole header of a known version is no collection: read as one face,
  // it then fails as an offset table.
  if (got < header.size() || !StartsWith(header.data(), kCollectionTag) ||
      !(StartsWith(&header[4], kCollectionVersion1) ||
        StartsWith(&header[4], kCollectionVersion2))) {
    return {false, 1};
  }
  // Only the offsets the data really holds count, and never more than the cap.
  const std::size_t listed = std::min<std::uint32_t>(BigEndian32(&header[8]), kMaxCollectionFaces);
  std::array<unsigned char, kFaceOffsetBytes * kMaxCollectionFaces> offsets;
  const std::size_t present =
      source.ReadAt(kCollectionHeaderBytes, offsets.data(), listed * kFaceOffsetBytes);
  return {true, static_cast<int>(present / kFaceOffsetBytes)};
}

// Where the offset table of face `faceIndex` lies; false when the data has no such face.
bool FindFace(TTFByteSource& source, int faceIndex, std::uint64_t& at) {
  const FaceList faces = ListFaces(source);
  if (faceIndex < 0 || faceIndex >= faces.count) return false;
  if (!faces.collection) {
    at = 0;
    return true;
  }
  std::array<unsigned char, kFaceOffsetBytes> offset;
  if (!ReadExactly(source, kCollectionHeaderBytes + std::uint64_t{kFaceOffsetBytes} * faceIndex,
                   offset)) {
    return false;
  }
  at = BigEndian32(offset.data());
  return true;
}

int CountFaces(TTFByteSource& source) {
  const FaceList faces = ListFaces(source);
  if (faces.collection) return faces.count;
  return HasOffsetTableAt(source, 0, FontSignatures::kTrueTypeOrPostScript) ? 1 : 0;
}

int ReadFaceNames(TTFByteSource& source, int faceIndex, TTTFNameTable& table) {
  std::uint64_t at = 0;
  if (!FindFace(source, faceIndex, at)) return kTTFBadVersion;
  return ReadNamesAt(source, at, FontSignatures::kTrueTypeOrPostScript, table);
}

std::string ReadFaceFullName(TTFByteSource& source, int faceIndex) {
  std::uint64_t at = 0;
  if (!FindFace(source, faceIndex, at)) return kBadFontName;
  return ReadFullNameAt(source, at, FontSignatures::kTrueTypeOrPostScript);
}

}  // namespace

bool IsFontCollection(const std::string& path) {
  TTFFileSource file(path);
  return file.IsOpen() && ListFaces(file).collection;
}

int CountFontFaces(const std::string& path) {
  TTFFileSource file(path);
  return file.IsOpen() ? CountFaces(file) : 0;
}

int ReadFontFaceNames(const std::string& path, int faceIndex, TTTFNameTable& table) {
  TTFFileSource file(path);
  return file.IsOpen() ? ReadFaceNames(file, faceIndex, table) : kTTFCannotOpen;
}

std::string ReadFontFaceFullName(const std::string& path, int faceIndex) {
  TTFFileSource file(path);
  return file.IsOpen() ? ReadFaceFullName(file, faceIndex) : kBadFontName;
}

bool IsFontCollectionFromMemory(std::span<const unsigned char> file) {
  TTFMemorySource source(file);
  return ListFaces(source).collection;
}

int CountFontFacesFromMemory(std::span<const unsigned char> file) {
  TTFMemorySource source(file);
  return CountFaces(source);
}

int ReadFontFaceNamesFromMemory(std::span<const unsigned char> file, int faceIndex,
                                TTTFNameTable& table) {
  TTFMemorySource source(file);
  return ReadFaceNames(source, faceIndex, table);
}

std::string ReadFontFaceFullNameFromMemory(std::span<const unsigned char> file, int faceIndex) {
  TTFMemorySource source(file);
  return ReadFaceFullName(source, faceIndex);
}
