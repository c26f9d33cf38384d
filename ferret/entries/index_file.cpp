/*
 * Turns cache entries into index lines and back, and reads and writes whole index files.
 * ParseIndexLine splits a line into fields, refuses short lines and file fields that are not plain
 * base names, and builds an entry whose local file is the index's directory joined with that base
 * name. AppendIndexLine goes the other way, writing numbers with std::to_chars and texts up to
 * their first NUL, tab-separated and ending in CR LF. CIndexFileReader owns the FILE and a
 * CLineReader over it: after Open, ReadMagic takes the first line and each ReadEntry takes one
 * more. WriteIndexFile builds the whole text in one string before handing it to
 * WriteFileIfChanged.
 */
#include "entries/index_file.h"

#include <charconv>

#include "base/journal.h"
#include "entries/content_type.h"
#include "entries/file_io.h"
#include "entries/index_doc.h"
#include "entries/word_splitter.h"
#include "framework/string_routines.h"

namespace {

// Fields 0 to 8 must be present; field 9, the title, is optional.
constexpr std::size_t kMinFields = 9;

}  // namespace

bool IsPlainBaseName(std::string_view name) {
  return !name.empty() && name != "." && name != ".." &&
         name.find_first_of("\\/:") == std::string_view::npos;
}

std::unique_ptr<CCacheEntry> ParseIndexLine(std::string_view line, const std::string& directory) {
  CWordSplitter fields(line, CWordSplitter::Mode::kControlsOnly);
  if (fields.Count() < kMinFields) return nullptr;
  // The base name is checked before any entry is made, so a refused line allocates nothing. Field
  // 0, the flags, is never read back here.
  std::string_view file = fields.WordOrEmpty(2);
  if (!IsPlainBaseName(file)) return nullptr;
  const int type = ContentTypeFromNumber(ParseSigned32(fields.WordOrEmpty(1)));
  auto entry = std::make_unique<CCacheEntry>(fields.WordOrEmpty(3), type, std::string_view(),
                                             fields.WordOrEmpty(5), fields.WordOrEmpty(4),
                                             fields.WordOrEmpty(6));
  // The path is built in place; filling from the file waits until it is there.
  entry->m_pszLocalFile.reserve(directory.size() + file.size());
  entry->m_pszLocalFile = directory;
  entry->m_pszLocalFile += file;
  entry->FillFromFile();
  // Width and height are cast to 16 bits, so a stored value outside the int16 range does not come
  // back as written.
  entry->m_nWidth = static_cast<std::int16_t>(ParseSigned32(fields.WordOrEmpty(7)));
  entry->m_nHeight = static_cast<std::int16_t>(ParseSigned32(fields.WordOrEmpty(8)));
  // The title is taken only when a tenth field exists; an empty title has vanished with the split
  // and leaves the entry's title unset.
  if (std::optional<std::string_view> title = fields.Word(9)) entry->SetTitle(*title);
  return entry;
}

void AppendIndexLine(std::string& out, const CCacheEntry& entry) {
  // A dump index holds a line per entry: the fields are put together piece by piece, without
  // a format string to interpret for each.
  const auto field = [&out](long long number) {
    // 24 bytes hold any long long, whose longest form is 20 characters with its sign, so to_chars
    // cannot run out of room here.
    char digits[24];
    const std::to_chars_result end = std::to_chars(digits, digits + sizeof digits, number);
    out.append(digits, end.ptr);
    out.push_back('\t');
  };
  // Texts end at a NUL byte, as C strings do: the reader would take one for a field break.
  const auto text = [&out](const std::string& value) { out.append(value.c_str()); };
  // Only the bits in EF_STORED_BITS are written; any other flag is lost on a round trip.
  field(entry.m_wFlags & EF_STORED_BITS);
  field(static_cast<int>(entry.m_nType));
  // Only the base name is written, which is what ParseIndexLine accepts and joins back onto the
  // directory.
  text(entry.LocalBaseName());
  out.push_back('\t');
  text(entry.m_pszUrl);
  out.push_back('\t');
  field(entry.m_tAccessed);
  field(entry.m_tModified);
  field(entry.m_nSize);
  field(entry.m_nWidth);
  field(entry.m_nHeight);
  text(entry.m_pszTitle);
  out.append("\r\n");
}

std::string FormatIndexLine(const CCacheEntry& entry) {
  std::string line;
  AppendIndexLine(line, entry);
  return line;
}

CIndexFileReader::~CIndexFileReader() {
  if (m_file) std::fclose(m_file);
}

bool CIndexFileReader::Open(const std::string& path) {
  // The reader is dropped before the old file is closed, so it never holds a closed FILE; after a
  // failed fopen it stays null and ReadMagic and ReadEntry report nothing.
  m_reader.reset();
  if (m_file) std::fclose(m_file);
  m_file = std::fopen(path.c_str(), "rb");
  if (!m_file) return false;
  m_reader = std::make_unique<CLineReader>(m_file);
  return true;
}

bool CIndexFileReader::ReadMagic(std::string& magic) {
  return m_reader && m_reader->ReadLine(magic, m_nLineSize);
}

void CIndexFileReader::ReportBadEntry(const std::string& reportedPath) {
  Journal().Log(CJournal::kError, "Bad entry in dump file %s", reportedPath.c_str());
}

CIndexFileReader::Line CIndexFileReader::ReadEntry(const std::string& directory,
                                                   std::unique_ptr<CCacheEntry>& entry) {
  if (!m_reader || !m_reader->ReadLine(m_line, m_nLineSize)) return Line::kEnd;
  entry = ParseIndexLine(m_line, directory);
  // A refused line does not end the reading; the caller decides whether to go on.
  return entry ? Line::kEntry : Line::kBadEntry;
}

bool WriteIndexFile(const std::string& path, std::string_view magic, const CIndexDoc& document) {
  std::string text;
  // Room for the magic line, its CR LF and about kTypicalIndexLine bytes per entry, so the string
  // rarely grows while entries are appended.
  text.reserve(magic.size() + 2 + document.GetEntryCount() * kTypicalIndexLine);
  text.append(magic).append("\r\n");
  for (const CCacheEntry* entry : document.Entries()) AppendIndexLine(text, *entry);
  return WriteFileIfChanged(path, text);
}
