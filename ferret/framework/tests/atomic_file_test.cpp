#include "framework/atomic_file.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "framework/file_system.h"
#include "framework/tests/scratch_directory.h"

namespace {

std::size_t FilesIn(const ScratchDirectory& scratch) {
  return ListFilesInDirectory(scratch.Directory()).size();
}

TEST(AtomicFile, CommitReplacesTheOldFileAndLeavesNoTemporaryFile) {
  ScratchDirectory scratch;
  std::string path = scratch.Write("INDEX.IDX", "old contents");
  ASSERT_TRUE(WriteFileAtomically(path, "new contents\r\n"));
  EXPECT_EQ(ScratchDirectory::Read(path), "new contents\r\n");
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
  EXPECT_EQ(ScratchDirectory::Read(path), "old contents");
  EXPECT_EQ(FilesIn(scratch), 1u);
}

TEST(AtomicFile, AFolderThatDoesNotExistFailsWithoutCreatingAnything) {
  ScratchDirectory scratch;
  std::string path = scratch.Path("missing") + ScratchDirectory::Separator() + "X.IDX";
  CAtomicFile file;
  EXPECT_FALSE(file.Open(path));
  EXPECT_FALSE(file.Write("x"));
  EXPECT_FALSE(file.Commit());
  EXPECT_FALSE(PathIsFile(path));
}

TEST(AtomicFile, CreatesANewFile) {
  ScratchDirectory scratch;
  std::string path = scratch.Path("NEW.TXT");
  ASSERT_TRUE(WriteFileAtomically(path, ""));
  EXPECT_TRUE(PathIsFile(path));
  EXPECT_EQ(ScratchDirectory::Read(path), "");
}

}  // namespace
