// The walk from a font's offset table to the English names of its naming table, shared by
// the TrueType readers (ttf_reader.h) and the readers of OpenType and collection faces
// (ttf_faces.h), which differ only in where the offset table lies and what it may be.
#pragma once

#include <cstdint>
#include <string>

#include "ttf/ttf_byte_source.h"
#include "ttf/ttf_reader.h"

// The offset-table versions a reader takes for a font.
enum class FontSignatures {
  kTrueType,              // 00 01 00 00 only
  kTrueTypeOrPostScript,  // also 'OTTO', OpenType with PostScript (CFF) outlines
};

// Whether a whole 12-byte offset table with one of `accepted`'s versions lies at `at`.
bool HasOffsetTableAt(TTFByteSource& source, std::uint64_t at, FontSignatures accepted);

// ReadTrueTypeNames and ReadTrueTypeFullName for the font whose offset table lies at `at`:
// the same result codes, the same choice of records. Table offsets count from the start of
// the data, as in a collection.
int ReadNamesAt(TTFByteSource& source, std::uint64_t at, FontSignatures accepted,
                TTTFNameTable& table);
std::string ReadFullNameAt(TTFByteSource& source, std::uint64_t at, FontSignatures accepted);
