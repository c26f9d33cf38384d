/*
 * Tests how a dump names the files it writes. NameForUrl turns a URL and a type number into a
 * short name. NextNameCandidate rewrites a path into numbered candidates. AssignDumpName,
 * CDumpNamer, MakeLocalNameUnique and CLocalNameSeries pick names that no other entry, reserved
 * name or file on disk already holds. The table and counter tests pin exact strings. The naming
 * tests fill a CIndexDoc, sometimes beside a scratch directory, and check the name each call
 * yields.
 */
#include "dump/dump_naming.h"

#include <memory>

#include "entries/cache_entry.h"
#include "entries/index_doc.h"
#include "framework/tests/scratch_directory.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

// One table row: the URL, the type number passed to NameForUrl, and the exact expected name. In
// these rows type 0 keeps the URL's own extension, while 2, 3, 4 and 10 give GIF, TXT, HTM and BMP
// in upper case.
struct NameCase {
  const char* url;
  int type;
  const char* name;
};

class NameForUrlTable : public testing::TestWithParam<NameCase> {};

TEST_P(NameForUrlTable, MakesTheShortName) {
  EXPECT_EQ(NameForUrl(GetParam().url, GetParam().type), GetParam().name);
}

// Worked row: "Big Logo.gif?x=1" with type 2 drops the query, turns the space into '$',
// lower-cases the stem and takes GIF from the type. Stems are cut to eight characters ("averylon")
// and URL extensions to three ("html" to "htm", "{}@'`()" to "{}@").
INSTANTIATE_TEST_SUITE_P(
    Table, NameForUrlTable,
    testing::Values(
        NameCase{"http://h.com/images/Big Logo.gif?x=1", 2, "big$logo.GIF"},
        NameCase{"http://h.com/dir/", 4, "index.HTM"}, NameCase{"nohost", 4, "index.HTM"},
        NameCase{"http://h.com/scripts/app.js", 0, "app.js"},
        NameCase{"http://h.com/a.b.html", 4, "a$b.HTM"},
        NameCase{"http://h.com/a.b.html", 0, "a$b.htm"},
        NameCase{"http://h.com/averyLongName.html", 0, "averylon.htm"},
        NameCase{"http://h.com/p%20q+r.txt", 3, "p$20q$r.TXT"},
        NameCase{"http://h.com/dir\\file.gif", 2, "file.GIF"},
        NameCase{"http://h.com/x/page.htm#frag", 4, "page.HTM"},
        NameCase{"http://h.com/noext", 0, "noext"}, NameCase{"http://h.com/cgi/q?a=b.c/d", 0, "d"},
        // Windows drops a name's trailing dot: "a." would be the file "a".
        NameCase{"http://h.com/a.", 0, "a"}, NameCase{"http://h.com/a.?q=1", 0, "a"},
        NameCase{"http://h.com/odd.{}@'`()", 0, "odd.{}@"},
        // An extension from the URL keeps only file-name characters.
        NameCase{"http://h.com/evil.a:b", 0, "evil.a$b"},
        NameCase{"http://h.com/q.h\"t", 0, "q.h$t"}, NameCase{"http://h.com/q.%41", 0, "q.$41"},
        // A damaged type number names no extension of the table.
        NameCase{"http://h.com/x.gif", 11, "x.gif"}, NameCase{"http://h.com/x.gif", -1, "x.gif"},
        NameCase{"http://h.com/x.dat", 10, "x.BMP"}));

// Bytes count as signed chars, so 0xE9 adds -23 and "A\xE9" sums to 65 - 23 = 42 in unsigned
// 32-bit arithmetic. An empty name sums to 0.
TEST(NameSum, AddsSignedBytes) {
  EXPECT_EQ(CCacheEntry::NameSum(""), 0u);
  EXPECT_EQ(CCacheEntry::NameSum("AB"), 65u + 66u);
  EXPECT_EQ(CCacheEntry::NameSum("\xE9"), static_cast<std::uint32_t>(-23));
  EXPECT_EQ(CCacheEntry::NameSum("A\xE9"), 65u - 23u);
}

