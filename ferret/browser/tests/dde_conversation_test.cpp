// The browser objects and the DDE layer talking to a real second program: fake_browser registers
// a browser's service and logs every transaction it receives, so each test checks the exact
// requests, pokes and executes in their order.
#include <windows.h>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/journal.h"
#include "base/settings_store.h"
#include "browser/browser.h"
#include "browser/dde.h"
#include "browser/tests/fake_browser_process.h"
#include "browser/win32_browser_system.h"
#include "framework/scripted_prompt.h"
#include "framework/tests/scratch_directory.h"

namespace {

// Path of the fake browser program, taken from the first command-line argument in main; while it
// is empty, every DdeConversationTest and ProtocolServerTest is skipped.
std::string gFakeBrowser;

using ferret_test::CaseBlindTopics;
using ferret_test::FakeBrowser;
using ferret_test::PumpUntil;

class DdeConversationTest : public testing::Test {
 protected:
  // Runs before SetUp, so without a fake path it returns early and leaves the settings and journal
  // alone. Otherwise both go to the scratch directory, and flushing each write lets JournalHas
  // read a message as soon as it is written.
  DdeConversationTest() {
    if (gFakeBrowser.empty()) return;
    Settings().SetFile(scratch.Path("FERRET.INI"));
    Journal().SetFlushOnWrite(true);
    Journal().Open(scratch.Path("journal.txt"));
  }
  // Undoes the constructor in reverse order: the journal is closed before flushing is turned off,
  // then the settings file name is cleared.
  ~DdeConversationTest() override {
    Journal().Close();
    Journal().SetFlushOnWrite(false);
    Settings().SetFile("");
  }
  void SetUp() override {
    if (gFakeBrowser.empty()) GTEST_SKIP() << "the fake browser's path is not given";
  }
  // Starts the fake browser under `service` and makes the browser object of `type`.
  std::unique_ptr<FakeBrowser> StartFake(int type, const std::string& service,
                                         const std::string& options = "") {
    // Each program its own log: one that is quitting may still hold the last one open.
    const std::string log = scratch.Path("fake" + std::to_string(++fakes) + ".log");
    // The fake is started before CreateBrowser, and each call replaces browser, which destroys the
    // browser object from the previous call.
    auto fake = std::make_unique<FakeBrowser>(gFakeBrowser, service, log, options);
    browser = CreateBrowser(type, system);
    return fake;
  }
  bool JournalHas(const std::string& message) {
    // Text followed by CRLF is matched, so the message must end a journal line; a message that
    // only begins a line is not found.
    return ScratchDirectory::Read(scratch.Path("journal.txt")).find(message + "\r\n") !=
           std::string::npos;
  }

  // Members are destroyed in reverse order: browser goes before the system it was created from,
  // installed goes before prompt, and scratch lasts longest.
  ScratchDirectory scratch;
  int fakes = 0;
  CWin32BrowserSystem system;
  std::unique_ptr<CBrowser> browser;
  CScriptedPrompt prompt;
  CScopedPrompt installed{prompt};
};

using Log = std::vector<std::string>;

// Window id 42, the fake's answer to WWW_Activate, is passed on to WWW_GetWindowInfo and
// WWW_OpenUrl. Netscape registers the protocol first and gets a lowercased file URL by request.
// Explorer and Opera keep the path's case and get WWW_OpenURL as an execute, and Opera activates
// only after opening.
TEST_F(DdeConversationTest, EachBrowserAsksItsVersionAndOpensAFileWithItsOwnVerbs) {
  const char* kPath = "C:\\Ferret\\Temp\\PAGE.HTM";
  struct Case {
    int type;
    const char* service;
    Log expected;
  } cases[] = {
      {kBrowserNetscape,
       "NETSCAPE",
       {"request|WWW_Version|WWW_Version", "request|WWW_Activate|-1,0",
        "request|WWW_GetWindowInfo|42", "request|WWW_RegisterProtocol|\"CACHEFERRET\",\"http\"",
        "request|WWW_RegisterProtocol|\"CACHEFERRET\",\"off&on\"",
        "request|WWW_RegisterProtocol|\"CACHEFERRET\",\"online\"",
        "request|WWW_OpenUrl|\"file:///c|/ferret/temp/page.htm#part\",\"\",42,\"\","}},
      {kBrowserExplorer,
       "IExplore",
       {"request|WWW_QueryVersion|1,0", "request|WWW_Activate|-1,0",
        "execute|WWW_OpenURL|\"file:///C|/Ferret/Temp/PAGE.HTM#part\",,-1,1,,,,\"\""}},
      {kBrowserOpera,
       "OPERA",
       {"request|WWW_QueryVersion|1,0",
        "execute|WWW_OpenURL|\"file:///C|/Ferret/Temp/PAGE.HTM#part\",,-1,,,,,\"\"",
        "request|WWW_Activate|-1,0"}},
  };
  // Each pass starts a new fake under its own service, so Received holds only this browser's
  // transactions; the fake is destroyed at the end of the pass.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.service);
    auto fake = StartFake(c.type, c.service);
    ASSERT_TRUE(fake->Ready());
    EXPECT_TRUE(browser->IsRunning());
    EXPECT_TRUE(browser->ShowFile(kPath, "part"));
    EXPECT_EQ(CaseBlindTopics(fake->Received()), CaseBlindTopics(c.expected));
  }
  // The journal is shared by all three passes, so each line is looked for in what all of them
  // wrote.
  EXPECT_TRUE(JournalHas("Netscape returned API version 2.3"));
  EXPECT_TRUE(JournalHas("Browser returned API version 1.0"));
  EXPECT_TRUE(JournalHas("Window Id is 42"));
}

