// The readers of OpenType files and collections: which faces a file holds, where each is
// read, and that every count and offset of a collection header is checked before use.
#include "ttf/ttf_faces.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "ttf/tests/name_tables.h"
#include "ttf/tests/ttf_builder.h"
#include "ttf/ttf_font.h"

namespace {

// A face with a family and a full name, both Microsoft English.
TrueTypeFileBuilder NamedFace(std::u16string_view family, std::u16string_view fullName,
                              std::uint32_t version = TrueTypeFileBuilder::kVersion1) {
  // Name ID 1 is the family and ID 4 the full name, both as Microsoft records. `version` selects a
  // TrueType, OpenType or deliberately foreign first tag.
  return TrueTypeFileBuilder().Version(version).MicrosoftName(1, family).MicrosoftName(4, fullName);
}

// The expected result of one face: the code returned by the names reader, the names it fills in,
// and the string returned by the full-name reader.
struct Face {
  int result;
  NameMap names;
  std::string fullName;
};

// Expected for a face index that does not exist or cannot be read. The names stay empty because a
// failed read is checked against the untouched leftovers instead.
const Face kUnreadable{kTTFBadVersion, {}, kBadFontName};

// `name` becomes the test name suffix and `collection` is the expected IsFontCollection answer.
// `file` builds the bytes anew for each test, and the size of `faces` is the expected face count.
struct FacesCase {
  const char* name;
  bool collection;
  std::function<Bytes()> file;
  std::vector<Face> faces;  // what CountFontFaces counts and how each face reads
};

constexpr std::uint32_t kMacintoshTrue = 0x74727565;  // 'true'
// Used below as a TrueType version, so that the file starts with the collection tag.
constexpr std::uint32_t kCollectionTag = 0x74746366;  // 'ttcf'

const FacesCase kCases[] = {
    {"TrueType",
     false,
     [] { return NamedFace(u"Sans", u"Sans Bold").Build(); },
     {{kTTFReadOk, {{1, "Sans"}, {4, "Sans Bold"}}, "Sans Bold"}}},
    {"OpenTypePostScriptOutlines",
     false,
     [] { return NamedFace(u"Cff", u"Cff Light", TrueTypeFileBuilder::kOpenTypeVersion).Build(); },
     {{kTTFReadOk, {{1, "Cff"}, {4, "Cff Light"}}, "Cff Light"}}},
    {"MacintoshTrueIsNoFont",
     false,
     [] { return NamedFace(u"Mac", u"Mac", kMacintoshTrue).Build(); },
     {}},
    {"ElevenBytesIsNoFont", false, [] { return Truncated(NamedFace(u"A", u"A").Build(), 11); }, {}},
    {"OpenTypeWithoutNameTable",
     false,
     [] {
       // Two non-name table records and no "name" record: the file still counts as one face, but
       // reading it gives kTTFNoNameTable.
       return TrueTypeFileBuilder()
           .Version(TrueTypeFileBuilder::kOpenTypeVersion)
           .TablesBeforeName(2)
           .WithoutNameTable()
           .Build();
     },
     {{kTTFNoNameTable, {}, kBadFontName}}},

    // The faces lie at offsets other than 0 and their naming tables' offsets count from the
    // start of the collection: a reader that took either as relative reads nothing.
    {"CollectionOfThree",
     true,
     [] {
       // The third face has only a Macintosh full name. The case expects the names reader to
       // report it while the full-name reader returns kBadFontName.
       return FontCollectionBuilder()
           .Face(NamedFace(u"One", u"One Regular"))
           .Face(NamedFace(u"Two", u"Two Bold", TrueTypeFileBuilder::kOpenTypeVersion))
           .Face(TrueTypeFileBuilder().MacName(4, "Three Mac"))
           .Build();
     },
     {{kTTFReadOk, {{1, "One"}, {4, "One Regular"}}, "One Regular"},
      {kTTFReadOk, {{1, "Two"}, {4, "Two Bold"}}, "Two Bold"},
      {kTTFReadOk, {{4, "Three Mac"}}, kBadFontName}}},
    {"CollectionVersion2",
     true,
     [] {
       // A version 2 header is 12 bytes longer, so every face starts 12 bytes further in than in
       // version 1.
       return FontCollectionBuilder()
           .Version(FontCollectionBuilder::kVersion2)
           .Face(NamedFace(u"A", u"A Full"))
           .Face(NamedFace(u"B", u"B Full"))
           .Build();
     },
     {{kTTFReadOk, {{1, "A"}, {4, "A Full"}}, "A Full"},
      {kTTFReadOk, {{1, "B"}, {4, "B Full"}}, "B Full"}}},
    {"CollectionOfUnknownVersion",
     false,
     [] { return FontCollectionBuilder().Version(0x00030000).Face(NamedFace(u"A", u"A")).Build(); },
     {}},
    {"CollectionOfNoFaces", true, [] { return FontCollectionBuilder().Build(); }, {}},
    {"CollectionHeaderCut",
     false,
     [] { return Truncated(FontCollectionBuilder().Face(NamedFace(u"A", u"A")).Build(), 11); },
     {}},
    // A TrueType file with 'ttcf' for its version: numTables and searchRange read as
    // collection version 1.0, entrySelector and rangeShift as no faces.
    {"TrueTypeFileTaggedAsCollection",
     true,
     [] { return NamedFace(u"A", u"A", kCollectionTag).Build(); },
     {}},
    {"OnlyTheFaceOffsetsTheFileHoldsCount",
     true,
     [] {
       // The header claims five faces, but after truncation only the 12-byte header and two
       // offsets are left.
       const Bytes full = FontCollectionBuilder()
                              .NumFonts(5)
                              .Face(NamedFace(u"A", u"A"))
                              .Face(NamedFace(u"B", u"B"))
                              .Build();
       // 12 + 4 * 2 = 20 bytes, so two faces are counted, and both are unreadable because their
       // offsets point past the cut file.
       return Truncated(full, 12 + 4 * 2);
     },
     {kUnreadable, kUnreadable}},
    {"FaceOffsetPastTheEnd",
     true,
     [] {
       // The first face's offset lies beyond the file while the second face is still read: one bad
       // offset does not hide the others.
       return FontCollectionBuilder()
           .Face(NamedFace(u"Lost", u"Lost"))
           .Face(NamedFace(u"Kept", u"Kept Regular"))
           .FaceOffset(0, 0xFFFFFFF0)
           .Build();
     },
     {kUnreadable, {kTTFReadOk, {{1, "Kept"}, {4, "Kept Regular"}}, "Kept Regular"}}},
    {"FaceOffsetAtTheCollectionItself",
     true,
     [] { return FontCollectionBuilder().Face(NamedFace(u"A", u"A")).FaceOffset(0, 0).Build(); },
     {kUnreadable}},
    {"MacintoshTrueFaceInACollection",
     true,
     [] {
       // A 'true' face inside a collection is unreadable, and the face after it still reads.
       return FontCollectionBuilder()
           .Face(NamedFace(u"Mac", u"Mac", kMacintoshTrue))
           .Face(NamedFace(u"Win", u"Win"))
           .Build();
     },
     {kUnreadable, {kTTFReadOk, {{1, "Win"}, {4, "Win"}}, "Win"}}},
    {"FacesSharingOneOffsetTable",
     true,
     [] {
       // 12 + 4 * 2 = 20 is where face 0 starts in a two-face version 1 collection, so face 1
       // reads face 0's tables.
       return FontCollectionBuilder()
           .Face(NamedFace(u"S", u"Shared"))
           .Face(NamedFace(u"X", u"X"))
           .FaceOffset(1, 12 + 4 * 2)
           .Build();
     },
     {{kTTFReadOk, {{1, "S"}, {4, "Shared"}}, "Shared"},
      {kTTFReadOk, {{1, "S"}, {4, "Shared"}}, "Shared"}}},
};

class FacesCaseTest : public testing::TestWithParam<FacesCase> {};

// Bundles the four reader calls so the in-memory and on-disk variants share one checking routine.
struct Readers {
  std::function<bool()> collection;
  std::function<int()> count;
  std::function<int(int, TTTFNameTable&)> names;
  std::function<std::string(int)> fullName;
};

// Checks the collection flag and the count, then every index from -1 to count: for two faces, -1,
// 0, 1 and 2. A failed read must leave the table as it was, and a successful one must replace it
// completely.
void ExpectFacesAsTheCaseSays(const FacesCase& c, const Readers& read) {
  const int count = static_cast<int>(c.faces.size());
  EXPECT_EQ(read.collection(), c.collection);
  EXPECT_EQ(read.count(), count);
  // Face indices outside the file are no faces: before the first and just past the last.
  for (int face = -1; face <= count; ++face) {
    SCOPED_TRACE("face " + std::to_string(face));
    const Face& expected = face >= 0 && face < count ? c.faces[face] : kUnreadable;
    // Both entries are non-empty, so a reader that merges into the table instead of replacing it,
    // or that writes on failure, shows up. Name ID 0 must be cleared by a successful read that has
    // no ID 0.
    const TTTFNameTable leftovers = Table({{0, "old"}, {4, "old"}});
    TTTFNameTable table = leftovers;
    EXPECT_EQ(read.names(face, table), expected.result);
    // Failure messages print the tables by name through PrintTo from name_tables.h.
    EXPECT_EQ(table, expected.result == kTTFReadOk ? Table(expected.names) : leftovers);
    EXPECT_EQ(read.fullName(face), expected.fullName);
  }
}

// The lambdas capture `file` by reference; it outlives the call.
TEST_P(FacesCaseTest, FromMemory) {
  const Bytes file = GetParam().file();
  ExpectFacesAsTheCaseSays(GetParam(),
                           {[&] { return IsFontCollectionFromMemory(file); },
                            [&] { return CountFontFacesFromMemory(file); },
                            [&](int face, TTTFNameTable& table) {
                              return ReadFontFaceNamesFromMemory(file, face, table);
                            },
                            [&](int face) { return ReadFontFaceFullNameFromMemory(file, face); }});
}

TEST_P(FacesCaseTest, FromFile) {
  // The same bytes are written to a temporary file and checked through the path-taking readers.
  const TemporaryFile file(GetParam().file());
  ExpectFacesAsTheCaseSays(
      GetParam(),
      {[&] { return IsFontCollection(file.path()); }, [&] { return CountFontFaces(file.path()); },
       [&](int face, TTTFNameTable& table) { return ReadFontFaceNames(file.path(), face, table); },
       [&](int face) { return ReadFontFaceFullName(file.path(), face); }});
}

// Each case's `name` becomes its test name, so it must stay a valid identifier.
INSTANTIATE_TEST_SUITE_P(Cases, FacesCaseTest, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<FacesCase>& info) {
                           return std::string(info.param.name);
                         });

