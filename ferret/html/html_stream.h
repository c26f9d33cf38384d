// A forward-only HTML tag scanner that copies a page byte for byte and lets its caller rewrite,
// extend or remove the tag it has just read.
//
// Every byte read is written to the output at once, in order. Rewrites act on the output's
// tail: the bytes of the current tag after the point of change are taken back and the changed
// text is written in their place. The current tag's bytes are held in the output buffer until
// the next tag is read, so taking back never has to move backwards in the output file.
//
// The byte 26 ends the input: a file that contains it is read as if it ended there.
#pragma once

#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class CHtmlStream {
 public:
  static constexpr char kEndByte = 26;
  // Files are read and written in blocks of this size (the output's current tag may hold more).
  static constexpr std::size_t kBlockSize = 65536;

  CHtmlStream() = default;
  ~CHtmlStream();
  CHtmlStream(const CHtmlStream&) = delete;
  CHtmlStream& operator=(const CHtmlStream&) = delete;

  // How the output file comes to be: created, or emptied when it exists; or created only when
  // no file has its name yet (a file of that name is left as it is, and the output fails).
  enum class OutputFile { kCreateOrTruncate, kNew };

  // Opens `inputPath` (shared reading) and, when the input opened and `outputPath` is given,
  // creates the output. False when the input cannot be opened: the stream is then at its end
  // and no output exists. An output that cannot be created sets the error flag.
  bool Open(const std::string& inputPath, const std::string* outputPath = nullptr,
            OutputFile outputFile = OutputFile::kCreateOrTruncate);
  // When a copy into memory is written: from the start, or only once it departs from the input
  // (a page that keeps every byte is then never copied at all).
  enum class MemoryCopy { kAlways, kWhenChanged };
  // The same over a page in memory, copying into `output` when given (replacing its text). With
  // kWhenChanged, `output` stays empty while the copy equals the input; CopyChanged tells which.
  void OpenMemory(std::string_view input, std::string* output = nullptr,
                  MemoryCopy copy = MemoryCopy::kAlways);
  // Opens `inputPath` only to learn whether the caller's changes would change its copy: nothing
  // is written, and the input ends at the first change. False when the file cannot be opened.
  bool OpenToFindChange(const std::string& inputPath);
  // Whether the copy was changed by the caller (a tag rewritten, added to or removed), by the
  // closing of a cut tag or by an end byte in the input: until then the copy is the input read
  // so far. A change may still give the input's bytes back.
  bool CopyChanged() const { return m_changed; }

  // The next byte (kEndByte at the end), copied to the output and the capture.
  char ReadByte();
  // The bytes available next (at most one block), read as if one by one; empty at the end.
  std::string_view ReadChunk();

  // Reads up to and including the next tag and returns its text without the brackets (empty
  // at the end of the input), valid until the next tag is read. A tag cut short by a "<" is
  // closed with ">" in the copy, except a comment or declaration ("<!...") which simply ends
  // there.
  std::string_view NextTag();
  std::string_view TagText() const { return m_tagText; }
  // The upper-cased first run of the tag text's characters 33 to 127, at most 19 ("A", "IMG",
  // "/SCRIPT", "!--").
  std::string_view TagName() const { return std::string_view(m_tagName, m_tagNameLength); }

  bool AtEnd() const { return m_end; }
  bool Failed() const { return m_error; }

  // The value of attribute `name` ("HREF=", any case) of the current tag, without its
  // surrounding double quotes; nothing when the tag has no such attribute or its value is empty.
  std::optional<std::string> GetAttribute(std::string_view name);
  // The same value as a view into the tag text, valid until the tag is changed.
  std::optional<std::string_view> AttributeView(std::string_view name);
  // Whether the value found by the last GetAttribute stands in double quotes.
  bool ValueQuoted() const { return m_valueQuoted; }
  // Replaces the value found by the last GetAttribute (its quotes stay around the new text).
  void ReplaceValue(std::string_view text);
  // Inserts ` URL<name>"<value>"` at the end of the tag, before its ">".
  void AddRecordAttribute(std::string_view name, std::string_view value);
  // Removes the whole current tag from the output.
  void RemoveTag();

  // Reads tags until one named `name` or the end.
  void SkipToTag(std::string_view name);
  // The text between the first "TITLE" tag and the next tag, trimmed, stripped of control
  // characters and of bytes from 128 up, with its entities decoded; empty without a title.
  std::string PageTitle();

  // Flushes and closes the output (deleting it when a write failed) and closes the input.
  void Close();

 private:
  bool Refill();
  bool HaveInput() { return m_inPos < m_inEnd || Refill(); }
  void Consume(const char* from, const char* to);  // output and capture of bytes just read
  void Write(std::string_view bytes);
  void TakeBackTo(std::size_t outputSize);
  void FlushOutput(bool all);
  // Where output bytes go first: the caller's text when copying into memory (nothing is
  // flushed from it), otherwise the pending bytes of the output file. Only a change writes to
  // it, so a copy made when changed has been started by then (MarkChanged).
  std::string& Buffer() { return m_outputText != nullptr ? *m_outputText : m_pending; }
  std::size_t OutputSize() const;
  void BuildTagName();
  // Notes a change of the copy, writing a copy made when changed up to here; a stream opened
  // to find a change ends its input here.
  void MarkChanged();
  // Splits the tag text into its attributes with values, once per tag text.
  void FindAttributes();
  // Gives the tag text a copy of its own, to be changed or to outlive the input block.
  std::string& OwnTagText();

  // Input: a window over the file's current block or over the caller's memory.
  int m_input = -1;                      // descriptors
  std::unique_ptr<char[]> m_inputBlock;  // kBlockSize bytes while a file is read
  const char* m_inPos = nullptr;
  const char* m_inEnd = nullptr;
  bool m_inputExhausted = true;
  bool m_end = true;

  // Output: bytes not yet flushed; the current tag's bytes (from m_tagStart) stay here. A copy
  // into memory is written straight into the caller's text, which then holds the current tag.
  bool m_hasOutput = false;
  int m_outputFile = -1;
  std::string m_outputPath;
  std::string* m_outputText = nullptr;
  // A copy into memory that is still the input's first m_mirroredSize bytes, not yet written.
  bool m_mirroring = false;
  const char* m_inputStart = nullptr;
  std::size_t m_mirroredSize = 0;
  bool m_changed = false;       // what CopyChanged answers
  bool m_stopAtChange = false;  // opened to find a change: the first one ends the input
  std::string m_pending;
  std::size_t m_tagStart = kNoTag;
  std::size_t m_terminatorLength =
      0;  // 0 or 1: the ">" (or "<" of a cut comment) after the tag text
  bool m_error = false;

  // The current tag's text: a view into the input while the tag lies within one block and is
  // unchanged (most tags), otherwise m_ownTagText.
  std::string_view m_tagText;
  std::string m_ownTagText;
  char m_tagName[20] = {};
  std::size_t m_tagNameLength = 0;
  // Where an attribute's name (at most 18 bytes of it count) and its value (quotes and all) lie
  // in the tag text.
  struct CAttributeSpan {
    std::size_t nameStart;
    std::size_t nameLength;
    std::size_t valueStart;
    std::size_t valueEnd;
  };
  std::vector<CAttributeSpan> m_attributes;
  bool m_attributesFound = false;
  std::size_t m_valuePos = 0;
  std::size_t m_valueLength = 0;
  bool m_valueQuoted = false;
  bool m_valueFound = false;

  bool m_capturing = false;
  std::string m_capture;

  static constexpr std::size_t kNoTag = static_cast<std::size_t>(-1);
};
