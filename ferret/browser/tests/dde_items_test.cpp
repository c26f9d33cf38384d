/*
 * Checks the texts built for the browsers' DDE verbs and the bounded parsing of the texts a
 * browser sends back: an OpenUrl item into URL and window id, and window info into a title. Each
 * case pairs an input with the exact result expected.
 */
#include "browser/dde_items.h"

#include <gtest/gtest.h>

namespace ferret::browser {
namespace {

TEST(DdeItemsTest, VerbTextsAsTheBrowsersExpectThem) {
  // The fragment follows the URL after '#', Revisit puts a tab inside the closing quote, and
  // Explorer's command has 1 where Opera's leaves that field empty.
  const std::pair<std::string, std::string> cases[] = {
      {OpenUrlItem("file:///C:/T/A.HTM", "top", 7), "\"file:///C:/T/A.HTM#top\",\"\",7,\"\","},
      {OpenUrlItem("http://h/", "", -1), "\"http://h/\",\"\",-1,\"\","},
      {RevisitItem("http://h/p", 12), "\"http://h/p\t\",\"\",12,\"\","},
      {ExplorerOpenUrlCommand("http://h/", "a"), "\"http://h/#a\",,-1,1,,,,\"\""},
      {OperaOpenUrlCommand("http://h/", ""), "\"http://h/\",,-1,,,,,\"\""},
      {ProtocolItem("CACHEFERRET", "off&on"), "\"CACHEFERRET\",\"off&on\""},
  };
  for (const auto& [made, expected] : cases) EXPECT_EQ(made, expected);
}

TEST(DdeItemsTest, OpenUrlItemsFromTheBrowserAreReadWithinBounds) {
  struct Case {
    std::string item;
    std::optional<std::string> url;
    std::int32_t windowId;
  };
  const std::string longUrl(600, 'a');
  // In the 506-character case the closing quote is character 507 and the separator fills 508 to
  // 511, so the id starts at 512, past the bound, and reads as 0. An id beyond the int32 range
  // clamps to 2147483647.
  const Case cases[] = {
      {"\"http://h/p.html\",\"\",7,", "http://h/p.html", 7},
      {"\"http://h/\",\"\",-3,\"\",", "http://h/", -3},
      {"\"http://h/\"", "http://h/", 0},  // no window id: nothing read past the end
      {"\"http://h/\",\"\",99999999999,", "http://h/", 2147483647},
      {"\"no closing quote", std::nullopt, 0},
      {"\"", std::nullopt, 0},
      {"", std::nullopt, 0},
      {"\"" + longUrl + "\",\"\",1,", std::nullopt, 0},  // the quote lies past 512 characters
      {"\"" + std::string(506, 'b') + "\",\"\",42,", std::string(506, 'b'), 0},  // id cut off
  };
  for (const Case& c : cases) {
    std::optional<OpenUrlRequest> request = ParseOpenUrlItem(c.item);
    // Only the first 40 characters go into a failure message, because an item can be 600
    // characters long.
    ASSERT_EQ(request.has_value(), c.url.has_value()) << c.item.substr(0, 40);
    if (!request) continue;
    EXPECT_EQ(request->url, *c.url);
    EXPECT_EQ(request->windowId, c.windowId) << c.item.substr(0, 40);
  }
}

TEST(DdeItemsTest, WindowTitleIsTheSecondQuotedTextAndBounded) {
  // A comma inside the first quoted text does not split it. An unterminated title runs to the end,
  // and a long one is cut to kMaxWindowTitle.
  EXPECT_EQ(WindowTitleOfInfo("\"http://h/a,b\",\"Home page\""), "Home page");
  EXPECT_EQ(WindowTitleOfInfo("\"http://h/\",\"unterminated"), "unterminated");
  EXPECT_EQ(WindowTitleOfInfo("\"http://h/\",\"" + std::string(1000, 'x') + "\"")->size(),
            kMaxWindowTitle);
  EXPECT_EQ(WindowTitleOfInfo("\"http://h/\""), std::nullopt);
  EXPECT_EQ(WindowTitleOfInfo("no quotes"), std::nullopt);
  EXPECT_EQ(WindowTitleOfInfo(""), std::nullopt);
}

}  // namespace
}  // namespace ferret::browser
