#include "html/html_stream.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "framework/file_system.h"
#include "framework/string_routines.h"
#include "html/html_entities.h"

namespace {

// The scanner treats bytes below 33, and 128 and above, as blanks.
inline bool IsBlankByte(char c) {
  const auto u = static_cast<unsigned char>(c);
  return u < 33 || u >= 128;
}

inline char AsciiUpper(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 32) : c; }

// The first "<" or ">" in [from, to), or `to`. Tags are short, and most of a page's tag bytes
// lie in them: eight bytes are tested at a time, without the cost of a call per tag.
const char* FindTagEnd(const char* from, const char* to) {
  if constexpr (std::endian::native == std::endian::little) {
    constexpr std::uint64_t kOnes = 0x0101010101010101;
    constexpr std::uint64_t kHighBits = 0x8080808080808080;
    while (to - from >= 8) {
      std::uint64_t word = 0;
      std::memcpy(&word, from, sizeof word);
      const std::uint64_t open = word ^ (kOnes * '<');
      const std::uint64_t close = word ^ (kOnes * '>');
      // A byte that was zero sets its high bit; bytes after the first zero may too, so only
      // the lowest bit set counts.
      const std::uint64_t zero =
          (((open - kOnes) & ~open) | ((close - kOnes) & ~close)) & kHighBits;
      if (zero != 0) return from + std::countr_zero(zero) / 8;
      from += 8;
    }
  }
  while (from < to && *from != '>' && *from != '<') ++from;
  return from;
}

}  // namespace

CHtmlStream::~CHtmlStream() { Close(); }

bool CHtmlStream::Open(const std::string& inputPath, const std::string* outputPath,
                       OutputFile outputFile) {
  Close();
  m_error = false;
  m_mirroring = false;
  m_changed = false;
  m_stopAtChange = false;
  // Read and written through descriptors: the stream keeps its own buffers.
  m_input = OpenFileForReading(inputPath);
  if (m_input < 0) return false;
  if (!m_inputBlock) m_inputBlock = std::make_unique_for_overwrite<char[]>(kBlockSize);
  m_inputExhausted = false;
  m_end = false;
  if (outputPath != nullptr) {
    // A new page never truncates a file that has its name.
    m_outputFile = outputFile == OutputFile::kNew ? CreateNewFile(*outputPath)
                                                  : CreateOrTruncateFile(*outputPath);
    if (m_outputFile < 0) {
      m_error = true;  // the page cannot be written: the caller must not count it as copied
    } else {
      m_hasOutput = true;
      m_outputPath = *outputPath;
      m_pending.reserve(kBlockSize + 1024);
    }
  }
  return true;
}

bool CHtmlStream::OpenToFindChange(const std::string& inputPath) {
  const bool opened = Open(inputPath);
  m_stopAtChange = opened;
  return opened;
}

void CHtmlStream::OpenMemory(std::string_view input, std::string* output, MemoryCopy copy) {
  Close();
  m_error = false;
  m_inputStart = input.data();
  m_mirroring = false;
  m_mirroredSize = 0;
  m_stopAtChange = false;
  m_inPos = input.data();
  m_inEnd = input.data() + input.size();
  // A copy that ends at an end byte is shorter than its input: it is changed from the start.
  m_changed = false;
  if (const void* stop = std::memchr(m_inPos, kEndByte, input.size())) {
    m_inEnd = static_cast<const char*>(stop);
    m_changed = true;
  }
  m_inputExhausted = true;
  m_end = false;
  if (output != nullptr) {
    output->clear();
    m_mirroring = copy == MemoryCopy::kWhenChanged && !m_changed;
    if (!m_mirroring) output->reserve(input.size());
    m_outputText = output;
    m_hasOutput = true;
  }
}

std::size_t CHtmlStream::OutputSize() const {
  if (m_outputText == nullptr) return m_pending.size();
  return m_mirroring ? m_mirroredSize : m_outputText->size();
}

