// Builds small font files for tests: an offset table, table records and a naming table with
// chosen name records, every field written big-endian by hand; and collections of such
// fonts behind a collection header.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

using Bytes = std::vector<unsigned char>;

// UTF-16 big-endian bytes of `text`, as Microsoft-platform names store it.
Bytes Utf16BE(std::u16string_view text);
Bytes AsciiBytes(std::string_view text);
// The first `size` bytes of `bytes`.
Bytes Truncated(Bytes bytes, std::size_t size);

class TrueTypeFileBuilder {
 public:
  static constexpr std::uint32_t kVersion1 = 0x00010000;
  static constexpr std::uint32_t kOpenTypeVersion = 0x4F54544F;  // 'OTTO'

  TrueTypeFileBuilder& Version(std::uint32_t version);
  // Table records with other tags before the "name" record (0: it comes first).
  TrueTypeFileBuilder& TablesBeforeName(int count);
  // Leaves the "name" record out; the file then has only the other table records.
  TrueTypeFileBuilder& WithoutNameTable();
  // Writes this numTables instead of the real count of table records.
  TrueTypeFileBuilder& NumTables(std::uint16_t count);
  // Writes this count into the naming table header instead of the real number of records.
  TrueTypeFileBuilder& NameCount(std::uint16_t count);
  // Writes this naming table offset into the "name" record instead of the real one.
  TrueTypeFileBuilder& NameTableOffset(std::uint32_t offset);

  // A name record whose string is `bytes`, stored in the string storage.
  TrueTypeFileBuilder& Name(std::uint16_t platformID, std::uint16_t encodingID,
                            std::uint16_t languageID, std::uint16_t nameID, const Bytes& bytes);
  // Macintosh Roman English and Microsoft Unicode US English names.
  TrueTypeFileBuilder& MacName(std::uint16_t nameID, std::string_view text);
  TrueTypeFileBuilder& MicrosoftName(std::uint16_t nameID, std::u16string_view text);
  // A name record with a length and offset of the test's choosing (offset counted from
  // the start of the string storage); no string is stored for it.
  TrueTypeFileBuilder& RawName(std::uint16_t platformID, std::uint16_t languageID,
                               std::uint16_t nameID, std::uint16_t length, std::uint16_t offset);

  Bytes Build() const;
  // The font laid out to start at `at` in a larger file (a collection): the table offsets
  // count from the start of that file.
  Bytes BuildAt(std::size_t at) const;
  // Where the string storage starts in the built file.
  std::size_t StringStorageOffset() const;
  // The naming table alone, as Build lays it out.
  Bytes NamingTable() const;

 private:
  struct Record {
    std::uint16_t platformID, encodingID, languageID, nameID, length, offset;
  };

  std::size_t TableRecordCount() const;
  std::size_t NamingTableOffset() const;

  std::uint32_t version_ = kVersion1;
  int tablesBeforeName_ = 0;
  bool hasNameTable_ = true;
  int numTablesOverride_ = -1;
  int nameCountOverride_ = -1;
  std::int64_t nameTableOffsetOverride_ = -1;
  std::vector<Record> records_;
  Bytes storage_;
};

// A real font file `font` under other names: its naming table is replaced by the one `names`
// builds (appended at the end, its table record pointed there; checksums are not redone).
// A file without a "name" record comes back as it was.
Bytes WithNames(const Bytes& font, const TrueTypeFileBuilder& names);

// A font collection: the 'ttcf' header with one offset per face, then the faces.
class FontCollectionBuilder {
 public:
  static constexpr std::uint32_t kVersion1 = 0x00010000;
  static constexpr std::uint32_t kVersion2 = 0x00020000;  // adds an empty signature record

  FontCollectionBuilder& Version(std::uint32_t version);
  FontCollectionBuilder& Face(const TrueTypeFileBuilder& face);
  // Writes this numFonts instead of the real number of faces.
  FontCollectionBuilder& NumFonts(std::uint32_t count);
  // Points face `index` at `offset` instead of at its own offset table.
  FontCollectionBuilder& FaceOffset(std::size_t index, std::uint32_t offset);

  Bytes Build() const;

 private:
  std::uint32_t version_ = kVersion1;
  std::vector<TrueTypeFileBuilder> faces_;
  std::int64_t numFontsOverride_ = -1;
  std::map<std::size_t, std::uint32_t> faceOffsetOverrides_;
};

// A file in the system's temporary folder, removed when the object goes.
class TemporaryFile {
 public:
  explicit TemporaryFile(const Bytes& contents);
  ~TemporaryFile();
  TemporaryFile(const TemporaryFile&) = delete;
  TemporaryFile& operator=(const TemporaryFile&) = delete;
  const std::string& path() const { return path_; }

 private:
  std::string path_;
};
