/*
 * Builds test font files byte by byte. TrueTypeFileBuilder's setters only record settings, name
 * records and their string storage; BuildAt then writes the offset table, the table records, the
 * naming table header, the records and the strings in one pass. Every position is computed from
 * the record counts by NamingTableOffset and StringStorageOffset, and a negative override field
 * means "not set". FontCollectionBuilder places its faces one after another behind the collection
 * header and builds each with BuildAt at its absolute start. WithNames splices a builder's naming
 * table into an existing font.
 */
#include "ttf/tests/ttf_builder.h"

#include <atomic>
#include <filesystem>
#include <fstream>
#include <random>
#include <stdexcept>

namespace {

// Offset table: a 32-bit version, a 16-bit numTables and three 16-bit search fields.
constexpr std::size_t kOffsetTableBytes = 12;
// Table record: tag, checksum, offset and length, four bytes each.
constexpr std::size_t kTableRecordBytes = 16;
// Naming table header: format, count and stringOffset, two bytes each.
constexpr std::size_t kNamingHeaderBytes = 6;
// Name record: six 16-bit fields.
constexpr std::size_t kNameRecordBytes = 12;

// Big-endian, high byte first: 0x0409 becomes 0x04, 0x09.
void Put16(Bytes& out, std::uint16_t value) {
  out.push_back(static_cast<unsigned char>(value >> 8));
  out.push_back(static_cast<unsigned char>(value));
}

// High half first, so 0x00010000 is written as 00 01 00 00.
void Put32(Bytes& out, std::uint32_t value) {
  Put16(out, static_cast<std::uint16_t>(value >> 16));
  Put16(out, static_cast<std::uint16_t>(value));
}

// Copies the four tag characters but not the NUL terminator that the array type requires.
void PutTag(Bytes& out, const char (&tag)[5]) { out.insert(out.end(), tag, tag + 4); }

}  // namespace

// Each UTF-16 code unit becomes two big-endian bytes. Surrogate pairs pass through as two units,
// and no byte order mark is written.
Bytes Utf16BE(std::u16string_view text) {
  Bytes bytes;
  for (char16_t character : text) Put16(bytes, character);
  return bytes;
}

// One byte per char, with no encoding conversion.
Bytes AsciiBytes(std::string_view text) { return Bytes(text.begin(), text.end()); }

// A `size` larger than the input pads with zero bytes, because vector::resize value-initializes
// the new elements.
Bytes Truncated(Bytes bytes, std::size_t size) {
  bytes.resize(size);
  return bytes;
}

// Setters only store their value and return *this for chaining; nothing is written until Build or
// BuildAt.
TrueTypeFileBuilder& TrueTypeFileBuilder::Version(std::uint32_t version) {
  version_ = version;
  return *this;
}

TrueTypeFileBuilder& TrueTypeFileBuilder::TablesBeforeName(int count) {
  tablesBeforeName_ = count;
  return *this;
}

TrueTypeFileBuilder& TrueTypeFileBuilder::WithoutNameTable() {
  hasNameTable_ = false;
  return *this;
}

// The override is held in an int so that -1 can mean unset; any uint16_t passed in is
// non-negative, so every call sets it.
TrueTypeFileBuilder& TrueTypeFileBuilder::NumTables(std::uint16_t count) {
  numTablesOverride_ = count;
  return *this;
}

TrueTypeFileBuilder& TrueTypeFileBuilder::NameCount(std::uint16_t count) {
  nameCountOverride_ = count;
  return *this;
}

TrueTypeFileBuilder& TrueTypeFileBuilder::NameTableOffset(std::uint32_t offset) {
  nameTableOffsetOverride_ = offset;
  return *this;
}

// Both length and offset are 16-bit fields, hence the throw. The offset is the storage size before
// appending, so strings sit back to back in call order: a first 8-byte string gets offset 0 and
// the next gets offset 8.
TrueTypeFileBuilder& TrueTypeFileBuilder::Name(std::uint16_t platformID, std::uint16_t encodingID,
                                               std::uint16_t languageID, std::uint16_t nameID,
                                               const Bytes& bytes) {
  if (bytes.size() > 0xFFFF || storage_.size() > 0xFFFF) throw std::length_error("name too long");
  records_.push_back({platformID, encodingID, languageID, nameID,
                      static_cast<std::uint16_t>(bytes.size()),
                      static_cast<std::uint16_t>(storage_.size())});
  storage_.insert(storage_.end(), bytes.begin(), bytes.end());
  return *this;
}

// Platform 1, encoding 0, language 0, with the text's bytes taken as they are.
TrueTypeFileBuilder& TrueTypeFileBuilder::MacName(std::uint16_t nameID, std::string_view text) {
  return Name(1, 0, 0, nameID, AsciiBytes(text));
}

TrueTypeFileBuilder& TrueTypeFileBuilder::MicrosoftName(std::uint16_t nameID,
                                                        std::u16string_view text) {
  // Platform 3, encoding 1, language 0x409, with the text as UTF-16BE.
  return Name(3, 1, 0x409, nameID, Utf16BE(text));
}

