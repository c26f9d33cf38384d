// The stream socket over POSIX sockets.
#include <fcntl.h>
#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>

#include "grab/http_texts.h"
#include "grab/stream_socket.h"

namespace {

class CPosixStreamSocket : public CStreamSocket {
 public:
  ~CPosixStreamSocket() override {
    if (m_fd >= 0) close(m_fd);
  }

  int Connect(const std::string& host, int port, int timeoutMs) override {
    addrinfo hints{};
    hints.ai_family = AF_INET;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    // Only the first IPv4 address returned is tried.
    if (getaddrinfo(host.c_str(), std::to_string(port).c_str(), &hints, &found) != 0 || !found)
      return kErrorHostNotFound;
    std::unique_ptr<addrinfo, decltype(&freeaddrinfo)> addresses(found, &freeaddrinfo);
    m_fd = socket(found->ai_family, found->ai_socktype | SOCK_CLOEXEC, found->ai_protocol);
    if (m_fd < 0) return errno;
    // With the socket non-blocking, connect returns EINPROGRESS at once and Wait can enforce
    // timeoutMs; Send and Receive rely on this mode as well.
    fcntl(m_fd, F_SETFL, fcntl(m_fd, F_GETFL) | O_NONBLOCK);
    if (connect(m_fd, found->ai_addr, found->ai_addrlen) == 0) return 0;
    if (errno != EINPROGRESS) return ErrorOf(errno);
    if (!Wait(POLLOUT, timeoutMs)) return kErrorTimedOut;
    int error = 0;
    socklen_t length = sizeof error;
    // Once the socket is writable, SO_ERROR holds the outcome of the connect: 0 means connected.
    getsockopt(m_fd, SOL_SOCKET, SO_ERROR, &error, &length);
    return error == 0 ? 0 : ErrorOf(error);
  }

  int Send(std::string_view bytes) override {
    while (!bytes.empty()) {
      const ssize_t sent = send(m_fd, bytes.data(), bytes.size(), MSG_NOSIGNAL);
      // On EAGAIN it waits up to 30 seconds for room and then retries; a wait that times out falls
      // through to the error return below. A send of 0 bytes also counts as an error.
      if (sent < 0 && errno == EAGAIN && Wait(POLLOUT, 30000)) continue;
      if (sent <= 0) return ErrorOf(errno);
      bytes.remove_prefix(static_cast<std::size_t>(sent));
    }
    return 0;
  }

  long Receive(char* buffer, std::size_t size, int timeoutMs) override {
    for (;;) {
      const ssize_t count = recv(m_fd, buffer, size, 0);
      // A count of 0 means the peer closed, which the CStreamSocket contract passes on unchanged.
      if (count >= 0) return static_cast<long>(count);
      if (errno == EINTR) continue;
      if (errno != EAGAIN && errno != EWOULDBLOCK) return -ErrorOf(errno);
      // Errors come back negated. Each wait gets the full timeoutMs again, so a trickle of
      // interrupted waits can take longer than one time-out.
      if (!Wait(POLLIN, timeoutMs)) return -kErrorNoAnswer;
    }
  }

 private:
  bool Wait(short events, int timeoutMs) {
    pollfd entry{m_fd, events, 0};
    int ready;
    // poll is retried on EINTR with the same time-out; 0 (timed out) and any other failure both
    // give false.
    while ((ready = poll(&entry, 1, timeoutMs)) < 0 && errno == EINTR) {
    }
    return ready > 0;
  }

  // The Windows Sockets number of the errors the texts name, the POSIX number otherwise.
  static int ErrorOf(int error) {
    switch (error) {
      case ECONNREFUSED:
        return kErrorRefused;
      case ETIMEDOUT:
        return kErrorTimedOut;
      case ECONNRESET:
        return 10054;
      default:
        return error;
    }
  }

  int m_fd = -1;
};

}  // namespace

// The socket is unconnected until Connect; the destructor closes a descriptor only when Connect
// created one.
std::unique_ptr<CStreamSocket> MakeStreamSocket() { return std::make_unique<CPosixStreamSocket>(); }
