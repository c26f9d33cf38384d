// The one platform seam of the blocking client: a stream socket to a host and port, with a
// time-out on every wait. POSIX sockets on Linux, Windows Sockets on Windows.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

class CStreamSocket {
 public:
  virtual ~CStreamSocket() = default;
  // Looks up `host` and connects, waiting at most `timeoutMs`; 0 or a network error
  // (kErrorHostNotFound, kErrorRefused, kErrorTimedOut, ...).
  virtual int Connect(const std::string& host, int port, int timeoutMs) = 0;
  // Sends all of `bytes`; 0 or a network error.
  virtual int Send(std::string_view bytes) = 0;
  // Waits at most `timeoutMs` for bytes: their count, 0 when the peer closed, or minus a
  // network error (minus kErrorNoAnswer when nothing came in time).
  virtual long Receive(char* buffer, std::size_t size, int timeoutMs) = 0;
};

std::unique_ptr<CStreamSocket> MakeStreamSocket();
