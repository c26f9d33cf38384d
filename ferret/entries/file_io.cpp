/*
 * Implements the whole-file helpers. CNewFile holds a descriptor from CreateNewFile and a sticky
 * failure flag: after one failed write, every later Write and the Commit fail, and Commit or
 * Discard removes the file. CInputFile wraps a read descriptor, and ReadBlock loops over Read to
 * fill a block whole. WriteFileIfChanged and FilesHoldSameBytes compare block by block, and
 * CFileBuffer reads a whole file into one buffer that it keeps and grows from call to call.
 */
#include "entries/file_io.h"

#include <cstring>

#include "framework/atomic_file.h"
#include "framework/file_system.h"

CNewFile::~CNewFile() { Discard(); }

bool CNewFile::Create(const std::string& path) {
  // Discarding first means a second Create removes the earlier uncommitted file instead of leaving
  // its descriptor open.
  Discard();
  m_failed = false;
  m_descriptor = CreateNewFile(path);
  if (m_descriptor < 0) return false;
  m_path = path;
  return true;
}

bool CNewFile::Write(std::string_view bytes) {
  if (m_descriptor < 0 || m_failed) return false;
  if (!WriteAllToFile(m_descriptor, bytes)) m_failed = true;
  return !m_failed;
}

bool CNewFile::Commit() {
  if (m_descriptor < 0) return false;
  // A failed close counts like a failed write: the file is removed and Commit returns false.
  if (!CloseFile(m_descriptor)) m_failed = true;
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
  CloseFile(m_descriptor);
  m_descriptor = -1;
  RemoveFileAt(m_path);
  m_path.clear();
}

CInputFile::~CInputFile() {
  if (m_descriptor >= 0) CloseFile(m_descriptor);
}

bool CInputFile::Open(const std::string& path) {
  if (m_descriptor >= 0) CloseFile(m_descriptor);
  m_descriptor = OpenFileForReading(path);
  return m_descriptor >= 0;
}

long long CInputFile::Read(void* data, std::size_t size) {
  if (m_descriptor < 0) return -1;
  return ReadFromFile(m_descriptor, data, size);
}

long long CInputFile::ReadBlock(void* data, std::size_t size) {
  std::size_t filled = 0;
  while (filled < size) {
    const long long got = Read(static_cast<char*>(data) + filled, size - filled);
    if (got < 0) return -1;
    if (got == 0) break;
    filled += static_cast<std::size_t>(got);
  }
  return static_cast<long long>(filled);
}

bool WriteFileAsNew(const std::string& path, std::string_view bytes) {
  CNewFile file;
  // Create fails when a file already has the name; the atomic writer then replaces that file
  // instead.
  if (!file.Create(path)) return WriteFileAtomically(path, bytes);
  return file.Write(bytes) && file.Commit();
}

namespace {

// Whether the file at `path` holds exactly `bytes`, read a block at a time: an index of a large
// dump is a megabyte, which a whole copy in memory would only hold to compare once.
bool FileHolds(const std::string& path, std::string_view bytes) {
  CInputFile file;
  if (!file.Open(path)) return false;
  char block[16384];
  std::size_t compared = 0;
  for (;;) {
    const long long got = file.Read(block, sizeof block);
    if (got < 0) return false;
    if (got == 0) return compared == bytes.size();
    const auto count = static_cast<std::size_t>(got);
    // A file longer than the bytes fails as soon as a block would run past them; a shorter one
    // fails at the end of the file, where the compared count falls short.
    if (count > bytes.size() - compared || std::memcmp(block, bytes.data() + compared, count) != 0)
      return false;
    compared += count;
  }
}

}  // namespace

bool WriteFileIfChanged(const std::string& path, std::string_view bytes) {
  // A file of another size differs: it is not read.
  if (const std::optional<FileStatus> status = StatPath(path);
      status && !status->isDirectory && status->size == bytes.size() && FileHolds(path, bytes))
    return true;
  return WriteFileAtomically(path, bytes);
}

bool FilesHoldSameBytes(const std::string& first, const std::string& second) {
  CInputFile one;
  CInputFile other;
  if (!one.Open(first) || !other.Open(second)) return false;
  char oneBlock[16384];
  char otherBlock[sizeof oneBlock];
  for (;;) {
    const long long got = one.ReadBlock(oneBlock, sizeof oneBlock);
    // Both sides read full blocks, so equal files give equal counts in each round; differing
    // counts mean the lengths differ.
    if (got < 0 || other.ReadBlock(otherBlock, sizeof otherBlock) != got) return false;
    if (got == 0) return true;
    if (std::memcmp(oneBlock, otherBlock, static_cast<std::size_t>(got)) != 0) return false;
  }
}

CFileBuffer::Result CFileBuffer::Read(const std::string& path, std::size_t largest) {
  m_size = 0;
  const int fd = OpenFileForReading(path);
  if (fd < 0) return Result::kUnreadable;
  // The size is a first guess, one byte over so that the first read already meets the end.
  const long long size = SizeOfFile(fd);
  Result result = Result::kRead;
  if (size > 0 && static_cast<unsigned long long>(size) > largest) {
    result = Result::kTooLarge;
  } else {
    // A 10-byte file gets 11 bytes of room, so its first read returns 10, short of the room, and
    // the loop ends without a second read; a size of 0 or unknown starts at 4096.
    const std::size_t wanted = size > 0 ? static_cast<std::size_t>(size) + 1 : 4096;
    if (wanted > m_capacity) Grow(wanted);
  }
  while (result == Result::kRead) {
    // A full buffer doubles and keeps what it holds, so a file that grew past its first size is
    // still read to the end.
    if (m_size == m_capacity) Grow(m_capacity * 2);
    const std::size_t room = m_capacity - m_size;
    const long long got = ReadFromFile(fd, m_bytes.get() + m_size, room);
    if (got < 0) result = Result::kUnreadable;
    if (got <= 0) break;
    m_size += static_cast<std::size_t>(got);
    if (m_size > largest) result = Result::kTooLarge;  // the file grew since its size was taken
    if (static_cast<std::size_t>(got) < room) break;   // a short read is the end of the file
  }
  CloseFile(fd);
  // Any result but kRead empties the view, so a caller never sees part of a file.
  if (result != Result::kRead) m_size = 0;
  return result;
}

void CFileBuffer::Grow(std::size_t capacity) {
  // The new bytes start uninitialised; only the m_size bytes already read are copied over.
  auto bytes = std::make_unique_for_overwrite<char[]>(capacity);
  if (m_size > 0) std::memcpy(bytes.get(), m_bytes.get(), m_size);
  m_bytes = std::move(bytes);
  m_capacity = capacity;
}
