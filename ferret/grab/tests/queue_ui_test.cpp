// The queue's windows under Wine: the entry dialog's checks, and a whole "Grab pages" run of
// a queue document through the program's fetcher against a loopback server.
#include <winsock2.h>

#include <gtest/gtest.h>

#include "framework/scripted_prompt.h"
#include "framework/tests/scratch_directory.h"
#include "grab/grab_cache_doc.h"
#include "grab/http_client.h"
#include "grab/queue_doc.h"
#include "grab/queue_entry_dlg.h"
#include "grab/tests/one_shot_server.h"
#include "grab/win32_queue_fetcher.h"
#include "res/resource.h"

namespace {

TEST(QueueEntryDlg, RefusesOtherSchemesAndMakesTheUrlWhole) {
  CScriptedPrompt prompt;
  CScopedPrompt installed(prompt);
  CQueueEntryDlg dialog("", kFollowNone, kLoadOnce);
  ASSERT_TRUE(dialog.Create(nullptr));
  char text[64] = "";
  GetDlgItemTextA(dialog.GetSafeHwnd(), IDC_QUEUE_FOLLOW, text, sizeof text);
  EXPECT_STREQ(text, "Don't follow links");
  GetDlgItemTextA(dialog.GetSafeHwnd(), IDC_QUEUE_ACTION, text, sizeof text);
  EXPECT_STREQ(text, "Once only");

  SetDlgItemTextA(dialog.GetSafeHwnd(), IDC_QUEUE_URL, "ftp://host/file");
  SendMessageA(dialog.GetSafeHwnd(), WM_COMMAND, IDOK, 0);
  EXPECT_FALSE(dialog.HasEnded());
  EXPECT_EQ(prompt.MessageTexts(),
            std::vector<std::string>{"Only http urls supported. Please select an alternative url"});

  SetDlgItemTextA(dialog.GetSafeHwnd(), IDC_QUEUE_URL, "www.example.com");
  SendDlgItemMessageA(dialog.GetSafeHwnd(), IDC_QUEUE_FOLLOW, CB_SETCURSEL, kFollowBelow, 0);
  SendMessageA(dialog.GetSafeHwnd(), WM_COMMAND, IDOK, 0);
  EXPECT_TRUE(dialog.HasEnded());
  EXPECT_EQ(dialog.GetUrl(), "http://www.example.com/");
  EXPECT_EQ(dialog.GetFollow(), kFollowBelow);
  EXPECT_EQ(dialog.GetLoad(), kLoadOnce);
}

TEST(QueueDocWin32, GrabPagesRunsThroughTheProgramsClient) {
  CNetworkInterface network;  // for the test's own server
  ScratchDirectory scratch;
  CGrabCacheDoc cache;
  cache.OpenIn(scratch.Directory());
  CQueueDoc queue([&cache] { return &cache; },
                  [](CQueueDoc& doc) { return std::make_unique<CWin32QueueFetcher>(doc); });
  queue.OnNewDocument();
  OneShotServer server(
      {"HTTP/1.0 200 OK\r\nContent-Type: text/html\r\n\r\n", "<TITLE>Grabbed</TITLE>page"});
  const std::string url = "http://127.0.0.1:" + std::to_string(server.Port()) + "/p.html";
  queue.AddEntry(url, kFollowNone, kLoadAlways);
  ASSERT_TRUE(queue.GrabPages());
  MSG message;
  while (queue.IsGrabbing() && GetMessageA(&message, nullptr, 0, 0) > 0) DispatchMessageA(&message);
  EXPECT_EQ(queue.Queue().At(0).m_strStatus, "Complete");
  const CCacheEntry* entry = cache.FindEntry(url, 0);
  ASSERT_NE(entry, nullptr);
  EXPECT_EQ(entry->m_pszTitle, "Grabbed");
  EXPECT_EQ(ScratchDirectory::Read(entry->m_pszLocalFile), "<TITLE>Grabbed</TITLE>page");
}

}  // namespace
