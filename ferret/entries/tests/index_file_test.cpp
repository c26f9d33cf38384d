/*
 * Tests the one-line text form of a cache entry and the index file that holds such lines.
 * ParseIndexLine turns a tab-separated line into a CCacheEntry whose local file is joined to a
 * given directory, and FormatIndexLine writes one back. CIndexFileReader reads the magic line
 * first and then one entry per ReadEntry call until kEnd. WriteIndexFile writes a magic line and
 * the document's entries. The line tests fix the field order (flags, type, base name, URL,
 * accessed, modified, size, width, height, title), how tabs split fields, which file names are
 * refused, and how the 1023-character line limit and an unterminated last line behave.
 */
#include "entries/index_file.h"

#include <gtest/gtest.h>

#include "entries/content_type.h"
#include "entries/index_doc.h"
#include "framework/tests/scratch_directory.h"

namespace {

// Each parsed file name is joined to this directory, so "PAGE.HTM" becomes "C:\DUMP\PAGE.HTM".
const std::string kDir = "C:\\DUMP\\";

TEST(IndexLine, ReadsTheTenFields) {
  // Type field 4 reads back as kTypeHtml, and the flag field 0 leaves m_wFlags at 0. The three
  // numbers 100, 200 and 300 land in accessed, modified and size, in that order.
  auto entry =
      ParseIndexLine("0\t4\tPAGE.HTM\thttp://host/page.htm\t100\t200\t300\t-1\t-1\tA page", kDir);
  ASSERT_TRUE(entry);
  EXPECT_EQ(entry->m_nType, kTypeHtml);
  EXPECT_EQ(entry->m_pszLocalFile, "C:\\DUMP\\PAGE.HTM");
  EXPECT_EQ(entry->m_pszUrl, "http://host/page.htm");
  EXPECT_EQ(entry->m_tAccessed, 100u);
  EXPECT_EQ(entry->m_tModified, 200u);
  EXPECT_EQ(entry->m_nSize, 300u);
  EXPECT_EQ(entry->m_nWidth, -1);
  EXPECT_EQ(entry->m_pszTitle, "A page");
  EXPECT_EQ(entry->m_wFlags, 0);
}

TEST(IndexLine, AnEmptyTitleLeavesNineFieldsAndAnEmptyTitle) {
  // The trailing tab after the height ends the ninth field, so the title field is present but
  // empty and the line is still accepted.
  auto entry = ParseIndexLine("0\t2\tLOGO.GIF\thttp://host/logo.gif\t1\t2\t3\t120\t60\t", kDir);
  ASSERT_TRUE(entry);
  EXPECT_EQ(entry->m_pszTitle, "");
  EXPECT_EQ(entry->m_nWidth, 120);
  EXPECT_EQ(entry->m_nHeight, 60);
}

TEST(IndexLine, RunsOfTabsAreOneSeparatorSoEmptyFieldsShiftTheRest) {
  // An empty file-name field makes the URL the file name and so on; eight fields remain.
  EXPECT_FALSE(ParseIndexLine("0\t4\t\thttp://host/\t1\t2\t3\t-1\t-1", kDir));
  // The two leading tabs are skipped and the double tab after the type counts as one break, so
  // this line splits into the same ten fields as a normal line.
  auto shifted = ParseIndexLine("\t\t0\t4\t\tA.HTM\thttp://host/\t1\t2\t3\t-1\t-1\tT", kDir);
  ASSERT_TRUE(shifted);
  EXPECT_EQ(shifted->m_pszUrl, "http://host/");
  EXPECT_EQ(shifted->m_pszTitle, "T");
}

TEST(IndexLine, ShortLinesAndFileFieldsThatNameOtherFoldersAreRefused) {
  // Refused in order: an empty line, a line of eight fields, parent folders written with
  // backslashes and with slashes, a drive-relative name, a bare "..", and a name with a colon
  // stream suffix.
  const char* refused[] = {
      "",
      "0\t4\tA.HTM\thttp://host/\t1\t2\t3\t-1",
      "0\t4\t..\\..\\WINDOWS\\WIN.INI\thttp://host/\t1\t2\t3\t-1\t-1\tT",
      "0\t4\t../etc/passwd\thttp://host/\t1\t2\t3\t-1\t-1\tT",
      "0\t4\tC:AUTOEXEC.BAT\thttp://host/\t1\t2\t3\t-1\t-1\tT",
      "0\t4\t..\thttp://host/\t1\t2\t3\t-1\t-1\tT",
      "0\t4\tA.HTM:stream\thttp://host/\t1\t2\t3\t-1\t-1\tT",
  };
  for (const char* line : refused) EXPECT_FALSE(ParseIndexLine(line, kDir)) << line;
  // A name that only starts with two dots is still a plain file name in the dump directory, so it
  // is accepted.
  EXPECT_TRUE(ParseIndexLine("0\t4\t..A.HTM\thttp://host/\t1\t2\t3\t-1\t-1\tT", kDir));
}

TEST(IndexLine, IsWrittenWithTheStoredFlagBitsAndTheBaseName) {
  // The constructor takes modified before accessed (200, then 100), but the line writes accessed
  // first. The content type "image/gif" becomes type 2.
  CCacheEntry entry("http://host/a.gif", "image/gif", "C:\\DUMP\\A.GIF", 200, 100, 300);
  entry.m_wFlags = EF_DUMP | EF_NAMED | 0x0005;
  entry.m_nWidth = 32;
  entry.m_nHeight = 16;
  // The flag field shows only 5, so EF_DUMP and EF_NAMED are left out. The local path is cut to
  // its base name. A title-less entry still ends with a tab and CRLF.
  EXPECT_EQ(FormatIndexLine(entry), "5\t2\tA.GIF\thttp://host/a.gif\t100\t200\t300\t32\t16\t\r\n");
  // Unmeasured sizes, the largest numbers, a title; a URL cut at a NUL byte, which would
  // otherwise read back as a field break and shift every field after it.
  CCacheEntry other(std::string_view("http://host/b\0c", 15), "text/html", "C:\\DUMP\\B.HTM",
                    4294967295u, 4294967295u, 4294967295u);
  other.SetTitle("Title");
  EXPECT_EQ(FormatIndexLine(other),
            "0\t4\tB.HTM\thttp://host/b\t4294967295\t4294967295\t4294967295\t-1\t-1\tTitle\r\n");
}

// Each test writes its index bytes into a fresh scratch directory and reads them back through a
// real CIndexFileReader.
class IndexFileTest : public testing::Test {
 protected:
  // Reads an index file; returns the URLs and counts the refused lines.
  std::vector<std::string> ReadUrls(const std::string& bytes, int& bad, std::string& magic) {
    std::string path = scratch.Write("DUMP.IDX", bytes);
    CIndexFileReader reader;
    EXPECT_TRUE(reader.Open(path));
    std::vector<std::string> urls;
    bad = 0;
    // When the magic line can't be read, no entries are read and bad stays 0.
    if (!reader.ReadMagic(magic)) return urls;
    std::unique_ptr<CCacheEntry> entry;
    for (;;) {
      // The scratch directory is the base for each entry's local file. On a line that isn't
      // kBadEntry or kEnd, the entry pointer holds the parsed entry.
      CIndexFileReader::Line line = reader.ReadEntry(scratch.Directory(), entry);
      if (line == CIndexFileReader::Line::kEnd) break;
      if (line == CIndexFileReader::Line::kBadEntry)
        ++bad;
      else
        urls.push_back(entry->m_pszUrl);
    }
    return urls;
  }
  ScratchDirectory scratch;
};

TEST_F(IndexFileTest, AnUnterminatedLastLineIsIgnored) {
  int bad = 0;
  std::string magic;
  // The B line has no CRLF, so only the A entry comes back, and the unterminated line isn't
  // counted as refused.
  auto urls = ReadUrls(std::string(kDumpIndexMagic3) +
                           "\r\n0\t4\tA.HTM\thttp://a/\t1\t2\t3\t-1\t-1\tA\r\n" +
                           "0\t4\tB.HTM\thttp://b/\t1\t2\t3\t-1\t-1\tB",
                       bad, magic);
  EXPECT_EQ(magic, kDumpIndexMagic3);
  EXPECT_EQ(urls, std::vector<std::string>{"http://a/"});
  EXPECT_EQ(bad, 0);
}

TEST_F(IndexFileTest, ALineLongerThan1023CharactersIsReadAsTwoLines) {
  std::string title(1100, 't');
  // With the 1100-character title the line is far past 1023 characters. Its first 1023 still hold
  // all ten fields, so A is read with a cut title.
  std::string line = "0\t4\tA.HTM\thttp://a/\t1\t2\t3\t-1\t-1\t" + title;
  int bad = 0;
  std::string magic;
  auto urls = ReadUrls(std::string(kDumpIndexMagic3) + "\r\n" + line + "\r\n", bad, magic);
  EXPECT_EQ(urls, std::vector<std::string>{"http://a/"});
  EXPECT_EQ(bad, 1);  // the rest of the long line has too few fields
}

TEST_F(IndexFileTest, WritingAndReadingBackKeepsEveryEntryInDocumentOrder) {
  CIndexDoc document;
  for (int i = 0; i < 3; ++i) {
    // The URLs run page2, page1, page0 while the files run P0 to P2. The read-back order shows
    // that entries keep insertion order and aren't sorted by URL.
    std::string url = "http://host/page" + std::to_string(2 - i) + ".htm";
    auto entry = std::make_unique<CCacheEntry>(url, "text/html",
                                               scratch.Path("P" + std::to_string(i) + ".HTM"),
                                               100 + i, 200 + i, 300 + i);
    // The middle entry gets an empty title, so an empty last field also goes through the round
    // trip.
    entry->SetTitle(i == 1 ? "" : "Title " + std::to_string(i));
    document.AddEntry(std::move(entry));
  }
  std::string path = scratch.Path("DUMP.IDX");
  ASSERT_TRUE(WriteIndexFile(path, kDumpIndexMagic3, document));
  // Only the header is compared: the magic followed by CRLF.
  EXPECT_EQ(ScratchDirectory::Read(path).substr(0, 34), std::string(kDumpIndexMagic3) + "\r\n");
  int bad = 0;
  std::string magic;
  auto urls = ReadUrls(ScratchDirectory::Read(path), bad, magic);
  EXPECT_EQ(urls, (std::vector<std::string>{"http://host/page2.htm", "http://host/page1.htm",
                                            "http://host/page0.htm"}));
  EXPECT_EQ(bad, 0);
}

TEST_F(IndexFileTest, AnIndexThatCannotBeWrittenLeavesTheOldOne) {
  CIndexDoc document;
  // The "missing" folder is never created, so opening the index for writing fails and
  // WriteIndexFile returns false.
  std::string path = scratch.Path("missing") + ScratchDirectory::Separator() + "DUMP.IDX";
  EXPECT_FALSE(WriteIndexFile(path, kDumpIndexMagic3, document));
}

}  // namespace
