// The file finder over a small folder tree made for the test.
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "folder/font_finder.h"
#include "testsupport/program_under_test.h"

namespace {

namespace fs = std::filesystem;

class FontFinder : public testing::Test {
 protected:
  // Rebuilds the tree each time. It has five folders (the root, sub, sub/deeper, other, empty) and
  // nine files, of which e.txt is the only non-font.
  void SetUp() override {
    root = fs::path(TEST_BINARY_DIR) / "finder";
    fs::remove_all(root);
    for (const char* file : {"a.ttf", "B.TTF", "c.otf", "d.ttc", "e.txt", "sub/f.ttf",
                             "sub/deeper/g.otc", "sub/deeper/h.ttf", "other/i.otf"}) {
      fs::create_directories((root / file).parent_path());
      std::ofstream(root / file) << "x";
    }
    // The empty folder is still entered when recursing and counts toward the five entered folders,
    // though it holds nothing.
    fs::create_directories(root / "empty");
    // Hiding a.ttf checks that hidden files are still found.
    SetFileAttributesA(Windows(root / "a.ttf").c_str(), FILE_ATTRIBUTE_HIDDEN);
  }
  void TearDown() override {
    SetFileAttributesA(Windows(root / "a.ttf").c_str(), FILE_ATTRIBUTE_NORMAL);
    fs::remove_all(root);
  }
  static std::string Windows(const fs::path& path) {
    return testsupport::WindowsPath(path.string());
  }
  // The names found below the root, sorted, with forward slashes.
  std::vector<std::string> Relative(const std::vector<std::string>& found) const {
    std::string prefix = Windows(root) + "\\";
    std::vector<std::string> names;
    for (std::string path : found) {
      EXPECT_EQ(path.compare(0, prefix.size(), prefix), 0) << path;
      // Strips the root prefix and turns separators around, so "root\sub\f.ttf" becomes
      // "sub/f.ttf".
      path.erase(0, prefix.size());
      std::replace(path.begin(), path.end(), '\\', '/');
      names.push_back(path);
    }
    // Names are sorted by byte, so uppercase "B.TTF" comes before "a.ttf" in the expected lists.
    std::sort(names.begin(), names.end());
    return names;
  }
  fs::path root;
  std::vector<std::string> entered;
  TFolderEntered record = [this](const std::string& folder) {
    entered.push_back(folder);
    return true;
  };
};

TEST_F(FontFinder, FindsTheFontFilesOfAFolderAndOnRequestOfItsSubFolders) {
  struct Case {
    bool recurse, openType;
    std::vector<std::string> expected;
    size_t folders;
  };
  // Without recursion only the root is entered; with it, all five folders are. OpenType adds
  // c.otf, d.ttc, i.otf and g.otc, and e.txt never appears.
  const Case kCases[] = {
      {false, false, {"B.TTF", "a.ttf"}, 1},
      {false, true, {"B.TTF", "a.ttf", "c.otf", "d.ttc"}, 1},
      {true, false, {"B.TTF", "a.ttf", "sub/deeper/h.ttf", "sub/f.ttf"}, 5},
      {true,
       true,
       {"B.TTF", "a.ttf", "c.otf", "d.ttc", "other/i.otf", "sub/deeper/g.otc", "sub/deeper/h.ttf",
        "sub/f.ttf"},
       5},
  };
  for (const Case& c : kCases) {
    entered.clear();
    // The start folder is passed without a trailing backslash, and the first entered folder shows
    // that one was added.
    auto found = FindFontFiles({Windows(root), c.recurse, c.openType}, record);
    ASSERT_TRUE(found.has_value());
    EXPECT_EQ(Relative(*found), c.expected) << c.recurse << c.openType;
    EXPECT_EQ(entered.size(), c.folders);
    EXPECT_EQ(entered.front(), Windows(root) + "\\");
  }
}

TEST_F(FontFinder, StopsWhereTheListenerSaysSo) {
  int calls = 0;
  // The listener answers true on calls one and two and false on the third. The search stops there
  // and yields no list.
  auto found = FindFontFiles({Windows(root) + "\\", true, true},
                             [&](const std::string&) { return ++calls < 3; });
  EXPECT_FALSE(found.has_value());
  EXPECT_EQ(calls, 3);
  // A folder that does not exist holds nothing.
  found = FindFontFiles({Windows(root / "missing"), true, true}, record);
  ASSERT_TRUE(found.has_value());
  EXPECT_TRUE(found->empty());
}

}  // namespace
