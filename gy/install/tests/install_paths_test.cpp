/*
 * Checks the path helpers without touching the disk. Names and folders split at either separator,
 * and a bare name has an empty folder. Paths match across case and separator but not across length
 * or name. The Recycle Bin buffer takes 254 characters with both trailing zeros and refuses 255,
 * far longer and empty paths.
 */
#include "install/install_paths.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(InstallPaths, SplitsPathsAtEitherSeparator) {
  EXPECT_EQ(FileNameOf("C:\\Fonts\\arial.ttf"), "arial.ttf");
  EXPECT_EQ(FolderOf("C:\\Fonts\\arial.ttf"), "C:\\Fonts\\");
  EXPECT_EQ(FileNameOf("Z:/usr/share/a.otf"), "a.otf");
  EXPECT_EQ(FileNameOf("arial.ttf"), "arial.ttf");
  EXPECT_EQ(FolderOf("arial.ttf"), "");
}

TEST(InstallPaths, TellsTheSameFileWhateverTheCaseAndSeparator) {
  EXPECT_TRUE(SamePath("C:\\Windows\\Fonts\\ARIAL.TTF", "c:/windows/fonts/arial.ttf"));
  EXPECT_FALSE(SamePath("C:\\Fonts\\arial.ttf", "C:\\Fonts\\arial.ttf2"));
  EXPECT_FALSE(SamePath("C:\\Fonts\\a.ttf", "C:\\Fonts\\b.ttf"));
}

TEST(InstallPaths, TheRecycleBinBufferHoldsAtMost254Characters) {
  std::string fits(254, 'a');
  auto buffer = RecycleBinBuffer(fits);
  ASSERT_TRUE(buffer.has_value());
  // data() reads up to the first zero, so this also proves the copy ends exactly at byte 254.
  EXPECT_EQ(std::string(buffer->data()), fits);
  EXPECT_EQ((*buffer)[254], '\0');
  EXPECT_EQ((*buffer)[255], '\0');
  EXPECT_FALSE(RecycleBinBuffer(std::string(255, 'a')).has_value());
  EXPECT_FALSE(RecycleBinBuffer(std::string(4000, 'a')).has_value());
  EXPECT_FALSE(RecycleBinBuffer("").has_value());
}

}  // namespace
