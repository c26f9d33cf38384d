/*
 * Tests the TrueType name readers against generated font files. Each entry of kCases builds a file
 * and states three things: the result code the full reader must return, the names it must leave in
 * a table that starts out holding kLeftovers, and the full name the quick reader must answer.
 * Every case runs through the memory readers, the file readers and face 0 of the faces readers.
 * The table must come back unchanged unless the result is kTTFReadOk, and must then hold exactly
 * the case's names. Further tests cover paths that cannot be opened, a file held open for writing,
 * and TTrueTypeFont reading its names when it is constructed.
 */
#include "ttf/ttf_reader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "ttf/tests/name_tables.h"
#include "ttf/tests/ttf_builder.h"
#include "ttf/ttf_faces.h"
#include "ttf/ttf_font.h"

namespace {

// What the readers are given before each case: it must survive every error untouched and
// be replaced entirely on success.
const TTTFNameTable kLeftovers = Table({{0, "old 0"},
                                        {1, "old 1"},
                                        {2, "old 2"},
                                        {3, "old 3"},
                                        {4, "old 4"},
                                        {5, "old 5"},
                                        {6, "old 6"},
                                        {7, "old 7"}});

// Builds the over-long names of NamesLongerThanTheLimits.
std::string Repeat(char c, std::size_t count) { return std::string(count, c); }

// One generated file and what each reader must make of it. `name` becomes the suffix of the test's
// name, so it must be unique and usable as a gtest name.
struct ReaderCase {
  const char* name;
  // Called anew by each test, so every test gets its own fresh bytes.
  std::function<Bytes()> file;
  // The full reader's result code. Any value but kTTFReadOk means the table must still equal
  // kLeftovers afterwards.
  int result;
  NameMap names;         // what the full reader reads on success
  std::string fullName;  // what the quick reader answers
};

// In order: files refused with kTTFBadVersion, then where the table directory and naming table
// lie, then which records are taken and how their strings are converted, then strings whose
// offsets or lengths reach outside the data.
const ReaderCase kCases[] = {
    {"EmptyFile", [] { return Bytes{}; }, kTTFBadVersion, {}, kBadFontName},
    {"ElevenBytes",
     [] { return Truncated(TrueTypeFileBuilder().MicrosoftName(4, u"X").Build(), 11); },
     kTTFBadVersion,
     {},
     kBadFontName},
    {"Version2",
     [] { return TrueTypeFileBuilder().Version(0x00020000).MicrosoftName(4, u"X").Build(); },
     kTTFBadVersion,
     {},
     kBadFontName},
    // 0 + 65535/65535 would pass a numeric test of major + minor / 65535.
    {"Version0Minor65535",
     [] { return TrueTypeFileBuilder().Version(0x0000FFFF).MicrosoftName(4, u"X").Build(); },
     kTTFBadVersion,
     {},
     kBadFontName},
    {"TrueTypeCollection",
     [] { return TrueTypeFileBuilder().Version(0x74746366).MicrosoftName(4, u"X").Build(); },
     kTTFBadVersion,
     {},
     kBadFontName},
    {"MacintoshTrueTag",
     [] { return TrueTypeFileBuilder().Version(0x74727565).MicrosoftName(4, u"X").Build(); },
     kTTFBadVersion,
     {},
     kBadFontName},
    {"PostScriptOutlines",
     [] { return TrueTypeFileBuilder().Version(0x4F54544F).MicrosoftName(4, u"X").Build(); },
     kTTFBadVersion,
     {},
     kBadFontName},

    {"NameTableIsThe100thRecord",
     [] { return TrueTypeFileBuilder().TablesBeforeName(99).MicrosoftName(4, u"Hundred").Build(); },
     kTTFReadOk,
     {{4, "Hundred"}},
     "Hundred"},
    {"NameTableIsThe101stRecord",
     [] { return TrueTypeFileBuilder().TablesBeforeName(100).MicrosoftName(4, u"X").Build(); },
     kTTFNoNameTable,
     {},
     kBadFontName},
    {"NumTablesStopsBeforeNameRecord",
     [] {
       // The name record is third in the directory, but numTables claims only 2. The reader must
       // stop at the count and report no name table.
       return TrueTypeFileBuilder().TablesBeforeName(2).NumTables(2).MicrosoftName(4, u"X").Build();
     },
     kTTFNoNameTable,
     {},
     kBadFontName},
    {"NoNameTableAndHugeNumTables",
     [] {
       // Three real records and a claimed 65535 must still end in kTTFNoNameTable. The search is
       // bounded both by the end of the data and by the 100-record limit that the two cases above
       // pin down (the 100th record is found, the 101st is not).
       return TrueTypeFileBuilder().TablesBeforeName(3).WithoutNameTable().NumTables(65535).Build();
     },
     kTTFNoNameTable,
     {},
     kBadFontName},
    {"NamingTableOffsetPastEnd",
     [] {
       // A naming table outside the file still gives kTTFReadOk, but with no names. The leftovers
       // are replaced by an empty table, and the quick reader finds nothing.
       return TrueTypeFileBuilder().NameTableOffset(0xFFFFFFF0).MicrosoftName(4, u"X").Build();
     },
     kTTFReadOk,
     {},
     kBadFontName},
    {"NamingTableHeaderCut",
     [] { return Truncated(TrueTypeFileBuilder().MicrosoftName(4, u"X").Build(), 12 + 16 + 5); },
     kTTFReadOk,
     {},
     kBadFontName},

    {"MacintoshNamesOnly",
     [] { return TrueTypeFileBuilder().MacName(1, "Mac Family").MacName(4, "Mac Full").Build(); },
     kTTFReadOk,
     {{1, "Mac Family"}, {4, "Mac Full"}},
     kBadFontName},
    {"MicrosoftNamesReplaceMacintoshOnes",
     [] {
       // The Microsoft record replaces the Macintosh one only for IDs that have both. ID 2 has no
       // Microsoft record, so "Mac Style" stays.
       return TrueTypeFileBuilder()
           .MacName(1, "Mac Family")
           .MacName(2, "Mac Style")
           .MacName(4, "Mac Full")
           .MicrosoftName(1, u"Win Family")
           .MicrosoftName(4, u"Win Full")
           .Build();
     },
     kTTFReadOk,
     {{1, "Win Family"}, {2, "Mac Style"}, {4, "Win Full"}},
     "Win Full"},
    {"LaterRecordWinsWhateverItsPlatform",
     [] {
       // The full reader keeps the last record for an ID, whatever its platform. The quick reader
       // answers only the Microsoft full name, so here the two readers disagree.
       return TrueTypeFileBuilder().MicrosoftName(4, u"Win Full").MacName(4, "Mac Full").Build();
     },
     kTTFReadOk,
     {{4, "Mac Full"}},
     "Win Full"},
    {"AllEightNamesOthersIgnored",
     [] {
       // The first three records are skipped: a German Microsoft record, a Macintosh French one
       // and a Unicode-platform one. Microsoft encoding 0 (ID 6) is taken as well as encoding 1,
       // and only IDs 0 to 7 are kept, so 8 and 9 are dropped. For the full name, the quick reader
       // keeps the first Microsoft record and the full reader the last.
       return TrueTypeFileBuilder()
           .Name(3, 1, 0x407, 4, Utf16BE(u"Deutsch"))  // German: neither reader takes it
           .Name(1, 0, 1, 4, AsciiBytes("Francais"))   // Macintosh French
           .Name(0, 3, 0, 4, Utf16BE(u"Unicode"))      // Unicode platform
           .MicrosoftName(0, u"Notice")
           .MicrosoftName(1, u"Family")
           .MicrosoftName(2, u"Bold")
           .MicrosoftName(3, u"Unique")
           .MicrosoftName(4, u"Family Bold")
           .MicrosoftName(5, u"Version 1.0")
           .Name(3, 0, 0x409, 6, Utf16BE(u"Symbol-PS"))
           .MicrosoftName(7, u"Mark")
           .MicrosoftName(8, u"Manufacturer")
           .MacName(9, "Designer")
           .MicrosoftName(4, u"Second Full Name")
           .Build();
     },
     kTTFReadOk,
     {{0, "Notice"},
      {1, "Family"},
      {2, "Bold"},
      {3, "Unique"},
      {4, "Second Full Name"},
      {5, "Version 1.0"},
      {6, "Symbol-PS"},
      {7, "Mark"}},
     "Family Bold"},

    {"TradeMarkSign",
     [] {
       // U+2122 becomes byte 0x99, its Windows-1252 code, in both readers.
       return TrueTypeFileBuilder()
           .MicrosoftName(4, u"Name\u2122")
           .MicrosoftName(7, u"Foo\u2122 is a trade mark")
           .Build();
     },
     kTTFReadOk,
     {{4, "Name\x99"}, {7, "Foo\x99 is a trade mark"}},
     "Name\x99"},
    {"CharactersBeyondLatin1",
     [] {
       // Characters that have a Windows-1252 byte take it: € gives 0x80, ’ gives 0x92, — gives
       // 0x97, Ÿ gives 0x9F and é gives 0xE9. U+0081 passes through as 0x81, and anything beyond
       // these gives '?'. The escaped `?\?` keeps the expected string free of trigraphs.
       return TrueTypeFileBuilder()
           .MicrosoftName(4, u"\u20AC\u2019\u2014\u0178\u00E9\u0081\u0100\u03B1\u0416\u4E2D\uFFFD!")
           .Build();
     },
     kTTFReadOk,
     {{4, "\x80\x92\x97\x9F\xE9\x81?\?\?\?\?!"}},
     "\x80\x92\x97\x9F\xE9\x81?\?\?\?\?!"},
    {"MacintoshBytesTakenAsTheyAre",
     [] {
       // Macintosh strings are copied byte for byte, with no translation of their character set.
       return TrueTypeFileBuilder().Name(1, 0, 0, 1, Bytes{'C', 0xA9, 0x8E, 0xFF}).Build();
     },
     kTTFReadOk,
     {{1, "C\xA9\x8E\xFF"}},
     kBadFontName},
    {"OddByteCountDropsTheLastByte",
     [] {
       // An odd byte count loses its last byte: "Odd!" spans 7 bytes and reads as "Odd". A single
       // byte gives an empty string for ID 1.
       Bytes odd = Utf16BE(u"Odd");
       odd.push_back('!');
       return TrueTypeFileBuilder().Name(3, 1, 0x409, 4, odd).Name(3, 1, 0x409, 1, {'A'}).Build();
     },
     kTTFReadOk,
     {{4, "Odd"}, {1, ""}},
     "Odd"},
    {"ZeroByteEndsTheName",
     [] {
       // A zero byte (Macintosh) or a zero UTF-16 unit (Microsoft) ends the name, even though the
       // record's length goes on.
       return TrueTypeFileBuilder()
           .MacName(1, std::string_view("Ab\0cd", 5))
           .MicrosoftName(4, std::u16string_view(u"Wx\0yz", 5))
           .Build();
     },
     kTTFReadOk,
     {{1, "Ab"}, {4, "Wx"}},
     "Wx"},
    {"EmptyFullNameIsNoName",
     [] { return TrueTypeFileBuilder().MicrosoftName(4, u"").MicrosoftName(1, u"Family").Build(); },
     kTTFReadOk,
     {{1, "Family"}},
     kBadFontName},
    {"NamesLongerThanTheLimits",
     [] {
       // The limits fixed here: 2048 bytes for a Macintosh name and 1024 characters for a
       // Microsoft name in the full reader, and 256 for the quick reader's full name. So 600 'c's
       // fit the full reader but are cut to 256 by the quick one.
       return TrueTypeFileBuilder()
           .MacName(5, Repeat('a', 3000))
           .MicrosoftName(0, std::u16string(1500, u'b'))
           .MicrosoftName(4, std::u16string(600, u'c'))
           .Build();
     },
     kTTFReadOk,
     {{5, Repeat('a', 2048)}, {0, Repeat('b', 1024)}, {4, Repeat('c', 600)}},
     Repeat('c', 256)},

    {"StringPartlyPastTheEnd",
     [] {
       TrueTypeFileBuilder builder;
       builder.MacName(1, "Family").MicrosoftName(4, u"Truncated");
       // With the strings stored in the order they were added, this keeps all 6 bytes of "Family"
       // and 9 of the 18 bytes of "Truncated". Four whole UTF-16 units give "Trun", and the odd
       // ninth byte is dropped.
       return Truncated(builder.Build(), builder.StringStorageOffset() + 6 + 9);
     },
     kTTFReadOk,
     {{1, "Family"}, {4, "Trun"}},
     "Trun"},
    {"StringWhollyPastTheEnd",
     [] {
       // Both strings start beyond the end of the data, so they read as nothing, yet the result is
       // still kTTFReadOk.
       return TrueTypeFileBuilder()
           .RawName(1, 0, 1, 20, 500)
           .RawName(3, 0x409, 4, 20, 60000)
           .Build();
     },
     kTTFReadOk,
     {},
     kBadFontName},
    {"UnreadableLaterRecordStillReplaces",
     [] {
       // A later record for ID 4 that cannot be read still displaces the earlier readable one, so
       // the table ends up empty.
       return TrueTypeFileBuilder()
           .MacName(4, "Mac Full")
           .RawName(3, 0x409, 4, 0xFFFF, 0xFFFF)
           .Build();
     },
     kTTFReadOk,
     {},
     kBadFontName},
    {"OffsetsIntoOtherStrings",
     [] {
       // Records may share storage. Length 3 at offset 0 reads "Fam", and length 4 at offset 2
       // reads "mily", both inside "Family".
       return TrueTypeFileBuilder()
           .MacName(1, "Family")
           .RawName(1, 0, 2, 3, 0)
           .RawName(1, 0, 3, 4, 2)
           .Build();
     },
     kTTFReadOk,
     {{1, "Family"}, {2, "Fam"}, {3, "mily"}},
     kBadFontName},
    {"HugeNameCount",
     [] { return TrueTypeFileBuilder().MacName(4, "Full").NameCount(65535).Build(); },
     kTTFReadOk,
     {{4, "Full"}},
     kBadFontName},
};

class ReaderCaseTest : public testing::TestWithParam<ReaderCase> {};

// Starting from kLeftovers tests both halves of the contract. An error must not touch the table,
// and success must replace all of it, so leftover IDs that the file lacks must vanish.
void ExpectReadsAsTheCaseSays(const ReaderCase& c,
                              const std::function<int(TTTFNameTable&)>& readNames,
                              const std::function<std::string()>& readFullName) {
  TTTFNameTable table = kLeftovers;
  EXPECT_EQ(readNames(table), c.result);
  EXPECT_EQ(table, c.result == kTTFReadOk ? Table(c.names) : kLeftovers);
  // The quick reader fills no table, so it is checked by its answer alone.
  EXPECT_EQ(readFullName(), c.fullName);
}

TEST_P(ReaderCaseTest, FromMemory) {
  const ReaderCase& c = GetParam();
  // `file` must outlive both lambdas, which capture it by reference.
  const Bytes file = c.file();
  ExpectReadsAsTheCaseSays(
      c, [&](TTTFNameTable& table) { return ReadTrueTypeNamesFromMemory(file, table); },
      [&] { return ReadTrueTypeFullNameFromMemory(file); });
}

TEST_P(ReaderCaseTest, FromFile) {
  const ReaderCase& c = GetParam();
  // The same case, read through a path instead of a buffer.
  const TemporaryFile file(c.file());
  ExpectReadsAsTheCaseSays(
      c, [&](TTTFNameTable& table) { return ReadTrueTypeNames(file.path(), table); },
      [&] { return ReadTrueTypeFullName(file.path()); });
}

// The readers of OpenType files and collections walk the names with the same code: face 0
// of every file reads as the readers above read it, an OpenType file ('OTTO') as the same
// file with the TrueType version would.
TEST_P(ReaderCaseTest, FaceZeroReadsAlikeWithTheFacesReaders) {
  const Bytes file = GetParam().file();
  Bytes asTrueType = file;
  const Bytes openType = AsciiBytes("OTTO");
  if (file.size() >= openType.size() &&
      std::equal(openType.begin(), openType.end(), file.begin())) {
    // Only the first four bytes change, to the TrueType version, so both readers walk the same
    // tables.
    std::copy_n(Bytes{0x00, 0x01, 0x00, 0x00}.begin(), 4, asTrueType.begin());
  }
  TTTFNameTable strict = kLeftovers;
  TTTFNameTable face = kLeftovers;
  // Result codes and tables must match on errors too, since both tables start from kLeftovers.
  EXPECT_EQ(ReadFontFaceNamesFromMemory(file, 0, face),
            ReadTrueTypeNamesFromMemory(asTrueType, strict));
  EXPECT_EQ(face, strict);
  EXPECT_EQ(ReadFontFaceFullNameFromMemory(file, 0), ReadTrueTypeFullNameFromMemory(asTrueType));
}

// The case's name becomes the test's suffix, as in Cases/ReaderCaseTest.FromFile/EmptyFile.
INSTANTIATE_TEST_SUITE_P(Cases, ReaderCaseTest, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<ReaderCase>& info) {
                           return std::string(info.param.name);
                         });

