// The real ferret.exe under Wine dumps a dump it opened into a new dump through Dump all, its
// save dialog and its progress dialog, and opens the new dump in a window of its own.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>

#include "tests/ferret_under_test.h"
#include "testsupport/program_under_test.h"

namespace {

using namespace ferret_e2e;

std::string gProgram;

// Posted as a WM_COMMAND to the main window to run Dump all, which the test follows by waiting for
// the "Dump cache" save dialog.
constexpr UINT kDumpAll = 57603;
// The progress dialog's button; the test polls its text until it reads OK and only then presses
// it.
constexpr int kProgressButton = 1010;
constexpr int kFileNameCombo = 0x47c;  // the file name box of the system's save dialog
// Both file name IDs are tried below, because the save dialog may offer its name box as either
// control; GetDlgItem gives null for the one it lacks.
constexpr int kFileNameEdit = 0x480;

// The source: a small dump whose pages link each other and show an image; the target folder.
class Folders {
 public:
  // Each page links to the next as (i + 1) % kPages, so with 12 pages page 11 links back to page 0
  // and every page is reachable from any other.
  Folders() {
    m_root = std::filesystem::temp_directory_path() /
             ("ferret-dump-e2e-" + std::to_string(GetCurrentProcessId()));
    std::filesystem::create_directories(m_root / "source");
    std::filesystem::create_directories(m_root / "target");
    std::string index = "Cache-Ferret-dump-index-format-3\r\n";
    for (int i = 0; i < kPages; ++i) {
      const std::string name = "P" + std::to_string(i) + ".HTM";
      const std::string url = "http://www.example.com/docs/page" + std::to_string(i) + ".html";
      const std::string next =
          "http://www.example.com/docs/page" + std::to_string((i + 1) % kPages) + ".html";
      // A page carries its local file name in href and src and its web address in URLHREF and
      // URLSRC, so the dump can be checked for keeping both.
      WriteFile(Source() + name,
                "<html><title>Page " + std::to_string(i) + "</title><a href=\"P" +
                    std::to_string((i + 1) % kPages) + ".HTM\" URLHREF=\"" + next +
                    "\">next</a><img src=\"LOGO.GIF\" URLSRC=\"http://www.example.com/logo.gif\">");
      index += "0\t4\t" + name + "\t" + url + "\t900000000\t890000000\t0\t-1\t-1\tPage " +
               std::to_string(i) + "\r\n";
    }
    WriteFile(Source() + "LOGO.GIF",
              std::string(
                  "GIF89a\x10\x00\x08\x00\x00\x00\x00,\x00\x00\x00\x00\x10\x00\x08\x00\x00;", 23));
    index +=
        "0\t2\tLOGO.GIF\thttp://www.example.com/logo.gif\t900000000\t890000000\t0\t16\t8\t\r\n";
    // The index is written last, once every file it names already exists.
    WriteFile(SourceIndex(), index);
  }
  ~Folders() {
    // Passing an error_code keeps a failed cleanup from throwing out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(m_root, ignored);
  }
  std::string Source() const { return (m_root / "source").string() + "\\"; }
  std::string Target() const { return (m_root / "target").string() + "\\"; }
  std::string SourceIndex() const { return Source() + "SOURCE.IDX"; }

  static constexpr int kPages = 12;

