// Makes writes past a given size fail for the process while it lives, as a full disk would:
// the POSIX file size limit, with the signal it raises ignored so that the write returns an
// error instead. Windows has no such limit; tests that need one skip there.
#pragma once

#ifndef _WIN32
#include <csignal>
#include <sys/resource.h>
#endif

#include <cstddef>

class FileSizeLimit {
 public:
#ifdef _WIN32
  static constexpr bool kAvailable = false;
  explicit FileSizeLimit(std::size_t) {}
#else
  static constexpr bool kAvailable = true;
  explicit FileSizeLimit(std::size_t bytes) {
    ::getrlimit(RLIMIT_FSIZE, &m_saved);
    m_previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit = m_saved;
    limit.rlim_cur = bytes;
    ::setrlimit(RLIMIT_FSIZE, &limit);
  }
  ~FileSizeLimit() {
    ::setrlimit(RLIMIT_FSIZE, &m_saved);
    std::signal(SIGXFSZ, m_previousHandler);
  }

 private:
  rlimit m_saved{};
  void (*m_previousHandler)(int) = SIG_DFL;
#endif
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;
};