bool CHtmlStream::Refill() {
  if (m_inputExhausted) {
    m_end = true;
    return false;
  }
  // The current tag keeps its text when the block it lies in is overwritten (a tag text of a
  // file that is not a copy of its own lies in the block).
  if (!m_tagText.empty()) m_tagText = OwnTagText();
  // A short read is the end of the file (a read error ends the input too).
  const long long read = ReadFromFile(m_input, m_inputBlock.get(), kBlockSize);
  const std::size_t got = read > 0 ? static_cast<std::size_t>(read) : 0;
  m_inPos = m_inputBlock.get();
  m_inEnd = m_inPos + got;
  if (const void* stop = std::memchr(m_inPos, kEndByte, got)) {
    m_inEnd = static_cast<const char*>(stop);
    m_inputExhausted = true;
    m_changed = true;  // the copy ends here, before its file does
  } else if (got < kBlockSize) {
    m_inputExhausted = true;
  }
  if (m_inPos == m_inEnd) {
    m_end = true;
    return false;
  }
  return true;
}

void CHtmlStream::Consume(const char* from, const char* to) {
  const std::string_view bytes(from, static_cast<std::size_t>(to - from));
  if (m_hasOutput) Write(bytes);
  if (m_capturing) m_capture.append(bytes);
}

void CHtmlStream::Write(std::string_view bytes) {
  if (m_mirroring) {  // the bytes are the input's next ones
    m_mirroredSize += bytes.size();
    return;
  }
  if (m_outputText != nullptr) {
    m_outputText->append(bytes);
    return;
  }
  if (m_pending.empty() && m_tagStart == kNoTag && bytes.size() >= kBlockSize) {
    // A long run of text goes straight to the output.
    m_pending.assign(bytes);
    FlushOutput(true);
    return;
  }
  m_pending.append(bytes);
  if (m_pending.size() >= kBlockSize) FlushOutput(false);
}

void CHtmlStream::TakeBackTo(std::size_t outputSize) {
  std::string& buffer = Buffer();
  if (m_hasOutput && outputSize <= buffer.size()) buffer.resize(outputSize);
}

void CHtmlStream::FlushOutput(bool all) {
  if (m_outputText != nullptr) return;  // the caller's text is the buffer itself
  std::size_t count = m_pending.size();
  if (!all && m_tagStart != kNoTag) count = m_tagStart;
  if (count == 0) return;
  if (m_outputFile >= 0 && !m_error) {
    if (!WriteAllToFile(m_outputFile, std::string_view(m_pending).substr(0, count))) m_error = true;
  }
  m_pending.erase(0, count);
  if (m_tagStart != kNoTag) m_tagStart = all ? kNoTag : m_tagStart - count;
}

char CHtmlStream::ReadByte() {
  if (!HaveInput()) return kEndByte;
  const char* byte = m_inPos++;
  Consume(byte, m_inPos);
  return *byte;
}

std::string_view CHtmlStream::ReadChunk() {
  if (!HaveInput()) return {};
  const std::string_view chunk(m_inPos, static_cast<std::size_t>(m_inEnd - m_inPos));
  Consume(m_inPos, m_inEnd);
  m_inPos = m_inEnd;
  return chunk;
}

std::string_view CHtmlStream::NextTag() {
  m_tagText = {};
  m_tagNameLength = 0;
  m_valueFound = false;
  m_attributesFound = false;
  m_tagStart = kNoTag;
  m_terminatorLength = 0;

  // Text up to the "<".
  for (;;) {
    if (!HaveInput()) return m_tagText;
    const auto* open = static_cast<const char*>(
        std::memchr(m_inPos, '<', static_cast<std::size_t>(m_inEnd - m_inPos)));
    if (open == nullptr) {
      Consume(m_inPos, m_inEnd);
      m_inPos = m_inEnd;
      continue;
    }
    // The text and the "<" go out together; the tag's bytes stay in the buffer from the "<" on.
    if (m_hasOutput) m_tagStart = OutputSize() + static_cast<std::size_t>(open - m_inPos);
    Consume(m_inPos, open + 1);
    m_inPos = open + 1;
    break;
  }

  // The tag text up to ">", "<" or the end. A tag that reaches the end of the input block is
  // copied: the next block takes the block's place.
  char terminator = 0;
  bool copied = false;
  while (terminator == 0 && HaveInput()) {
    const char* p = FindTagEnd(m_inPos, m_inEnd);
    if (p < m_inEnd && !copied) {
      m_tagText = std::string_view(m_inPos, static_cast<std::size_t>(p - m_inPos));
    } else {
      if (!copied) m_ownTagText.clear();
      m_ownTagText.append(m_inPos, p);
      m_tagText = m_ownTagText;
      copied = true;
    }
    if (p < m_inEnd) {
      terminator = *p;
      ++p;
    }
    Consume(m_inPos, p);
    m_inPos = p;
  }
  if (terminator != 0) m_terminatorLength = 1;

  if (terminator == '<' && !m_tagText.empty() && m_tagText.front() != '!') {
    // An unclosed tag: the "<" starts the next tag, and the copy closes this one.
    --m_inPos;  // the capture keeps it: a title ends at the last "<" it holds
    MarkChanged();
    if (m_hasOutput) Buffer().back() = '>';
  }
  BuildTagName();
  return m_tagText;
}

