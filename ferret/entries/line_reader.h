// Reads a text file line by line through a 1024-byte buffer, as the cache and index
// readers need it: CR bytes are dropped, LF ends a line (consumed, not stored), a line
// longer than the caller's buffer is cut at size - 1 characters and continues in the next
// call. ReadLine returns false when the file is exhausted, also when that call collected
// characters of an unterminated last line (they are dropped).
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>

class CLineReader {
 public:
  static constexpr std::size_t kBufferSize = 1024;

  // Reads from `file`, which stays owned by the caller and must be open for reading.
  explicit CLineReader(std::FILE* file) : m_file(file) {}

  // Reads into `line` (a zero-terminated text of at most size - 1 characters); size >= 2.
  bool ReadLine(char* line, std::size_t size);
  // The same into a string, with `size` the buffer size the caller would have used.
  bool ReadLine(std::string& line, std::size_t size = kBufferSize);

  // Bytes consumed from the file so far (for progress).
  std::uint64_t Position() const { return m_nConsumed; }

 private:
  template <typename Append>
  bool ReadInto(std::size_t size, Append append);
  int NextByte();
  void PutBack() { --m_nNext, --m_nConsumed; }

  std::FILE* m_file;
  unsigned char m_buffer[kBufferSize];
  std::size_t m_nNext = 0;
  std::size_t m_nFilled = 0;
  std::uint64_t m_nConsumed = 0;
};
