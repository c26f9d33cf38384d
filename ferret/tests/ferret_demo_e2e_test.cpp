// The real ferret.exe under Wine runs its demonstration from the first text to the last with
// a running browser (the fake browser program registered as Netscape) and a Netscape 1 cache:
// the cache opens and loads, its first entry is displayed, the cache is dumped into
// "demodump.idx", three of the dump's entries are displayed, the dump goes with its files and
// the cache shows again. A second run is cancelled at a middle step, and the program exits
// with a third one open.
#include <windows.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "browser/tests/fake_browser_process.h"
#include "res/resource.h"
#include "shell/demonstration.h"
#include "tests/ferret_under_test.h"
#include "testsupport/program_under_test.h"
#include "testsupport/window_picture.h"

namespace {

using namespace ferret_e2e;
using ferret_test::FakeBrowser;

std::string gProgram;
std::string gFakeBrowser;

constexpr char kCaption[] = "Cache Ferret Demonstration";

// A Netscape 1 cache of pages that link each other and show a picture, with empty temporary
// and dump folders beside it.
class CacheFolder {
 public:
  CacheFolder() {
    m_root = std::filesystem::temp_directory_path() /
             ("ferret-demo-e2e-" + std::to_string(GetCurrentProcessId()));
    std::filesystem::create_directories(m_root / "cache");
    std::filesystem::create_directories(m_root / "temp");
    std::string index = "MCOM-Cache-file-allocation-table-format-1\n";
    for (int i = 0; i < kPages; ++i) {
      const std::string name = "M" + std::to_string(i) + ".HTM";
      const std::string next = Url((i + 1) % kPages);
      const std::string page = "<html><title>Page " + std::to_string(i) + "</title><a href=\"" +
                               next +
                               "\">next</a><img src=\"http://www.example.com/logo.gif\"></html>";
      WriteFile(Cache() + name, page);
      index += "0\t900000000\t890000000\t" + name + "\t" + Url(i) + "\ttext/html\t" +
               std::to_string(page.size()) + "\n";
    }
    const std::string picture(
        "GIF89a\x10\x00\x08\x00\x00\x00\x00,\x00\x00\x00\x00\x10\x00\x08\x00\x00;", 23);
    WriteFile(Cache() + "LOGO.GIF", picture);
    index += "0\t900000000\t890000000\tLOGO.GIF\thttp://www.example.com/logo.gif\timage/gif\t" +
             std::to_string(picture.size()) + "\n";
    WriteFile(CacheIndex(), index);
  }
  ~CacheFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(m_root, ignored);
  }
  static std::string Url(int i) {
    return "http://www.example.com/docs/page" + std::to_string(i) + ".html";
  }
  std::string Root() const { return m_root.string() + "\\"; }
  std::string Cache() const { return (m_root / "cache").string() + "\\"; }
  std::string CacheIndex() const { return Cache() + "fat."; }
  std::string Temp() const { return (m_root / "temp").string() + "\\"; }
  // Made by the demonstration's dump.
  std::string Dump() const { return (m_root / "dump").string() + "\\"; }
  std::vector<std::string> DumpFiles() const {
    std::vector<std::string> names;
    std::error_code ignored;
    for (const auto& file : std::filesystem::directory_iterator(m_root / "dump", ignored))
      names.push_back(file.path().filename().string());
    return names;
  }

  static constexpr int kPages = 4;

 private:
  std::filesystem::path m_root;
};

void Press(HWND dialog, int button) {
  PostMessageA(dialog, WM_COMMAND, MAKEWPARAM(button, BN_CLICKED),
               reinterpret_cast<LPARAM>(GetDlgItem(dialog, button)));
}

// The program with its demonstration driven through the dialog's buttons.
class Demonstration {
 public:
  Demonstration(testsupport::ProgramUnderTest& ferret, HWND main)
      : m_ferret(ferret), m_main(main) {}