// Runs up to count steps on one fresh counter, keeping each rewritten path. It ends early when
// NextNameCandidate returns false, which the size checks below rely on.
std::vector<std::string> Candidates(std::string path, int count) {
  std::vector<std::string> out;
  CNameCounter counter;
  for (int i = 0; i < count && NextNameCandidate(path, counter); ++i) out.push_back(path);
  return out;
}

// The counter fills the end of an eight-character stem: "INDEX" is padded to "INDEX000" and "ABC"
// to "ABC00000". A full stem gives up its eighth character ("BIG$LOG0"), and an eleven-character
// stem gives up only its last one. A dot in a folder name is not an extension, and '/' paths work
// too.
TEST(NextNameCandidate, PadsShortStemsAndReplacesTheEighthCharacter) {
  EXPECT_EQ(Candidates("C:\\DUMP\\INDEX.HTM", 1).front(), "C:\\DUMP\\INDEX000.HTM");
  EXPECT_EQ(Candidates("C:\\DUMP\\BIG$LOGO.GIF", 1).front(), "C:\\DUMP\\BIG$LOG0.GIF");
  EXPECT_EQ(Candidates("C:\\DUMP\\ABC.GIF", 1).front(), "C:\\DUMP\\ABC00000.GIF");
  EXPECT_EQ(Candidates("C:\\D.IR\\NOEXT", 1).front(), "C:\\D.IR\\NOEXT000");
  EXPECT_EQ(Candidates("C:\\DUMP\\MYLONGDUMPG.HTM", 1).front(), "C:\\DUMP\\MYLONGDUMP0.HTM");
  EXPECT_EQ(Candidates("/dump/INDEX.HTM", 1).front(), "/dump/INDEX000.HTM");
}

// Digits run 0-9 then A-Z, 36 per counter length. After "Z" the counter takes two characters and
// starts at "00", giving INDEX000 again. So names[36] repeats names[0] and names[72] is the first
// "10".
TEST(NextNameCandidate, CountsInBaseThirtySixAndGrowsTheCounter) {
  const std::vector<std::string> names = Candidates("D\\INDEX.HTM", 36 + 1 + 36 * 36 + 1);
  ASSERT_EQ(names.size(), 36u + 1 + 36 * 36 + 1);
  EXPECT_EQ(names[0], "D\\INDEX000.HTM");
  EXPECT_EQ(names[1], "D\\INDEX001.HTM");
  EXPECT_EQ(names[9], "D\\INDEX009.HTM");
  EXPECT_EQ(names[10], "D\\INDEX00A.HTM");
  EXPECT_EQ(names[35], "D\\INDEX00Z.HTM");
  // The counter now has two characters and starts again at all zeros.
  EXPECT_EQ(names[36], "D\\INDEX000.HTM");
  EXPECT_EQ(names[37], "D\\INDEX001.HTM");
  EXPECT_EQ(names[36 + 36], "D\\INDEX010.HTM");
  EXPECT_EQ(names[36 + 36 * 36 - 1], "D\\INDEX0ZZ.HTM");
  EXPECT_EQ(names[36 + 36 * 36], "D\\INDEX000.HTM");  // three characters
  EXPECT_EQ(names[36 + 36 * 36 + 1], "D\\INDEX001.HTM");
}

// A path of eight Zs with an eight-character counter has no next value, so the call returns false
// instead of growing to nine.
TEST(NextNameCandidate, EndsWhenTheCounterWouldPassEightCharacters) {
  std::string path = "D\\INDEX.HTM";
  CNameCounter counter;
  ASSERT_TRUE(NextNameCandidate(path, counter));
  // Jump to the last eight-character counter value.
  path = "D\\ZZZZZZZZ.HTM";
  counter.length = 8;
  EXPECT_FALSE(NextNameCandidate(path, counter));

  // "ZZZ" with length 3 grows to a four-character "0000" that overwrites the stem's fifth
  // character, turning INDEXZZZ into INDE0000.
  path = "D\\INDEXZZZ.HTM";
  counter.length = 3;
  ASSERT_TRUE(NextNameCandidate(path, counter));
  EXPECT_EQ(path, "D\\INDE0000.HTM");
  EXPECT_EQ(counter.length, 4);
}

