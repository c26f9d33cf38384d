// Runs the built gy-names on a folder of small font files and collections and checks what it
// prints and its exit status.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "ttf/tests/ttf_builder.h"

namespace {

namespace fs = std::filesystem;

// The tool's exit status (-1 if it did not exit normally) and what it printed.
struct ToolRun {
  int status;
  std::string out;
  std::string err;
};

std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteFile(const fs::path& path, const Bytes& bytes) {
  std::ofstream out(path, std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
}

class GyNamesTest : public testing::Test {
 protected:
  void SetUp() override {
    // The process id in the name keeps separate test processes out of each other's folders.
    folder_ = fs::temp_directory_path() / ("gy-names-test-" + std::to_string(getpid()));
    fs::create_directories(folder_ / "sub");
    // Names 1, 2, 4 and 7 only; the other ID columns print empty.
    WriteFile(folder_ / "good.ttf", TrueTypeFileBuilder()
                                        .MicrosoftName(1, u"Good")
                                        .MicrosoftName(2, u"Bold")
                                        .MicrosoftName(4, u"Good Bold")
                                        .MicrosoftName(7, u"Good\u2122")
                                        .Build());
    // An upper-case extension in a sub-folder checks that the folder search is recursive and
    // ignores case. The tab in the name prints as a space.
    WriteFile(folder_ / "sub" / "OTHER.TTF",
              TrueTypeFileBuilder().MacName(0, "(c)\tTab").MacName(4, "Other").Build());
    // Named as a font, but built with a version the reader rejects, as the expected stderr shows.
    WriteFile(folder_ / "collection.ttf",
              TrueTypeFileBuilder().Version(0x74746366).MicrosoftName(4, u"X").Build());
    // Not a font name, so the folder scan skips it; it is read only when named on the command
    // line.
    WriteFile(folder_ / "font.dat", TrueTypeFileBuilder().MicrosoftName(4, u"Data").Build());
    WriteFile(folder_ / "sub" / "cff.OTF", OpenTypeFace(u"Cff", u"Cff Light").Build());
    WriteFile(folder_ / "one.otc",
              FontCollectionBuilder().Face(OpenTypeFace(u"One", u"One")).Build());
    // A collection whose second face is made unreadable, so only #0 prints and #1 is reported.
    WriteFile(folder_ / "pair.ttc", FontCollectionBuilder()
                                        .Face(TrueTypeFileBuilder().MicrosoftName(4, u"Pair"))
                                        .Face(TrueTypeFileBuilder())
                                        .FaceOffset(1, 0xFFFF)
                                        .Build());
  }

  static TrueTypeFileBuilder OpenTypeFace(std::u16string_view family, std::u16string_view full) {
    return TrueTypeFileBuilder()
        .Version(TrueTypeFileBuilder::kOpenTypeVersion)
        .MicrosoftName(1, family)
        .MicrosoftName(4, full);
  }
  void TearDown() override { fs::remove_all(folder_); }

  std::string In(const std::string& name) const { return (folder_ / name).string(); }

  // Runs through the shell, so callers quote paths themselves. popen captures only stdout, so
  // stderr is redirected to a file in the folder and read back afterwards.
  ToolRun GyNames(const std::string& arguments) const {
    const fs::path errors = folder_ / "stderr.txt";
    const std::string command =
        std::string(GY_NAMES_PROGRAM) + " " + arguments + " 2>'" + errors.string() + "'";
    ToolRun run{-1, "", ""};
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
    if (!pipe) return run;
    char buffer[4096];
    for (std::size_t got; (got = fread(buffer, 1, sizeof buffer, pipe.get())) > 0;)
      run.out.append(buffer, got);
    // release() hands the stream to this pclose, so the unique_ptr does not close it a second
    // time.
    const int status = pclose(pipe.release());
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.err = ReadFile(errors);
    // Removing the stderr file leaves the folder as SetUp built it for the next run.
    fs::remove(errors);
    return run;
  }

  fs::path folder_;
};

TEST_F(GyNamesTest, FolderListsFontFilesRecursivelyAndReportsBadOnes) {
  const ToolRun run = GyNames("'" + folder_.string() + "'");
  // Status 1 because collection.ttf and pair.ttc#1 could not be read, while the other faces still
  // print.
  EXPECT_EQ(run.status, 1);
  // Files print in sorted path order, so sub/OTHER.TTF comes before sub/cff.OTF: 'O' sorts before
  // 'c'.
  EXPECT_EQ(run.out, In("good.ttf") + "\t\tGood\tBold\t\tGood Bold\t\t\tGood\x99\n" +
                         In("one.otc") + "#0\t\tOne\t\t\tOne\t\t\t\n" + In("pair.ttc") +
                         "#0\t\t\t\t\tPair\t\t\t\n" + In("sub/OTHER.TTF") +
                         "\t(c) Tab\t\t\t\tOther\t\t\t\n" + In("sub/cff.OTF") +
                         "\t\tCff\t\t\tCff Light\t\t\t\n");
  const std::string notAFont =
      ": not a TrueType or OpenType font (too short, or an unknown version)\n";
  EXPECT_EQ(run.err, "gy-names: " + In("collection.ttf") + notAFont +
                         "gy-names: " + In("pair.ttc") + "#1" + notAFont);
}

TEST_F(GyNamesTest, FilesGivenByNameAreReadWhateverTheirName) {
  const ToolRun run = GyNames("'" + In("font.dat") + "' '" + In("good.ttf") + "'");
  EXPECT_EQ(run.status, 0);
  // Files named on the command line print in argument order, whatever their extension.
  EXPECT_EQ(run.out, In("font.dat") + "\t\t\t\t\tData\t\t\t\n" + In("good.ttf") +
                         "\t\tGood\tBold\t\tGood Bold\t\t\tGood\x99\n");
  EXPECT_EQ(run.err, "");
}

TEST_F(GyNamesTest, UnreadableFilesGiveStatusOne) {
  // A missing file is reported on stderr, yet the file after it is still read.
  const ToolRun run = GyNames("'" + In("missing.ttf") + "' '" + In("good.ttf") + "'");
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.out, In("good.ttf") + "\t\tGood\tBold\t\tGood Bold\t\t\tGood\x99\n");
  EXPECT_EQ(run.err, "gy-names: " + In("missing.ttf") + ": cannot be opened\n");
}

TEST_F(GyNamesTest, UsageErrorsGiveStatusTwo) {
  // No arguments and an unknown option each exit with 2, print nothing on stdout and print the
  // usage text on stderr.
  for (const std::string& arguments : {std::string(), "--frobnicate '" + In("good.ttf") + "'"}) {
    const ToolRun run = GyNames(arguments);
    EXPECT_EQ(run.status, 2) << arguments;
    EXPECT_EQ(run.out, "") << arguments;
    EXPECT_NE(run.err.find("usage: gy-names FILE-OR-FOLDER..."), std::string::npos) << arguments;
  }
}

}  // namespace
