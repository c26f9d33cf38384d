/*
 * Collects header lines into one string, with zero bytes in place of line ends and carriage
 * returns dropped, until a line feed follows an empty line. Feed can stop partway through a chunk,
 * and its count tells the caller where the body begins. Complete reads the status code once; Find
 * scans the stored lines in order.
 */
#include "grab/http_head.h"

#include "framework/string_routines.h"

std::size_t CHttpHead::Feed(std::string_view chunk) {
  std::size_t taken = 0;
  while (taken < chunk.size() && !m_bComplete && !m_bOverflowed) {
    const char byte = chunk[taken++];
    if (byte == '\r') continue;
    if (byte == '\n') {
      // m_prev is 0 only right after a line feed, so this line feed ends an empty line; its
      // starting value of 1 stops the very first byte from counting as one.
      if (m_prev == 0) {
        Complete();
        break;
      }
      // With kMaxLines at 256, the 256th stored line feed overflows the header.
      if (++m_nLines >= kMaxLines) m_bOverflowed = true;
      m_text.push_back(0);
      m_prev = 0;
      continue;
    }
    if (m_text.size() >= kMaxBytes) {
      m_bOverflowed = true;
      break;
    }
    m_text.push_back(byte);
    m_prev = byte;
  }
  return taken;
}

void CHttpHead::Complete() {
  m_bComplete = true;
  const std::string_view statusLine(m_text.c_str());
  const std::size_t blank = statusLine.find(' ');
  if (blank == std::string_view::npos) return;
  int status = 0;
  // At most nine digits are read after the blank: "HTTP/1.0 404 Not found" gives 404, and a status
  // line without a blank leaves 0.
  for (std::size_t i = blank + 1; i < statusLine.size() && i < blank + 10; ++i) {
    if (statusLine[i] < '0' || statusLine[i] > '9') break;
    status = status * 10 + (statusLine[i] - '0');
  }
  m_nStatus = status;
}

std::optional<std::string_view> CHttpHead::Find(std::string_view name) const {
  std::size_t start = 0;
  while (start < m_text.size()) {
    std::size_t end = m_text.find('\0', start);
    if (end == std::string::npos) end = m_text.size();
    const std::string_view line(m_text.data() + start, end - start);
    if (line.empty()) break;
    if (StartsWithNoCase(line, name))
      return line.size() >= name.size() + 2 ? line.substr(name.size() + 2) : std::string_view();
    start = end + 1;
  }
  return std::nullopt;
}