// The encoding ID is always 0. The storage is left unchanged, so the record may point past the
// strings or into strings stored by Name.
TrueTypeFileBuilder& TrueTypeFileBuilder::RawName(std::uint16_t platformID,
                                                  std::uint16_t languageID, std::uint16_t nameID,
                                                  std::uint16_t length, std::uint16_t offset) {
  records_.push_back({platformID, 0, languageID, nameID, length, offset});
  return *this;
}

// The "name" record, when present, is counted after the other records and is written last.
std::size_t TrueTypeFileBuilder::TableRecordCount() const {
  return static_cast<std::size_t>(tablesBeforeName_) + (hasNameTable_ ? 1 : 0);
}

// The naming table follows the table records directly: two other tables plus "name" give 12 + 16 *
// 3 = 60.
std::size_t TrueTypeFileBuilder::NamingTableOffset() const {
  return kOffsetTableBytes + kTableRecordBytes * TableRecordCount();
}

// Counts every stored record even when NameCount overrides the header count: with two records, 60
// + 6 + 12 * 2 = 90.
std::size_t TrueTypeFileBuilder::StringStorageOffset() const {
  return NamingTableOffset() + kNamingHeaderBytes + kNameRecordBytes * records_.size();
}

Bytes TrueTypeFileBuilder::Build() const { return BuildAt(0); }

// Slices off everything from the naming table to the end. Its stringOffset and record offsets are
// relative to the table itself, so the slice stays valid wherever it is placed.
Bytes TrueTypeFileBuilder::NamingTable() const {
  Bytes file = Build();
  return Bytes(file.begin() + static_cast<std::ptrdiff_t>(NamingTableOffset()), file.end());
}

// Reads numTables big-endian from bytes 4 and 5 and takes the first record tagged "name". The font
// is copied, padded with zeros to a multiple of four, the naming table is appended, and that
// record's offset (bytes 8 to 11) and length (bytes 12 to 15) are rewritten. A 1001-byte font gets
// its table at 1004.
Bytes WithNames(const Bytes& font, const TrueTypeFileBuilder& names) {
  constexpr std::size_t kOffsetTableBytes = 12, kRecordBytes = 16;
  if (font.size() < kOffsetTableBytes) return font;
  const std::size_t tables = static_cast<std::size_t>(font[4]) << 8 | font[5];
  for (std::size_t i = 0; i < tables; ++i) {
    const std::size_t record = kOffsetTableBytes + i * kRecordBytes;
    // A numTables larger than the records the file holds ends the scan instead of reading past the
    // end.
    if (record + kRecordBytes > font.size()) break;
    if (std::string(font.begin() + static_cast<std::ptrdiff_t>(record),
                    font.begin() + static_cast<std::ptrdiff_t>(record + 4)) != "name")
      continue;
    Bytes renamed = font;
    while (renamed.size() % 4 != 0) renamed.push_back(0);
    const auto at = static_cast<std::uint32_t>(renamed.size());
    const Bytes table = names.NamingTable();
    renamed.insert(renamed.end(), table.begin(), table.end());
    const auto length = static_cast<std::uint32_t>(table.size());
    // Byte 0 takes the top eight bits, so the shifts run 24, 16, 8, 0.
    for (int byte = 0; byte < 4; ++byte) {
      renamed[record + 8 + static_cast<std::size_t>(byte)] =
          static_cast<unsigned char>(at >> (24 - 8 * byte));
      renamed[record + 12 + static_cast<std::size_t>(byte)] =
          static_cast<unsigned char>(length >> (24 - 8 * byte));
    }
    return renamed;
  }
  return font;
}

