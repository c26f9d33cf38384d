// The help's context map: how the help project is read, and that every help context the
// program sends (read from its resource scripts) opens a page that exists.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>

#include "framework/help_map.h"

namespace {

CHelpMap MapOf(const std::string& project) {
  std::istringstream stream(project);
  return CHelpMap::Read(stream);
}

TEST(HelpMap, JoinsNumbersAndPagesByName) {
  CHelpMap map = MapOf(
      "[OPTIONS]\nTitle=x=y\n"
      "[MAP]\n HIDR_A = 0x20080 \nHIDD_B=131178\nHIDC_ONLY_NUMBER=0x50001\nHBAD=0x2z\n; c=1\n"
      "[ALIAS]\nHIDR_A=index.html\nHIDD_B = settings_paths.html\nHONLY_PAGE=x.html\nHBAD=y.html\n"
      "[FILES]\nHIDR_A=ignored.html\n");
  std::map<std::uint32_t, std::string> expected{{0x20080, "index.html"},
                                                {131178, "settings_paths.html"}};
  EXPECT_EQ(map.Pages(), expected);
  EXPECT_EQ(map.PageFor(131178), "settings_paths.html");
  EXPECT_EQ(map.PageFor(0x50001), CHelpMap::kContentsPage);  // a number without a page
}

TEST(HelpMap, EmptyOrMissingProjectOpensTheContents) {
  std::ifstream missing("no such folder/ferret.hhp");
  EXPECT_TRUE(CHelpMap::Read(missing).Pages().empty());
  EXPECT_EQ(MapOf("").PageFor(0x20080), "index.html");
}

// ---- the shipped project against the resource scripts ----------------------------------

const std::filesystem::path kSource = PROJECT_SOURCE_DIR;

std::string ReadText(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

std::map<std::string, std::uint32_t> ResourceNumbers() {
  std::map<std::string, std::uint32_t> numbers;
  std::string header = ReadText(kSource / "ferret/res/resource.h");
  std::regex define(R"(#define\s+(\w+)\s+(\d+))");
  for (std::sregex_iterator it(header.begin(), header.end(), define), end; it != end; ++it)
    numbers[(*it)[1]] = static_cast<std::uint32_t>(std::stoul((*it)[2]));
  return numbers;
}

std::vector<std::string> NamesIn(const std::string& text, const std::regex& pattern) {
  std::vector<std::string> names;
  for (std::sregex_iterator it(text.begin(), text.end(), pattern), end; it != end; ++it)
    names.push_back((*it)[1]);
  return names;
}

struct SentContext {
  std::string what;  // the resource name, for the message
  std::uint32_t context;
};

// Every context the framework sends: F1 and the help mode over the frame and each document
// type, the help mode over each toolbar button, F1 and "?" on each options page and control.
std::vector<SentContext> ContextsTheProgramSends() {
  std::map<std::string, std::uint32_t> numbers = ResourceNumbers();
  std::vector<SentContext> sent;
  for (const auto& [name, number] : numbers)
    if (name == "IDR_MAINFRAME" || std::regex_match(name, std::regex("IDR_\\w+TYPE")))
      sent.push_back({name, kResourceHelpBase + number});

  std::string script = ReadText(kSource / "ferret/res/ferret.rc");
  std::smatch toolbar;
  EXPECT_TRUE(std::regex_search(script, toolbar,
                                std::regex(R"(#define MAIN_TOOLBAR_BUTTONS([^#]*?)\n\n)")));
  for (const std::string& name : NamesIn(toolbar.str(1), std::regex(R"(BUTTON\s+(\w+))")))
    sent.push_back({name, kCommandHelpBase + numbers.at(name)});

  std::string dialogs = ReadText(kSource / "ferret/res/dialogs.rc");
  std::regex page(R"((IDD_PAGE_\w+)\s+DIALOGEX[\s\S]*?BEGIN([\s\S]*?)\nEND)");
  for (std::sregex_iterator it(dialogs.begin(), dialogs.end(), page), end; it != end; ++it) {
    sent.push_back({(*it)[1], kResourceHelpBase + numbers.at((*it)[1])});
    for (const std::string& control : NamesIn((*it)[2], std::regex(R"(\b(IDC_\w+))")))
      if (control != "IDC_STATIC")
        sent.push_back({control, kControlHelpBase + numbers.at(control)});
  }
  return sent;
}

TEST(ShippedHelp, EveryContextTheProgramSendsOpensItsOwnPage) {
  const std::filesystem::path pages = kSource / "docs/help/ferret";
  std::ifstream project(pages / "ferret.hhp");
  ASSERT_TRUE(project) << "the help project is missing";
  CHelpMap map = CHelpMap::Read(project);

  std::vector<SentContext> sent = ContextsTheProgramSends();
  std::set<std::string> kinds;
  for (const SentContext& context : sent) kinds.insert(context.what.substr(0, 4));
  // The scripts were read: frame and types, toolbar commands, pages and their controls.
  EXPECT_EQ(kinds, (std::set<std::string>{"IDR_", "ID_F", "ID_A", "ID_C", "ID_D", "ID_I", "ID_L",
                                          "IDD_", "IDC_"}));
  for (const SentContext& context : sent) {
    auto page = map.Pages().find(context.context);
    ASSERT_NE(page, map.Pages().end()) << context.what << " has no page in the context map";
    EXPECT_TRUE(std::filesystem::is_regular_file(pages / page->second))
        << context.what << " opens " << page->second << ", which does not exist";
  }
  // Each options page opens its own page of the help, and so do its controls.
  std::map<std::uint32_t, std::string> pageOfDialog;
  for (const SentContext& context : sent)
    if (context.what.starts_with("IDD_PAGE_"))
      pageOfDialog[context.context] = map.PageFor(context.context);
  std::set<std::string> distinct;
  for (const auto& [dialog, file] : pageOfDialog) distinct.insert(file);
  EXPECT_EQ(distinct.size(), pageOfDialog.size()) << "two options pages share a help page";
  EXPECT_EQ(map.PageFor(kResourceHelpBase + ResourceNumbers().at("IDD_PAGE_GRAB")),
            "settings_grab.html");
  EXPECT_EQ(map.PageFor(kControlHelpBase + ResourceNumbers().at("IDC_PROXY_PORT")),
            "settings_grab.html");
}

}  // namespace
