/*
 * Binds the shared name walk to plain TrueType files. The offset table is read at offset 0, and
 * only version 1.0 is accepted. The same two readers run either over a file opened by path or over
 * bytes already in memory. TTTFNameTable::ByNameID maps a name ID to its field through an array of
 * member pointers.
 */
#include "ttf/ttf_reader.h"

#include <array>
#include <utility>

#include "ttf/ttf_byte_source.h"
#include "ttf/ttf_file_source.h"
#include "ttf/ttf_name_walk.h"

namespace {

// A TrueType file's offset table lies at its start. Only version 1.0 is TrueType: the
// strict readers reject OpenType files with PostScript outlines ('OTTO') and collections
// ('ttcf'), which ttf_faces.h reads.
constexpr std::uint64_t kOffsetTableAt = 0;

int ReadNames(TTFByteSource& source, TTTFNameTable& table) {
  return ReadNamesAt(source, kOffsetTableAt, FontSignatures::kTrueType, table);
}

std::string ReadFullName(TTFByteSource& source) {
  return ReadFullNameAt(source, kOffsetTableAt, FontSignatures::kTrueType);
}

}  // namespace

std::string& TTTFNameTable::ByNameID(int nameID) {
  // The non-const overload reuses the const lookup; casting const away is allowed because the
  // object reached through *this is not const here.
  return const_cast<std::string&>(std::as_const(*this).ByNameID(nameID));
}

const std::string& TTTFNameTable::ByNameID(int nameID) const {
  // The fields are ordered by name ID: index 4 is &FullName, so ByNameID(4) is the full name.
  static constexpr std::array<std::string TTTFNameTable::*, kNameCount> kFields{
      &TTTFNameTable::Notice,         &TTTFNameTable::FontFamily, &TTTFNameTable::FontSubfamily,
      &TTTFNameTable::UniqueID,       &TTTFNameTable::FullName,   &TTTFNameTable::Version,
      &TTTFNameTable::PostScriptName, &TTTFNameTable::Trademark};
  // array::at throws std::out_of_range for an ID outside 0..7; a negative ID wraps to a huge index
  // in the size_t cast and throws too.
  return this->*kFields.at(static_cast<std::size_t>(nameID));
}

int ReadTrueTypeNames(const std::string& path, TTTFNameTable& table) {
  TTFFileSource file(path);
  // An unopened file returns before ReadNames, so `table` keeps its old contents.
  if (!file.IsOpen()) return kTTFCannotOpen;
  return ReadNames(file, table);
}

std::string ReadTrueTypeFullName(const std::string& path) {
  TTFFileSource file(path);
  // A file that cannot be opened gives the same kBadFontName as one that cannot be read.
  if (!file.IsOpen()) return kBadFontName;
  return ReadFullName(file);
}

int ReadTrueTypeNamesFromMemory(std::span<const unsigned char> file, TTTFNameTable& table) {
  TTFMemorySource source(file);
  return ReadNames(source, table);
}

std::string ReadTrueTypeFullNameFromMemory(std::span<const unsigned char> file) {
  TTFMemorySource source(file);
  return ReadFullName(source);
}
