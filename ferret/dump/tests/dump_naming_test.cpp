#include "dump_naming.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct NameCase {
  const char* url;
  int type;
  const char* name;
};

class NameForUrlTable : public testing::TestWithParam<NameCase> {};

TEST_P(NameForUrlTable, MakesTheShortName) {
  EXPECT_EQ(NameForUrl(GetParam().url, GetParam().type), GetParam().name);
}

INSTANTIATE_TEST_SUITE_P(
    Table, NameForUrlTable,
    testing::Values(NameCase{"http://h.com/images/Big Logo.gif?x=1", 2, "big$logo.GIF"},
                    NameCase{"http://h.com/dir/", 4, "index.HTM"},
                    NameCase{"nohost", 4, "index.HTM"},
                    NameCase{"http://h.com/scripts/app.js", 0, "app.js"},
                    NameCase{"http://h.com/a.b.html", 4, "a$b.HTM"},
                    NameCase{"http://h.com/a.b.html", 0, "a$b.htm"},
                    NameCase{"http://h.com/averyLongName.html", 0, "averylon.htm"},
                    NameCase{"http://h.com/p%20q+r.txt", 3, "p$20q$r.TXT"},
                    NameCase{"http://h.com/dir\\file.gif", 2, "file.GIF"},
                    NameCase{"http://h.com/x/page.htm#frag", 4, "page.HTM"},
                    NameCase{"http://h.com/noext", 0, "noext"},
                    NameCase{"http://h.com/cgi/q?a=b.c/d", 0, "d"},
                    NameCase{"http://h.com/odd.{}@'`()", 0, "odd.{}@"},
                    // An extension from the URL keeps only file-name characters.
                    NameCase{"http://h.com/evil.a:b", 0, "evil.a$b"},
                    NameCase{"http://h.com/q.h\"t", 0, "q.h$t"},
                    NameCase{"http://h.com/q.%41", 0, "q.$41"},
                    // A damaged type number names no extension of the table.
                    NameCase{"http://h.com/x.gif", 11, "x.gif"},
                    NameCase{"http://h.com/x.gif", -1, "x.gif"},
                    NameCase{"http://h.com/x.dat", 10, "x.BMP"}));

TEST(NameSum, AddsSignedBytes) {
  EXPECT_EQ(NameSum(""), 0u);
  EXPECT_EQ(NameSum("AB"), 65u + 66u);
  EXPECT_EQ(NameSum("\xE9"), static_cast<std::uint32_t>(-23));
  EXPECT_EQ(NameSum("A\xE9"), 65u - 23u);
}

std::vector<std::string> Candidates(std::string path, int count) {
  std::vector<std::string> out;
  CNameCounter counter;
  for (int i = 0; i < count && NextNameCandidate(path, counter); ++i) out.push_back(path);
  return out;
}

TEST(NextNameCandidate, PadsShortStemsAndReplacesTheEighthCharacter) {
  EXPECT_EQ(Candidates("C:\\DUMP\\INDEX.HTM", 1).front(), "C:\\DUMP\\INDEX000.HTM");
  EXPECT_EQ(Candidates("C:\\DUMP\\BIG$LOGO.GIF", 1).front(), "C:\\DUMP\\BIG$LOG0.GIF");
  EXPECT_EQ(Candidates("C:\\DUMP\\ABC.GIF", 1).front(), "C:\\DUMP\\ABC00000.GIF");
  EXPECT_EQ(Candidates("C:\\D.IR\\NOEXT", 1).front(), "C:\\D.IR\\NOEXT000");
  EXPECT_EQ(Candidates("C:\\DUMP\\MYLONGDUMPG.HTM", 1).front(), "C:\\DUMP\\MYLONGDUMP0.HTM");
  EXPECT_EQ(Candidates("/dump/INDEX.HTM", 1).front(), "/dump/INDEX000.HTM");
}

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

TEST(NextNameCandidate, EndsWhenTheCounterWouldPassEightCharacters) {
  std::string path = "D\\INDEX.HTM";
  CNameCounter counter;
  ASSERT_TRUE(NextNameCandidate(path, counter));
  // Jump to the last eight-character counter value.
  path = "D\\ZZZZZZZZ.HTM";
  counter.length = 8;
  EXPECT_FALSE(NextNameCandidate(path, counter));

  path = "D\\INDEXZZZ.HTM";
  counter.length = 3;
  ASSERT_TRUE(NextNameCandidate(path, counter));
  EXPECT_EQ(path, "D\\INDE0000.HTM");
  EXPECT_EQ(counter.length, 4);
}

TEST(NextNameCandidate, StopsAtACharacterOutsideTheDigits) {
  std::string path = "D\\INDEX.HTM";
  CNameCounter counter;
  ASSERT_TRUE(NextNameCandidate(path, counter));
  path = "D\\INDEX00a.HTM";  // a lower-case letter is not a counter digit
  EXPECT_FALSE(NextNameCandidate(path, counter));
}

}  // namespace