// Revisit activates and sends the network URL with a trailing tab and window 42. With
// kActivateOnShow off, ShowFile skips WWW_Activate and sends window -1, and with kUseDummyWinsock
// off no WWW_RegisterProtocol is sent.
TEST_F(DdeConversationTest, RevisitSendsTheUrlWithATabAndWithoutActivationTheWindowIsMinusOne) {
  auto fake = StartFake(kBrowserNetscape, "NETSCAPE");
  ASSERT_TRUE(fake->Ready());
  EXPECT_TRUE(browser->Revisit("http://example.com/a.html"));
  Settings().Write(settings::kActivateOnShow, false);
  Settings().Write(settings::kUseDummyWinsock, false);
  EXPECT_TRUE(browser->ShowFile("C:\\T\\X.HTM", ""));
  EXPECT_EQ(CaseBlindTopics(fake->Received()),
            CaseBlindTopics({"request|WWW_Activate|-1,0", "request|WWW_GetWindowInfo|42",
                             "request|WWW_OpenUrl|\"http://example.com/a.html\t\",\"\",42,\"\",",
                             "request|WWW_OpenUrl|\"file:///c|/t/x.htm\",\"\",-1,\"\","}));
}

// RegisterProtocol sends its three registrations only once. Exit unregisters only http, clears
// IsProtocolRegistered and pokes WWW_Exit with a zero, after which the fake logs gone and exits
// with 0.
TEST_F(DdeConversationTest, ProtocolRegistersOnceUnregistersHttpOnlyAndExitPokesAZero) {
  auto fake = StartFake(kBrowserNetscape, "NETSCAPE");
  ASSERT_TRUE(fake->Ready());
  EXPECT_TRUE(browser->RegisterProtocol());
  EXPECT_TRUE(browser->RegisterProtocol());  // registered: nothing sent
  EXPECT_TRUE(browser->IsProtocolRegistered());
  EXPECT_TRUE(browser->Exit());
  EXPECT_FALSE(browser->IsProtocolRegistered());
  EXPECT_EQ(fake->WaitForExit(), 0) << "the browser quits when told";
  EXPECT_EQ(CaseBlindTopics(fake->Received()),
            CaseBlindTopics((Log{"request|WWW_RegisterProtocol|\"CACHEFERRET\",\"http\"",
                                 "request|WWW_RegisterProtocol|\"CACHEFERRET\",\"off&on\"",
                                 "request|WWW_RegisterProtocol|\"CACHEFERRET\",\"online\"",
                                 "request|WWW_UnRegisterProtocol|\"CACHEFERRET\",\"http\"",
                                 "poke|WWW_Exit|WWW_Exit|\\0", "gone"})));
}

TEST_F(DdeConversationTest, AFailedSecondRegistrationStopsTheSequence) {
  // The fake refuses the second connect on topic WWW_RegisterProtocol, so the third registration
  // is never tried. IsProtocolRegistered stays false even though http was registered.
  auto fake = StartFake(kBrowserNetscape, "NETSCAPE", "--refuse-connect WWW_RegisterProtocol#2");
  ASSERT_TRUE(fake->Ready());
  EXPECT_FALSE(browser->RegisterProtocol());
  EXPECT_FALSE(browser->IsProtocolRegistered());
  EXPECT_EQ(CaseBlindTopics(fake->Received()),
            CaseBlindTopics((Log{"request|WWW_RegisterProtocol|\"CACHEFERRET\",\"http\"",
                                 "refused|WWW_RegisterProtocol"})));
  EXPECT_TRUE(JournalHas("Unable to DDE connect to NETSCAPE - 400a"));
}