TEST(ReadTrueTypeNamesTest, UnopenablePathsLeaveTheTableUnchanged) {
  // A missing file and a directory must both give kTTFCannotOpen. On POSIX a directory may open,
  // but TTFFileSource refuses anything that is not a regular file.
  const std::string missing =
      (std::filesystem::temp_directory_path() / "gy-ttf-test-no-such-file.ttf").string();
  const std::string folder = std::filesystem::temp_directory_path().string();
  for (const std::string& path : {missing, folder}) {
    TTTFNameTable table = kLeftovers;
    EXPECT_EQ(ReadTrueTypeNames(path, table), kTTFCannotOpen) << path;
    EXPECT_EQ(table, kLeftovers) << path;
    EXPECT_EQ(ReadTrueTypeFullName(path), kBadFontName) << path;
  }
}

// Fonts are read while other programs may have them open for writing (an installer copying
// them, say): the readers must not ask for the file to themselves.
TEST(ReadTrueTypeNamesTest, ReadsAFileThatIsOpenForWriting) {
  const TemporaryFile file(TrueTypeFileBuilder().MicrosoftName(4, u"Shared").Build());
  // `writer` keeps the file open for reading and writing for the whole test, so the readers must
  // open it without asking for exclusive access.
  std::fstream writer(file.path(), std::ios::in | std::ios::out | std::ios::binary);
  ASSERT_TRUE(writer.is_open());
  // A default table suffices here, since only FullName is checked.
  TTTFNameTable table;
  EXPECT_EQ(ReadTrueTypeNames(file.path(), table), kTTFReadOk);
  EXPECT_EQ(table.FullName, "Shared");
  EXPECT_EQ(ReadTrueTypeFullName(file.path()), "Shared");
}

