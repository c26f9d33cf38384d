// CHttpHead collects a response header from the bytes of successive receive passes and
// answers lookups in it. The header is bounded: a server that never ends its header, or
// sends too many lines, overflows it instead of exhausting memory.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

class CHttpHead {
 public:
  // Far above any real header; a header that reaches either limit overflows.
  static constexpr std::size_t kMaxBytes = 32768;
  static constexpr std::size_t kMaxLines = 256;

  // Takes bytes until the header is complete (an empty line) or overflows; returns how many
  // bytes of `chunk` it took, so the rest is the start of the body.
  std::size_t Feed(std::string_view chunk);

  bool IsComplete() const { return m_bComplete; }
  bool HasOverflowed() const { return m_bOverflowed; }
  // The decimal number after the first blank of the status line; 0 before completion.
  int Status() const { return m_nStatus; }
  // The value of the first line that begins with `name` (any case), taken from two
  // characters after the name (the colon and one blank); none when no line has it.
  std::optional<std::string_view> Find(std::string_view name) const;

 private:
  void Complete();

  std::string m_text;  // lines separated by zero bytes
  char m_prev = 1;     // the last byte stored; 0 after a line feed
  std::size_t m_nLines = 0;
  bool m_bComplete = false;
  bool m_bOverflowed = false;
  int m_nStatus = 0;
};
