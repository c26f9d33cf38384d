#include "line_reader.h"

#include <cstring>

int CLineReader::NextByte() {
  if (m_nNext == m_nFilled) {
    m_nFilled = std::fread(m_buffer, 1, kBufferSize, m_file);
    m_nNext = 0;
    if (m_nFilled == 0) return EOF;
  }
  ++m_nConsumed;
  return m_buffer[m_nNext++];
}

bool CLineReader::ReadLine(char* line, std::size_t size) {
  std::size_t length = 0;
  line[0] = '\0';
  for (;;) {
    int c = NextByte();
    if (c == EOF) {
      line[0] = '\0';
      return false;
    }
    if (c == '\r') continue;
    if (c == '\n') break;
    if (length == size - 1) {
      // Full: this byte starts the next call's line.
      PutBack();
      break;
    }
    line[length++] = static_cast<char>(c);
  }
  line[length] = '\0';
  return true;
}

bool CLineReader::ReadLine(std::string& line, std::size_t size) {
  line.resize(size);
  bool more = ReadLine(line.data(), size);
  line.resize(std::strlen(line.c_str()));
  return more;
}
