// A loopback server for Windows tests, run on a thread of the test itself.
#pragma once

#include <winsock2.h>

#include <string>
#include <thread>
#include <vector>

// A one-connection server on a free loopback port: it reads the request up to its empty line,
// then sends `pieces` one by one (a piece "" waits for the client to give up) and closes.
class OneShotServer {
 public:
  explicit OneShotServer(std::vector<std::string> pieces) : pieces_(std::move(pieces)) {
    listener_ = socket(AF_INET, SOCK_STREAM, IPPROTO_TCP);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address);
    int length = sizeof address;
    getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length);
    port_ = ntohs(address.sin_port);
    listen(listener_, 1);
    thread_ = std::thread([this] { Serve(); });
  }
  ~OneShotServer() {
    closesocket(listener_);
    thread_.join();
  }
  int Port() const { return port_; }
  const std::string& Request() const { return request_; }

 private:
  void Serve() {
    SOCKET peer = accept(listener_, nullptr, nullptr);
    if (peer == INVALID_SOCKET) return;
    char buffer[1024];
    while (request_.find("\r\n\r\n") == std::string::npos) {
      const int count = recv(peer, buffer, sizeof buffer, 0);
      if (count <= 0) break;
      request_.append(buffer, static_cast<std::size_t>(count));
    }
    for (const std::string& piece : pieces_) {
      if (piece.empty()) {
        recv(peer, buffer, sizeof buffer, 0);  // returns when the client closes
        break;
      }
      send(peer, piece.data(), static_cast<int>(piece.size()), 0);
      Sleep(20);  // separate receive passes
    }
    closesocket(peer);
  }

  std::vector<std::string> pieces_;
  SOCKET listener_;
  int port_ = 0;
  std::string request_;
  std::thread thread_;
};