  // Command 32775 from the Help menu; true when the dialog appeared.
  bool Start() {
    PostMessageA(m_main, WM_COMMAND, ID_DEMONSTRATION, 0);
    m_dialog = m_ferret.WaitForWindow(kCaption, 30000);
    return m_dialog != nullptr;
  }
  HWND Dialog() const { return m_dialog; }
  std::string Text() const { return TextOf(m_dialog, IDC_DEMO_TEXT); }
  bool CanContinue() const { return IsWindowEnabled(GetDlgItem(m_dialog, ID_DEMO_CONTINUE)); }
  // Waits until text `step` shows with Continue enabled.
  bool Shows(std::size_t step) const {
    return WaitFor([&] { return Text() == CDemonstration::Text(step) && CanContinue(); });
  }
  void Continue() { Press(m_dialog, ID_DEMO_CONTINUE); }
  void Cancel() { Press(m_dialog, ID_DEMO_CANCEL); }
  bool Gone() const {
    return WaitFor([&] { return !IsWindow(m_dialog); });
  }
  void Picture(const std::string& name) const { testsupport::SaveWindowPicture(m_dialog, name); }
  // Whether the dialog lies above the main window, where the user can see it.
  bool AboveTheMainWindow() const {
    for (HWND above = GetWindow(m_dialog, GW_HWNDPREV); above;
         above = GetWindow(above, GW_HWNDPREV))
      if (above == m_main) return false;
    return true;
  }

 private:
  testsupport::ProgramUnderTest& m_ferret;
  HWND m_main;
  HWND m_dialog = nullptr;
};

// The "Next" window's button, as many times as entries wait, until the display has ended.
void PressNextUntilDone(testsupport::ProgramUnderTest& ferret, HWND main, FakeBrowser& browser,
                        std::size_t opened) {
  HWND next = ferret.WaitForWindow("Next", 10000);
  ASSERT_NE(next, nullptr) << "the Next window shows while entries are displayed";
  while (browser.OpenRequests().size() < opened) {
    const std::size_t before = browser.OpenRequests().size();
    PostMessageA(main, WM_COMMAND, ID_NEXT_ENTRY, 0);
    ASSERT_TRUE(WaitFor([&] { return browser.OpenRequests().size() > before; }))
        << testing::PrintToString(browser.Received());
  }
  PostMessageA(main, WM_COMMAND, ID_NEXT_ENTRY, 0);  // after the last entry: the end
  EXPECT_TRUE(WaitFor([&] { return !IsWindowVisible(next); })) << "the display has ended";
}

