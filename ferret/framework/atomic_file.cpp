#include "framework/atomic_file.h"

#include <atomic>
#include <ctime>

#include "framework/file_system.h"
#include "framework/string_routines.h"

CAtomicFile::~CAtomicFile() { Discard(); }

bool CAtomicFile::Open(const std::string& path) {
  Discard();
  m_target = path;
  m_failed = false;
  // A name beside the target that no file has yet: the target's name, a counter and the time.
  static std::atomic<unsigned> counter{0};
  for (int attempt = 0; attempt < 100; ++attempt) {
    std::string candidate = FormatText("%s.~%u%lx.tmp", path.c_str(), counter++,
                                       static_cast<unsigned long>(std::time(nullptr)));
    if (StatPath(candidate)) continue;
    m_file = std::fopen(candidate.c_str(), "wb");
    if (!m_file) return false;  // the folder cannot be written
    m_temporary = candidate;
    return true;
  }
  return false;
}

bool CAtomicFile::Write(const void* data, std::size_t size) {
  if (!m_file || m_failed) return false;
  if (size && std::fwrite(data, 1, size, m_file) != size) m_failed = true;
  return !m_failed;
}

bool CAtomicFile::Commit() {
  if (!m_file) return false;
  if (std::fflush(m_file) != 0) m_failed = true;
  if (std::fclose(m_file) != 0) m_failed = true;
  m_file = nullptr;
  if (!m_failed && MoveFileOver(m_temporary, m_target)) {
    m_temporary.clear();
    return true;
  }
  RemoveFileAt(m_temporary);
  m_temporary.clear();
  return false;
}

void CAtomicFile::Discard() {
  if (m_file) {
    std::fclose(m_file);
    m_file = nullptr;
  }
  if (!m_temporary.empty()) {
    RemoveFileAt(m_temporary);
    m_temporary.clear();
  }
}

bool WriteFileAtomically(const std::string& path, std::string_view bytes) {
  CAtomicFile file;
  return file.Open(path) && file.Write(bytes) && file.Commit();
}
