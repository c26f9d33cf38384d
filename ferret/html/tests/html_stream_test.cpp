/*
 * Drives CHtmlStream over in-memory pages and scratch files. The tests cover copies that keep
 * every byte unless a tag is edited, how tags are named and found, how attribute values are read,
 * replaced and recorded, and how bad input or output files are reported. Most tests go through
 * CopyThrough, which copies a page twice: once from the start, and once in a copy begun only at
 * the first change. It then checks that the two copies agree. The usual loop calls NextTag, edits
 * the tag if it has text, and stops once AtEnd is true. Close then ends the copy.
 */
#include "html/html_stream.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "framework/tests/scratch_directory.h"

namespace {

// Copies `page` through a stream, applying `edit` to every tag, and returns the copy and
// whether a copy made only once it changes was started.
template <typename Edit>
std::string CopyThroughOnce(const std::string& page, const Edit& edit, CHtmlStream::MemoryCopy mode,
                            bool* changed = nullptr) {
  CHtmlStream stream;
  std::string out;
  stream.OpenMemory(page, &out, mode);
  // AtEnd is checked after the edit, so a tag read together with the end of input is still edited.
  for (;;) {
    stream.NextTag();
    // Steps that read no tag text are skipped, such as the "<>" tag.
    if (!stream.TagText().empty()) edit(stream);
    if (stream.AtEnd()) break;
  }
  stream.Close();
  if (changed != nullptr) *changed = stream.CopyChanged();
  return out;
}

// The copy of `page` with `edit` applied to every tag. It is made both ways, and a copy made
// only once it changes must be the same copy, or be empty and the page unchanged.
template <typename Edit>
std::string CopyThrough(const std::string& page, Edit edit) {
  bool changed = false;
  // With kWhenChanged the output stays empty unless some edit changed the page.
  const std::string lazy =
      CopyThroughOnce(page, edit, CHtmlStream::MemoryCopy::kWhenChanged, &changed);
  const std::string always = CopyThroughOnce(page, edit, CHtmlStream::MemoryCopy::kAlways);
  // A changed lazy copy must equal the full one, so it must also hold every unchanged byte before
  // the first change.
  if (changed) {
    EXPECT_EQ(lazy, always) << page;
  } else {
    EXPECT_EQ(lazy, "") << page;
    EXPECT_EQ(always, page) << "an unchanged copy departs from its page";
  }
  return always;
}

std::string CopyUnchanged(const std::string& page) {
  // An edit that does nothing, so every page should come back as it was.
  return CopyThrough(page, [](CHtmlStream&) {});
}

TEST(HtmlStream, CopiesEveryByteUnchanged) {
  // The pages include brackets inside comments, stray and unclosed brackets, bytes above 127, and
  // zero bytes. The length 12 takes the embedded zero byte and also the literal's closing zero, so
  // the last page ends with a zero byte after "<i>".
  const std::vector<std::string> pages = {"",
                                          "plain text",
                                          "<p>one</p>\r\n<A HREF=\"x.htm\">two</A>",
                                          "<!-- a comment with > inside -->",
                                          "<!DOCTYPE html><html lang=en>",
                                          "a > b <> c",
                                          "trailing <",
                                          "\x80\xFF<b>\xE9</b>",
                                          "<<<>>>",
                                          "<!-- x <a> -->",
                                          std::string("nul\0byte<i>", 12)};
  for (const std::string& page : pages) EXPECT_EQ(CopyUnchanged(page), page) << page;
}

TEST(HtmlStream, ClosesATagCutShortByAnOpeningBracket) {
  // A "<" inside a tag ends that tag early, and the copy inserts the missing ">" before the new
  // tag, so these copies differ from their pages.
  EXPECT_EQ(CopyUnchanged("<a href=x <b>bold</b>"), "<a href=x ><b>bold</b>");
  EXPECT_EQ(CopyUnchanged("<a<b>"), "<a><b>");
}

TEST(HtmlStream, TheEndByteEndsTheInput) {
  // Nothing from the end byte on is copied, not even the end byte itself. The literal is split so
  // that "cd" is not read as more hex digits of the escape.
  EXPECT_EQ(CopyUnchanged("ab<i>\x1A"
                          "cd<b>"),
            "ab<i>");
  EXPECT_EQ(CopyUnchanged("\x1A<b>"), "");
}

TEST(HtmlStream, NamesTags) {
  struct Case {
    const char* page;
    std::vector<std::string> names;
  } cases[] = {
      {"<img src=x><IMAGE><a\nhref=y></script>", {"IMG", "IMAGE", "A", "/SCRIPT"}},
      {"<!-- c --><!doctype html>", {"!--", "!DOCTYPE"}},
      {"< a href=x><>", {"A"}},  // the empty tag "<>" names nothing at all
      {"<abcdefghijklmnopqrstuvwxyz>", {"ABCDEFGHIJKLMNOPQRS"}},
      {"<b\xE9>", {"B"}},
  };
  for (const Case& c : cases) {
    std::vector<std::string> names;
    CopyThroughOnce(
        c.page, [&](CHtmlStream& s) { names.emplace_back(s.TagName()); },
        CHtmlStream::MemoryCopy::kAlways);
    EXPECT_EQ(names, c.names) << c.page;
  }
}

TEST(HtmlStream, FindsTheEndOfTagsOfEveryLength) {
  // Tag texts around the eight-byte steps of the search, with bytes that differ from the
  // brackets in one bit only.
  const std::string fillers[] = {"x", "\xBC", "\xBE", "=", "?", "|"};
  for (const std::string& filler : fillers) {
    // Lengths 1 to 25 put the closing bracket at every offset within and across several eight-byte
    // steps.
    for (std::size_t length = 1; length < 26; ++length) {
      std::string text;
      for (std::size_t i = 0; i < length; ++i) text += filler;
      for (const char* end : {">", "<b>"}) {
        // For example, filler "x", length 3 and end "<b>" give "a<xxx<b>z", whose tag texts are
        // "xxx" and "b".
        const std::string page = "a<" + text + end + "z";
        std::vector<std::string> tags;
        CopyThroughOnce(
            page, [&](CHtmlStream& s) { tags.emplace_back(s.TagText()); },
            CHtmlStream::MemoryCopy::kAlways);
        // A tag cut short by "<" yields its text without that bracket, then the following tag.
        const std::vector<std::string> expected =
            end[0] == '>' ? std::vector<std::string>{text} : std::vector<std::string>{text, "b"};
        EXPECT_EQ(tags, expected) << length << " " << end;
      }
    }
  }
}

TEST(HtmlStream, ACopyMadeWhenChangedStartsAtTheFirstChange) {
  // Puts back "x.htm" whenever HREF= has a value, so the copy changes only where the old value was
  // different or the stream itself altered the page.
  const auto sameHref = [](CHtmlStream& s) {
    if (s.GetAttribute("HREF=")) s.ReplaceValue("x.htm");
  };
  struct Case {
    const char* page;
    bool changed;
  } cases[] = {
      {"<p>text<a href=x.htm>link</a>", false},  // the same value put back
      {"<p>text<a href=y.htm>link</a>", true},
      {"<p>text<a href=x.htm <b>", true},  // a cut tag is closed in the copy
      {"<!-- x <a> --><a href=\"x.htm\"", false},
      {"<a href=x.htm>\x1A<a href=x.htm>", true},  // the copy ends at the end byte
  };
  for (const Case& c : cases) {
    // Starts at the opposite of the expected answer, so the check fails if the flag is never
    // written.
    bool changed = !c.changed;
    CopyThroughOnce(c.page, sameHref, CHtmlStream::MemoryCopy::kWhenChanged, &changed);
    EXPECT_EQ(changed, c.changed) << c.page;
    // Also checks the lazy copy against the full copy for the same page.
    CopyThrough(c.page, sameHref);
  }
}

struct AttributeCase {
  const char* tag;
  const char* name;
  std::optional<std::string> value;
  bool quoted;
};

class GetAttributeTable : public testing::TestWithParam<AttributeCase> {};

TEST_P(GetAttributeTable, FindsTheValue) {
  const AttributeCase& c = GetParam();
  CopyThrough(std::string("<") + c.tag + ">", [&](CHtmlStream& s) {
    EXPECT_EQ(s.GetAttribute(c.name), c.value);
    if (c.value) {
      EXPECT_EQ(s.ValueQuoted(), c.quoted);
    }
  });
}

// The cases show several rules. Names match without case, but only at the start of an attribute,
// so "xhref=" is passed over. Spaces may surround "=". An empty or missing value reads as none,
// and only a double-quoted value counts as quoted. An unclosed quote stays in the value, and a
// value stops at a byte above 127. Text inside another attribute's quotes, or a whole quoted word,
// is skipped.
INSTANTIATE_TEST_SUITE_P(
    Table, GetAttributeTable,
    testing::Values(AttributeCase{"a href=\"x y.htm\"", "HREF=", "x y.htm", true},
                    AttributeCase{"A HREF=x.htm", "href=", "x.htm", false},
                    AttributeCase{"a nowrap href = x", "HREF=", "x", false},
                    AttributeCase{"td nowrap width=5", "WIDTH=", "5", false},
                    AttributeCase{"img src=a.gif lowsrc=\"b.gif\"", "LOWSRC=", "b.gif", true},
                    AttributeCase{"img src=a.gif", "LOWSRC=", std::nullopt, false},
                    AttributeCase{"a href=\"\"", "HREF=", std::nullopt, false},
                    AttributeCase{"a href=", "HREF=", std::nullopt, false},
                    AttributeCase{"a xhref=y href=z", "HREF=", "z", false},
                    AttributeCase{"\"a href=x\" href=y", "HREF=", "y", false},
                    AttributeCase{" a href=y", "HREF=", "y", false},
                    AttributeCase{"a href=\"open", "HREF=", "\"open", false},
                    AttributeCase{"a href=caf\xE9.htm", "HREF=", "caf", false},
                    AttributeCase{"a title=\"href=no\" href=yes", "HREF=", "yes", false},
                    AttributeCase{"a abcdefghijklmnopqrsHREF=no", "HREF=", std::nullopt, false},
                    AttributeCase{"a href", "HREF=", std::nullopt, false},
                    AttributeCase{"a =x href=y", "HREF=", "y", false}));

// The new value takes the old one's quotes whatever their lengths. A tag cut by "<" gets its ">",
// and a tag cut by the end of input stays open.
TEST(HtmlStream, ReplacesValuesInTheCopyKeepingTheirQuotes) {
  const auto replaceHref = [](CHtmlStream& s) {
    if (s.GetAttribute("HREF=")) s.ReplaceValue("NEW.HTM");
  };
  EXPECT_EQ(CopyThrough("x<a href=\"old.htm\" class=c>y</a>z", replaceHref),
            "x<a href=\"NEW.HTM\" class=c>y</a>z");
  EXPECT_EQ(CopyThrough("<a href=old.htm>", replaceHref), "<a href=NEW.HTM>");
  EXPECT_EQ(CopyThrough("<a href=a-much-longer-old-value.htm title=t>", replaceHref),
            "<a href=NEW.HTM title=t>");
  EXPECT_EQ(CopyThrough("<a href=old.htm <b>", replaceHref), "<a href=NEW.HTM ><b>");
  EXPECT_EQ(CopyThrough("<a href=old.htm", replaceHref), "<a href=NEW.HTM");
}

TEST(HtmlStream, AddsRecordAttributesAndRemovesTags) {
  const auto record = [](CHtmlStream& s) {
    // The record is written as "URL" plus the attribute name, with the value in double quotes,
    // just before the tag's end. In a tag left open at the end of input, it goes at the very end.
    if (s.GetAttribute("HREF=")) s.AddRecordAttribute("HREF=", "http://h/x.htm#s");
  };
  EXPECT_EQ(CopyThrough("<a href=x.htm>", record), "<a href=x.htm URLHREF=\"http://h/x.htm#s\">");
  EXPECT_EQ(CopyThrough("<a href=x.htm", record), "<a href=x.htm URLHREF=\"http://h/x.htm#s\"");
  const auto both = [](CHtmlStream& s) {
    if (s.GetAttribute("HREF=")) {
      s.ReplaceValue("X.HTM");
      s.AddRecordAttribute("HREF=", "u");
      // A second lookup still finds the original HREF rather than the added URLHREF, and the
      // second replacement overrides the first.
      s.GetAttribute("HREF=");
      s.ReplaceValue("Y.HTM");
    }
  };
  EXPECT_EQ(CopyThrough("<a href=\"x.htm\">", both), "<a href=\"Y.HTM\" URLHREF=\"u\">");
  const auto removeBase = [](CHtmlStream& s) {
    if (s.TagName() == "BASE") s.RemoveTag();
  };
  // RemoveTag drops the whole tag with its brackets; the name match is on the upper-cased name, so
  // the bare "<BASE>" goes too.
  EXPECT_EQ(CopyThrough("a<base href=x>b<BASE>c", removeBase), "abc");
}

TEST(HtmlStream, RewritesATagThatStraddlesTheOutputBlock) {
  ScratchDirectory dir;
  // The tag opens 6 bytes before the first block ends and holds a 3000-byte value, so its rewrite
  // spans a block boundary. The trailing kBlockSize + 900 bytes run into at least one more block.
  constexpr std::size_t kBefore =
      CHtmlStream::kBlockSize - 6;  // the tag starts just before a block ends
  std::string page(kBefore, 'x');
  page += "<a href=\"" + std::string(3000, 'v') + "\">" +
          std::string(CHtmlStream::kBlockSize + 900, 'y');
  dir.Write("in.htm", page);
  const std::string out = dir.Path("out.htm");
  CHtmlStream stream;
  ASSERT_TRUE(stream.Open(dir.Path("in.htm"), &out));
  for (;;) {
    stream.NextTag();
    if (stream.GetAttribute("HREF=")) stream.ReplaceValue("S.HTM");
    if (stream.AtEnd()) break;
  }
  stream.Close();
  // Failed must stay false after Close.
  EXPECT_FALSE(stream.Failed());
  EXPECT_EQ(ScratchDirectory::Read(out), std::string(kBefore, 'x') + "<a href=\"S.HTM\">" +
                                             std::string(CHtmlStream::kBlockSize + 900, 'y'));
}

// Opened this way the stream has no copy and stops reading at the first change, so later tags are
// never read. A tag closed by the stream and an end byte in the page each count as a change.
TEST(HtmlStream, AStreamOpenedToFindAChangeEndsAtTheFirstOne) {
  struct Case {
    const char* page;
    bool changed;
    std::vector<std::string> tags;  // the tags read before the input ended
  } cases[] = {
      {"<a href=x.htm><b>bold</b><a href=x.htm>", false, {"A", "B", "/B", "A"}},
      {"<b><a href=y.htm><i>", true, {"B", "A"}},
      {"<b <i><a href=y.htm>", true, {"B"}},  // the cut tag is closed in the copy
      {"<b>x\x1Ay<i>", true, {"B"}},          // the copy ends at the end byte
  };
  ScratchDirectory dir;
  for (const Case& c : cases) {
    dir.Write("page.htm", c.page);
    CHtmlStream stream;
    ASSERT_TRUE(stream.OpenToFindChange(dir.Path("page.htm")));
    std::vector<std::string> tags;
    for (;;) {
      if (!stream.NextTag().empty()) {
        tags.emplace_back(stream.TagName());
        if (stream.GetAttribute("HREF=")) stream.ReplaceValue("x.htm");
      }
      if (stream.AtEnd()) break;
    }
    stream.Close();
    EXPECT_EQ(stream.CopyChanged(), c.changed) << c.page;
    EXPECT_EQ(tags, c.tags) << c.page;
  }
  CHtmlStream stream;
  // A missing file cannot be opened to find a change.
  EXPECT_FALSE(stream.OpenToFindChange(dir.Path("absent.htm")));
}

TEST(HtmlStream, ReportsFilesThatCannotBeOpenedOrCreated) {
  ScratchDirectory dir;
  const std::string out = dir.Path("out.htm");
  CHtmlStream stream;
  // A missing input fails Open and leaves the stream at its end with no tag to read, and no output
  // file is created.
  EXPECT_FALSE(stream.Open(dir.Path("missing.htm"), &out));
  EXPECT_TRUE(stream.AtEnd());
  EXPECT_TRUE(stream.NextTag().empty());
  stream.Close();
  EXPECT_FALSE(std::filesystem::exists(out));

  dir.Write("in.htm", "<p>");
  const std::string unwritable = dir.Path("no/such/dir/out.htm");
  // Open still succeeds on a readable input when the output cannot be created; the failure shows
  // in Failed and remains after Close.
  ASSERT_TRUE(stream.Open(dir.Path("in.htm"), &unwritable));
  EXPECT_TRUE(stream.Failed());
  stream.Close();
  EXPECT_TRUE(stream.Failed());
}

// A new output is created only where no file is: an existing one is neither emptied nor
// written, and the stream reports that it has no copy.
TEST(HtmlStream, ANewOutputNeverTakesAnExistingFile) {
  ScratchDirectory dir;
  const std::string in = dir.Write("in.htm", "<a href=\"x.htm\">x</a>");
  const std::string taken = dir.Write("taken.htm", "someone else's page");
  const std::string fresh = dir.Path("fresh.htm");
  for (const std::string* out : {&taken, &fresh}) {
    CHtmlStream stream;
    ASSERT_TRUE(stream.Open(in, out, CHtmlStream::OutputFile::kNew));
    EXPECT_EQ(stream.Failed(), out == &taken);
    while (!stream.AtEnd()) stream.NextTag();
    stream.Close();
  }
  EXPECT_EQ(ScratchDirectory::Read(taken), "someone else's page");
  EXPECT_EQ(ScratchDirectory::Read(fresh), "<a href=\"x.htm\">x</a>");
}

TEST(HtmlStream, ReadsBytesUntilTheEnd) {
  CHtmlStream stream;
  std::string out;
  stream.OpenMemory("ab", &out);
  EXPECT_EQ(stream.ReadByte(), 'a');
  EXPECT_EQ(stream.ReadByte(), 'b');
  // Past the last byte ReadByte returns kEndByte and AtEnd becomes true; the bytes read are still
  // copied to the output.
  EXPECT_EQ(stream.ReadByte(), CHtmlStream::kEndByte);
  EXPECT_TRUE(stream.AtEnd());
  stream.Close();
  EXPECT_EQ(out, "ab");
}

struct TitleCase {
  const char* page;
  const char* title;
};

class PageTitleTable : public testing::TestWithParam<TitleCase> {};

TEST_P(PageTitleTable, ExtractsTheTitle) {
  CHtmlStream stream;
  stream.OpenMemory(GetParam().page);
  EXPECT_EQ(stream.PageTitle(), GetParam().title);
}

// Entities in the title are decoded, and a decoded byte above 127 is kept, while a raw byte above
// 127 is dropped. Control bytes such as 0x01 and 0x7F and the byte 0xA0 are dropped. Runs of
// spaces and tabs become one space, and the ends are trimmed. An unclosed title runs to the end of
// input, and a page with no title gives an empty string.
INSTANTIATE_TEST_SUITE_P(
    Table, PageTitleTable,
    testing::Values(
        TitleCase{"<html><head><title>Hello</title>", "Hello"},
        TitleCase{"<TITLE lang=en>\t Caf&eacute;\tis\x01 \xE9nice \xA0</TITLE>", "Caf\xE9 is nice"},
        TitleCase{"<title>&#233;t&eacute;</title>", "\xE9t\xE9"},
        TitleCase{"<title>AT&T &unknown;</title>", "AT&T &unknown;"},
        TitleCase{"<title>Foo<b Bar</title>", "Foo<b Bar"},  // the capture keeps the "<" given back
        TitleCase{"<title>to the end", "to the end"}, TitleCase{"<body>no title here</body>", ""},
        TitleCase{"<title></title>", ""},
        TitleCase{"<title>a\x7F"
                  "b</title>",
                  "ab"}));

}  // namespace