// A header may claim up to 2^32 - 1 faces; the readers stop at kMaxCollectionFaces even
// when the file really holds more.
TEST(CollectionFacesTest, FacesBeyondTheCapAreNotRead) {
  // One face more than the cap. Names cycle through the letters by index modulo 26.
  FontCollectionBuilder collection;
  for (int i = 0; i <= kMaxCollectionFaces; ++i) {
    const std::u16string name = u"Face " + std::u16string(1, static_cast<char16_t>(u'A' + i % 26));
    collection.Face(NamedFace(name, name));
  }
  const Bytes file = collection.Build();
  // The count stops at the cap even though the file holds one more face.
  EXPECT_EQ(CountFontFacesFromMemory(file), kMaxCollectionFaces);
  // The last face within the cap still reads normally.
  EXPECT_EQ(ReadFontFaceFullNameFromMemory(file, kMaxCollectionFaces - 1),
            std::string("Face ") + static_cast<char>('A' + (kMaxCollectionFaces - 1) % 26));
  // The face just past the cap exists in the file but reads as kBadFontName.
  EXPECT_EQ(ReadFontFaceFullNameFromMemory(file, kMaxCollectionFaces), kBadFontName);

  // numFonts claims 0xFFFFFFFF with a single real face. The expected count is the cap or the
  // number of 4-byte offsets the bytes after the 12-byte header could hold, whichever is smaller.
  const Bytes claimsAll =
      FontCollectionBuilder().NumFonts(0xFFFFFFFF).Face(NamedFace(u"A", u"A")).Build();
  EXPECT_EQ(CountFontFacesFromMemory(claimsAll),
            std::min<int>(kMaxCollectionFaces, static_cast<int>(claimsAll.size() - 12) / 4));
  // Face 0 still reads despite the inflated count.
  EXPECT_EQ(ReadFontFaceFullNameFromMemory(claimsAll, 0), "A");
}