// Only '0'-'9' and 'A'-'Z' are counter digits; finding any other character there ends the
// sequence.
TEST(NextNameCandidate, StopsAtACharacterOutsideTheDigits) {
  std::string path = "D\\INDEX.HTM";
  CNameCounter counter;
  ASSERT_TRUE(NextNameCandidate(path, counter));
  path = "D\\INDEX00a.HTM";  // a lower-case letter is not a counter digit
  EXPECT_FALSE(NextNameCandidate(path, counter));
}

// Adds a page whose type is passed as text and whose local file points nowhere, so only naming
// logic is exercised.
CCacheEntry* AddPage(CIndexDoc& document, const std::string& url, int type = 4) {
  return document.AddEntry(
      std::make_unique<CCacheEntry>(url, std::to_string(type), "/nonexistent/f", 1, 1, 1));
}

// With an empty directory AssignDumpName returns 1 and leaves no name. Naming returns 0,
// upper-cases NameForUrl's result and stores the path's NameSum. A later call in another directory
// returns 1 and keeps the first name.
TEST(DumpNames, AssignOnceInTheDirectoryInUpperCase) {
  CIndexDoc document;
  CCacheEntry* entry = AddPage(document, "http://h.com/images/Big Logo.gif?x=1", 2);
  EXPECT_EQ(AssignDumpName(*entry, ""), 1);
  EXPECT_FALSE(entry->HasDumpName());
  EXPECT_EQ(AssignDumpName(*entry, "C:\\DUMP\\"), 0);
  EXPECT_EQ(entry->m_pszDumpName, "C:\\DUMP\\BIG$LOGO.GIF");
  EXPECT_EQ(entry->m_nDumpNameSum, CCacheEntry::NameSum("C:\\DUMP\\BIG$LOGO.GIF"));
  EXPECT_EQ(entry->m_wFlags & (EF_NAMED | EF_COUNTER_UNSET), EF_NAMED | EF_COUNTER_UNSET);
  EXPECT_EQ(AssignDumpName(*entry, "C:\\OTHER\\"), 1);
  EXPECT_EQ(entry->m_pszDumpName, "C:\\DUMP\\BIG$LOGO.GIF");

  // Type 0 keeps the URL's "htm", which is still upper-cased in the dump name.
  CCacheEntry* page = AddPage(document, "http://h.com/a.b.html", 0);
  AssignDumpName(*page, "D\\");
  EXPECT_EQ(page->m_pszDumpName, "D\\A$B.HTM");
}

// The first entry takes the plain INDEX.HTM. The next two clash with it and take counter
// candidates from the padded stem, INDEX000 then INDEX001. "longstem8" is cut to LONGSTEM, and its
// upper-case twin collides with it, so it takes LONGSTE0.
TEST(DumpNames, EntriesWithTheSameNameCountOnFromThePaddedStem) {
  ScratchDirectory dir;
  CIndexDoc document;
  CCacheEntry* first = AddPage(document, "http://one.com/");
  CCacheEntry* second = AddPage(document, "http://two.com/index.htm");
  CCacheEntry* third = AddPage(document, "http://three.com/x/");
  CCacheEntry* named = AddPage(document, "http://four.com/longstem8.htm");
  CCacheEntry* clash = AddPage(document, "http://five.com/LONGSTEM8.htm");
  CDumpNamer namer(document);
  ASSERT_TRUE(namer.AssignUnique(*first, dir.Directory()));
  ASSERT_TRUE(namer.AssignUnique(*second, dir.Directory()));
  ASSERT_TRUE(namer.AssignUnique(*third, dir.Directory()));
  ASSERT_TRUE(namer.AssignUnique(*named, dir.Directory()));
  ASSERT_TRUE(namer.AssignUnique(*clash, dir.Directory()));
  EXPECT_EQ(first->m_pszDumpName, dir.Path("INDEX.HTM"));
  EXPECT_EQ(second->m_pszDumpName, dir.Path("INDEX000.HTM"));
  EXPECT_EQ(third->m_pszDumpName, dir.Path("INDEX001.HTM"));
  EXPECT_EQ(named->m_pszDumpName, dir.Path("LONGSTEM.HTM"));
  EXPECT_EQ(clash->m_pszDumpName, dir.Path("LONGSTE0.HTM"));  // the eighth character gives way
  // Named entries keep their names.
  EXPECT_TRUE(namer.AssignUnique(*second, dir.Directory()));
  EXPECT_EQ(second->m_pszDumpName, dir.Path("INDEX000.HTM"));
}

