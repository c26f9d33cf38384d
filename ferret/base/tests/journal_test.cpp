/*
 * Tests CJournal's line format, level names, length cut, open and close rules, and its mirroring
 * to a debug sink. Each test writes into a scratch directory with a fixed clock, so the banners
 * kStarted and kClosed are constant and whole file contents can be compared exactly. A recording
 * CDebugOutput captures whatever the journal sends to the debugger.
 */
#include "base/journal.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/tests/fixed_clock.h"
#include "framework/file_system.h"
#include "framework/tests/scratch_directory.h"

namespace {

const char kStarted[] = "**** Journal started on Wed Jun 24 10:15:00 1998\r\n";
const char kClosed[] = "**** Journal closed on Wed Jun 24 10:15:00 1998\r\n";

// Keeps every text the journal sends, in order, including empty ones, so tests can check the exact
// sequence.
class RecordingDebugOutput : public CDebugOutput {
 public:
  void Send(const char* text) override { sent.emplace_back(text); }
  std::vector<std::string> sent;
};

class JournalTest : public testing::Test {
 protected:
  // The clock and sink are set before any Open, so the banner time and any debug traffic come from
  // the fixtures.
  JournalTest() {
    journal.SetClock(&clock);
    journal.SetDebugSink(&debugger);
  }
  std::string Contents() const { return ScratchDirectory::Read(path); }

  ScratchDirectory scratch;
  std::string path = scratch.Path("journal.txt");
  FixedClock clock;
  RecordingDebugOutput debugger;
  CJournal journal;
};

TEST_F(JournalTest, WritesTheOpeningMessageAndClosingLinesWithTheirLevels) {
  journal.Open(path);
  ASSERT_TRUE(journal.IsOpen());
  journal.Log(CJournal::kForce, "forced %d", 1);
  journal.Log(CJournal::kError, "Unable to open cache file %s", "C:\\CACHE\\X.GIF");
  journal.Log(CJournal::kInfo, "Cache record for %s", "http://host/");
  journal.Log(CJournal::kDetail, "fine");
  journal.Close();
  // A second Close on a closed journal writes no second closing banner.
  journal.Close();  // closed already: nothing more
  EXPECT_EQ(Contents(), std::string(kStarted) +
                            " FORCE: forced 1\r\n"
                            " ERROR: Unable to open cache file C:\\CACHE\\X.GIF\r\n"
                            " INFO: Cache record for http://host/\r\n"
                            " DETAIL: fine\r\n" +
                            kClosed);
  // The count covers only the four logged lines; the two banner lines are not counted.
  EXPECT_EQ(journal.LinesWritten(), 4u);
}

TEST_F(JournalTest, AnUnknownLevelIsAnnouncedByAnUnconvertedValueLine) {
  journal.Open(path);
  // An unknown level first produces an INFO line with the raw number, then the message itself
  // under UNKNOWN. The same happens for a negative level.
  journal.Log(7, "odd %s", "one");
  journal.Log(-1, "negative");
  journal.Close();
  EXPECT_EQ(Contents(), std::string(kStarted) +
                            " INFO: Unconverted value 7\r\n"
                            " UNKNOWN: odd one\r\n"
                            " INFO: Unconverted value -1\r\n"
                            " UNKNOWN: negative\r\n" +
                            kClosed);
}

TEST_F(JournalTest, ALongMessageIsCutSoItsLineFitsIn4108Bytes) {
  journal.Open(path);
  std::string message(5000, 'm');
  journal.Log(CJournal::kInfo, "%s", message.c_str());
  journal.Close();
  std::string contents = Contents();
  std::size_t start = contents.find(" INFO: ");
  std::size_t end = contents.find("\r\n", start) + 2;
  // The line is " INFO: " (7 bytes) plus 4099 message bytes plus CRLF (2), which totals 4108, so
  // only 4099 of the 5000 characters are kept.
  EXPECT_EQ(end - start, 4108u);
  EXPECT_EQ(contents.substr(start, 7 + 4099), " INFO: " + std::string(4099, 'm'));
}

TEST_F(JournalTest, NothingIsWrittenOrSentWhileClosed) {
  journal.SetDebugOutput(true);
  // While closed, a logged line is neither written, counted nor sent to the debugger, even with
  // debug output on.
  journal.Log(CJournal::kError, "lost");
  EXPECT_TRUE(debugger.sent.empty());
  EXPECT_EQ(journal.LinesWritten(), 0u);
  // Opening inside a folder that does not exist leaves the journal closed and raises no error.
  journal.Open(scratch.Path("missing") + ScratchDirectory::Separator() + "journal.txt");
  EXPECT_FALSE(journal.IsOpen());  // silently absent
  journal.Log(CJournal::kError, "lost too");
}

TEST_F(JournalTest, OpeningAgainTruncatesThePreviousRun) {
  journal.Open(path);
  journal.Log(CJournal::kInfo, "first run");
  journal.Close();
  journal.Open(path);
  journal.Log(CJournal::kInfo, "second run");
  journal.Close();
  EXPECT_EQ(Contents(), std::string(kStarted) + " INFO: second run\r\n" + kClosed);
}

TEST_F(JournalTest, EnableOpensOnceAndClosesWithTheClosingLine) {
  journal.Enable(true, path);
  journal.Log(CJournal::kInfo, "a");
  // Enable on an already open journal keeps the first file, so other.txt is never created.
  journal.Enable(true, scratch.Path("other.txt"));  // already open: stays on the first file
  journal.Log(CJournal::kInfo, "b");
  journal.Enable(false, path);
  journal.Log(CJournal::kInfo, "dropped");
  EXPECT_EQ(Contents(), std::string(kStarted) + " INFO: a\r\n INFO: b\r\n" + kClosed);
  EXPECT_FALSE(PathIsFile(scratch.Path("other.txt")));
}

TEST_F(JournalTest, DebugOutputGetsAnEmptyTextThenTheLineOnlyWhileTheFlagIsSet) {
  journal.Open(path);
  journal.Log(CJournal::kInfo, "quiet");
  EXPECT_TRUE(debugger.sent.empty());
  journal.SetDebugOutput(true);
  journal.Log(CJournal::kInfo, "Loading took %d", 3);
  // An empty text goes out before each line, and the debugger's copy ends with a bare newline
  // rather than CRLF.
  EXPECT_EQ(debugger.sent, (std::vector<std::string>{"", " INFO: Loading took 3\n"}));
}

TEST_F(JournalTest, FlushOnWriteMakesEachLineVisibleAtOnce) {
  journal.SetFlushOnWrite(true);
  journal.Open(path);
  journal.Log(CJournal::kError, "visible");
  // The file is read before Close, so the line is on disk through flushing alone, with no closing
  // banner yet.
  EXPECT_EQ(Contents(), std::string(kStarted) + " ERROR: visible\r\n");
}

}  // namespace
