// Starts the real ferret.exe under Wine with a scratch profile: it opens a dump given on its
// command line, lists its entries, and writes its window settings when it closes. The
// profile lives in the Windows folder (FERRET.INI); the test puts its own there and gives
// the old one back afterwards.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "tests/ferret_under_test.h"
#include "testsupport/program_under_test.h"

namespace {

using namespace ferret_e2e;

std::string gProgram;

// A dump directory with an index of `count` entries: every third an image, the rest pages.
class ScratchDump {
 public:
  explicit ScratchDump(int count) {
    m_directory = std::filesystem::temp_directory_path() /
                  ("ferret-e2e-" + std::to_string(GetCurrentProcessId()));
    std::filesystem::create_directories(m_directory);
    std::string index = "Cache-Ferret-dump-index-format-3\r\n";
    for (int i = 0; i < count; ++i) {
      bool image = i % 3 == 2;
      char line[512];
      std::snprintf(
          line, sizeof line,
          "0\t%d\tF%06d.%s\thttp://www.example.com/dir%d/item%d.%s\t%u\t%u\t%u\t-1\t-1\t%s\r\n",
          image ? 2 : 4, i, image ? "GIF" : "HTM", i % 10, i, image ? "gif" : "htm", 900000000u + i,
          890000000u + i, 1000u + i, image ? "" : ("Page " + std::to_string(i)).c_str());
      index += line;
      if (image)
        ++m_nImages;
      else
        ++m_nPages;
    }
    WriteFile(IndexPath(), index);
  }
  ~ScratchDump() {
    std::error_code ignored;
    std::filesystem::remove_all(m_directory, ignored);
  }
  std::string Directory() const { return m_directory.string() + "\\"; }
  std::string IndexPath() const { return Directory() + "SAMPLE.IDX"; }
  int Pages() const { return m_nPages; }

 private:
  std::filesystem::path m_directory;
  int m_nPages = 0;
  int m_nImages = 0;
};

std::string ProfileFor(const ScratchDump& dump) {
  // A cache file is named and a temporary folder exists, so nothing is asked at start-up.
  return "[browser]\r\nbrowsertype=1\r\ncachefile=" + dump.Directory() +
         "fat.db\r\n[paths]\r\ntemp=" + dump.Directory() +
         "\r\n[window]\r\nposition=20,30,820,630\r\nstate=1\r\n";
}

TEST(FerretProgram, OpensADumpFromItsCommandLineListsItAndKeepsItsWindowSettings) {
  ScratchDump dump(30);
  ScratchProfile profile(ProfileFor(dump));
  testsupport::ProgramUnderTest ferret(testsupport::WindowsPath(gProgram),
                                       "\"" + dump.IndexPath() + "\"");
  ASSERT_TRUE(ferret.Started()) << gProgram;
  HWND main = ferret.WaitForWindow("CacheFerret", 30000, /*prefix=*/true);
  ASSERT_NE(main, nullptr) << "no window captioned CacheFerret";
  ASSERT_GE(WaitForItems(main, dump.Pages(), 30000), 0) << "the list shows the dump's pages";
  EXPECT_NE(testsupport::WindowText(main).find("SAMPLE.IDX"), std::string::npos)
      << testsupport::WindowText(main);

  PostMessageA(main, WM_CLOSE, 0, 0);
  EXPECT_EQ(ferret.WaitForExit(30000), 0);
  EXPECT_EQ(profile.Value("window", "state"), "1");
  EXPECT_EQ(profile.Value("window", "position"), "20,30,820,630");
  EXPECT_EQ(profile.Value("window", "mdistate"), "3") << "document windows open maximised";
  EXPECT_EQ(profile.Value("window", "entrycol0"), "250");
  EXPECT_EQ(profile.Value("window", "sortcol"), "0");
  EXPECT_EQ(profile.Value("Recent File List", "File1"), dump.IndexPath());
  EXPECT_EQ(profile.Value("Bar State-Bar0", "Visible"), "1");
  EXPECT_FALSE(profile.Value("window", "showbarpos").empty());
}

TEST(FerretProgram, FillsTheListOfAHundredThousandEntriesQuickly) {
  ScratchDump dump(100000);
  ScratchProfile profile(ProfileFor(dump) + "[journal]\r\ndebug=FALSE\r\n");
  testsupport::ProgramUnderTest ferret(testsupport::WindowsPath(gProgram),
                                       "\"" + dump.IndexPath() + "\"");
  ASSERT_TRUE(ferret.Started());
  DWORD start = GetTickCount();
  HWND main = ferret.WaitForWindow("CacheFerret", 30000, true);
  ASSERT_NE(main, nullptr);
  long waited = WaitForItems(main, dump.Pages(), 60000);
  ASSERT_GE(waited, 0);
  long total = static_cast<long>(GetTickCount() - start);
  std::printf(
      "100,000-entry dump: main frame after %ld ms, list of %d pages filled %ld ms later (%ld ms "
      "in all)\n",
      total - waited, dump.Pages(), waited, total);
  RecordProperty("fill_milliseconds", static_cast<int>(total));
  // Well under two seconds on a quiet machine; the bound leaves room for a busy one.
  EXPECT_LT(total, 8000);
  PostMessageA(main, WM_CLOSE, 0, 0);
  EXPECT_EQ(ferret.WaitForExit(30000), 0);
}

}  // namespace

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  if (argc < 2) {
    fprintf(stderr, "usage: ferret_e2e_test PATH-OF-FERRET.EXE\n");
    return 2;
  }
  gProgram = argv[1];
  return RUN_ALL_TESTS();
}
