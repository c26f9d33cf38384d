// Export web archive: the entries of a cache, dump or grab cache written as a WARC 1.1 file,
// one "resource" record per entry whose file can be read, after a "warcinfo" record naming
// the program and the source. Pages the program generated itself and URLs that name no web
// resource are left out, and so are entries without a readable file; both are counted.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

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

// Writes the archive of every entry of `document` to `path` (compressed record by record
// when `compress`); false, with nothing left at `path`, when it could not be written. The
// journal gets a line with the counts.
bool WriteWebArchive(const CIndexDoc& document, const std::string& path, bool compress,
                     std::uint32_t now, WebArchiveCounts& counts);
