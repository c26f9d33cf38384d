// Starts the real ferret.exe under Wine with a queue and the "grab" flag: the program grabs the
// queue's page from a loopback server run by this test and writes it into its grab cache.
#include <winsock2.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "grab/http_client.h"
#include "grab/tests/one_shot_server.h"
#include "tests/ferret_under_test.h"
#include "testsupport/program_under_test.h"

namespace {

using namespace ferret_e2e;

std::string gProgram;

TEST(FerretGrab, TheGrabFlagGrabsTheQueueIntoTheGrabCache) {
  CNetworkInterface network;  // for the test's own server
  ASSERT_TRUE(network.IsStarted());
  OneShotServer server({"HTTP/1.0 200 OK\r\nContent-Type: text/html\r\n\r\n",
                        "<TITLE>Grabbed by the program</TITLE>body"});
  const std::filesystem::path root = std::filesystem::temp_directory_path() /
                                     ("ferret-grab-e2e-" + std::to_string(GetCurrentProcessId()));
  std::filesystem::create_directories(root / "cache");
  const std::string directory = root.string() + "\\";
  const std::string cache = directory + "cache\\";
  const std::string url = "http://127.0.0.1:" + std::to_string(server.Port()) + "/page.html";
  WriteFile(directory + "QUEUE.QDX",
            "Cache-Ferret-queue-index-format-2\r\n" + url + "\t1\t0\tQueued\t0\r\n");
  ScratchProfile profile("[browser]\r\nbrowsertype=1\r\ncachefile=" + directory +
                         "fat.db\r\n[paths]\r\ntemp=" + directory + "\r\ngrab=" + cache + "\r\n");

  testsupport::ProgramUnderTest ferret(testsupport::WindowsPath(gProgram),
                                       "\"" + directory + "QUEUE.QDX\" /grab");
  ASSERT_TRUE(ferret.Started()) << gProgram;
  HWND main = ferret.WaitForWindow("CacheFerret", 30000, /*prefix=*/true);
  ASSERT_NE(main, nullptr);
  // The grab cache index is written when the run ends.
  std::string index;
  for (int wait = 0; wait < 300 && index.find(url) == std::string::npos; ++wait) {
    Sleep(100);
    index = ReadFile(cache + "fat.sac");
  }
  PostMessageA(main, WM_CLOSE, 0, 0);
  EXPECT_EQ(ferret.WaitForExit(30000), 0);
  EXPECT_EQ(index.rfind("Cache-Ferret-cache-index-format-2\r\n", 0), 0u) << index;
  EXPECT_NE(index.find(url + "\t"), std::string::npos) << index;
  EXPECT_NE(index.find("Grabbed by the program"), std::string::npos) << index;
  EXPECT_EQ(server.Request().rfind("GET /page.html HTTP/1.0\r\n", 0), 0u) << server.Request();
  std::error_code ignored;
  std::filesystem::remove_all(root, ignored);
}

}  // namespace

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  if (argc > 1) gProgram = argv[1];
  return RUN_ALL_TESTS();
}
