/*
 * Checks the entity decoder against a table of inputs, checks the size, content and order of the
 * entity table, and checks the encoder on markup and Latin-1 text. It also checks that encoding
 * each byte from 1 to 255 and then decoding gives the same bytes back.
 */
#include "html/html_entities.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

struct DecodeCase {
  const char* in;
  const char* out;
};

class DecodeTable : public testing::TestWithParam<DecodeCase> {};

TEST_P(DecodeTable, Decodes) { EXPECT_EQ(DecodeEntities(GetParam().in), GetParam().out); }

// The cases show several rules. A missing semicolon is accepted, and numeric references are taken
// modulo 256. An empty or zero reference, or one reducing to zero like 256, ends the output there.
// Names match with case, and unknown names and a bare "&" are left as written.
INSTANTIATE_TEST_SUITE_P(
    Table, DecodeTable,
    testing::Values(DecodeCase{"caf&eacute;", "caf\xE9"}, DecodeCase{"caf&eacute", "caf\xE9"},
                    DecodeCase{"caf&#233;s", "caf\xE9s"}, DecodeCase{"caf&#233s", "caf\xE9s"},
                    DecodeCase{"&#321;", "A"},  // 321 modulo 256 is 65
                    DecodeCase{"a&#;b", "a"}, DecodeCase{"a&#0;b", "a"}, DecodeCase{"a&#256b", "a"},
                    DecodeCase{"&amp;&lt;&gt;&quot;", "&<>\""},
                    DecodeCase{"&ETH;&eth;", "\xD0\xF0"},
                    DecodeCase{"&Eth;", "&Eth;"},  // names are case-sensitive
                    DecodeCase{"AT&T", "AT&T"}, DecodeCase{"&nbsp;", "&nbsp;"},
                    DecodeCase{"&ltx", "<x"},  // the first name the text begins with
                    DecodeCase{"&copy&reg;", "\xA9\xAE"}, DecodeCase{"trailing &", "trailing &"},
                    DecodeCase{"&#99999999999999999999;", "\xFF"},
                    DecodeCase{"&times;&divide;", "&times;&divide;"}));

TEST(HtmlEntities, TableHoldsTheIsoNamesAndTheSixExtras) {
  const auto table = HtmlEntities();
  // 68 entries: the 62 characters from 192 to 255 other than 215 and 247, plus six more; the set
  // check proves no character appears twice.
  ASSERT_EQ(table.size(), 68u);
  std::set<int> characters;
  for (const HtmlEntity& entity : table) characters.insert(entity.character);
  EXPECT_EQ(characters.size(), 68u);
  for (int c = 192; c <= 255; ++c)
    EXPECT_EQ(characters.count(c), (c == 215 || c == 247) ? 0u : 1u) << c;
  // The six extra entries fill indexes 0 to 5, then the letters run from Agrave at index 6 to yuml
  // at index 67.
  EXPECT_STREQ(table[0].name, "quot");
  EXPECT_STREQ(table[5].name, "copy");
  EXPECT_STREQ(table[6].name, "Agrave");
  EXPECT_STREQ(table[67].name, "yuml");
}

TEST(HtmlEntities, EncodesEveryTableCharacterAndRoundTrips) {
  EXPECT_EQ(EncodeEntities("<a href=\"x\">R&D</a>"),
            "&lt;a href=&quot;x&quot;&gt;R&amp;D&lt;/a&gt;");
  EXPECT_EQ(EncodeEntities("caf\xE9 \xA9"), "caf&eacute; &copy;");
  // 215 and 247 have no entry, so they pass through unencoded, as does the apostrophe.
  EXPECT_EQ(EncodeEntities("\xD7\xF7'"), "\xD7\xF7'");
  std::string all;
  // Byte 0 is left out of the round trip; every other byte value is included once.
  for (int c = 1; c < 256; ++c) all.push_back(static_cast<char>(c));
  EXPECT_EQ(DecodeEntities(EncodeEntities(all)), all);
}

}  // namespace
