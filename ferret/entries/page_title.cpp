#include "page_title.h"

#include <cstdio>

#include "html_entities.h"

namespace {

constexpr int kEndOfInput = 26;
// The text between TITLE and the next tag is held up to this many bytes.
constexpr std::size_t kMaxCapture = 64 * 1024;
constexpr std::size_t kMaxTagName = 19;

class TextSource {
 public:
  explicit TextSource(std::string_view text) : m_text(text) {}
  int Next() {
    if (m_pos >= m_text.size()) return kEndOfInput;
    return static_cast<unsigned char>(m_text[m_pos++]);
  }
  void GiveBack() { --m_pos; }

 private:
  std::string_view m_text;
  std::size_t m_pos = 0;
};

class FileSource {
 public:
  explicit FileSource(std::FILE* file) : m_file(file) {}
  int Next() {
    if (m_pos == m_filled) {
      m_filled = std::fread(m_buffer, 1, sizeof m_buffer, m_file);
      m_pos = 0;
      if (m_filled == 0) return kEndOfInput;
    }
    return m_buffer[m_pos++];
  }
  // Only the byte just read is ever given back, and it is still in the buffer.
  void GiveBack() { --m_pos; }

 private:
  std::FILE* m_file;
  unsigned char m_buffer[8096];
  std::size_t m_pos = 0;
  std::size_t m_filled = 0;
};

// Reads tags the way the HTML scanner does, keeping only what a title needs: the tag
// name, and optionally every byte read.
template <typename Source>
class TitleScanner {
 public:
  explicit TitleScanner(Source& source) : m_source(source) {}

  // Reads up to and including the next tag; false when the input ended before a "<".
  bool NextTag() {
    m_name.clear();
    int c;
    do {
      c = Read();
      if (c == kEndOfInput) {
        m_ended = true;
        return false;
      }
    } while (c != '<');
    bool empty = true;
    bool bang = false;
    bool inName = false;
    bool nameDone = false;
    for (;;) {
      c = Read();
      if (c == kEndOfInput) {
        m_ended = true;
        break;
      }
      if (c == '>' || c == '<') break;
      if (empty) bang = c == '!';
      empty = false;
      bool nameByte = c >= 33 && c <= 127;
      if (!nameDone && nameByte && m_name.size() < kMaxTagName) {
        inName = true;
        m_name += (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : static_cast<char>(c);
      } else if (inName) {
        nameDone = true;
      }
    }
    // A "<" inside a tag closes it and starts the next one (but not in a comment).
    if (c == '<' && !empty && !bang) m_source.GiveBack();
    return true;
  }

  bool SkipToTag(const std::string& name) {
    while (!m_ended) {
      if (NextTag() && m_name == name) return true;
    }
    return false;
  }

  void StartCapture() { m_capturing = true; }
  std::string TakeCapture() {
    m_capturing = false;
    return std::move(m_capture);
  }

 private:
  int Read() {
    int c = m_source.Next();
    if (m_capturing && c != kEndOfInput && m_capture.size() < kMaxCapture) {
      m_capture += static_cast<char>(c);
    }
    return c;
  }

  Source& m_source;
  std::string m_name;
  std::string m_capture;
  bool m_capturing = false;
  bool m_ended = false;
};

bool IsEdgeJunk(char c) {
  auto byte = static_cast<unsigned char>(c);
  return byte < 33 || byte >= 128;
}

std::string CleanTitle(std::string_view text) {
  std::size_t first = 0;
  std::size_t last = text.size();
  while (first < last && IsEdgeJunk(text[first])) ++first;
  while (last > first && IsEdgeJunk(text[last - 1])) --last;
  std::string title;
  for (char c : text.substr(first, last - first)) {
    auto byte = static_cast<unsigned char>(c);
    if (byte == '\t') byte = ' ';
    if (byte < 32 || byte >= 127) continue;
    title += static_cast<char>(byte);
  }
  return DecodeEntities(title);
}

template <typename Source>
std::string PageTitle(Source& source) {
  TitleScanner<Source> scanner(source);
  if (!scanner.SkipToTag("TITLE")) return {};
  scanner.StartCapture();
  scanner.NextTag();
  std::string captured = scanner.TakeCapture();
  std::size_t lastOpen = captured.rfind('<');
  if (lastOpen != std::string::npos) captured.resize(lastOpen);
  return CleanTitle(captured);
}

}  // namespace

std::string PageTitleOfText(std::string_view html) {
  TextSource source(html);
  return PageTitle(source);
}

std::string PageTitleOfFile(const std::string& path) {
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (!file) return {};
  FileSource source(file);
  std::string title = PageTitle(source);
  std::fclose(file);
  return title;
}
