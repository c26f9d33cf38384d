/*
 * Checks TagCodeOfName on every link tag name, including the IMAGE alias. It also checks near
 * misses that share a length or first letter with a link tag, closing tags, lower-case names and
 * the empty name, all of which must give kTagNone.
 */
#include "html/tag_table.h"

#include <gtest/gtest.h>

#include <string_view>

namespace {

TEST(TagTable, NamesTheLinkTagsAndNothingElse) {
  struct Case {
    std::string_view name;
    TagCode code;
  } cases[] = {
      {"A", kTagA},
      {"IMG", kTagImg},
      {"IMAGE", kTagImg},
      {"AREA", kTagArea},
      {"BASE", kTagBase},
      {"BODY", kTagBody},
      {"FORM", kTagForm},
      {"LINK", kTagLink},
      {"META", kTagMeta},
      {"EMBED", kTagEmbed},
      {"FRAME", kTagFrame},
      {"SCRIPT", kTagScript},
      {"APPLET", kTagApplet},
      {"BGSOUND", kTagBgSound},
      // Near misses: other lengths, other letters, a closing tag, lower case.
      {"", kTagNone},
      {"B", kTagNone},
      {"AB", kTagNone},
      {"IMGS", kTagNone},
      {"BASX", kTagNone},
      {"BODX", kTagNone},
      {"BXSE", kTagNone},
      {"AREB", kTagNone},
      {"FRAMES", kTagNone},
      {"SCRIPX", kTagNone},
      {"APPLEX", kTagNone},
      {"XPPLET", kTagNone},
      {"BGSOUNX", kTagNone},
      {"/A", kTagNone},
      {"/SCRIPT", kTagNone},
      {"a", kTagNone},
      {"img", kTagNone},
      {"!--", kTagNone},
  };
  // The near misses reach different branches of the length and first-letter switch; for example,
  // "BXSE" reaches the BODY compare and "XPPLET" the APPLET one.
  for (const Case& c : cases) EXPECT_EQ(TagCodeOfName(c.name), c.code) << c.name;
}

}  // namespace
