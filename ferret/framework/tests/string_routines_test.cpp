/*
 * Checks the string helpers against fixed inputs and exact expected outputs: path splitting with
 * either separator, file URLs, trailing characters and trimming, case-blind comparison and search,
 * scanf-like number parsing, formatting of long output, and shortening a path to fit a label.
 */
#include "framework/string_routines.h"

#include <gtest/gtest.h>

namespace {

TEST(StringRoutines, PathPiecesAcceptBothSeparators) {
  struct Case {
    const char* path;
    const char* directory;
    const char* base;
  } cases[] = {
      {"C:\\CACHE\\fat.db", "C:\\CACHE\\", "fat.db"},
      {"/tmp/cache/fat.db", "/tmp/cache/", "fat.db"},
      {"C:\\mixed/dir\\FILE", "C:\\mixed/dir\\", "FILE"},
      {"FERRET.INI", "", "FERRET.INI"},
      {"C:\\DIR\\", "C:\\DIR\\", ""},
  };
  // The directory keeps everything up to and including the last '\\' or '/'; a path ending in a
  // separator has an empty base name, and one with none has an empty directory.
  for (const Case& c : cases) {
    EXPECT_EQ(DirectoryOfPath(c.path), c.directory) << c.path;
    EXPECT_EQ(BaseNameOfPath(c.path), c.base) << c.path;
  }
}

TEST(StringRoutines, FileUrlTurnsBackslashesAndColons) {
  EXPECT_EQ(FileUrlOfPath("C:\\DUMP\\INDEX.HTM"), "file:///C|/DUMP/INDEX.HTM");
  std::string path = "D:\\A\\B";
  MakeFileUrlPath(path);
  EXPECT_EQ(path, "D|/A/B");
}

TEST(StringRoutines, TrailingCharactersAndTrimming) {
  std::string text = "C:\\DUMP";
  EnsureTrailing(text, '\\');
  // The second call adds nothing, since the separator is already there.
  EnsureTrailing(text, '\\');
  EXPECT_EQ(text, "C:\\DUMP\\");
  StripTrailing(text, '\\');
  StripTrailing(text, '/');
  EXPECT_EQ(text, "C:\\DUMP");
  // Tab, space, \x01 and CR LF go from both ends; the inner space stays.
  EXPECT_EQ(TrimControls("\t \x01 title text \r\n"), "title text");
  EXPECT_EQ(TrimControls(" \t"), "");
}

TEST(StringRoutines, CaseBlindComparison) {
  EXPECT_TRUE(EqualsNoCase("Users", "USERS"));
  EXPECT_FALSE(EqualsNoCase("User", "Users"));
  EXPECT_TRUE(StartsWithNoCase("HTTP://host", "http://"));
  // "port" starts at index 7 of "The Support page", matched whatever the case.
  EXPECT_EQ(FindNoCase("The Support page", "PORT"), 7u);
  EXPECT_EQ(FindNoCase("abc", "abcd"), std::string_view::npos);
}

TEST(StringRoutines, DecimalNumbersReadLikeScanf) {
  struct Case {
    const char* text;
    std::uint32_t value;
  } cases[] = {
      {"12345", 12345u},  {"  42xyz", 42u},    {"", 0u},   {"abc", 0u}, {"4294967295", 4294967295u},
      {"4294967296", 0u}, {"-1", 4294967295u}, {"+7", 7u},
  };
  // Like scanf %u: leading spaces skipped, digits read until the first other character, no digits
  // gives 0, "-1" wraps to 4294967295, and 4294967296 gives 0.
  for (const Case& c : cases) EXPECT_EQ(ParseUnsigned32(c.text), c.value) << c.text;
  EXPECT_EQ(ParseSigned32("-1"), -1);
  EXPECT_EQ(ParseSigned32("65535"), 65535);
}

TEST(StringRoutines, FormatTextHandlesLongOutput) {
  std::string long_text(3000, 'x');
  // 3000 x's plus two brackets is 3002 characters, so long output is not cut short.
  EXPECT_EQ(FormatText("[%s]", long_text.c_str()).size(), 3002u);
  EXPECT_EQ(FormatText("%d,%d,%d,%d", 1, -2, 3, 4), "1,-2,3,4");
}

TEST(StringRoutines, ShortenPathForLabelDropsLeadingDirectories) {
  auto shorterThan = [](std::size_t width) {
    return [width](std::string_view text) { return text.size() <= width; };
  };
  const std::string path = "C:\\NETSCAPE\\CACHE\\CACHE0\\M0ABCDEF.HTM";
  EXPECT_EQ(ShortenPathForLabel(path, shorterThan(100)), path);
  // The path is 37 characters; dropping NETSCAPE gives exactly 32, dropping CACHE as well gives
  // 26, and at width 5 only the drive, "..." and the file name remain even though that is still
  // too wide.
  EXPECT_EQ(ShortenPathForLabel(path, shorterThan(32)), "C:\\...\\CACHE\\CACHE0\\M0ABCDEF.HTM");
  EXPECT_EQ(ShortenPathForLabel(path, shorterThan(31)), "C:\\...\\CACHE0\\M0ABCDEF.HTM");
  EXPECT_EQ(ShortenPathForLabel(path, shorterThan(5)), "C:\\...\\M0ABCDEF.HTM");
  EXPECT_EQ(ShortenPathForLabel("http://www.host.com/directory/sub/page.htm", shorterThan(36)),
            "http://www.host.com/.../sub/page.htm");
  // With no separator nothing can be dropped, so the name comes back whole.
  EXPECT_EQ(ShortenPathForLabel("NOPATH.HTM", shorterThan(3)), "NOPATH.HTM");
}

}  // namespace
