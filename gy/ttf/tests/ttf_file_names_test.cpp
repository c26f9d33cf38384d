/*
 * Checks that LowerCaseExtension takes the extension of the last path component, after '/' or
 * '\\', in lower case, and that IsFontFileName accepts only .ttf, .otf, .ttc and .otc. A trailing
 * separator or an empty path gives an empty extension.
 */
#include "ttf/ttf_file_names.h"

#include <gtest/gtest.h>

namespace {

struct FileNameCase {
  const char* path;
  const char* extension;
  bool isFont;
};

TEST(FontFileNamesTest, ExtensionOfTheLastComponentInAnyCase) {
  const FileNameCase kCases[] = {
      {"arial.ttf", ".ttf", true},
      {"/usr/share/fonts/FreeSans.OTF", ".otf", true},
      {"C:\\Fonts\\msgothic.TtC", ".ttc", true},
      {"SourceHan.otc", ".otc", true},
      {".ttf", ".ttf", true},
      {"sserife.fon", ".fon", false},
      {"arial.ttf.bak", ".bak", false},
      {"fonts.ttf/readme", "", false},
      {"C:\\fonts.otf\\readme", "", false},
      {"fonts.ttf/", "", false},
      {"", "", false},
  };
  for (const FileNameCase& c : kCases) {
    EXPECT_EQ(LowerCaseExtension(c.path), c.extension) << c.path;
    EXPECT_EQ(IsFontFileName(c.path), c.isFont) << c.path;
  }
}

}  // namespace