void CHtmlStream::BuildTagName() {
  const std::size_t size = m_tagText.size();
  std::size_t start = 0;
  while (start < size && IsBlankByte(m_tagText[start])) ++start;
  std::size_t end = start;
  while (end < size && end - start < 19 && !IsBlankByte(m_tagText[end])) ++end;
  m_tagNameLength = end - start;
  for (std::size_t i = 0; i < m_tagNameLength; ++i) m_tagName[i] = AsciiUpper(m_tagText[start + i]);
}

void CHtmlStream::MarkChanged() {
  m_changed = true;
  if (m_mirroring) {  // from here on the copy is written
    m_mirroring = false;
    m_outputText->reserve(static_cast<std::size_t>(m_inEnd - m_inputStart) + 256);
    m_outputText->assign(m_inputStart, m_mirroredSize);
  }
  if (m_stopAtChange) {
    m_inPos = m_inEnd;
    m_inputExhausted = true;
  }
}

std::string& CHtmlStream::OwnTagText() {
  if (m_tagText.data() != m_ownTagText.data()) m_ownTagText.assign(m_tagText);
  return m_ownTagText;
}

std::optional<std::string> CHtmlStream::GetAttribute(std::string_view name) {
  const std::optional<std::string_view> value = AttributeView(name);
  if (!value) return std::nullopt;
  return std::string(*value);
}

void CHtmlStream::FindAttributes() {
  m_attributes.clear();
  const std::string_view t = m_tagText;
  const std::size_t n = t.size();
  std::size_t i = 0;
  while (i < n && IsBlankByte(t[i])) ++i;
  if (i < n && t[i] == '"') {
    const std::size_t close = t.find('"', i + 1);
    i = close == std::string::npos ? n : close + 1;
  } else {
    while (i < n && !IsBlankByte(t[i])) ++i;
  }

  for (;;) {
    while (i < n && IsBlankByte(t[i])) ++i;
    if (i >= n) break;
    const std::size_t nameStart = i;
    while (i < n && !IsBlankByte(t[i]) && t[i] != '=') ++i;
    const std::size_t nameLength = std::min<std::size_t>(i - nameStart, 18);
    std::size_t j = i;
    while (j < n && IsBlankByte(t[j])) ++j;
    if (j >= n || t[j] != '=') {
      i = j;  // an attribute without a value
      continue;
    }
    i = j + 1;
    while (i < n && IsBlankByte(t[i])) ++i;
    const std::size_t valueStart = i;
    if (i < n && t[i] == '"') {
      const std::size_t close = t.find('"', i + 1);
      i = close == std::string::npos ? n : close + 1;
    } else {
      while (i < n && !IsBlankByte(t[i])) ++i;
    }
    m_attributes.push_back({nameStart, nameLength, valueStart, i});
  }
  m_attributesFound = true;
}

