// The window-message client under Wine against a loopback server run by the test itself: the
// request bytes it sends, a header and body that arrive in pieces, a host that needs a lookup,
// a refused connection, and a server that falls silent.
#include <winsock2.h>
#include <ws2tcpip.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/tests/scratch_directory.h"
#include "grab/http_client.h"
#include "grab/http_texts.h"
#include "grab/tests/one_shot_server.h"

namespace {

constexpr unsigned kDoneCommand = 4711;

class HttpClientTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(network.IsStarted());
    owner =
        CreateWindowExA(0, "STATIC", "", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, nullptr, nullptr);
    ASSERT_NE(owner, nullptr);
  }
  void TearDown() override { DestroyWindow(owner); }

  // Pumps messages until the client's completion command reaches the owner.
  void WaitForCompletion() {
    MSG message;
    while (GetMessageA(&message, nullptr, 0, 0) > 0) {
      if (message.hwnd == owner && message.message == WM_COMMAND &&
          LOWORD(message.wParam) == kDoneCommand)
        return;
      DispatchMessageA(&message);
    }
  }

  CFetchOrder Order(const std::string& host, int port) {
    CFetchOrder order;
    order.url = "http://" + host + ":" + std::to_string(port) + "/dir/page.html";
    order.outputPath = scratch.Path("M1.MOZ");
    return order;
  }

  CNetworkInterface network;
  HWND owner = nullptr;
  ScratchDirectory scratch;
};

TEST_F(HttpClientTest, FetchesAPageArrivingInPiecesIntoTheFile) {
  OneShotServer server({"HTTP/1.0 200 OK\r\nContent-Ty", "pe: text/plain\r\nLast-Modified: ",
                        "Sun, 06 Nov 1994 08:49:37 GMT\r\n\r\nfirst,", "second"});
  CHttpClient client(owner, kDoneCommand);
  ASSERT_TRUE(client.IsCreated());
  CFetchOrder order = Order("127.0.0.1", server.Port());
  order.user = "ann";
  order.password = "secret";
  client.Start(order, 30);
  WaitForCompletion();
  EXPECT_EQ(client.GetState(), CHttpTransfer::kDone);
  EXPECT_EQ(client.Transfer().GetStatus(), 200);
  EXPECT_EQ(client.Transfer().GetContentType(), "text/plain");
  EXPECT_EQ(client.Transfer().GetLastModified(), 784111777u);
  EXPECT_EQ(ScratchDirectory::Read(scratch.Path("M1.MOZ")), "first,second");
  EXPECT_EQ(server.Request(),
            "GET /dir/page.html HTTP/1.0\r\n"
            "User-Agent: Cache Ferret 2.0\r\n"
            "Accept: image/gif, image/x-xbitmap, image/jpeg, */*\r\n"
            "Authorization: Basic YW5uOnNlY3JldA==\r\n"
            "\r\n");
}

TEST_F(HttpClientTest, AHostNameIsLookedUpFirst) {
  OneShotServer server({"HTTP/1.0 404 Not Found\r\n\r\nnothing"});
  CHttpClient client(owner, kDoneCommand);
  client.Start(Order("localhost", server.Port()), 30);
  EXPECT_EQ(client.GetState(), CHttpTransfer::kLookingUp);
  WaitForCompletion();
  EXPECT_EQ(client.GetState(), CHttpTransfer::kDone);
  EXPECT_EQ(client.Transfer().GetStatus(), 404);
  EXPECT_FALSE(std::filesystem::exists(scratch.Path("M1.MOZ")));
}

TEST_F(HttpClientTest, RefusedAndSilentServersEndInFailure) {
  int freePort;
  {
    OneShotServer server({});
    freePort = server.Port();
    SOCKET poke = socket(AF_INET, SOCK_STREAM, IPPROTO_TCP);  // lets the server thread end
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(static_cast<u_short>(freePort));
    connect(poke, reinterpret_cast<sockaddr*>(&address), sizeof address);
    send(poke, "\r\n\r\n", 4, 0);
    closesocket(poke);
  }
  CHttpClient refused(owner, kDoneCommand);
  refused.Start(Order("127.0.0.1", freePort), 30);
  WaitForCompletion();
  EXPECT_EQ(refused.GetState(), CHttpTransfer::kFailed);
  EXPECT_EQ(NetworkErrorText(refused.Transfer().GetNetworkError()), "Connection refused");

  OneShotServer silent({"HTTP/1.0 200 OK\r\n\r\nhalf", ""});
  CHttpClient client(owner, kDoneCommand);
  client.Start(Order("127.0.0.1", silent.Port()), 1);
  WaitForCompletion();
  EXPECT_EQ(client.GetState(), CHttpTransfer::kFailed);
  EXPECT_EQ(client.Transfer().GetNetworkError(), kErrorNoAnswer);
}

}  // namespace
