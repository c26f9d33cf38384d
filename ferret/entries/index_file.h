// The entry index file shared by dumps (.idx), the grab cache (fat.sac) and saved cache
// indexes (.cah): a magic line, then one line per entry with ten tab-separated fields
//   flags(0-11) type file URL accessed modified size width height title
// written with "%d\t%d\t%s\t%s\t%lu\t%lu\t%lu\t%d\t%d\t%s\r\n". The file field is a base
// name: the entry's file lies in the index file's directory.
#pragma once

#include <cstdio>
#include <memory>
#include <string>
#include <string_view>

#include "entries/cache_entry.h"
#include "entries/line_reader.h"

class CIndexDoc;

inline constexpr const char* kDumpIndexMagic3 = "Cache-Ferret-dump-index-format-3";
inline constexpr const char* kDumpIndexMagic2 = "Cache-Ferret-dump-index-format-2";
// About the length of an index line: a URL, a file name, two dates and a few numbers.
inline constexpr std::size_t kTypicalIndexLine = 100;

// Reading an index line: fields are split at runs of control bytes (so empty fields
// vanish and shift the ones behind); a line needs at least 9 fields. A line whose file
// field is not a plain base name (it holds "\", "/" or ":", or is "." or "..") is refused
// like a short line, so no entry can name a file outside the index's directory.
// Returns the entry with its local file = `directory` + file field, or none.
std::unique_ptr<CCacheEntry> ParseIndexLine(std::string_view line, const std::string& directory);
bool IsPlainBaseName(std::string_view name);

// One entry line, with its CR LF.
std::string FormatIndexLine(const CCacheEntry& entry);
void AppendIndexLine(std::string& out, const CCacheEntry& entry);

class CIndexFileReader {
 public:
  static constexpr std::size_t kDumpLineSize = 1024;        // lines up to 1023 characters
  static constexpr std::size_t kSavedCacheLineSize = 2048;  // lines up to 2047 characters

  enum class Line { kEntry, kBadEntry, kEnd };

  explicit CIndexFileReader(std::size_t lineSize = kDumpLineSize) : m_nLineSize(lineSize) {}
  ~CIndexFileReader();
  CIndexFileReader(const CIndexFileReader&) = delete;
  CIndexFileReader& operator=(const CIndexFileReader&) = delete;

  bool Open(const std::string& path);
  // The first line; false when the file has none.
  bool ReadMagic(std::string& magic);
  // The next entry line: kEntry with `entry` set, kBadEntry for a refused line, kEnd at
  // the end of the file (an unterminated last line is ignored).
  Line ReadEntry(const std::string& directory, std::unique_ptr<CCacheEntry>& entry);
  // Every entry line to the end of the file: each entry goes to `take`, a refused line is
  // journalled as "Bad entry in dump file %s" with `reportedPath` (level ERROR).
  template <typename Take>
  void ReadEntries(const std::string& directory, const std::string& reportedPath, Take take) {
    std::unique_ptr<CCacheEntry> entry;
    for (Line line; (line = ReadEntry(directory, entry)) != Line::kEnd;) {
      if (line == Line::kEntry) {
        take(std::move(entry));
      } else {
        ReportBadEntry(reportedPath);
      }
    }
  }
  std::uint64_t Position() const { return m_reader ? m_reader->Position() : 0; }

 private:
  static void ReportBadEntry(const std::string& reportedPath);

  std::size_t m_nLineSize;
  std::FILE* m_file = nullptr;
  std::unique_ptr<CLineReader> m_reader;
  std::string m_line;
};

// Writes `magic` and every entry of `document` in document order, through a temporary
// file that replaces `path` when complete; false when it could not be written. An index
// file that says all this already is left untouched.
bool WriteIndexFile(const std::string& path, std::string_view magic, const CIndexDoc& document);