TEST(TTrueTypeFontTest, ReadsTheNamesAtCreation) {
  const TemporaryFile file(
      TrueTypeFileBuilder().MicrosoftName(1, u"Family").MicrosoftName(4, u"Family Bold").Build());
  // The names are read in the constructor, and FileName keeps the path exactly as given.
  const TTrueTypeFont font(file.path());
  EXPECT_EQ(font.FileName(), file.path());
  EXPECT_EQ(font.GetNameTable(), Table({{1, "Family"}, {4, "Family Bold"}}));
}

TEST(TTrueTypeFontTest, BadFilesGiveEmptyNames) {
  // The TrueType-only readers refuse a collection just as they fail on a missing file. Both must
  // leave a default-constructed, empty table, not leftovers.
  const TemporaryFile collection(
      TrueTypeFileBuilder().Version(0x74746366).MicrosoftName(4, u"X").Build());
  const std::string missing =
      (std::filesystem::temp_directory_path() / "gy-ttf-test-no-such-file.ttf").string();
  for (const std::string& path : {collection.path(), missing}) {
    const TTrueTypeFont font(path);
    EXPECT_EQ(font.FileName(), path);
    EXPECT_EQ(font.GetNameTable(), TTTFNameTable{}) << path;
  }
}

}  // namespace
