/*
 * Checks IsFolderFontFile against a table of names, each tried without and with OpenType.
 */
#include "folder/font_file_kinds.h"

#include <gtest/gtest.h>

namespace {

TEST(FolderFontFiles, TrueTypeAlwaysOpenTypeAndCollectionsOnRequest) {
  struct Case {
    const char* name;
    bool withoutOpenType, withOpenType;
  };
  // Extensions match in any case. "font.ttf.bak" and "fonts.ttf\readme" both expect false, so only
  // the name's final extension counts.
  const Case kCases[] = {
      {"arial.ttf", true, true},      {"ARIAL.TTF", true, true},
      {"Cantarell.otf", false, true}, {"cambria.TTC", false, true},
      {"SourceHan.otc", false, true}, {"notes.txt", false, false},
      {"font.ttf.bak", false, false}, {"fonts.ttf\\readme", false, false},
      {"ttf", false, false},          {".ttfx", false, false},
  };
  for (const Case& c : kCases) {
    EXPECT_EQ(IsFolderFontFile(c.name, false), c.withoutOpenType) << c.name;
    EXPECT_EQ(IsFolderFontFile(c.name, true), c.withOpenType) << c.name;
  }
}

}  // namespace