TEST(FerretDemonstration, WalksFromTheFirstTextToTheLast) {
  if (gFakeBrowser.empty()) GTEST_SKIP() << "the fake browser's path is not given";
  CacheFolder folder;
  FakeBrowser browser(gFakeBrowser, "NETSCAPE", folder.Temp() + "browser.log");
  ASSERT_TRUE(browser.Ready());
  ScratchProfile profile("[browser]\r\nbrowsertype=1\r\nexepath=" + folder.Root() +
                         "netscape.exe\r\ncachefile=" + folder.CacheIndex() +
                         "\r\n[paths]\r\ntemp=" + folder.Temp() + "\r\ndump=" + folder.Dump() +
                         "\r\n[misc]\r\nloadcacheatstart=2\r\n");
  testsupport::ProgramUnderTest ferret(testsupport::WindowsPath(gProgram), "");
  ASSERT_TRUE(ferret.Started()) << gProgram;
  HWND main = ferret.WaitForWindow("CacheFerret", 30000, true);
  ASSERT_NE(main, nullptr);
  ASSERT_EQ(FindEntryList(main), nullptr) << "no cache is open before the demonstration";

  Demonstration demo(ferret, main);
  ASSERT_TRUE(demo.Start());
  ASSERT_TRUE(demo.Shows(0)) << demo.Text();
  demo.Picture("ferret-demonstration-1");
  demo.Continue();
  ASSERT_TRUE(demo.Shows(1)) << demo.Text();
  demo.Picture("ferret-demonstration-2");

  // Continue opens the browser's cache; the end of its loading shows the next text.
  demo.Continue();
  ASSERT_TRUE(demo.Shows(2)) << demo.Text();
  EXPECT_GE(WaitForItems(main, CacheFolder::kPages, 30000), 0) << "the cache's pages are listed";
  EXPECT_EQ(ferret.WaitForWindow("Loading", 0, true), nullptr) << "its progress dialog closed";
  demo.Picture("ferret-demonstration-3");

  // The first entry goes to the browser; the Next window's button brings the user back.
  demo.Continue();
  ASSERT_TRUE(WaitFor([&] { return browser.OpenRequests().size() == 1; }))
      << testing::PrintToString(browser.Received());
  EXPECT_TRUE(browser.OpenRequests()[0].starts_with("\"file:///")) << browser.OpenRequests()[0];
  ASSERT_TRUE(demo.Shows(3)) << demo.Text();
  demo.Picture("ferret-demonstration-4");
  PressNextUntilDone(ferret, main, browser, 1);
  demo.Continue();
  ASSERT_TRUE(demo.Shows(4)) << demo.Text();

  // The whole cache is dumped into "demodump.idx" without a question; the progress dialog's OK
  // moves on, with the dump listed.
  demo.Continue();
  HWND progress = ferret.WaitForWindow("Dumping cache", 30000);
  ASSERT_NE(progress, nullptr) << "the dump's progress dialog";
  ASSERT_TRUE(WaitFor([&] { return TextOf(progress, IDC_PROGRESS_BUTTON) == "OK"; }));
  EXPECT_EQ(demo.Text(), CDemonstration::Text(4)) << "the dump holds the text";
  EXPECT_FALSE(demo.CanContinue()) << "Continue waits for the dump";
  demo.Picture("ferret-demonstration-5-dumping");
  const std::string index = ReadFile(folder.Dump() + "demodump.idx");
  EXPECT_EQ(index.rfind("Cache-Ferret-dump-index-format-3\r\n", 0), 0u) << index;
  for (int i = 0; i < CacheFolder::kPages; ++i)
    EXPECT_NE(index.find("\t" + CacheFolder::Url(i) + "\t"), std::string::npos) << index;
  Press(progress, IDC_PROGRESS_BUTTON);
  ASSERT_TRUE(demo.Shows(5)) << demo.Text();
  demo.Picture("ferret-demonstration-6");
  demo.Continue();
  ASSERT_TRUE(demo.Shows(6)) << demo.Text();
  demo.Picture("ferret-demonstration-7");

  // Three entries of the dump, the links page among them, shown from the dump's own files.
  demo.Continue();
  ASSERT_TRUE(WaitFor([&] { return browser.OpenRequests().size() == 2; }))
      << testing::PrintToString(browser.Received());
  ASSERT_TRUE(demo.Shows(7)) << demo.Text();
  demo.Picture("ferret-demonstration-8");
  PressNextUntilDone(ferret, main, browser, 4);
  std::vector<std::string> shown = browser.OpenRequests();
  shown.erase(shown.begin());
  int linksPages = 0;
  for (const std::string& request : shown) {
    EXPECT_NE(request.find("/dump/"), std::string::npos) << request;
    if (request.find("/demodump.htm\"") != std::string::npos) ++linksPages;
  }
  EXPECT_EQ(linksPages, 1) << testing::PrintToString(shown);
  EXPECT_NE(shown[0], shown[1]);
  EXPECT_NE(shown[1], shown[2]);

  // The dump goes with every file it made; the cache is listed again.
  ASSERT_FALSE(folder.DumpFiles().empty());
  demo.Continue();
  ASSERT_TRUE(demo.Shows(8)) << demo.Text();
  EXPECT_TRUE(demo.AboveTheMainWindow()) << "the cache activated again leaves the dialog in front";
  EXPECT_TRUE(WaitFor([&] { return folder.DumpFiles().empty(); }))
      << testing::PrintToString(folder.DumpFiles());
  EXPECT_GE(WaitForItems(main, CacheFolder::kPages, 30000), 0) << "the cache shows again";
  testsupport::SaveWindowPicture(main, "ferret-demonstration-9-main-window");
  demo.Picture("ferret-demonstration-9");
  demo.Continue();
  EXPECT_TRUE(demo.Gone()) << "the last Continue ends the demonstration";

  // A second run, cancelled at a middle step: the cache is open already, so its text follows
  // at once. The command posted while it runs restarts nothing (the Continue posted after it
  // still moves on from the second text); after Cancel the command works again.
  ASSERT_TRUE(demo.Start());
  ASSERT_TRUE(demo.Shows(0));
  demo.Continue();
  ASSERT_TRUE(demo.Shows(1));
  HWND second = demo.Dialog();
  PostMessageA(main, WM_COMMAND, ID_DEMONSTRATION, 0);
  demo.Continue();
  ASSERT_TRUE(demo.Shows(2)) << demo.Text();
  EXPECT_TRUE(demo.AboveTheMainWindow()) << "the open cache activated leaves the dialog in front";
  EXPECT_EQ(ferret.WaitForWindow(kCaption, 0), second);
  demo.Cancel();
  EXPECT_TRUE(demo.Gone());
  EXPECT_EQ(browser.OpenRequests().size(), 4u) << "Cancel displays nothing";
  ASSERT_TRUE(demo.Start()) << "the command is enabled again";
  ASSERT_TRUE(demo.Shows(0));

  // The program's exit closes the running demonstration.
  PostMessageA(main, WM_CLOSE, 0, 0);
  EXPECT_EQ(ferret.WaitForExit(30000), 0);
}

}  // namespace

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  if (argc > 1) gProgram = argv[1];
  if (argc > 2) gFakeBrowser = argv[2];
  return RUN_ALL_TESTS();
}