TEST_F(DdeConversationTest, ADeclinedActivationCountsAsDoneWithoutAWindow) {
  // The fake declines WWW_Activate. ShowFile still succeeds and uses window -1 for
  // WWW_GetWindowInfo and WWW_OpenUrl, and the failed request is journalled with its item and
  // error code.
  auto fake = StartFake(kBrowserNetscape, "NETSCAPE", "--decline WWW_Activate");
  ASSERT_TRUE(fake->Ready());
  Settings().Write(settings::kUseDummyWinsock, false);
  EXPECT_TRUE(browser->ShowFile("C:\\T\\X.HTM", ""));
  EXPECT_EQ(CaseBlindTopics(fake->Received()),
            CaseBlindTopics((Log{"request|WWW_Activate|-1,0", "request|WWW_GetWindowInfo|-1",
                                 "request|WWW_OpenUrl|\"file:///c|/t/x.htm\",\"\",-1,\"\","})));
  EXPECT_TRUE(JournalHas("WWW_Activate DDE request -1,0 failed - 4009"));
}

TEST_F(DdeConversationTest, NoBrowserMeansNoConversation) {
  // No fake is started, so no conversation can be made; SetUp still skips this test when no fake
  // path is given.
  browser = CreateBrowser(kBrowserNetscape, system);
  EXPECT_FALSE(browser->IsRunning());
  EXPECT_FALSE(browser->ShowFile("C:\\T\\X.HTM", ""));
  EXPECT_TRUE(JournalHas("Unable to DDE connect to NETSCAPE - 400a"));
}

// FERRET's side of the protocol: the server posts followed links while registered and notices
// the browser leaving.
class ProtocolServerTest : public DdeConversationTest {
 protected:
  // The callbacks answer whether the protocol is registered, record each posted window id and URL,
  // and count the browser's service leaving and an unnamed service leaving. They capture this, and
  // server, declared last, is destroyed before the fields they use.
  void MakeServer() {
    server =
        std::make_unique<CProtocolServer>([this] { return registered; },
                                          [this](long windowId, std::string url) {
                                            posted.push_back({windowId, url});
                                          },
                                          [this] { ++browserGone; }, [this] { ++someServiceGone; });
    server->SetBrowserService("netscape");
  }
  struct Posted {
    long windowId;
    std::string url;
    bool operator==(const Posted&) const = default;
  };
  // The first callback reads this at each followed link, so a test can switch registration off
  // midway.
  bool registered = true;
  std::vector<Posted> posted;
  int browserGone = 0;
  int someServiceGone = 0;
  std::unique_ptr<CProtocolServer> server;
};

// The fake's follow control sends an item to the server and logs the reply. Both items are
// answered, but only the well-formed one is posted; once registered is false, the same item is
// answered and not posted.
TEST_F(ProtocolServerTest, FollowedLinksArePostedOnlyWhileRegisteredAndAlwaysAnswered) {
  MakeServer();
  auto fake = StartFake(kBrowserNetscape, "NETSCAPE");
  ASSERT_TRUE(fake->Ready());
  const std::string items[] = {
      "\"http://example.com/b.html#top\",\"\",7,",
      "no quotation mark",
  };
  for (const std::string& item : items) {
    ASSERT_TRUE(fake->Control("follow:" + item));
    // The size is taken before the reply; the wait pumps messages until the fake logs one more
    // entry.
    const std::size_t before = fake->Received().size();
    ASSERT_TRUE(PumpUntil([&] { return fake->Received().size() > before; }));
  }
  registered = false;
  ASSERT_TRUE(fake->Control("follow:" + items[0]));
  ASSERT_TRUE(PumpUntil([&] { return fake->Received().size() == 3; }));
  EXPECT_EQ(posted, (std::vector<Posted>{{7, "http://example.com/b.html#top"}}));
  EXPECT_EQ(CaseBlindTopics(fake->Received()), CaseBlindTopics((Log(3, "followed|1\\0"))));
  EXPECT_TRUE(JournalHas("WWW_OPENURL data \"http://example.com/b.html#top\",\"\",7,"));
}