Bytes TrueTypeFileBuilder::BuildAt(std::size_t at) const {
  // Every offset written below is this absolute position, so a face built at 20 inside a
  // collection points past the collection header.
  const auto namingTableAt = static_cast<std::uint32_t>(at + NamingTableOffset());
  Bytes file;
  Put32(file, version_);
  // A set override replaces the real count, but the records actually written do not change.
  Put16(file, numTablesOverride_ >= 0 ? static_cast<std::uint16_t>(numTablesOverride_)
                                      : static_cast<std::uint16_t>(TableRecordCount()));
  Put16(file, 0);  // searchRange, entrySelector, rangeShift: not read
  Put16(file, 0);
  Put16(file, 0);

  // The other tables are empty: their records point at the naming table, which is harmless.
  for (int i = 0; i < tablesBeforeName_; ++i) {
    PutTag(file, i % 2 == 0 ? "glyf" : "NAME");  // "NAME": the tag test is case-sensitive
    // Checksum 0, and the offset points at the naming table with length 0.
    Put32(file, 0);
    Put32(file, namingTableAt);
    Put32(file, 0);
  }
  if (hasNameTable_) {
    PutTag(file, "name");
    Put32(file, 0);
    // An override only changes the offset written here; the naming table is still laid out at its
    // computed place.
    Put32(file, nameTableOffsetOverride_ >= 0 ? static_cast<std::uint32_t>(nameTableOffsetOverride_)
                                              : namingTableAt);
    // Header plus records plus strings: 6 + 12 * 2 + 16 = 46 bytes for two records holding 16
    // bytes of text.
    Put32(file, static_cast<std::uint32_t>(StringStorageOffset() + storage_.size() -
                                           NamingTableOffset()));
  }

  // Format 0: no language-tag records follow the name records.
  Put16(file, 0);  // format
  // The header may claim more or fewer records than the number written below.
  Put16(file, nameCountOverride_ >= 0 ? static_cast<std::uint16_t>(nameCountOverride_)
                                      : static_cast<std::uint16_t>(records_.size()));
  // Relative to the naming table start: the header plus all records.
  Put16(file, static_cast<std::uint16_t>(StringStorageOffset() - NamingTableOffset()));
  for (const Record& record : records_) {
    Put16(file, record.platformID);
    Put16(file, record.encodingID);
    Put16(file, record.languageID);
    Put16(file, record.nameID);
    Put16(file, record.length);
    Put16(file, record.offset);
  }
  // The strings come last, so the built file ends with the string storage.
  file.insert(file.end(), storage_.begin(), storage_.end());
  return file;
}

FontCollectionBuilder& FontCollectionBuilder::Version(std::uint32_t version) {
  version_ = version;
  return *this;
}

// The face is kept by value, so later changes to the caller's builder do not affect this
// collection.
FontCollectionBuilder& FontCollectionBuilder::Face(const TrueTypeFileBuilder& face) {
  faces_.push_back(face);
  return *this;
}

FontCollectionBuilder& FontCollectionBuilder::NumFonts(std::uint32_t count) {
  numFontsOverride_ = count;
  return *this;
}

FontCollectionBuilder& FontCollectionBuilder::FaceOffset(std::size_t index, std::uint32_t offset) {
  faceOffsetOverrides_[index] = offset;
  return *this;
}

// The header is tag, version and numFonts (12 bytes), then one 32-bit offset per face. Each face
// is built at its final absolute position: with two faces and version 1, the first starts at 12 +
// 4 * 2 = 20.
Bytes FontCollectionBuilder::Build() const {
  constexpr std::size_t kHeaderBytes = 12;
  constexpr std::size_t kSignatureRecordBytes = 12;  // version 2: tag, length, offset
  std::size_t at =
      kHeaderBytes + 4 * faces_.size() + (version_ == kVersion2 ? kSignatureRecordBytes : 0);
  Bytes faceBytes;
  std::vector<std::uint32_t> offsets;
  for (const TrueTypeFileBuilder& face : faces_) {
    offsets.push_back(static_cast<std::uint32_t>(at));
    const Bytes built = face.BuildAt(at);
    faceBytes.insert(faceBytes.end(), built.begin(), built.end());
    at += built.size();
  }
  // Applied after layout, so every face still occupies its place and only the offset written for
  // it changes.
  for (const auto& [index, offset] : faceOffsetOverrides_) offsets.at(index) = offset;

  Bytes file = AsciiBytes("ttcf");
  Put32(file, version_);
  // An override of numFonts leaves the number of offsets written equal to the number of faces.
  Put32(file, numFontsOverride_ >= 0 ? static_cast<std::uint32_t>(numFontsOverride_)
                                     : static_cast<std::uint32_t>(faces_.size()));
  for (std::uint32_t offset : offsets) Put32(file, offset);
  // Only exactly kVersion2 gets the signature fields; any other version value, such as 0x00030000,
  // gets none.
  if (version_ == kVersion2) {
    for (int i = 0; i < 3; ++i) Put32(file, 0);  // no digital signature
  }
  file.insert(file.end(), faceBytes.begin(), faceBytes.end());
  return file;
}

// The name joins a random value drawn once per process with a per-process serial, so files from
// one program never share a name. The file is written in binary and truncated if it already
// exists.
TemporaryFile::TemporaryFile(const Bytes& contents) {
  // Test programs may run side by side: a random part keeps their files apart.
  static const auto run = std::random_device{}();
  // Atomic, so constructions on several threads still draw distinct numbers.
  static std::atomic<int> serial{0};
  const auto name = "gy-ttf-test-" + std::to_string(run) + "-" + std::to_string(serial++) + ".ttf";
  path_ = (std::filesystem::temp_directory_path() / name).string();
  std::ofstream out(path_, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(contents.data()),
            static_cast<std::streamsize>(contents.size()));
  // The stream state is checked after the write, so a failed open is reported here as well.
  if (!out) throw std::runtime_error("cannot write " + path_);
}

// The error_code overload keeps destruction from throwing when the file is already gone.
TemporaryFile::~TemporaryFile() {
  std::error_code ignored;
  std::filesystem::remove(path_, ignored);
}
