/*
 * Exercises CDirList, which holds the file names of one directory, given as a list or read from
 * disk. Find matches a name without case and answers yes at most once for each time the name is
 * listed. Names with the same checksum are still told apart, and sub-directories are left out of a
 * listing read from disk.
 */
#include "entries/dir_list.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "framework/tests/scratch_directory.h"

namespace {

TEST(DirList, MatchesNamesWithoutCaseAndEachNameOnce) {
  CDirList list("C:\\CACHE\\", {"M0ABCDEF.GIF", "index.htm", "CACHE1.HTM"});
  EXPECT_TRUE(list.Find("m0abcdef.gif"));
  // A successful Find uses the name up, so the same name in any case is not found again.
  EXPECT_FALSE(list.Find("M0ABCDEF.GIF"));  // used up
  EXPECT_TRUE(list.Find("INDEX.HTM"));
  EXPECT_FALSE(list.Find("cache2.htm"));
  EXPECT_TRUE(list.Find("cache1.htm"));
  EXPECT_FALSE(list.Find(""));
}

TEST(DirList, NamesWithTheSameChecksumAreToldApart) {
  // "AB" and "BA" share their checksum.
  ASSERT_EQ(CDirList::Checksum("AB"), CDirList::Checksum("ba"));
  CDirList list("dir", {"AB", "BA", "AB"});
  EXPECT_TRUE(list.Find("ba"));
  EXPECT_FALSE(list.Find("ba"));
  EXPECT_TRUE(list.Find("ab"));
  // "AB" was listed twice, so it can be found twice before Find fails.
  EXPECT_TRUE(list.Find("ab"));  // listed twice
  EXPECT_FALSE(list.Find("ab"));
  // Case is folded before summing: "aA" checksums the same as 'A' + 'A', which is 65 + 65 = 130
  // kept to one byte.
  EXPECT_EQ(CDirList::Checksum("aA"), static_cast<unsigned char>(('A' + 'A') & 0xFF));
}

TEST(DirList, ListsTheFilesOfADirectoryButNotItsSubDirectories) {
  ScratchDirectory scratch;
  scratch.Write("FAT.DB", "x");
  scratch.Write("M0AAAAAA.HTM", "y");
  std::filesystem::create_directory(scratch.Path("SUBDIR"));
  CDirList list(scratch.Directory());
  EXPECT_EQ(list.Count(), 2u);
  EXPECT_TRUE(list.Find("m0aaaaaa.htm"));
  EXPECT_FALSE(list.Find("SUBDIR"));
}

}  // namespace