TEST_F(ProtocolServerTest, AFollowedLinkWaitsUntilTheBrowserHasEndedItsConversation) {
  // Showing the link talks to the browser, which may not answer while it still waits for its
  // own conversation with FERRET to close.
  MakeServer();
  // Here the test plays the browser itself: a client in this process connects to the server on
  // topic WWW_OpenURL.
  CDdeClient browserSide("CACHEFERRET", "WWW_OpenURL");
  UINT error = 0;
  ASSERT_TRUE(browserSide.Connect(error)) << std::hex << error;
  const std::string text = "\"http://example.com/a.html\",\"\",7,";
  HSZ item = DdeCreateStringHandleA(CDdeObject::Instance(), text.c_str(), CP_WINANSI);
  HDDEDATA reply = DdeClientTransaction(nullptr, 0, browserSide.Conversation(), item, CF_TEXT,
                                        XTYP_REQUEST, 10000, nullptr);
  EXPECT_NE(reply, nullptr) << "the request is answered at once";
  if (reply) DdeFreeDataHandle(reply);
  DdeFreeStringHandle(CDdeObject::Instance(), item);
  // Nothing is posted while the conversation is open; the post comes only after Disconnect and
  // pumping.
  EXPECT_TRUE(posted.empty());
  browserSide.Disconnect();
  ASSERT_TRUE(PumpUntil([&] { return !posted.empty(); }));
  EXPECT_EQ(posted, (std::vector<Posted>{{7, "http://example.com/a.html"}}));
}

TEST_F(ProtocolServerTest, TheBrowserLeavingIsNoticed) {
  MakeServer();
  {
    // A browser other than the watched one leaves first. Its fake lives only in this block, so it
    // has exited before the Netscape fake starts.
    auto other = StartFake(kBrowserOpera, "OPERA");
    ASSERT_TRUE(other->Ready());
    ASSERT_TRUE(other->Control("quit"));
    // Ends on either way the service can go: named, which the server journals, or unnamed. On
    // failure the journal is printed.
    ASSERT_TRUE(PumpUntil([&] { return JournalHas("Unregister OPERA") || someServiceGone > 0; }))
        << ScratchDirectory::Read(scratch.Path("journal.txt"));
    EXPECT_EQ(other->WaitForExit(), 0);
  }
  EXPECT_EQ(browserGone, 0) << "another browser's service went";
  auto fake = StartFake(kBrowserNetscape, "NETSCAPE");
  ASSERT_TRUE(fake->Ready());
  // Snapshot, so that only an unnamed notice given after Netscape quits is counted, not Opera's.
  const int unnamedBefore = someServiceGone;
  ASSERT_TRUE(fake->Control("quit"));
  ASSERT_TRUE(PumpUntil([&] { return browserGone == 1 || someServiceGone > unnamedBefore; }));
  if (browserGone == 0) {
    // The system (Wine) named no service: the browser's silence tells the program.
    EXPECT_EQ(fake->WaitForExit(), 0);
    EXPECT_FALSE(browser->IsRunning());
    return;
  }
  EXPECT_TRUE(JournalHas("Browser NETSCAPE closed"));
}

TEST_F(ProtocolServerTest, AConnectOnAnotherTopicIsRefused) {
  MakeServer();
  std::string reply;
  // A connect on any topic other than the protocol's is rejected, so the request fails.
  EXPECT_FALSE(DdeRequest("CACHEFERRET", "WWW_Other", "x", reply, 10));
  EXPECT_TRUE(JournalHas("Rejected DDE connect"));
}

// Needs no fake. Instance keeps one nonzero value while either client lives and returns to 0 only
// when both are gone. The second turn shows that a new instance starts after the last one stopped.
TEST(DdeInstance, TheSharedInstanceStartsWithTheFirstObjectAndStopsWithTheLast) {
  for (int turn = 0; turn < 2; ++turn) {
    auto first = std::make_unique<CDdeClient>("A", "B");
    const DWORD instance = CDdeObject::Instance();
    EXPECT_NE(instance, 0u);
    auto second = std::make_unique<CDdeClient>("A", "C");
    EXPECT_EQ(CDdeObject::Instance(), instance) << "one instance for both";
    first.reset();
    EXPECT_EQ(CDdeObject::Instance(), instance);
    second.reset();
    EXPECT_EQ(CDdeObject::Instance(), 0u);
  }
}

}  // namespace

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  // InitGoogleTest has already removed the gtest flags, so argv[1] is the first remaining
  // argument, the fake browser's path.
  if (argc > 1) gFakeBrowser = argv[1];
  return RUN_ALL_TESTS();
}
