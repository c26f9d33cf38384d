// The stream socket over Windows Sockets, for ferret-cli on Windows.
#include <winsock2.h>
#include <ws2tcpip.h>

#include "grab/http_texts.h"
#include "grab/stream_socket.h"

namespace {

class CWinsockStreamSocket : public CStreamSocket {
 public:
  // The WSAStartup result is kept: Connect answers WSASYSNOTREADY when it failed, and the
  // destructor calls WSACleanup only when it succeeded.
  CWinsockStreamSocket() { m_bStarted = WSAStartup(MAKEWORD(2, 2), &m_data) == 0; }
  ~CWinsockStreamSocket() override {
    if (m_socket != INVALID_SOCKET) closesocket(m_socket);
    if (m_bStarted) WSACleanup();
  }

  int Connect(const std::string& host, int port, int timeoutMs) override {
    if (!m_bStarted) return WSASYSNOTREADY;
    addrinfo hints{};
    // Only IPv4 stream addresses are asked for, and only the first address found is tried.
    hints.ai_family = AF_INET;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    if (getaddrinfo(host.c_str(), std::to_string(port).c_str(), &hints, &found) != 0 || !found)
      return kErrorHostNotFound;
    // The address list is freed on every return from here on.
    std::unique_ptr<addrinfo, decltype(&freeaddrinfo)> addresses(found, &freeaddrinfo);
    m_socket = socket(found->ai_family, found->ai_socktype, found->ai_protocol);
    if (m_socket == INVALID_SOCKET) return WSAGetLastError();
    u_long nonBlocking = 1;
    // In non-blocking mode connect returns WSAEWOULDBLOCK, and select then bounds the wait by
    // timeoutMs.
    ioctlsocket(m_socket, FIONBIO, &nonBlocking);
    if (connect(m_socket, found->ai_addr, static_cast<int>(found->ai_addrlen)) == 0) return 0;
    if (WSAGetLastError() != WSAEWOULDBLOCK) return WSAGetLastError();
    fd_set writable, failed;
    FD_ZERO(&writable);
    FD_ZERO(&failed);
    FD_SET(m_socket, &writable);
    FD_SET(m_socket, &failed);
    // The milliseconds are split into seconds and microseconds, e.g. 2500 gives 2 s and 500000 µs.
    timeval wait{timeoutMs / 1000, (timeoutMs % 1000) * 1000};
    // select returns 0 on timeout and a negative value on error; both are reported as
    // kErrorTimedOut.
    if (select(0, nullptr, &writable, &failed, &wait) <= 0) return kErrorTimedOut;
    // Winsock reports a failed connect in the except set; a socket that is only writable is
    // connected.
    if (!FD_ISSET(m_socket, &failed)) return 0;
    int error = 0;
    int length = sizeof error;
    getsockopt(m_socket, SOL_SOCKET, SO_ERROR, reinterpret_cast<char*>(&error), &length);
    // A failure that leaves SO_ERROR at 0 is still reported, as kErrorRefused.
    return error == 0 ? kErrorRefused : error;
  }

  int Send(std::string_view bytes) override {
    while (!bytes.empty()) {
      const int sent = send(m_socket, bytes.data(), static_cast<int>(bytes.size()), 0);
      // When the send buffer is full, the loop waits up to 30 seconds for room and retries. If
      // that wait fails, the next line returns the error code.
      if (sent == SOCKET_ERROR && WSAGetLastError() == WSAEWOULDBLOCK && Wait(30000)) continue;
      if (sent <= 0) return WSAGetLastError();
      bytes.remove_prefix(static_cast<std::size_t>(sent));
    }
    return 0;
  }

  // Returns the byte count, 0 once the peer has closed, or a negated error code. When nothing is
  // ready it waits up to timeoutMs each time, and returns -kErrorNoAnswer if nothing arrives.
  long Receive(char* buffer, std::size_t size, int timeoutMs) override {
    for (;;) {
      const int count = recv(m_socket, buffer, static_cast<int>(size), 0);
      if (count >= 0) return count;
      if (WSAGetLastError() != WSAEWOULDBLOCK) return -WSAGetLastError();
      if (!WaitReadable(timeoutMs)) return -kErrorNoAnswer;
    }
  }

 private:
  bool Wait(int timeoutMs) {
    fd_set writable;
    FD_ZERO(&writable);
    FD_SET(m_socket, &writable);
    timeval wait{timeoutMs / 1000, (timeoutMs % 1000) * 1000};
    return select(0, nullptr, &writable, nullptr, &wait) > 0;
  }
  bool WaitReadable(int timeoutMs) {
    fd_set readable;
    FD_ZERO(&readable);
    FD_SET(m_socket, &readable);
    timeval wait{timeoutMs / 1000, (timeoutMs % 1000) * 1000};
    return select(0, &readable, nullptr, nullptr, &wait) > 0;
  }

  WSADATA m_data{};
  bool m_bStarted = false;
  SOCKET m_socket = INVALID_SOCKET;
};

}  // namespace

std::unique_ptr<CStreamSocket> MakeStreamSocket() {
  return std::make_unique<CWinsockStreamSocket>();
}
