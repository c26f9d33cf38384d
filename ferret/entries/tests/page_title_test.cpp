/*
 * Tests the extraction of a page's title from HTML text and from files. The cases cover case and
 * blank folding, character references, comments, near-miss tag names, a missing closing tag and an
 * end-of-file byte that stops the text.
 */
#include "entries/page_title.h"

#include <gtest/gtest.h>

#include "framework/tests/scratch_directory.h"

namespace {

TEST(PageTitle, TakesTheTextBetweenTitleAndTheNextTag) {
  struct Case {
    std::string html;
    std::string title;
  } cases[] = {
      {"<html><head><title>Home page</title></head>", "Home page"},
      {"<HTML><TITLE>\r\n\t  Spaced\tout  \r\n</TITLE>", "Spaced out"},
      {"<title>Caf&eacute; &amp; bar&#33;</title>", "Caf\xE9 & bar!"},
      {"<title>&#233;t&eacute;</title>", "\xE9t\xE9"},
      {"<title>&nosuch; &copy</title>", "&nosuch; \xA9"},
      {"<title>raw \xE9 byte</title>", "raw  byte"},
      {"<title>a < b</title>", "a < b"},
      {"<body>no title here</body>", ""},
      {"<title>unclosed at the end", "unclosed at the end"},
      {"<title>cut\x1A</title>", "cut"},
      {"<!-- <title>in a comment</title> --><title>real</title>", "real"},
      {"< title >Blank name</title>", "Blank name"},
      {"<titles>Not it</titles><title>It</title>", "It"},
      {"<title></title>", ""},
  };
  // A raw byte from 128 up is dropped from the title, yet numeric and named references may produce
  // such bytes.
  for (const Case& c : cases) EXPECT_EQ(PageTitleOfText(c.html), c.title) << c.html;
}

TEST(PageTitle, ReadsAFileAcrossItsBufferAndNothingForAMissingFile) {
  ScratchDirectory scratch;
  // The title sits past 20000 blanks, so reaching it needs more than one buffer's worth of
  // reading.
  std::string html = "<html>" + std::string(20000, ' ') + "<title>Far down</title>";
  EXPECT_EQ(PageTitleOfFile(scratch.Write("PAGE.HTM", html)), "Far down");
  EXPECT_EQ(PageTitleOfFile(scratch.Path("NONE.HTM")), "");
}

}  // namespace