// PAGE.HTM, PAGE0000.HTM, a folder named PAGE0001.HTM and the lower-case page0002.htm all count as
// taken, so the first free name is PAGE0003.HTM.
TEST(DumpNames, AFileOnDiskPushesTheNameOn) {
  ScratchDirectory dir;
  dir.Write("PAGE.HTM", "from an earlier dump");
  dir.Write("PAGE0000.HTM", "from an earlier dump");
  std::filesystem::create_directory(dir.Path("PAGE0001.HTM"));
  // The same name in other letters is the same file where the dump is read.
  dir.Write("page0002.htm", "from elsewhere");
  CIndexDoc document;
  CCacheEntry* entry = AddPage(document, "http://h.com/page.htm");
  CDumpNamer namer(document);
  ASSERT_TRUE(namer.AssignUnique(*entry, dir.Directory()));
  EXPECT_EQ(entry->m_pszDumpName, dir.Path("PAGE0003.HTM"));
  // A file written beside the entries after the folder was first looked at: the writer
  // reserves its name.
  dir.Write("PAGE0004.HTM", "a page the dump wrote");
  // Reserve adds PAGE0004.HTM to the taken names, so the next entry skips to PAGE0005.HTM.
  namer.Reserve(dir.Path("PAGE0004.HTM"));
  CCacheEntry* next = AddPage(document, "http://h.com/b/page.htm");
  ASSERT_TRUE(namer.AssignUnique(*next, dir.Directory()));
  EXPECT_EQ(next->m_pszDumpName, dir.Path("PAGE0005.HTM"));
  // A folder that cannot be listed (here, not there yet) is asked name by name.
  const std::string missing = dir.Path("later") + ScratchDirectory::Separator();
  CCacheEntry* elsewhere = AddPage(document, "http://h.com/c/page.htm");
  // Names taken in dir do not apply to another folder, so PAGE.HTM is free there.
  ASSERT_TRUE(namer.AssignUnique(*elsewhere, missing));
  EXPECT_EQ(elsewhere->m_pszDumpName, missing + "PAGE.HTM");
}

// A dump name an entry already held when the namer was built counts as taken. Forget releases it
// even though the old entry still carries the name.
TEST(DumpNames, ANameHeldBeforeTheNamerWasMadeIsTaken) {
  ScratchDirectory dir;
  CIndexDoc document;
  CCacheEntry* old = AddPage(document, "http://h.com/a/page.htm");
  old->m_pszDumpName = dir.Path("PAGE.HTM");
  CCacheEntry* entry = AddPage(document, "http://h.com/b/page.htm");
  CDumpNamer namer(document);
  ASSERT_TRUE(namer.AssignUnique(*entry, dir.Directory()));
  EXPECT_EQ(entry->m_pszDumpName, dir.Path("PAGE0000.HTM"));
  namer.Forget(*old);
  CCacheEntry* again = AddPage(document, "http://h.com/c/page.htm");
  ASSERT_TRUE(namer.AssignUnique(*again, dir.Directory()));
  EXPECT_EQ(again->m_pszDumpName, dir.Path("PAGE.HTM"));
}

