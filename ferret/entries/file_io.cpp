#include "entries/file_io.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>

#ifdef _WIN32
#include <io.h>
#else
#include <unistd.h>
#endif

#include "framework/atomic_file.h"
#include "framework/file_system.h"

namespace {

#ifdef _WIN32
int CreateExclusive(const char* path) {
  return ::_open(path, _O_WRONLY | _O_CREAT | _O_EXCL | _O_BINARY, _S_IREAD | _S_IWRITE);
}
int OpenForReading(const char* path) { return ::_open(path, _O_RDONLY | _O_BINARY); }
long long WriteSome(int fd, const char* data, std::size_t size) {
  return ::_write(fd, data, static_cast<unsigned>(std::min<std::size_t>(size, 1u << 30)));
}
long long ReadSome(int fd, char* data, std::size_t size) {
  return ::_read(fd, data, static_cast<unsigned>(std::min<std::size_t>(size, 1u << 30)));
}
int CloseDescriptor(int fd) { return ::_close(fd); }
long long SizeOf(int fd) {
  struct _stat64 info {};
  return ::_fstat64(fd, &info) == 0 ? info.st_size : -1;
}
#else
int CreateExclusive(const char* path) {
  return ::open(path, O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
}
int OpenForReading(const char* path) { return ::open(path, O_RDONLY | O_CLOEXEC); }
long long WriteSome(int fd, const char* data, std::size_t size) { return ::write(fd, data, size); }
long long ReadSome(int fd, char* data, std::size_t size) { return ::read(fd, data, size); }
int CloseDescriptor(int fd) { return ::close(fd); }
long long SizeOf(int fd) {
  struct stat info {};
  return ::fstat(fd, &info) == 0 ? static_cast<long long>(info.st_size) : -1;
}
#endif

}  // namespace

CNewFile::~CNewFile() { Discard(); }

bool CNewFile::Create(const std::string& path) {
  Discard();
  m_failed = false;
  m_descriptor = CreateExclusive(path.c_str());
  if (m_descriptor < 0) return false;
  m_path = path;
  return true;
}

bool CNewFile::Write(std::string_view bytes) {
  if (m_descriptor < 0 || m_failed) return false;
  while (!bytes.empty()) {
    const long long written = WriteSome(m_descriptor, bytes.data(), bytes.size());
    if (written <= 0) {
      m_failed = true;
      return false;
    }
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

bool CNewFile::Commit() {
  if (m_descriptor < 0) return false;
  if (CloseDescriptor(m_descriptor) != 0) m_failed = true;
  m_descriptor = -1;
  if (m_failed) {
    RemoveFileAt(m_path);
    m_path.clear();
    return false;
  }
  m_path.clear();
  return true;
}

void CNewFile::Discard() {
  if (m_descriptor < 0) return;
  CloseDescriptor(m_descriptor);
  m_descriptor = -1;
  RemoveFileAt(m_path);
  m_path.clear();
}

CInputFile::~CInputFile() {
  if (m_descriptor >= 0) CloseDescriptor(m_descriptor);
}

bool CInputFile::Open(const std::string& path) {
  if (m_descriptor >= 0) CloseDescriptor(m_descriptor);
  m_descriptor = OpenForReading(path.c_str());
  return m_descriptor >= 0;
}

long long CInputFile::Read(void* data, std::size_t size) {
  if (m_descriptor < 0) return -1;
  return ReadSome(m_descriptor, static_cast<char*>(data), size);
}

bool WriteFileAsNew(const std::string& path, std::string_view bytes) {
  CNewFile file;
  if (!file.Create(path)) return WriteFileAtomically(path, bytes);
  return file.Write(bytes) && file.Commit();
}

bool ReadWholeFile(const std::string& path, std::string& bytes) {
  const int fd = OpenForReading(path.c_str());
  if (fd < 0) return false;
  const long long size = SizeOf(fd);
  // The size is a first guess: the file is read until its end, whatever its length now.
  bytes.resize(size > 0 ? static_cast<std::size_t>(size) + 1 : 4096);
  std::size_t filled = 0;
  bool ok = true;
  for (;;) {
    if (filled == bytes.size()) bytes.resize(bytes.size() * 2);
    const std::size_t room = bytes.size() - filled;
    const long long got = ReadSome(fd, bytes.data() + filled, room);
    if (got < 0) ok = false;
    if (got <= 0) break;
    filled += static_cast<std::size_t>(got);
    if (static_cast<std::size_t>(got) < room) break;  // a short read is the end of the file
  }
  CloseDescriptor(fd);
  bytes.resize(filled);
  return ok;
}
