// Files a dump writes in place, and pages read whole.
#include "entries/file_io.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "entries/tests/file_size_limit.h"
#include "framework/file_system.h"
#include "framework/tests/scratch_directory.h"

namespace {

TEST(NewFile, IsWrittenUnderItsFinalNameAndNoOther) {
  ScratchDirectory dir;
  // A CNewFile is created under its final name, written in pieces, and kept only by Commit.
  CNewFile file;
  ASSERT_TRUE(file.Create(dir.Path("PAGE.HTM")));
  ASSERT_TRUE(file.Write("<html>"));
  // While it is written, the page is the only file of the folder: no temporary name.
  EXPECT_EQ(ListFilesInDirectory(dir.Directory()), std::vector<std::string>{"PAGE.HTM"});
  ASSERT_TRUE(file.Write(std::string(100000, 'x')));
  ASSERT_TRUE(file.Commit());
  EXPECT_EQ(ScratchDirectory::Read(dir.Path("PAGE.HTM")), "<html>" + std::string(100000, 'x'));
  EXPECT_EQ(ListFilesInDirectory(dir.Directory()), std::vector<std::string>{"PAGE.HTM"});
}

TEST(NewFile, NeverWritesOverAnExistingFile) {
  ScratchDirectory dir;
  const std::string path = dir.Write("OLD.HTM", "the old page");
  CNewFile file;
  // Create refuses a path that already exists; the later Write and Commit then fail too, and the
  // old bytes stay.
  EXPECT_FALSE(file.Create(path));
  EXPECT_FALSE(file.Write("new"));
  EXPECT_FALSE(file.Commit());
  EXPECT_EQ(ScratchDirectory::Read(path), "the old page");
  // The dump's writer replaces such a file the safe way instead.
  EXPECT_TRUE(WriteFileAsNew(path, "the new page"));
  EXPECT_EQ(ScratchDirectory::Read(path), "the new page");
  EXPECT_TRUE(WriteFileAsNew(dir.Path("NEW.HTM"), "a new page"));
  EXPECT_EQ(ScratchDirectory::Read(dir.Path("NEW.HTM")), "a new page");
  // WriteFileAsNew replaced OLD.HTM and created NEW.HTM without leaving any other file behind, so
  // the folder holds exactly two.
  EXPECT_EQ(ListFilesInDirectory(dir.Directory()).size(), 2u);
}

TEST(NewFile, AFileNotCommittedLeavesNothingUnderItsName) {
  ScratchDirectory dir;
  {
    // Going out of scope without Commit removes what was written.
    CNewFile abandoned;
    ASSERT_TRUE(abandoned.Create(dir.Path("A.HTM")));
    ASSERT_TRUE(abandoned.Write("half a page"));
  }
  CNewFile discarded;
  ASSERT_TRUE(discarded.Create(dir.Path("B.HTM")));
  ASSERT_TRUE(discarded.Write("half a page"));
  // Discard drops the file at once, and a Commit after it fails.
  discarded.Discard();
  EXPECT_FALSE(discarded.Commit());
  EXPECT_TRUE(ListFilesInDirectory(dir.Directory()).empty());
}

TEST(NewFile, AWriteThatFailsHalfWayLeavesNoPage) {
  // The failing write needs the POSIX file size limit, so the test is skipped where that is
  // missing.
  if (!FileSizeLimit::kAvailable) GTEST_SKIP() << "no file size limit to make a write fail";
  ScratchDirectory dir;
  const std::string page = "<html>" + std::string(5000, 'x') + "</html>";
  {
    // Writes past 1000 bytes fail while the limit lives; the page is 5013 bytes, so its one Write
    // fails part way.
    FileSizeLimit limit(1000);
    CNewFile file;
    ASSERT_TRUE(file.Create(dir.Path("PAGE.HTM")));
    EXPECT_FALSE(file.Write(page));
    EXPECT_FALSE(file.Commit());
    // WriteFileAsNew fails the same way for a page over the limit.
    EXPECT_FALSE(WriteFileAsNew(dir.Path("OTHER.HTM"), page));
  }
  // Nothing of either failed write is left in the folder.
  EXPECT_TRUE(ListFilesInDirectory(dir.Directory()).empty());
}

// A text of more than one comparison block, and files that hold it or differ from it.
const std::string kText = std::string(40000, 'x') + "<p>end</p>";
// One file's content to compare with kText, and whether it equals kText byte for byte; the
// variants differ at the first byte, at the last byte, or in length by one.
struct Variant {
  const char* name;
  std::string bytes;
  bool same;
};
const Variant kVariants[] = {
    {"the same bytes", kText, true},
    {"the last byte differs", kText.substr(0, kText.size() - 1) + "!", false},
    {"the first byte differs", "y" + kText.substr(1), false},
    {"one byte shorter", kText.substr(0, kText.size() - 1), false},
    {"one byte longer", kText + "\n", false},
    {"empty", "", false},
};

// Rewriting a file with what it holds leaves it alone, date and all; any difference, however
// far into the file, replaces it.
TEST(WriteFileIfChanged, RewritesOnlyAFileThatDiffers) {
  ScratchDirectory dir;
  // Each file is dated a week back, so a file left alone keeps that date and a rewritten one gets
  // a newer date.
  const auto lastWeek = std::filesystem::file_time_type::clock::now() - std::chrono::hours(24 * 7);
  for (const Variant& v : kVariants) {
    const std::string path = dir.Write("INDEX.HTM", v.bytes);
    std::filesystem::last_write_time(path, lastWeek);
    const auto stored = std::filesystem::last_write_time(path);
    ASSERT_TRUE(WriteFileIfChanged(path, kText)) << v.name;
    EXPECT_EQ(ScratchDirectory::Read(path), kText) << v.name;
    // The stored date survives only when the bytes were already kText, though every variant ends
    // up holding kText.
    EXPECT_EQ(std::filesystem::last_write_time(path) == stored, v.same) << v.name;
  }
  // A file that does not exist yet is simply written.
  ASSERT_TRUE(WriteFileIfChanged(dir.Path("NEW.HTM"), kText));
  EXPECT_EQ(ScratchDirectory::Read(dir.Path("NEW.HTM")), kText);
}

TEST(FileBuffer, EachReadHoldsThatFileAloneWhateverCameBefore) {
  using Result = CFileBuffer::Result;
  ScratchDirectory dir;
  // A NUL and a 0x1A byte at the start check that the read is binary and does not stop early; at
  // over 70000 bytes it is also far larger than the files around it.
  const std::string large = std::string("a\0b\x1A", 4) + std::string(70000, 'z');
  // Short files after large ones, and an empty file, show that nothing from an earlier read
  // lingers in the view.
  const std::vector<std::string> files = {"<p>first</p>", large, "<p>after</p>", "", large + "!"};
  CFileBuffer buffer;
  for (std::size_t i = 0; i < files.size(); ++i) {
    ASSERT_EQ(buffer.Read(dir.Write("P" + std::to_string(i) + ".HTM", files[i])), Result::kRead)
        << i;
    EXPECT_EQ(buffer.View(), files[i]) << i;
  }
  // A file over the limit is not read; one at the limit is.
  EXPECT_EQ(buffer.Read(dir.Path("P1.HTM"), large.size() - 1), Result::kTooLarge);
  EXPECT_TRUE(buffer.View().empty());
  ASSERT_EQ(buffer.Read(dir.Path("P1.HTM"), large.size()), Result::kRead);
  EXPECT_EQ(buffer.View(), large);
  // A missing file gives kUnreadable and also leaves the view empty.
  EXPECT_EQ(buffer.Read(dir.Path("MISSING.HTM")), Result::kUnreadable);
  EXPECT_TRUE(buffer.View().empty());
}

TEST(FilesHoldSameBytes, ComparesEveryBlockAndTheLengths) {
  ScratchDirectory dir;
  const std::string original = dir.Write("A.HTM", kText);
  for (const Variant& v : kVariants)
    EXPECT_EQ(FilesHoldSameBytes(original, dir.Write("B.HTM", v.bytes)), v.same) << v.name;
  // Two empty files hold the same bytes.
  EXPECT_TRUE(FilesHoldSameBytes(dir.Write("E1.HTM", ""), dir.Write("E2.HTM", "")));
  // A missing file on either side counts as different.
  EXPECT_FALSE(FilesHoldSameBytes(original, dir.Path("MISSING.HTM")));
  EXPECT_FALSE(FilesHoldSameBytes(dir.Path("MISSING.HTM"), original));
}

}  // namespace
