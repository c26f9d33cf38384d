/*
 * Checks how a cache entry is built, either from a record or from index-line text. Also checks the
 * helpers it relies on: content type numbers and extensions, title normalising and the name sum.
 * Files are made in a scratch directory where a test needs real sizes.
 */
#include "entries/cache_entry.h"

#include <gtest/gtest.h>

#include "entries/content_type.h"
#include "entries/entry_title.h"
#include "framework/tests/scratch_directory.h"

namespace {

// Only the last fragment is cut, so "#section#two" keeps "#section". The content type text matches
// regardless of case.
TEST(CacheEntry, ARecordEntryLosesItsFragmentAndStartsUnnamedAndUnmeasured) {
  CCacheEntry entry("http://host/dir/page.htm#section#two", "text/HTML", "/nowhere/PAGE.HTM", 5, 6,
                    7);
  EXPECT_EQ(entry.m_pszUrl, "http://host/dir/page.htm#section");
  EXPECT_EQ(entry.m_nType, kTypeHtml);
  EXPECT_EQ(entry.m_pszLocalFile, "/nowhere/PAGE.HTM");
  EXPECT_EQ(entry.m_tModified, 5u);
  EXPECT_EQ(entry.m_tAccessed, 6u);
  EXPECT_EQ(entry.m_nSize, 7u);
  EXPECT_FALSE(entry.HasDumpName());
  EXPECT_EQ(entry.m_nDumpNameSum, 0u);
  EXPECT_EQ(entry.m_wFlags, 0);
  EXPECT_EQ(entry.m_nWidth, -1);
  EXPECT_EQ(entry.m_nHeight, -1);
  EXPECT_EQ(entry.m_pszTitle, "");
}

// A zero size or access time is taken from the file when the file exists. Given non-zero values
// are kept, and a missing file leaves zeros.
TEST(CacheEntry, AZeroSizeOrAccessDateIsFilledFromTheFile) {
  ScratchDirectory scratch;
  std::string path = scratch.Write("IMAGE.GIF", std::string(1234, 'g'));
  CCacheEntry unsized("http://host/a.gif", "image/gif", path, 0, 0, 0);
  EXPECT_EQ(unsized.m_nSize, 1234u);
  EXPECT_GT(unsized.m_tAccessed, 1000u);
  CCacheEntry sized("http://host/a.gif", "image/gif", path, 0, 77, 99);
  EXPECT_EQ(sized.m_nSize, 99u);
  EXPECT_EQ(sized.m_tAccessed, 77u);
  CCacheEntry missing("http://host/b.gif", "image/gif", scratch.Path("NONE.GIF"), 0, 0, 0);
  EXPECT_EQ(missing.m_nSize, 0u);
  EXPECT_EQ(missing.m_tAccessed, 0u);
}

TEST(CacheEntry, AnIndexLineEntryReadsItsNumbersFromText) {
  CCacheEntry entry("http://host/x.jpg", 1, "/nowhere/X.JPG", "898683300", "4294967295", "2048");
  EXPECT_EQ(entry.m_nType, kTypeJpeg);
  EXPECT_EQ(entry.m_tModified, 898683300u);
  // The largest 32-bit value is read without loss.
  EXPECT_EQ(entry.m_tAccessed, 4294967295u);
  EXPECT_EQ(entry.m_nSize, 2048u);
  CCacheEntry damaged("http://host/y", 42, "/nowhere/Y", "1", "2", "3");
  EXPECT_EQ(damaged.m_nType, kTypeOther);  // no table is indexed past its end
  EXPECT_EQ(entry.LocalBaseName(), "X.JPG");
}

// Digit text is taken as a type number up to 10, and "7abc" reads as 7. "11", an empty text and
// "image/png" all give 0.
TEST(ContentType, TextToNumber) {
  struct Case {
    const char* text;
    int type;
  } cases[] = {
      {"text/html", 4},
      {"TEXT/Html", 4},
      {"image/gif", 2},
      {"image/jpeg", 1},
      {"image/png", 0},
      {"3", 3},
      {"6", 6},
      {"10", 10},
      {"11", 0},
      {"7abc", 7},
      {"audio/x-wav", 9},
      {"image/bmp", 10},
      {"unknown/unknown", 8},
      {"", 0},
      {"image/x-xbitmap", 5},
  };
  for (const Case& c : cases) EXPECT_EQ(ContentTypeFromText(c.text), c.type) << c.text;
  EXPECT_STREQ(ContentTypeExtension(kTypeGif), ".GIF");
  EXPECT_STREQ(ContentTypeExtension(99), "");
}

// Matching outer quotes are stripped and a lone quote leaves nothing. Titles over 127 characters
// are cut to 124 characters plus "...", 127 in all.
TEST(EntryTitle, TheSetTitleRule) {
  struct Case {
    std::string text;
    std::string title;
  } cases[] = {
      {"", "No title"},
      {"\"Quoted\"", "Quoted"},
      {"\"", ""},
      {"\"half", "\"half"},
      {std::string(127, 't'), std::string(127, 't')},
      {std::string(200, 't'), std::string(124, 't') + "..."},
  };
  for (const Case& c : cases) EXPECT_EQ(NormaliseTitle(c.text), c.title) << c.text;
  CCacheEntry entry("u", "text/html", "f", 1, 1, 1);
  entry.SetTitle("");
  EXPECT_EQ(entry.m_pszTitle, "No title");
}

// Bytes are added as signed chars: 'A' + 'B' = 65 + 66 = 131.
TEST(CacheEntry, NameSumAddsSignedBytes) {
  EXPECT_EQ(CCacheEntry::NameSum("AB"), 131u);
  EXPECT_EQ(CCacheEntry::NameSum("\xE9"), 0xFFFFFFE9u);  // -23
}

}  // namespace
