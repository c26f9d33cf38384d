/*
 * Tests CLineReader, which hands out the lines of an open file within a buffer size, and
 * CWordSplitter, which cuts a line into words. ReadAll writes the bytes to a scratch file and
 * reads until the reader stops. It then checks that the reader's position reached the file's size,
 * so every case also shows that no byte was left unread.
 */
#include "entries/line_reader.h"

#include <gtest/gtest.h>

#include <vector>

#include "entries/word_splitter.h"
#include "framework/tests/scratch_directory.h"

namespace {

// The lines a reader gives for `bytes` with buffer size `size`, and whether the last call
// still returned true.
std::vector<std::string> ReadAll(const std::string& bytes, std::size_t size) {
  ScratchDirectory scratch;
  std::string path = scratch.Write("lines.txt", bytes);
  std::FILE* file = std::fopen(path.c_str(), "rb");
  CLineReader reader(file);
  std::vector<std::string> lines;
  std::string line;
  while (reader.ReadLine(line, size)) lines.push_back(line);
  EXPECT_EQ(line, "");  // an unterminated last line is not handed out
  // Position counts every byte consumed, carriage returns and an unterminated tail included, so it
  // equals the input length even when a line was dropped.
  EXPECT_EQ(reader.Position(), bytes.size());
  std::fclose(file);
  return lines;
}

using Lines = std::vector<std::string>;

TEST(LineReader, SplitsLinesDropsCarriageReturnsAndIgnoresAnUnterminatedLastLine) {
  struct Case {
    std::string bytes;
    Lines lines;
  } cases[] = {
      {"", {}},
      {"one\r\ntwo\nthree", {"one", "two"}},
      {"a\r\r\n\nb\n", {"a", "", "b"}},
      {"mid\rdle\n", {"middle"}},
      {"no line end", {}},
  };
  // Size 1024 is larger than every line here, so only line ends and carriage returns decide the
  // split; the input is streamed after a failure to show which case broke.
  for (const Case& c : cases) EXPECT_EQ(ReadAll(c.bytes, 1024), c.lines) << c.bytes;
}

TEST(LineReader, CutsLongLinesAtSizeMinusOneAndGoesOn) {
  std::string exact(1023, 'x');
  std::string longer(2500, 'y');
  EXPECT_EQ(ReadAll(exact + "\r\nnext\r\n", 1024), (Lines{exact, "next"}));
  // 2500 bytes at size 1024: two pieces of 1023 take 2046 bytes, leaving 454 for the third piece,
  // which ends at the CR LF.
  EXPECT_EQ(ReadAll(longer + "\r\n", 1024),
            (Lines{std::string(1023, 'y'), std::string(1023, 'y'), std::string(454, 'y')}));
  // Size 4 keeps three bytes per piece: abc, def, then g at the newline.
  EXPECT_EQ(ReadAll("abcdefg\n", 4), (Lines{"abc", "def", "g"}));
}

TEST(WordSplitter, SplitsAtBlanksOrControlsWithOptionalQuoting) {
  CWordSplitter blanks("  GET  /index.html\tHTTP/1.0 ");
  ASSERT_EQ(blanks.Count(), 3u);
  EXPECT_EQ(blanks.WordOrEmpty(1), "/index.html");
  EXPECT_EQ(blanks.Word(3), std::nullopt);

  // In controls-only mode the blank is a word byte, so "A B.HTM" stays whole, and the double tab
  // gives no empty word: four words in all.
  CWordSplitter controls("\t0\t4\t\tA B.HTM\t\xE9t\xE9", CWordSplitter::Mode::kControlsOnly);
  ASSERT_EQ(controls.Count(), 4u);
  EXPECT_EQ(controls.WordOrEmpty(2), "A B.HTM");
  EXPECT_EQ(controls.WordOrEmpty(3), "\xE9t\xE9");  // bytes from 128 up belong to words

  // The unclosed quote runs to the end of the line and still makes a word.
  CWordSplitter quoted("name \"two words\" \"open end", CWordSplitter::Mode::kBlanks, true);
  ASSERT_EQ(quoted.Count(), 3u);
  EXPECT_EQ(quoted.WordOrEmpty(1), "two words");
  EXPECT_EQ(quoted.WordOrEmpty(2), "open end");
  EXPECT_EQ(CWordSplitter("\"a b\"").Count(), 2u);  // quoting off
}

}  // namespace
