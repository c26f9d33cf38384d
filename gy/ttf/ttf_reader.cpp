#include "ttf/ttf_reader.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <utility>

#include "ttf/ttf_byte_source.h"
#include "ttf/ttf_file_source.h"
#include "ttf/ttf_name_text.h"

namespace {

constexpr std::size_t kOffsetTableBytes = 12;
constexpr std::size_t kTableRecordBytes = 16;
constexpr std::size_t kNamingHeaderBytes = 6;
constexpr std::size_t kNameRecordBytes = 12;
constexpr int kMaxTableRecords = 100;
constexpr std::size_t kQuickReaderMaxBytes = 512;

constexpr std::uint16_t kPlatformMacintosh = 1;
constexpr std::uint16_t kPlatformMicrosoft = 3;
constexpr std::uint16_t kLanguageMacEnglish = 0;
constexpr std::uint16_t kLanguageUSEnglish = 0x409;
constexpr std::uint16_t kNameIDFullName = 4;

std::uint16_t BigEndian16(const unsigned char* bytes) {
  return static_cast<std::uint16_t>(bytes[0] << 8 | bytes[1]);
}

std::uint32_t BigEndian32(const unsigned char* bytes) {
  return std::uint32_t{bytes[0]} << 24 | std::uint32_t{bytes[1]} << 16 |
         std::uint32_t{bytes[2]} << 8 | std::uint32_t{bytes[3]};
}

// Reads exactly `Size` bytes at `offset`; false when the data ends before them.
template <std::size_t Size>
bool ReadExactly(TTFByteSource& source, std::uint64_t offset,
                 std::array<unsigned char, Size>& out) {
  return source.ReadAt(offset, out.data(), Size) == Size;
}

// Up to `count` bytes at `offset`: fewer, or none, where the data ends.
std::span<const unsigned char> ReadUpTo(
    TTFByteSource& source, std::uint64_t offset, std::size_t count,
    std::array<unsigned char, TTTFNameTable::kMaxNameBytes>& buffer) {
  count = std::min(count, buffer.size());
  return {buffer.data(), source.ReadAt(offset, buffer.data(), count)};
}

// Checks the offset table and finds the first table record tagged "name" among the first
// 100. Returns kTTFReadOk and the naming table's offset, or kTTFBadVersion or
// kTTFNoNameTable.
int FindNamingTable(TTFByteSource& source, std::uint64_t& namingTableOffset) {
  std::array<unsigned char, kOffsetTableBytes> offsetTable;
  if (!ReadExactly(source, 0, offsetTable)) return kTTFBadVersion;
  // Only 1.0 is TrueType: this rejects Macintosh 'true' files, PostScript-outline OpenType
  // files ('OTTO') and collections ('ttcf'). The bytes are compared, not a number made of
  // them: 0.65535 read as major + minor / 65535 would pass for 1.0.
  constexpr std::array<unsigned char, 4> kVersion1{0x00, 0x01, 0x00, 0x00};
  if (!std::equal(kVersion1.begin(), kVersion1.end(), offsetTable.begin())) return kTTFBadVersion;

  const int tableCount = std::min<int>(BigEndian16(&offsetTable[4]), kMaxTableRecords);
  for (int i = 0; i < tableCount; ++i) {
    std::array<unsigned char, kTableRecordBytes> record;
    if (!ReadExactly(source, kOffsetTableBytes + std::uint64_t{kTableRecordBytes} * i, record)) {
      break;
    }
    if (record[0] == 'n' && record[1] == 'a' && record[2] == 'm' && record[3] == 'e') {
      namingTableOffset = BigEndian32(&record[8]);
      return kTTFReadOk;
    }
  }
  return kTTFNoNameTable;
}

struct NameRecord {
  std::uint16_t platformID;
  std::uint16_t languageID;
  std::uint16_t nameID;
  std::uint16_t length;
  std::uint64_t stringOffset;  // from the start of the file
};

// Calls `visit` with each name record of the naming table at `namingTableOffset`, in file
// order, until it returns false or the records run past the end of the data.
template <class Visit>
void ForEachNameRecord(TTFByteSource& source, std::uint64_t namingTableOffset, Visit visit) {
  std::array<unsigned char, kNamingHeaderBytes> header;
  if (!ReadExactly(source, namingTableOffset, header)) return;
  const std::uint16_t count = BigEndian16(&header[2]);
  const std::uint64_t storage = namingTableOffset + BigEndian16(&header[4]);

  for (std::uint32_t i = 0; i < count; ++i) {
    std::array<unsigned char, kNameRecordBytes> bytes;
    const std::uint64_t at =
        namingTableOffset + kNamingHeaderBytes + std::uint64_t{kNameRecordBytes} * i;
    if (!ReadExactly(source, at, bytes)) return;
    const NameRecord record{BigEndian16(&bytes[0]), BigEndian16(&bytes[4]), BigEndian16(&bytes[6]),
                            BigEndian16(&bytes[8]), storage + BigEndian16(&bytes[10])};
    if (!visit(record)) return;
  }
}

bool IsMacintoshEnglish(const NameRecord& record) {
  return record.platformID == kPlatformMacintosh && record.languageID == kLanguageMacEnglish;
}

bool IsMicrosoftEnglish(const NameRecord& record) {
  return record.platformID == kPlatformMicrosoft && record.languageID == kLanguageUSEnglish;
}

int ReadNames(TTFByteSource& source, TTTFNameTable& table) {
  std::uint64_t namingTableOffset = 0;
  if (const int result = FindNamingTable(source, namingTableOffset); result != kTTFReadOk) {
    return result;
  }
  TTTFNameTable names;
  std::array<unsigned char, TTTFNameTable::kMaxNameBytes> buffer;
  ForEachNameRecord(source, namingTableOffset, [&](const NameRecord& record) {
    if (record.nameID >= TTTFNameTable::kNameCount) return true;
    // Records are sorted by platform, so a Microsoft name replaces the Macintosh one.
    if (IsMacintoshEnglish(record)) {
      names.ByNameID(record.nameID) =
          MacintoshNameText(ReadUpTo(source, record.stringOffset, record.length, buffer));
    } else if (IsMicrosoftEnglish(record)) {
      names.ByNameID(record.nameID) =
          MicrosoftNameText(ReadUpTo(source, record.stringOffset, record.length, buffer));
    }
    return true;
  });
  table = std::move(names);
  return kTTFReadOk;
}

std::string ReadFullName(TTFByteSource& source) {
  std::uint64_t namingTableOffset = 0;
  if (FindNamingTable(source, namingTableOffset) != kTTFReadOk) return kBadFontName;
  std::string fullName;
  std::array<unsigned char, TTTFNameTable::kMaxNameBytes> buffer;
  ForEachNameRecord(source, namingTableOffset, [&](const NameRecord& record) {
    if (record.nameID != kNameIDFullName || !IsMicrosoftEnglish(record)) return true;
    fullName = MicrosoftNameText(
        ReadUpTo(source, record.stringOffset,
                 std::min<std::size_t>(record.length, kQuickReaderMaxBytes), buffer));
    return false;
  });
  // An empty name (none found, or a string that lies outside the file) cannot name the font
  // in the registry.
  return fullName.empty() ? kBadFontName : fullName;
}

}  // namespace

std::string& TTTFNameTable::ByNameID(int nameID) {
  return const_cast<std::string&>(std::as_const(*this).ByNameID(nameID));
}

const std::string& TTTFNameTable::ByNameID(int nameID) const {
  static constexpr std::array<std::string TTTFNameTable::*, kNameCount> kFields{
      &TTTFNameTable::Notice,         &TTTFNameTable::FontFamily, &TTTFNameTable::FontSubfamily,
      &TTTFNameTable::UniqueID,       &TTTFNameTable::FullName,   &TTTFNameTable::Version,
      &TTTFNameTable::PostScriptName, &TTTFNameTable::Trademark};
  return this->*kFields.at(static_cast<std::size_t>(nameID));
}

int ReadTrueTypeNames(const std::string& path, TTTFNameTable& table) {
  TTFFileSource file(path);
  if (!file.IsOpen()) return kTTFCannotOpen;
  return ReadNames(file, table);
}

std::string ReadTrueTypeFullName(const std::string& path) {
  TTFFileSource file(path);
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