 private:
  std::filesystem::path m_root;
};

// Waits for a top-level window of the process captioned `caption`.
HWND WaitForDialog(const testsupport::ProgramUnderTest& program, const char* caption,
                   DWORD timeoutMs) {
  return program.WaitForWindow(caption, timeoutMs);
}

// Counts the children of the main window's MDIClient, one per open document; gives 0 when there is
// no MDIClient.
int CountDocumentWindows(HWND main) {
  HWND client = FindWindowExA(main, nullptr, "MDIClient", nullptr);
  int count = 0;
  for (HWND child = client ? GetWindow(client, GW_CHILD) : nullptr; child;
       child = GetWindow(child, GW_HWNDNEXT))
    ++count;
  return count;
}

TEST(FerretProgramDumps, DumpAllMakesANewDumpAndOpensIt) {
  Folders folders;
  // The profile points the dump folder at the target, and the test later checks that saving into
  // the target left it there.
  ScratchProfile profile("[browser]\r\nbrowsertype=1\r\ncachefile=" + folders.Source() +
                         "fat.db\r\n[paths]\r\ntemp=" + folders.Source() +
                         "\r\ndump=" + folders.Target() + "\r\n[misc]\r\nloadcacheatstart=2\r\n");
  // The index path is quoted so that spaces in the temporary folder stay in one argument.
  testsupport::ProgramUnderTest ferret(testsupport::WindowsPath(gProgram),
                                       "\"" + folders.SourceIndex() + "\"");
  ASSERT_TRUE(ferret.Started()) << gProgram;
  HWND main = ferret.WaitForWindow("CacheFerret", 30000, true);
  ASSERT_NE(main, nullptr);
  // Dump all is only sent once the source dump has opened in its one document window.
  ASSERT_TRUE(WaitFor([&] { return CountDocumentWindows(main) == 1; }, 30000));

  PostMessageA(main, WM_COMMAND, kDumpAll, 0);
  HWND save = WaitForDialog(ferret, "Dump cache", 30000);
  ASSERT_NE(save, nullptr) << "the save dialog of Dump all";
  const std::string target = folders.Target() + "NEWDUMP.IDX";
  if (HWND combo = GetDlgItem(save, kFileNameCombo)) SetWindowTextA(combo, target.c_str());
  if (HWND edit = GetDlgItem(save, kFileNameEdit)) SetWindowTextA(edit, target.c_str());
  PostMessageA(save, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED),
               reinterpret_cast<LPARAM>(GetDlgItem(save, IDOK)));

  // The progress dialog comes up only after the save dialog's OK has been taken.
  HWND progress = WaitForDialog(ferret, "Dumping cache", 30000);
  ASSERT_NE(progress, nullptr) << "the progress dialog of the dump";
  ASSERT_TRUE(WaitFor([&] { return std::filesystem::exists(target); }, 30000))
      << "the dump's index is written";
  // The index appears on disk before the dump finishes, so the test also waits for the button to
  // read OK.
  ASSERT_TRUE(WaitFor(
      [&] {
        char text[64] = "";
        GetDlgItemTextA(progress, kProgressButton, text, sizeof text);
        return std::string(text) == "OK";
      },
      30000));
  PostMessageA(progress, WM_COMMAND, MAKEWPARAM(kProgressButton, BN_CLICKED),
               reinterpret_cast<LPARAM>(GetDlgItem(progress, kProgressButton)));
  // Pressing OK opens the new dump beside the source, which makes two document windows.
  EXPECT_TRUE(WaitFor([&] { return CountDocumentWindows(main) == 2; }, 30000))
      << "the new dump has its window";

  const std::string index = ReadFile(target);
  EXPECT_EQ(index.rfind("Cache-Ferret-dump-index-format-3\r\n", 0), 0u);
  EXPECT_NE(index.find("\thttp://www.example.com/docs/page3.html\t"), std::string::npos);
  // The new index also lists an entry for NEWDUMP.HTM, named after NEWDUMP.IDX.
  EXPECT_NE(index.find("\tNEWDUMP.HTM\t!!!This.Pc!!!\t"), std::string::npos) << index;
  // The source's P0.HTM is written as PAGE0.HTM, with its local link renamed to match while its
  // URLHREF is kept.
  const std::string page = ReadFile(folders.Target() + "PAGE0.HTM");
  EXPECT_NE(page.find("<a href=\"PAGE1.HTM\" URLHREF=\"http://www.example.com/docs/page1.html\">"),
            std::string::npos)
      << page;
  EXPECT_NE(page.find("<img src=\"LOGO.GIF\" URLSRC=\"http://www.example.com/logo.gif\">"),
            std::string::npos)
      << page;
  EXPECT_EQ(profile.Value("paths", "dump"), folders.Target());

  PostMessageA(main, WM_CLOSE, 0, 0);
  EXPECT_EQ(ferret.WaitForExit(30000), 0);
}

}  // namespace

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  // Without the program's path the run stops with code 2 before any test starts.
  if (argc < 2) {
    std::fprintf(stderr, "usage: ferret_dump_e2e_test PATH-OF-FERRET.EXE\n");
    return 2;
  }
  gProgram = argv[1];
  return RUN_ALL_TESTS();
}