// MakeLocalNameUnique rewrites m_pszLocalFile, not the dump name. It sets EF_NAMED, skips names on
// disk and names held by other entries, and leaves a free name unchanged. The seven-character stem
// "MYDUMPG" needs only one counter character.
TEST(DumpNames, MakeLocalNameUniqueSkipsFilesAndOtherEntries) {
  ScratchDirectory dir;
  dir.Write("MYDUMPG.HTM", "");
  CIndexDoc document;
  CCacheEntry* first = AddPage(document, "!!!This.Pc.GIFs.001!!!", 6);
  first->m_pszLocalFile = dir.Path("MYDUMPG.HTM");
  MakeLocalNameUnique(document, *first);
  EXPECT_EQ(first->m_pszLocalFile, dir.Path("MYDUMPG0.HTM"));
  EXPECT_FALSE(first->HasDumpName());
  EXPECT_NE(first->m_wFlags & EF_NAMED, 0);
  CCacheEntry* second = AddPage(document, "!!!This.Pc.GIFs.002!!!", 6);
  second->m_pszLocalFile = dir.Path("MYDUMPG.HTM");
  MakeLocalNameUnique(document, *second);
  EXPECT_EQ(second->m_pszLocalFile,
            dir.Path("MYDUMPG1.HTM"));  // MYDUMPG0.HTM belongs to the first page
  CCacheEntry* fresh = AddPage(document, "!!!This.Pc!!!", 6);
  fresh->m_pszLocalFile = dir.Path("MYDUMP.HTM");
  MakeLocalNameUnique(document, *fresh);
  EXPECT_EQ(fresh->m_pszLocalFile, dir.Path("MYDUMP.HTM"));
}

// A series must give the names one MakeLocalNameUnique per page gives, past the point where the
// counter grows and its candidates start over (BG00000Z is followed by BG000000 again).
TEST(DumpNames, ASeriesNamesItsPagesAsMakeLocalNameUniqueWould) {
  // BG000003 exists on disk and BG000005 is held by an entry. Page 0 keeps BG.HTM, and the
  // one-character counter gives 34 more names. The two-character counter first repeats those 36
  // taken names, so the remaining 45 pages land on 10 through 28.
  ScratchDirectory dir;
  dir.Write("BG000003.HTM", "a file of its own");
  constexpr int kPages = 80;
  // Each run builds a fresh document, so both runs start from the same held name. The series is
  // made after that name exists.
  const auto nameAll = [&](bool series) {
    CIndexDoc document;
    AddPage(document, "http://h.com/held.htm")->m_pszLocalFile = dir.Path("BG000005.HTM");
    std::unique_ptr<CLocalNameSeries> names;
    if (series) names = std::make_unique<CLocalNameSeries>(document);
    std::vector<std::string> given;
    for (int page = 0; page < kPages; ++page) {
      CCacheEntry* entry = AddPage(document, "!!!This.Pc.GIFs." + std::to_string(page) + "!!!", 6);
      entry->m_pszLocalFile = dir.Path("BG.HTM");
      if (series) {
        names->MakeUnique(*entry);
      } else {
        MakeLocalNameUnique(document, *entry);
      }
      given.push_back(entry->m_pszLocalFile);
    }
    return given;
  };
  const std::vector<std::string> one = nameAll(false);
  const std::vector<std::string> series = nameAll(true);
  // Both ways must give the same sequence, and no name may repeat.
  EXPECT_EQ(series, one);
  EXPECT_EQ(std::set<std::string>(series.begin(), series.end()).size(), series.size());
  EXPECT_EQ(series.front(), dir.Path("BG.HTM"));
  EXPECT_EQ(series.back(), dir.Path("BG000028.HTM"));
  for (const std::string& name : series) {
    EXPECT_NE(name, dir.Path("BG000003.HTM"));
    EXPECT_NE(name, dir.Path("BG000005.HTM"));
  }
}

}  // namespace