std::optional<std::string_view> CHtmlStream::AttributeView(std::string_view name) {
  m_valueFound = false;
  if (name.empty() || name.back() != '=') return std::nullopt;
  if (!m_attributesFound) FindAttributes();
  const std::string_view t = m_tagText;
  for (const CAttributeSpan& attribute : m_attributes) {
    const std::string_view found = t.substr(attribute.nameStart, attribute.nameLength);
    if (found.size() + 1 != name.size() || !EqualsNoCase(found, name.substr(0, found.size())))
      continue;

    std::size_t valueStart = attribute.valueStart;
    std::size_t valueEnd = attribute.valueEnd;
    bool quoted = false;
    if (valueEnd - valueStart >= 2 && t[valueStart] == '"' && t[valueEnd - 1] == '"') {
      ++valueStart;
      --valueEnd;
      quoted = true;
    }
    if (valueEnd == valueStart) return std::nullopt;
    m_valuePos = valueStart;
    m_valueLength = valueEnd - valueStart;
    m_valueQuoted = quoted;
    m_valueFound = true;
    return t.substr(valueStart, m_valueLength);
  }
  return std::nullopt;
}

void CHtmlStream::ReplaceValue(std::string_view text) {
  if (!m_valueFound) return;
  // A value that stays as it is (most links of a page relinked again) leaves the copy alone.
  if (m_tagText.substr(m_valuePos, m_valueLength) == text) return;
  MarkChanged();
  m_tagText = OwnTagText().replace(m_valuePos, m_valueLength, text);
  m_attributesFound = false;
  m_valueLength = text.size();
  if (m_hasOutput && m_tagStart != kNoTag) {
    std::string& buffer = Buffer();
    const std::string keep(buffer, buffer.size() - m_terminatorLength);
    TakeBackTo(m_tagStart + 1 + m_valuePos);
    buffer.append(m_tagText.substr(m_valuePos));
    buffer.append(keep);
  }
}

void CHtmlStream::AddRecordAttribute(std::string_view name, std::string_view value) {
  const std::size_t oldSize = m_tagText.size();
  MarkChanged();
  m_attributesFound = false;
  m_tagText = OwnTagText().append(" URL").append(name).append("\"").append(value).append("\"");
  if (m_hasOutput && m_tagStart != kNoTag) {
    std::string& buffer = Buffer();
    const std::string keep(buffer, buffer.size() - m_terminatorLength);
    TakeBackTo(m_tagStart + 1 + oldSize);
    buffer.append(m_tagText.substr(oldSize));
    buffer.append(keep);
  }
}

void CHtmlStream::RemoveTag() {
  MarkChanged();
  if (m_hasOutput && m_tagStart != kNoTag) {
    TakeBackTo(m_tagStart);
    m_tagStart = kNoTag;
  }
  m_valueFound = false;
}

void CHtmlStream::SkipToTag(std::string_view name) {
  for (;;) {
    NextTag();
    if (TagName() == name) return;
    if (m_end) return;
  }
}

std::string CHtmlStream::PageTitle() {
  SkipToTag("TITLE");
  if (TagName() != "TITLE") return std::string();

  m_capture.clear();
  m_capturing = true;
  NextTag();
  m_capturing = false;
  std::string raw = std::move(m_capture);
  m_capture.clear();
  const std::size_t lastOpen = raw.rfind('<');
  if (lastOpen != std::string::npos) raw.resize(lastOpen);

  std::size_t first = 0;
  std::size_t last = raw.size();
  while (first < last && IsBlankByte(raw[first])) ++first;
  while (last > first && IsBlankByte(raw[last - 1])) --last;

  std::string title;
  title.reserve(last - first);
  for (std::size_t i = first; i < last; ++i) {
    const auto u = static_cast<unsigned char>(raw[i]);
    if (u == '\t') {
      title.push_back(' ');
    } else if (u >= 32 && u < 127) {
      title.push_back(static_cast<char>(u));
    }
  }
  return DecodeEntities(title);
}

void CHtmlStream::Close() {
  if (m_hasOutput) {
    m_tagStart = kNoTag;
    FlushOutput(true);
  }
  if (m_outputFile >= 0) {
    if (!CloseFile(m_outputFile)) m_error = true;
    m_outputFile = -1;
    if (m_error) std::remove(m_outputPath.c_str());
  }
  if (m_input >= 0) {
    CloseFile(m_input);
    m_input = -1;
  }
  m_hasOutput = false;
  m_outputText = nullptr;  // a mirrored copy stays unchanged: CopyChanged still answers
  m_pending.clear();
  m_tagText = {};  // it may lie in the input
  m_inPos = m_inEnd = nullptr;
  m_inputExhausted = true;
  m_end = true;
  m_capturing = false;
}
