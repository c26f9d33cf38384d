// Reads the English names of a TrueType font from the font file's naming table.
//
// Two readers: ReadTrueTypeNames fills all eight names (used for every listed font file),
// ReadTrueTypeFullName gives only the Microsoft English full name (used to form the
// registry value name when a font is installed or deleted). Both read only the offset
// table, the table records, the naming table header, its records and the wanted strings,
// and never trust an offset or a length from the file: a string that lies partly or wholly
// outside the file reads short or empty.
#pragma once

#include <cstddef>
#include <span>
#include <string>

// The eight English names of a font, by name ID, as single-byte Windows-1252 text of at
// most kMaxNameBytes bytes each. A name the file does not hold is empty.
struct TTTFNameTable {
  std::string Notice;          // name ID 0, copyright notice
  std::string FontFamily;      // 1, the face given to GDI
  std::string FontSubfamily;   // 2, the style ("Bold Italic")
  std::string UniqueID;        // 3
  std::string FullName;        // 4, the caption of a font-list entry
  std::string Version;         // 5
  std::string PostScriptName;  // 6
  std::string Trademark;       // 7

  static constexpr int kNameCount = 8;
  static constexpr std::size_t kMaxNameBytes = 2048;

  // The field of name ID 0..7 (IDs outside that range are a programming error).
  std::string& ByNameID(int nameID);
  const std::string& ByNameID(int nameID) const;

  bool operator==(const TTTFNameTable&) const = default;
};

// Result codes of ReadTrueTypeNames.
constexpr int kTTFReadOk = 0;
constexpr int kTTFCannotOpen = -1;   // the file cannot be opened
constexpr int kTTFBadVersion = -2;   // the version is not 1.0 (or the file is under 12 bytes)
constexpr int kTTFNoNameTable = -9;  // no table record tagged "name" among the first 100

// The quick reader's answer when the full name cannot be had.
inline constexpr char kBadFontName[] = ".BadFont";

// Reads the eight English names of the font file at `path` into `table` and returns
// kTTFReadOk, or one of the error codes above; on an error `table` is left unchanged.
// On success every name the file does not hold is emptied.
int ReadTrueTypeNames(const std::string& path, TTTFNameTable& table);

// The Microsoft English (0x409) full name of the font file at `path`, at most 512 bytes
// read, or kBadFontName when the file cannot be read or holds no such name.
std::string ReadTrueTypeFullName(const std::string& path);

// The same two readers over a font file already in memory (tests and fuzzing); the readers
// above go through the same code with positioned reads of the file.
int ReadTrueTypeNamesFromMemory(std::span<const unsigned char> file, TTTFNameTable& table);
std::string ReadTrueTypeFullNameFromMemory(std::span<const unsigned char> file);