TEST(CollectionFacesTest, UnopenablePathsHaveNoFaces) {
  // The .ttc extension keeps this name apart from the ones TemporaryFile creates, which end in
  // .ttf.
  const std::string missing =
      (std::filesystem::temp_directory_path() / "gy-ttf-test-no-such-file.ttc").string();
  EXPECT_FALSE(IsFontCollection(missing));
  EXPECT_EQ(CountFontFaces(missing), 0);
  TTTFNameTable table;
  // An unopenable path gives kTTFCannotOpen rather than a format error.
  EXPECT_EQ(ReadFontFaceNames(missing, 0, table), kTTFCannotOpen);
  EXPECT_EQ(ReadFontFaceFullName(missing, 0), kBadFontName);
}

TEST(TTrueTypeFontTest, ReadsTheFaceItIsCreatedFor) {
  const TemporaryFile collection(
      FontCollectionBuilder()
          .Face(NamedFace(u"First", u"First Regular"))
          .Face(NamedFace(u"Second", u"Second Bold", TrueTypeFileBuilder::kOpenTypeVersion))
          .Build());
  // Index 1 selects the second face of the collection.
  const TTrueTypeFont second(collection.path(), 1);
  EXPECT_EQ(second.FileName(), collection.path());
  EXPECT_EQ(second.FaceIndex(), 1);
  EXPECT_EQ(second.GetNameTable(), Table({{1, "Second"}, {4, "Second Bold"}}));
  // An index past the last face yields a default, empty table.
  EXPECT_EQ(TTrueTypeFont(collection.path(), 2).GetNameTable(), TTTFNameTable{});
}

// Callers that know TrueType files only keep reading TrueType files only.
TEST(TTrueTypeFontTest, CreatedFromAPathAloneReadsNoOpenTypeFile) {
  const TemporaryFile openType(
      NamedFace(u"Cff", u"Cff Regular", TrueTypeFileBuilder::kOpenTypeVersion).Build());
  // Without a face index the font uses index 0 and reads nothing from an OpenType file.
  const TTrueTypeFont strict(openType.path());
  EXPECT_EQ(strict.FaceIndex(), 0);
  EXPECT_EQ(strict.GetNameTable(), TTTFNameTable{});
  // Passing index 0 explicitly reads the same OpenType file normally.
  EXPECT_EQ(TTrueTypeFont(openType.path(), 0).GetNameTable().FullName, "Cff Regular");
}

}  // namespace
