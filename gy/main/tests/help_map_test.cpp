// The help's context map: how the help project is read, and that every help context GY sends
// (the HIDD_ names of its resource header) opens a page of its own that exists.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>

#include "main/help_map.h"
#include "res/resource.h"

namespace {

// Wraps a project text in a stream so every case goes through the same Read entry point a file
// would.
THelpMap MapOf(const std::string& project) {
  std::istringstream stream(project);
  return THelpMap::Read(stream);
}

TEST(HelpMap, JoinsNumbersAndPagesByName) {
  // Only names with a parsable number in [MAP] and a page in [ALIAS] are joined; spaces around
  // names and values are trimmed, and 0x049C is read as hex, 1180. HIDD_BAD, HIDD_EMPTY, the ONLY_
  // names, the ';' line and the [FILES] entry must all be left out.
  THelpMap map = MapOf(
      "[OPTIONS]\nTitle=a=b\n"
      "[MAP]\n HIDD_A = 0x049C \nHIDD_B=1170\nHIDD_ONLY_NUMBER=7\nHIDD_BAD=0x4z\nHIDD_EMPTY=\n; "
      "c=1\n"
      "[ALIAS]\nHIDD_A=font_properties.html\nHIDD_B = ansi_table.html\nHIDD_ONLY_PAGE=x.html\n"
      "HIDD_BAD=y.html\nHIDD_EMPTY=z.html\n"
      "[FILES]\nHIDD_A=ignored.html\n");
  std::map<std::uint32_t, std::string> expected{{1180, "font_properties.html"},
                                                {1170, "ansi_table.html"}};
  EXPECT_EQ(map.Pages(), expected);
  EXPECT_EQ(map.PageFor(0x49C), "font_properties.html");
  EXPECT_EQ(map.PageFor(7), "index.html") << "a number without a page opens the contents";
  EXPECT_EQ(MapOf("").PageFor(1180), "index.html");
  // A stream whose file never opened gives an empty map instead of failing.
  std::ifstream missing("no such folder/gy.hhp");
  EXPECT_TRUE(THelpMap::Read(missing).Pages().empty());
}

// ---- the shipped project against the resource header ------------------------------------

const std::filesystem::path kSource = PROJECT_SOURCE_DIR;

// Reads in binary; a missing file gives an empty string, which the shipped-help test stops on.
std::string ReadText(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

// Every help context of the resource header by name.
std::map<std::string, std::uint32_t> HelpContexts() {
  std::map<std::string, std::uint32_t> contexts;
  std::string header = ReadText(kSource / "gy/res/resource.h");
  // Only defines with decimal values match; a HIDD_ define written in hex would not be collected.
  std::regex define(R"(#define\s+(HIDD_\w+)\s+(\d+))");
  for (std::sregex_iterator it(header.begin(), header.end(), define), end; it != end; ++it)
    contexts[(*it)[1]] = static_cast<std::uint32_t>(std::stoul((*it)[2]));
  return contexts;
}

TEST(ShippedHelp, EveryContextGySendsOpensAPageOfItsOwn) {
  const std::filesystem::path pages = kSource / "docs/help/gy";
  std::string project = ReadText(pages / "gy.hhp");
  ASSERT_FALSE(project.empty()) << "the help project is missing";
  THelpMap map = MapOf(project);

  std::map<std::string, std::uint32_t> contexts = HelpContexts();
  // The header was read: the windows with a help button.
  const std::map<std::string, std::uint32_t> kWindows = {
      {"HIDD_PRINT_SETTINGS", HIDD_PRINT_SETTINGS},
      {"HIDD_ANSI_TABLE", HIDD_ANSI_TABLE},
      {"HIDD_FONT_PROPERTIES", HIDD_FONT_PROPERTIES}};
  // contexts[name] inserts 0 for a name the regex missed, so this fails if the header was not
  // read, instead of the loop below silently checking nothing.
  for (const auto& [name, number] : kWindows) EXPECT_EQ(contexts[name], number) << name;

  std::set<std::string> opened;
  for (const auto& [name, number] : contexts) {
    auto page = map.Pages().find(number);
    // ASSERT stops here, because page is end() and must not be dereferenced below.
    ASSERT_NE(page, map.Pages().end()) << name << " (" << number << ") has no page in the map";
    EXPECT_TRUE(std::filesystem::is_regular_file(pages / page->second))
        << name << " opens " << page->second << ", which does not exist";
    EXPECT_NE(page->second, THelpMap::kContentsPage) << name << " opens only the contents";
    opened.insert(page->second);
  }
  // The set only grows when a page is new, so equal sizes mean no two contexts open the same page.
  EXPECT_EQ(opened.size(), contexts.size()) << "two windows share a help page";
}

}  // namespace
