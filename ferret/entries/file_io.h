// Files written and read whole by the dump engine and the search.
//
// CNewFile writes a file that must not exist yet (a new file of a dump) in place, without the
// temporary name and the move that replacing a file needs.
//
// The file is created only when no file has its name (an existing file is never truncated or
// written over), and it holds its bytes under its final name only once they are all written:
// a failed write, or a CNewFile destroyed before Commit, removes it. Whatever an index names is
// recorded only after Commit, so a file a crash cut short is named by no index, and a later
// run passes over its name as taken.
#pragma once

#include <cstddef>
#include <limits>
#include <memory>
#include <string>
#include <string_view>

class CNewFile {
 public:
  CNewFile() = default;
  ~CNewFile();  // removes an uncommitted file
  CNewFile(const CNewFile&) = delete;
  CNewFile& operator=(const CNewFile&) = delete;

  // Creates `path`; false when a file or folder has that name or the file cannot be created.
  bool Create(const std::string& path);
  // Appends bytes; false (and the file is spoiled) when they were not all written.
  bool Write(std::string_view bytes);
  // Closes the file; false when a write or the close failed, and the file is then removed.
  bool Commit();
  // Closes and removes the file.
  void Discard();

 private:
  int m_descriptor = -1;
  std::string m_path;
  bool m_failed = false;
};

// A file read from start to end straight into the caller's memory, without a stream's buffer.
class CInputFile {
 public:
  CInputFile() = default;
  ~CInputFile();
  CInputFile(const CInputFile&) = delete;
  CInputFile& operator=(const CInputFile&) = delete;

  // False when the file cannot be opened.
  bool Open(const std::string& path);
  // Reads up to `size` bytes: the count read, 0 at the end of the file, -1 on an error.
  long long Read(void* data, std::size_t size);
  // Reads `size` bytes, fewer only at the end of the file: the count read, or -1 on an error.
  long long ReadBlock(void* data, std::size_t size);

 private:
  int m_descriptor = -1;
};

// Writes `bytes` as the whole content of `path`, a file no file had a moment ago: in place
// through a CNewFile, or through a CAtomicFile when a file has the name after all.
bool WriteFileAsNew(const std::string& path, std::string_view bytes);

// Makes `bytes` the whole content of `path`. A file that holds them already is left untouched,
// date and all, so that rewriting what did not change costs a read and nothing else; any
// other is replaced whole through a CAtomicFile.
bool WriteFileIfChanged(const std::string& path, std::string_view bytes);

// Whether the files at `first` and `second` hold the same bytes, read a block at a time; false
// when either cannot be read.
bool FilesHoldSameBytes(const std::string& first, const std::string& second);

// Whole files read one after the other into memory kept from file to file: a run over many
// pages allocates for the largest only, and never clears bytes the next read overwrites.
class CFileBuffer {
 public:
  enum class Result { kRead, kUnreadable, kTooLarge };
  // Reads the whole file at `path` unless it holds more than `largest` bytes; the buffer is
  // empty unless the file was read.
  Result Read(const std::string& path,
              std::size_t largest = std::numeric_limits<std::size_t>::max());
  std::string_view View() const { return {m_bytes.get(), m_size}; }

 private:
  void Grow(std::size_t capacity);  // keeps the bytes read so far

  std::unique_ptr<char[]> m_bytes;
  std::size_t m_capacity = 0;
  std::size_t m_size = 0;
};

// A page read into memory and its rewritten copy. A run keeps one from page to page, so that
// its pages reuse the same two allocations.
struct CPageBuffers {
  CFileBuffer page;
  std::string copy;
};
