#include "framework/atomic_file.h"

#include "framework/file_system.h"
#include "framework/string_routines.h"

namespace {

// The temporary names tried before giving up: only writers at work and files left by crashed
// writers hold any of them.
constexpr unsigned kTemporaryNames = 1000;

}  // namespace

CAtomicFile::~CAtomicFile() { Discard(); }

bool CAtomicFile::Open(const std::string& path) {
  Discard();
  m_target = path;
  m_failed = false;
  // The first free name of "<target>.~0.tmp", "<target>.~1.tmp" and so on. The file is created
  // only when nothing has its name, so two writers (two instances of the program writing the
  // same index) never share one temporary file, and a link placed there is never followed.
  for (unsigned number = 0; number < kTemporaryNames; ++number) {
    std::string candidate = FormatText("%s.~%u.tmp", path.c_str(), number);
    bool taken = false;
    const int descriptor = CreateNewFile(candidate, &taken);
    if (descriptor < 0) {
      if (taken) continue;
      return false;  // the folder cannot be written
    }
    m_file = WritingStreamOver(descriptor);
    if (!m_file) {
      RemoveFileAt(candidate);
      return false;
    }
    m_temporary = std::move(candidate);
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
