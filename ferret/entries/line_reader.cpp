/*
 * NextByte hands out bytes from a 1024-byte block that fread refills. ReadInto builds one line
 * from those bytes for both ReadLine forms, which differ only in where the characters are stored
 * and in how the end is marked.
 */
#include "entries/line_reader.h"

int CLineReader::NextByte() {
  if (m_nNext == m_nFilled) {
    m_nFilled = std::fread(m_buffer, 1, kBufferSize, m_file);
    m_nNext = 0;
    if (m_nFilled == 0) return EOF;
  }
  ++m_nConsumed;
  return m_buffer[m_nNext++];
}

template <typename Append>
bool CLineReader::ReadInto(std::size_t size, Append append) {
  std::size_t length = 0;
  for (;;) {
    int c = NextByte();
    if (c == EOF) return false;
    if (c == '\r') continue;
    if (c == '\n') return true;
    // Example: size 4 and input "abcdef\n" give "abc", then "def". The byte put back is the one
    // NextByte has just returned, so it is still in the buffer at m_nNext - 1.
    if (length == size - 1) {
      // Full: this byte starts the next call's line.
      PutBack();
      return true;
    }
    append(length++, static_cast<char>(c));
  }
}

bool CLineReader::ReadLine(char* line, std::size_t size) {
  std::size_t end = 0;
  bool more = ReadInto(size, [&](std::size_t at, char c) {
    line[at] = c;
    end = at + 1;
  });
  line[more ? end : 0] = '\0';
  return more;
}

bool CLineReader::ReadLine(std::string& line, std::size_t size) {
  line.clear();
  bool more = ReadInto(size, [&](std::size_t, char c) { line += c; });
  if (!more) line.clear();
  return more;
}
