// The portable HTTP core: header assembly and its bounds, the three date forms, the request
// bytes, the URL split, and the transfer's body and failure handling.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/tests/scratch_directory.h"
#include "grab/http_date.h"
#include "grab/http_head.h"
#include "grab/http_request.h"
#include "grab/http_texts.h"
#include "grab/http_transfer.h"

namespace {

// Feeds `response` to a header in pieces of `piece` bytes; returns the bytes left over.
std::string FeedInPieces(CHttpHead& head, std::string_view response, std::size_t piece) {
  std::string rest;
  for (std::size_t pos = 0; pos < response.size(); pos += piece) {
    const std::string_view chunk = response.substr(pos, piece);
    if (head.IsComplete()) {
      rest.append(chunk);
      continue;
    }
    rest.append(chunk.substr(head.Feed(chunk)));
  }
  return rest;
}

TEST(HttpHead, AssemblesTheHeaderAcrossPassesAndLeavesTheBody) {
  const std::string response =
      "HTTP/1.0 302 Found\r\nLocation: /b.html\r\ncontent-type: text/plain\r\n\r\nBODY\r\n\r\n";
  for (std::size_t piece : {1u, 2u, 7u, 4096u}) {
    CHttpHead head;
    EXPECT_EQ(FeedInPieces(head, response, piece), "BODY\r\n\r\n") << piece;
    ASSERT_TRUE(head.IsComplete());
    EXPECT_EQ(head.Status(), 302);
    EXPECT_EQ(head.Find("Content-Type").value_or("-"), "text/plain");
    EXPECT_EQ(head.Find("location").value_or("-"), "/b.html");
    EXPECT_FALSE(head.Find("Last-Modified"));
  }
}

TEST(HttpHead, LookupStopsAtTheEndOfTheHeaderAndShortLinesGiveNoBytesPastThem) {
  CHttpHead head;
  head.Feed("HTTP/1.0 200 OK\nX:\n\n");
  EXPECT_EQ(head.Find("X").value_or("-"), "");
  EXPECT_FALSE(head.Find("Date"));
}

TEST(HttpHead, AHeaderThatNeverEndsOverflowsItsBounds) {
  struct Case {
    const char* what;
    std::string line;
  };
  const std::vector<Case> cases = {
      {"one endless line", std::string(1000, 'x')},
      {"endless short lines", "X-A: b\r\n"},
  };
  for (const Case& c : cases) {
    CHttpHead head;
    head.Feed("HTTP/1.0 200 OK\r\n");
    std::size_t fed = 0;
    while (!head.HasOverflowed() && fed < 10 * CHttpHead::kMaxBytes) {
      head.Feed(c.line);
      fed += c.line.size();
    }
    EXPECT_TRUE(head.HasOverflowed()) << c.what;
    EXPECT_FALSE(head.IsComplete()) << c.what;
    EXPECT_LE(fed, CHttpHead::kMaxBytes + 1000) << c.what;
  }
}

TEST(HttpDate, TheThreeFormsOfOneInstantGiveTheSameTime) {
  constexpr std::uint32_t kInstant = 784111777;  // Sun, 06 Nov 1994 08:49:37 GMT
  struct Case {
    const char* value;
    std::uint32_t expected;
  };
  const Case cases[] = {
      {"Sun, 06 Nov 1994 08:49:37 GMT", kInstant},
      {"Sunday, 06-Nov-94 08:49:37 GMT", kInstant},
      {"Sun Nov  6 08:49:37 1994", kInstant},
      {"sun, 06 NOV 94 08:49:37 GMT", kInstant},         // two-digit year, month in any case
      {"Thursday, 01-Jan-04 00:00:00 GMT", 1072915200},  // 04 is 2004
      {"Sun, 06 Foo 1994 08:49:37 GMT", 0},              // unknown month
      {"Mon, 30 Feb 1998 10:00:00 GMT", 0},              // a day that does not exist
      {"Mon, 01 Jan 1998 25:00:00 GMT", 0},
      {"Sunday 06-Nov-94 08:49:37 GMT", 0},  // the third form without ", "
      {"Sun", 0},
      {"", 0},
  };
  for (const Case& c : cases) EXPECT_EQ(ParseHttpDate(c.value), c.expected) << c.value;
}

TEST(HttpDate, TheSentFormReadsBack) {
  EXPECT_EQ(FormatHttpDate(784111777), "Sunday, 06-Nov-94 08:49:37 GMT");
  EXPECT_EQ(FormatHttpDate(951782400), "Tuesday, 29-Feb-00 00:00:00 GMT");
  // Two-digit years read back within 1951 to 2050.
  for (std::uint32_t t : {951782400u, 1700000000u, 2500000000u})
    EXPECT_EQ(ParseHttpDate(FormatHttpDate(t)), t) << t;
}

TEST(HttpRequest, TheExactBytesOfARequest) {
  EXPECT_EQ(BuildHttpRequest("/a/b.html", 0, "", ""),
            "GET /a/b.html HTTP/1.0\r\n"
            "User-Agent: Cache Ferret 2.0\r\n"
            "Accept: image/gif, image/x-xbitmap, image/jpeg, */*\r\n"
            "\r\n");
  EXPECT_EQ(BuildHttpRequest("/", 784111777, "Aladdin", "open sesame"),
            "GET / HTTP/1.0\r\n"
            "User-Agent: Cache Ferret 2.0\r\n"
            "Accept: image/gif, image/x-xbitmap, image/jpeg, */*\r\n"
            "If-Modified-Since: Sunday, 06-Nov-94 08:49:37 GMT\r\n"
            "Authorization: Basic QWxhZGRpbjpvcGVuIHNlc2FtZQ==\r\n"
            "\r\n");
  // Bytes from 128 up are encoded like any others.
  EXPECT_NE(BuildHttpRequest("/", 0, "\xe9t\xe9", "\xff").find("Basic 6XTpOv8=\r\n"),
            std::string::npos);
}

TEST(HttpRequest, UrlSplitWithPortAndProxy) {
  struct Case {
    const char* url;
    const char* proxy;
    int proxyPort;
    const char* host;
    int port;
    const char* path;
  };
  const Case cases[] = {
      {"http://www.example.com/a/b.html", "", 0, "www.example.com", 80, "/a/b.html"},
      {"http://127.0.0.1:8080/x?y=1", "", 0, "127.0.0.1", 8080, "/x?y=1"},
      {"http://host", "", 0, "host", 80, "/"},
      {"http://host:81/p", "proxy", 3128, "proxy", 3128, "http://host:81/p"},
      {"http://host/p", "proxy", 0, "proxy", 80, "http://host/p"},
  };
  for (const Case& c : cases) {
    const CHttpTarget target = SplitHttpUrl(c.url, c.proxy, c.proxyPort);
    EXPECT_EQ(target.host, c.host) << c.url;
    EXPECT_EQ(target.port, c.port) << c.url;
    EXPECT_EQ(target.requestPath, c.path) << c.url;
  }
}

TEST(HttpTexts, StatusAndNetworkErrors) {
  EXPECT_EQ(StatusText(304), "Not changed");
  EXPECT_EQ(StatusText(404), "Not found");
  EXPECT_EQ(StatusText(301), "Server returned error 301");
  EXPECT_EQ(NetworkErrorText(10061), "Connection refused");
  EXPECT_EQ(NetworkErrorText(11002), "DNS Server not available");
  EXPECT_EQ(NetworkErrorText(10054), "Network returned error 10054");
}

class HttpTransferTest : public ::testing::Test {
 protected:
  ScratchDirectory scratch;
};

TEST_F(HttpTransferTest, TheBodyOfA200GoesToTheFileWhateverItsLengthSays) {
  CHttpTransfer transfer(
      CFetchOrder{"http://127.0.0.1/", 0, scratch.Path("M1.MOZ"), "", "", "", 80});
  EXPECT_FALSE(transfer.NeedsLookup());
  transfer.Request();
  transfer.Receive("HTTP/1.0 200 OK\r\nContent-Length: 3\r\n");
  transfer.Receive("Last-Modified: Sun, 06 Nov 1994 08:49:37 GMT\r\n\r\nfirst ");
  EXPECT_EQ(transfer.GetState(), CHttpTransfer::kReadingBody);
  transfer.Receive("and second");
  transfer.Close();
  EXPECT_EQ(transfer.GetState(), CHttpTransfer::kDone);
  EXPECT_EQ(transfer.GetStatus(), 200);
  EXPECT_EQ(transfer.GetContentType(), "text/html");
  EXPECT_EQ(transfer.GetContentLength(), 3u);
  EXPECT_EQ(transfer.GetLastModified(), 784111777u);
  EXPECT_EQ(ScratchDirectory::Read(scratch.Path("M1.MOZ")), "first and second");
}

TEST_F(HttpTransferTest, OtherStatusesLeaveTheFileAloneAndOverflowFails) {
  scratch.Write("M1.MOZ", "old");
  CHttpTransfer notChanged(CFetchOrder{"http://h/", 1, scratch.Path("M1.MOZ"), "", "", "", 80});
  EXPECT_TRUE(notChanged.NeedsLookup());
  notChanged.Request();
  notChanged.Receive("HTTP/1.0 304 Not Modified\r\n\r\nignored");
  notChanged.Close();
  EXPECT_EQ(notChanged.GetState(), CHttpTransfer::kDone);
  EXPECT_EQ(notChanged.GetStatus(), 304);
  EXPECT_EQ(ScratchDirectory::Read(scratch.Path("M1.MOZ")), "old");

  CHttpTransfer endless(CFetchOrder{"http://h/", 0, scratch.Path("M2.MOZ"), "", "", "", 80});
  endless.Request();
  endless.Receive("HTTP/1.0 200 OK\r\n");
  const std::string line = "X-Filler: " + std::string(100, 'y') + "\r\n";
  for (int i = 0; i < 1000 && !endless.IsFinished(); ++i) endless.Receive(line);
  EXPECT_EQ(endless.GetState(), CHttpTransfer::kFailed);
  EXPECT_EQ(endless.GetNetworkError(), kErrorHeaderTooLarge);
  EXPECT_FALSE(std::filesystem::exists(scratch.Path("M2.MOZ")));
}

}  // namespace
