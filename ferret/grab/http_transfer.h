// The platform-free part of one HTTP/1.0 transfer: the request, the header assembled across
// receive passes, the body streamed to the output file, and the outcome. A platform client
// (the window-message socket of the program, the blocking socket of ferret-cli) connects,
// sends Request(), hands every received chunk to Receive() and reports the close or failure.
#pragma once

#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <string_view>

#include "grab/http_head.h"
#include "grab/http_request.h"

struct CFetchOrder {
  std::string url;
  std::uint32_t ifModifiedSince = 0;
  std::string outputPath;
  std::string user;
  std::string password;
  std::string proxyHost;
  int proxyPort = 80;
};

class CHttpTransfer {
 public:
  enum State {
    kCreated = 0,
    kLookingUp = 1,
    kConnecting = 2,
    kConnected = 3,
    kReadingHeader = 4,
    kReadingBody = 5,     // of a 200, 301 or 302 response, into the output file
    kDiscardingBody = 6,  // of any other response
    kDone = 7,            // the server closed the connection
    kFailed = 8,          // a network error (or the client's own failure) ended the transfer
  };

  explicit CHttpTransfer(CFetchOrder order);
  ~CHttpTransfer();
  CHttpTransfer(const CHttpTransfer&) = delete;
  CHttpTransfer& operator=(const CHttpTransfer&) = delete;

  const CHttpTarget& Target() const { return m_target; }
  // Where to connect: a host that does not begin with a digit needs a lookup first.
  bool NeedsLookup() const;
  void SetState(State state) { m_nState = state; }
  // The request bytes; enters kReadingHeader with a fresh header.
  std::string Request();
  // One receive pass: header bytes until the header completes, then the body.
  void Receive(std::string_view bytes);
  // The server closed: the output file is closed; kDone unless the transfer failed.
  void Close();
  // Ends the transfer with `error` (kFailed); the output file is closed.
  void Fail(int error);

  State GetState() const { return m_nState; }
  bool IsFinished() const { return m_nState == kDone || m_nState == kFailed; }
  int GetStatus() const { return m_nStatus; }
  int GetNetworkError() const { return m_nNetworkError; }
  const std::string& GetContentType() const { return m_strContentType; }
  std::uint32_t GetContentLength() const { return m_nContentLength; }
  std::uint32_t GetLastModified() const { return m_tLastModified; }
  const std::string& GetOutputPath() const { return m_order.outputPath; }
  // The "Location" header value (for redirects); empty without one.
  std::string GetLocation() const;

 private:
  void HeaderComplete(std::string_view rest);
  void WriteBody(std::string_view bytes);

  CFetchOrder m_order;
  CHttpTarget m_target;
  State m_nState = kCreated;
  CHttpHead m_head;
  int m_nStatus = 0;
  int m_nNetworkError = 0;
  std::string m_strContentType = "text/html";
  std::uint32_t m_nContentLength = 0;
  std::uint32_t m_tLastModified = 0;
  struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
  };
  std::unique_ptr<std::FILE, FileCloser> m_output;
};
