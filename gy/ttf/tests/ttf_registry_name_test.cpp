/*
 * Checks the registry value name built from a font file's name and the full names of its faces.
 * The names are joined by " & ", followed by " (OpenType)" only for a .otf extension in any case,
 * otherwise " (TrueType)": this includes .otc collections and files with no extension. No names
 * give an empty string.
 */
#include "ttf/ttf_registry_name.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct RegistryNameCase {
  const char* fileName;
  std::vector<std::string> fullNames;
  const char* valueName;
};

TEST(FontRegistryValueNameTest, AsWindowsNamesInstalledFonts) {
  const RegistryNameCase kCases[] = {
      {"arial.ttf", {"Arial"}, "Arial (TrueType)"},
      {"C:\\Fonts\\Cantarell-Regular.otf", {"Cantarell Regular"}, "Cantarell Regular (OpenType)"},
      {"/usr/share/fonts/FREESANS.OTF", {"FreeSans"}, "FreeSans (OpenType)"},
      {"cambria.ttc", {"Cambria", "Cambria Math"}, "Cambria & Cambria Math (TrueType)"},
      {"wqy-microhei.TTC", {"A", "B", "C"}, "A & B & C (TrueType)"},
      {"SourceHan.otc", {"Han Sans", "Han Sans HW"}, "Han Sans & Han Sans HW (TrueType)"},
      {"single.ttc", {"Only"}, "Only (TrueType)"},
      // The extension is the file's, not a folder's.
      {"fonts.otf\\plain.ttf", {"Plain"}, "Plain (TrueType)"},
      {"noextension", {"Bare"}, "Bare (TrueType)"},
      {"arial.ttf", {}, ""},
  };
  for (const RegistryNameCase& c : kCases) {
    EXPECT_EQ(FontRegistryValueName(c.fileName, c.fullNames), c.valueName) << c.fileName;
  }
}

}  // namespace
