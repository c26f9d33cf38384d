#include "ttf/ttf_name_walk.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <span>
#include <utility>

#include "ttf/ttf_big_endian.h"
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

// The versions are compared as bytes, not as a number made of them: 0.65535 read as
// major + minor / 65535 would pass for 1.0. Macintosh 'true' files are never taken: Windows
// does not install them.
constexpr std::array<unsigned char, 4> kTrueTypeVersion{0x00, 0x01, 0x00, 0x00};
constexpr std::array<unsigned char, 4> kPostScriptVersion{'O', 'T', 'T', 'O'};

bool IsAccepted(const unsigned char* version, FontSignatures accepted) {
  if (std::equal(kTrueTypeVersion.begin(), kTrueTypeVersion.end(), version)) return true;
  return accepted == FontSignatures::kTrueTypeOrPostScript &&
         std::equal(kPostScriptVersion.begin(), kPostScriptVersion.end(), version);
}

// Reads the 12-byte offset table at `at`; false when it is cut short or its version is not
// one of `accepted`.
bool ReadOffsetTable(TTFByteSource& source, std::uint64_t at, FontSignatures accepted,
                     std::array<unsigned char, kOffsetTableBytes>& offsetTable) {
  return ReadExactly(source, at, offsetTable) && IsAccepted(offsetTable.data(), accepted);
}

// Up to `count` bytes at `offset`: fewer, or none, where the data ends.
std::span<const unsigned char> ReadUpTo(
    TTFByteSource& source, std::uint64_t offset, std::size_t count,
    std::array<unsigned char, TTTFNameTable::kMaxNameBytes>& buffer) {
  count = std::min(count, buffer.size());
  return {buffer.data(), source.ReadAt(offset, buffer.data(), count)};
}

// Checks the offset table at `at` and finds the first table record tagged "name" among the
// first 100. Returns kTTFReadOk and the naming table's offset, or kTTFBadVersion or
// kTTFNoNameTable.
int FindNamingTable(TTFByteSource& source, std::uint64_t at, FontSignatures accepted,
                    std::uint64_t& namingTableOffset) {
  std::array<unsigned char, kOffsetTableBytes> offsetTable;
  if (!ReadOffsetTable(source, at, accepted, offsetTable)) return kTTFBadVersion;
  const int tableCount = std::min<int>(BigEndian16(&offsetTable[4]), kMaxTableRecords);
  for (int i = 0; i < tableCount; ++i) {
    std::array<unsigned char, kTableRecordBytes> record;
    if (!ReadExactly(source, at + kOffsetTableBytes + std::uint64_t{kTableRecordBytes} * i,
                     record)) {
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
  std::uint64_t stringOffset;  // from the start of the data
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

}  // namespace

bool HasOffsetTableAt(TTFByteSource& source, std::uint64_t at, FontSignatures accepted) {
  std::array<unsigned char, kOffsetTableBytes> offsetTable;
  return ReadOffsetTable(source, at, accepted, offsetTable);
}

int ReadNamesAt(TTFByteSource& source, std::uint64_t at, FontSignatures accepted,
                TTTFNameTable& table) {
  std::uint64_t namingTableOffset = 0;
  if (const int result = FindNamingTable(source, at, accepted, namingTableOffset);
      result != kTTFReadOk) {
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

std::string ReadFullNameAt(TTFByteSource& source, std::uint64_t at, FontSignatures accepted) {
  std::uint64_t namingTableOffset = 0;
  if (FindNamingTable(source, at, accepted, namingTableOffset) != kTTFReadOk) return kBadFontName;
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
