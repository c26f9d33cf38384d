// Export web archive: the entries of a cache, dump or grab cache written as a WARC 1.1 file,
// one "resource" record per entry whose file can be read, after a "warcinfo" record naming
// the program and the source. Pages the program generated itself and URLs that name no web
// resource are left out, and so are entries without a readable file; both are counted.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "tools/warc_writer.h"

class CCacheEntry;
class CIndexDoc;

struct WebArchiveCounts {
  std::uint32_t written = 0;
  std::uint32_t generated = 0;    // index and summary pages, missing pages, non-web URLs
  std::uint32_t withoutFile = 0;  // no local file, or one that cannot be read
};

// Whether a file name asks for a web archive: it ends in ".warc" or ".warc.gz" (any case).
bool IsWebArchiveName(std::string_view path);

// Whether `entry` is a web resource a browser fetched (and not a page of this program's own).
bool IsArchivable(const CCacheEntry& entry);
// The entry's content type as a MIME type ("application/octet-stream" for other files).
std::string ArchiveContentType(const CCacheEntry& entry);
// The record's date: the modified date, else the last-access date, else `now`.
std::uint32_t ArchiveDate(const CCacheEntry& entry, std::uint32_t now);

// An archive written entry by entry: the program's long work takes one entry per step, the
// command line all of them at once.
class CWebArchiveExport {
 public:
  // Creates the file for `path` and writes the "warcinfo" record for `document`; false when
  // it cannot be written.
  bool Begin(const CIndexDoc& document, const std::string& path, bool compress, std::uint32_t now);
  // Adds the entry's record, or counts why it is left out; false when the file could not be
  // written (the archive is then spoiled).
  bool Add(const CCacheEntry& entry);
  // Moves the finished archive into place and journals the counts; false (journalled) when
  // it could not be written, and nothing is left at the path.
  bool Finish();
  // Removes the unfinished archive.
  void Discard() { m_writer.Discard(); }

  const WebArchiveCounts& Counts() const { return m_counts; }

 private:
  ferret::warc::Writer m_writer;
  WebArchiveCounts m_counts;
  std::string m_path;
  std::uint32_t m_now = 0;
  bool m_failed = false;
};

// Writes the archive of every entry of `document` to `path` (compressed record by record
// when `compress`); false, with nothing left at `path`, when it could not be written.
bool WriteWebArchive(const CIndexDoc& document, const std::string& path, bool compress,
                     std::uint32_t now, WebArchiveCounts& counts);
