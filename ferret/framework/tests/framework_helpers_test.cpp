// The windows layer's portable helpers: the command line and the recent-file list.
#include <gtest/gtest.h>

#include "framework/command_line_info.h"
#include "framework/recent_file_list.h"

namespace {

// One command line and the arguments it must split into.
struct SplitCase {
  const char* commandLine;
  std::vector<std::string> arguments;
};

class SplitCommandLineTest : public testing::TestWithParam<SplitCase> {};

TEST_P(SplitCommandLineTest, SplitsAsTheRuntimeDoes) {
  // Each SplitCase runs as its own test.
  EXPECT_EQ(SplitCommandLine(GetParam().commandLine), GetParam().arguments);
}

// Blank input gives no arguments, and quotes keep spaces inside one argument. A backslash not
// followed by a quote stays as it is. Two backslashes before a quote become one, and the quote
// still opens. A lone pair of quotes gives one empty argument. Inside quotes, two quotes give one
// literal quote.
INSTANTIATE_TEST_SUITE_P(
    Cases, SplitCommandLineTest,
    testing::Values(SplitCase{"", {}}, SplitCase{"   ", {}}, SplitCase{"a b\tc", {"a", "b", "c"}},
                    SplitCase{"\"C:\\My Dumps\\one.idx\" /grab",
                              {"C:\\My Dumps\\one.idx", "/grab"}},
                    SplitCase{"C:\\dir\\ x", {"C:\\dir\\", "x"}},
                    SplitCase{"a\\\\\"b c\"", {"a\\b c"}},  // 2n backslashes before a quote
                    SplitCase{"a\\\"b", {"a\"b"}},          // 2n+1: a literal quote
                    SplitCase{"\"\"", {""}}, SplitCase{"\"a\"\"b\"", {"a\"b"}}));

TEST(CommandLineInfoEx, GrabFlagAfterSlashOrHyphenOnlyInLowerCase) {
  struct Case {
    const char* commandLine;
    bool grab;
    CCommandLineInfo::ShellCommand command;
    const char* file;
  };
  // Only the lower-case flag counts, after either "/" or "-". Only the first file name is kept.
  // With no file name, the shell command is FileNew.
  const Case cases[] = {
      {"queue.qdx /grab", true, CCommandLineInfo::FileOpen, "queue.qdx"},
      {"-grab queue.qdx", true, CCommandLineInfo::FileOpen, "queue.qdx"},
      {"queue.qdx /GRAB", false, CCommandLineInfo::FileOpen, "queue.qdx"},
      {"queue.qdx /Grab", false, CCommandLineInfo::FileOpen, "queue.qdx"},
      {"/grab", true, CCommandLineInfo::FileNew, ""},
      {"first.idx second.idx", false, CCommandLineInfo::FileOpen, "first.idx"},
  };
  for (const Case& c : cases) {
    CCommandLineInfoEx info;
    info.ParseCommandLine(c.commandLine);
    EXPECT_EQ(info.m_bGrab, c.grab) << c.commandLine;
    EXPECT_EQ(info.m_nShellCommand, c.command) << c.commandLine;
    EXPECT_EQ(info.m_strFileName, c.file) << c.commandLine;
  }
}

TEST(RecentFileList, KeepsFourNewestFirstWithoutDuplicates) {
  // The list holds at most four paths.
  CRecentFileList list(4);
  for (const char* path : {"C:\\a.idx", "C:\\b.idx", "C:\\c.idx", "C:\\d.idx", "C:\\e.idx"})
    list.Add(path);
  // The fifth Add pushes out the oldest path, "C:\\a.idx".
  EXPECT_EQ(list.GetPaths(),
            (std::vector<std::string>{"C:\\e.idx", "C:\\d.idx", "C:\\c.idx", "C:\\b.idx"}));
  list.Add("c:\\C.IDX");  // the same file in other case moves up
  EXPECT_EQ(list.GetPaths(),
            (std::vector<std::string>{"c:\\C.IDX", "C:\\e.idx", "C:\\d.idx", "C:\\b.idx"}));
  // Removal also ignores case: "C:\\D.idx" removes "C:\\d.idx".
  list.Remove("C:\\D.idx");
  EXPECT_EQ(list.GetPaths(), (std::vector<std::string>{"c:\\C.IDX", "C:\\e.idx", "C:\\b.idx"}));
  // Profile keys count from 1 for index 0.
  EXPECT_EQ(CRecentFileList::KeyFor(0), "File1");
  EXPECT_EQ(CRecentFileList::KeyFor(3), "File4");
}

TEST(RecentFileList, MenuTextNumbersShortensAndDoublesAmpersands) {
  CRecentFileList list(4);
  list.Add("C:\\Dumps\\A&B.idx");
  list.Add("C:\\a very long folder name\\another long folder name\\dump.idx");
  // The newest entry is numbered &1. The long path keeps its drive, "..." and the file name.
  EXPECT_EQ(list.MenuText(0), "&1 C:\\...\\dump.idx");
  // The "&" is doubled so the menu shows it as text instead of taking it as a mnemonic.
  EXPECT_EQ(list.MenuText(1), "&2 C:\\Dumps\\A&&B.idx");
}

}  // namespace
