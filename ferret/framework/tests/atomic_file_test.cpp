/*
 * Checks that an atomic write replaces its target only on commit, through a temporary file beside
 * the target. An uncommitted or failed write leaves the target and the folder as they were. Files
 * and symbolic links already at a temporary name are passed over. Also checks that CreateNewFile
 * creates a file only when nothing has its name, and that its flag reports whether the name was
 * taken. Each test works in a fresh ScratchDirectory and counts its entries with FilesIn.
 */
#include "framework/atomic_file.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "framework/file_system.h"
#include "framework/tests/scratch_directory.h"

namespace {

// Counts the folder's entries, which shows whether a temporary file is left beside the target.
std::size_t FilesIn(const ScratchDirectory& scratch) {
  return ListFilesInDirectory(scratch.Directory()).size();
}

TEST(AtomicFile, CommitReplacesTheOldFileAndLeavesNoTemporaryFile) {
  ScratchDirectory scratch;
  std::string path = scratch.Write("INDEX.IDX", "old contents");
  ASSERT_TRUE(WriteFileAtomically(path, "new contents\r\n"));
  EXPECT_EQ(ScratchDirectory::Read(path), "new contents\r\n");
  // Only the target is left once the commit is done.
  EXPECT_EQ(FilesIn(scratch), 1u);
}

TEST(AtomicFile, AnUncommittedFileLeavesTheOldOneIntact) {
  ScratchDirectory scratch;
  std::string path = scratch.Write("INDEX.IDX", "old contents");
  {
    CAtomicFile file;
    ASSERT_TRUE(file.Open(path));
    ASSERT_TRUE(file.Write("half a new fi"));
    EXPECT_EQ(FilesIn(scratch), 2u);  // the temporary file lies beside the target
  }
  // The file object ended without Commit: the old bytes stay and the temporary file is gone.
  EXPECT_EQ(ScratchDirectory::Read(path), "old contents");
  EXPECT_EQ(FilesIn(scratch), 1u);
}

TEST(AtomicFile, AFolderThatDoesNotExistFailsWithoutCreatingAnything) {
  ScratchDirectory scratch;
  std::string path = scratch.Path("missing") + ScratchDirectory::Separator() + "X.IDX";
  CAtomicFile file;
  EXPECT_FALSE(file.Open(path));
  // After a failed Open, Write and Commit fail too rather than writing anywhere.
  EXPECT_FALSE(file.Write("x"));
  EXPECT_FALSE(file.Commit());
  EXPECT_FALSE(PathIsFile(path));
}

TEST(AtomicFile, CreatesANewFile) {
  ScratchDirectory scratch;
  std::string path = scratch.Path("NEW.TXT");
  // Empty contents still create the file.
  ASSERT_TRUE(WriteFileAtomically(path, ""));
  EXPECT_TRUE(PathIsFile(path));
  EXPECT_EQ(ScratchDirectory::Read(path), "");
}

// Another writer's temporary file (one created a moment ago beside the same target, or left by
// a crash) is passed over, never opened, whatever it is: a file keeps its bytes, and a link is
// not followed to create or truncate the file it points at.
TEST(AtomicFile, AnotherWritersTemporaryFileIsPassedOverUntouched) {
  ScratchDirectory scratch;
  const std::string path = scratch.Path("X.IDX");
  // This is the name the writer would try first, so it must move on to another one.
  const std::string theirs = scratch.Write("X.IDX.~0.tmp", "another writer's bytes");
  ASSERT_TRUE(WriteFileAtomically(path, "mine"));
  EXPECT_EQ(ScratchDirectory::Read(path), "mine");
  EXPECT_EQ(ScratchDirectory::Read(theirs), "another writer's bytes");
}

TEST(AtomicFile, ALinkAtATemporaryNameIsNotFollowed) {
  ScratchDirectory scratch;
  const std::string path = scratch.Path("X.IDX");
  const std::string victim = scratch.Path("VICTIM");
  std::error_code error;
  std::filesystem::create_symlink(victim, scratch.Path("X.IDX.~0.tmp"), error);
  // Creating symbolic links can need privileges on Windows, so the test is skipped where that
  // fails.
  if (error) GTEST_SKIP() << "no symbolic links here: " << error.message();
  ASSERT_TRUE(WriteFileAtomically(path, "mine"));
  EXPECT_EQ(ScratchDirectory::Read(path), "mine");
  // The file the link points at was never created, so the link was not followed.
  EXPECT_FALSE(std::filesystem::exists(victim));
}

TEST(CreateNewFile, CreatesOnlyWhereNothingHasTheName) {
  ScratchDirectory scratch;
  // Starting with true shows that a successful create clears the flag.
  bool taken = true;
  const int created = CreateNewFile(scratch.Path("NEW.DAT"), &taken);
  ASSERT_GE(created, 0);
  EXPECT_FALSE(taken);
  EXPECT_TRUE(WriteAllToFile(created, "new bytes"));
  EXPECT_TRUE(CloseFile(created));
  EXPECT_EQ(ScratchDirectory::Read(scratch.Path("NEW.DAT")), "new bytes");

  // The second create on the same name fails, reports the name as taken and keeps the existing
  // bytes.
  EXPECT_EQ(CreateNewFile(scratch.Path("NEW.DAT"), &taken), -1);
  EXPECT_TRUE(taken);
  EXPECT_EQ(ScratchDirectory::Read(scratch.Path("NEW.DAT")), "new bytes");

  const std::string inMissingFolder =
      scratch.Path("missing") + ScratchDirectory::Separator() + "X.DAT";
  EXPECT_EQ(CreateNewFile(inMissingFolder, &taken), -1);
  // A missing folder also fails but is not reported as taken, so callers can tell the two failures
  // apart.
  EXPECT_FALSE(taken);
}

}  // namespace
