// Web archives: the record format's pieces, and whole exports read back record by record,
// plain and compressed, against the cache files they came from.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <optional>
#include <set>

#include "dump/tests/generated_cache.h"
#include "entries/content_type.h"
#include "tools/sha1_hasher.h"
#include "tools/tests/warc_reading.h"
#include "tools/warc_format.h"
#include "tools/warc_writer.h"
#include "tools/web_archive_export.h"

namespace {

using namespace ferret::warc;
using ferret::warc_reading::Inflated;
using ferret::warc_reading::Record;
using ferret::warc_reading::Records;

// The last case is the largest 32-bit count: 4294967295 s is 49710 whole days plus 23295 s, which
// is 06:28:15 on 2106-02-07.
TEST(WarcFormat, DatesAreUtcInTheRecordForm) {
  const std::pair<std::uint32_t, const char*> cases[] = {
      {0, "1970-01-01T00:00:00Z"},           {951782400, "2000-02-29T00:00:00Z"},
      {951868799, "2000-02-29T23:59:59Z"},   {915148799, "1998-12-31T23:59:59Z"},
      {4294967295u, "2106-02-07T06:28:15Z"},
  };
  for (auto [seconds, text] : cases) EXPECT_EQ(Date(seconds), text) << seconds;
}

// The first case shows '%' is kept, so an escape already present is not encoded twice; a non-ASCII
// character is encoded byte by byte from its UTF-8 form.
TEST(WarcFormat, TargetUrisKeepWhatAUriMayHoldAndEncodeTheRest) {
  const std::pair<const char*, const char*> cases[] = {
      {"http://a.example/x?q=1&r=%20", "http://a.example/x?q=1&r=%20"},
      {"http://a.example/my page.html", "http://a.example/my%20page.html"},
      {"http://a.example/caf\xC3\xA9", "http://a.example/caf%C3%A9"},
      {"http://a.example/<\"{|}>\\^`", "http://a.example/%3C%22%7B%7C%7D%3E%5C%5E%60"},
      {"http://a.example/\x01\x7F", "http://a.example/%01%7F"},
  };
  for (auto [url, uri] : cases) EXPECT_EQ(TargetUri(url), uri) << url;
}

TEST(WarcFormat, DigestsAreSha1InBase32) {
  // Each encoding is padded with '=' to a multiple of eight characters; one input byte yields two
  // letters, so "f" ends in six '='.
  const std::pair<const char*, const char*> base32[] = {
      {"", ""},
      {"f", "MY======"},
      {"fo", "MZXQ===="},
      {"foo", "MZXW6==="},
      {"foob", "MZXW6YQ="},
      {"foobar", "MZXW6YTBOI======"},
  };
  for (auto [bytes, text] : base32)
    EXPECT_EQ(Base32(reinterpret_cast<const std::uint8_t*>(bytes), std::strlen(bytes)), text);

  Sha1Hasher hasher;
  // Feeding the input in two calls checks that Add continues one digest instead of starting over.
  hasher.Add("ab", 2);
  hasher.Add("c", 1);
  EXPECT_EQ(DigestLabel(hasher.Finish()), "sha1:VGMT4NSHA2AWVOR6EVYXQUGCNSONBWE5");
  // After Finish the hasher starts again: the digest of nothing.
  EXPECT_EQ(DigestLabel(hasher.Finish()), "sha1:3I42H3S6NNFQ2MSVX7XZKYAYSCX5QBYJ");
}

TEST(WarcFormat, RecordIdsAreVersionFourUuidsAndHeadersAreFramed) {
  // Filling every byte with ones and then with zeros shows which bits are forced: the third group
  // always starts with 4 and the fourth with 8 to b.
  std::array<std::uint8_t, 16> bytes;
  bytes.fill(0xFF);
  EXPECT_EQ(RecordId(bytes), "<urn:uuid:ffffffff-ffff-4fff-bfff-ffffffffffff>");
  bytes.fill(0);
  EXPECT_EQ(RecordId(bytes), "<urn:uuid:00000000-0000-4000-8000-000000000000>");

  // The CR LF inside the value is dropped, so the text after it stays on the target URI line
  // instead of becoming a field of its own.
  EXPECT_EQ(RecordHeader("resource", {{"WARC-Target-URI", "http://a/\r\nX-Evil: 1"}}, 12),
            "WARC/1.1\r\nWARC-Type: resource\r\nWARC-Target-URI: http://a/X-Evil: 1\r\n"
            "Content-Length: 12\r\n\r\n");
}

TEST(WarcFormat, CompressedFormatsAreKnownByTheirFirstBytes) {
  // Only a signature at the very start counts; a partial signature or a near miss is not
  // recognized.
  const std::pair<std::string_view, bool> cases[] = {
      {"GIF89a\x01\x00", true},
      {"GIF87a", true},
      {"\xFF\xD8\xFF\xE0\x00\x10JFIF", true},
      {"\x89PNG\r\n\x1A\n\x00", true},
      {"\x1F\x8B\x08", true},
      {"PK\x03\x04", true},
      {"GIF8", false},  // too short to tell
      {"\x89PNG\n", false},
      {"<html>GIF89a", false},
      {"", false},
  };
  for (auto [start, compressed] : cases) EXPECT_EQ(IsCompressedFormat(start), compressed) << start;
}

TEST(WarcFormat, ResponseHeadersAreCrlfLinesWithAStatusLine) {
  // Bare LF lines become CR LF lines, and every result that is not empty ends with the empty line.
  const std::pair<const char*, const char*> cases[] = {
      {"HTTP/1.0 200 OK\nContent-Type: text/html\n\n",
       "HTTP/1.0 200 OK\r\nContent-Type: text/html\r\n\r\n"},
      {"HTTP/1.1 404 Not Found\r\nServer: x\r\n", "HTTP/1.1 404 Not Found\r\nServer: x\r\n\r\n"},
      // Only the fields: the cache kept an answer it could show.
      {"Content-Type: image/gif\nContent-Length: 3",
       "HTTP/1.0 200 OK\r\nContent-Type: image/gif\r\nContent-Length: 3\r\n\r\n"},
      // The body is kept decoded, so a chunked transfer would misread it; what follows the
      // empty line is not header.
      {"HTTP/1.1 200 OK\ntransfer-encoding: chunked\nX: 1\n\nbody: no",
       "HTTP/1.1 200 OK\r\nX: 1\r\n\r\n"},
      {"", ""},
      {"\r\n\r\nHTTP/1.0 200 OK", ""},
  };
  for (auto [kept, header] : cases) EXPECT_EQ(HttpResponseHeader(kept), header) << kept;
}

// Sizes sit one below, at and one above 65536, with an empty file and one spanning several such
// blocks, so a mistake at a block boundary would change a record or its digest.
TEST(WarcWriter, FilesAroundTheBlockSizeAreCopiedWhole) {
  ScratchDirectory scratch;
  std::string bytes;
  // i * 7 % 26 groups as (i * 7) % 26, so the letters step by seven rather than running in order.
  for (int i = 0; i < 150000; ++i) bytes += static_cast<char>('a' + i * 7 % 26);
  // An empty file after a full one: nothing of the earlier file is written again.
  const std::size_t sizes[] = {65535, 0, 65536, 65537, 150000};
  const std::string path = scratch.Path("sizes.warc.gz");
  Writer writer;
  ASSERT_TRUE(writer.Open(path, true));
  for (std::size_t size : sizes) {
    const std::string file = scratch.Write("f" + std::to_string(size), bytes.substr(0, size));
    EXPECT_EQ(
        writer.WriteResource("http://a.example/" + std::to_string(size), 1, "text/plain", file),
        Writer::Result::kWritten);
  }
  // A missing file is reported and writes no record, which is why the archive holds exactly one
  // record per size.
  EXPECT_EQ(writer.WriteResource("http://a.example/none", 1, "text/plain", scratch.Path("none")),
            Writer::Result::kUnreadable);
  ASSERT_TRUE(writer.Commit());
  int members = 0;
  // The gzip members are inflated and joined first, then the result is split as an uncompressed
  // archive.
  const std::vector<Record> records = Records(Inflated(ScratchDirectory::Read(path), members));
  ASSERT_EQ(records.size(), std::size(sizes));
  for (std::size_t i = 0; i < records.size(); ++i) {
    EXPECT_EQ(records[i].block, bytes.substr(0, sizes[i])) << sizes[i];
    Sha1Hasher hasher;
    hasher.Add(bytes.data(), sizes[i]);
    EXPECT_EQ(records[i].fields.at("WARC-Block-Digest"), DigestLabel(hasher.Finish())) << sizes[i];
  }
}

TEST(WarcWriter, PicturesAreStoredAndWhatFollowsIsDeflatedAgain) {
  ScratchDirectory scratch;
  // The same compressible bytes as a picture (its signature first) and as text, the picture
  // in one block and over several.
  const std::string text = [] {
    // Plain a-to-z runs compress very well, so any size gained or lost by deflating shows in the
    // archive size.
    std::string letters;
    for (int i = 0; i < 150000; ++i) letters += static_cast<char>('a' + i % 26);
    return letters;
  }();
  const std::string small = "GIF89a" + text.substr(0, 3000);
  const std::string large = "\xFF\xD8\xFF" + text;
  const std::string path = scratch.Path("pictures.warc.gz");
  Writer writer;
  ASSERT_TRUE(writer.Open(path, true));
  // Every resource is declared image/gif and only the first bytes differ, so storing or deflating
  // must follow the content, not the type.
  for (const std::string* bytes : {&small, &text, &large, &text}) {
    const std::string file = scratch.Write("f" + std::to_string(bytes->size()), *bytes);
    ASSERT_EQ(writer.WriteResource("http://a.example/" + std::to_string(bytes->size()), 1,
                                   "image/gif", file),
              Writer::Result::kWritten);
  }
  ASSERT_TRUE(writer.Commit());
  const std::string archive = ScratchDirectory::Read(path);
  int members = 0;
  const std::vector<Record> records = Records(Inflated(archive, members));
  // The writer adds no record of its own here: four resources give four records, each its own gzip
  // member.
  EXPECT_EQ(members, 4);
  ASSERT_EQ(records.size(), 4u);
  EXPECT_EQ(records[0].block, small);
  EXPECT_EQ(records[1].block, text);
  EXPECT_EQ(records[2].block, large);
  EXPECT_EQ(records[3].block, text);
  // The pictures take their own size; the text after each is deflated to a small part of it.
  EXPECT_GT(archive.size(), small.size() + large.size());
  EXPECT_LT(archive.size(), small.size() + large.size() + text.size() / 10);
}

class WebArchive : public testing::Test {
 protected:
  // Adds four entries to the generated cache: one with a file and a date, one whose file is then
  // deleted, one marked generated and about:blank with an empty file.
  WebArchive() {
    CCacheDoc& document = cache.document;
    document.AddCacheEntry("http://www.example.com/my r\xC3\xA9sum\xC3\xA9.txt", "text/plain",
                           cache.scratch.Write("resume.txt", "r\xC3\xA9sum\xC3\xA9\r\n"), 0,
                           900000000, 0);
    // A file that went away after the cache was read.
    document.AddCacheEntry("http://www.example.com/gone.html", "text/html",
                           cache.scratch.Write("gone.html", "<p>"), 0, 0, 0);
    // Deleting after adding keeps the entry in the document while its local file is gone, so the
    // export counts it as without a file.
    std::filesystem::remove(cache.scratch.Path("gone.html"));
    CCacheEntry* index =
        document.AddCacheEntry("http://www.example.com/INDEX.HTM", "text/html",
                               cache.scratch.Write("INDEX.HTM", "<html>"), 0, 0, 0);
    // Marked generated, the index page is counted under generated and gets no record although its
    // file exists.
    index->m_nType = kTypeGenerated;
    document.AddCacheEntry("about:blank", "text/html", cache.scratch.Write("blank.htm", ""), 0, 0,
                           0);
  }

  // Exports and checks every record against the entry it came from.
  void ExpectArchiveOfTheCache(const std::vector<Record>& records) {
    ASSERT_EQ(records.size(), 1u + 10 + 3 + 1);  // warcinfo, pages, images, the text file
    EXPECT_EQ(records[0].fields.at("WARC-Type"), "warcinfo");
    EXPECT_NE(records[0].block.find("software: Cache Ferret"), std::string::npos);
    EXPECT_NE(records[0].block.find("source: " + cache.document.GetPathName()), std::string::npos);
    EXPECT_NE(records[0].block.find("description: " + cache.document.GetTitle() + "\r\n"),
              std::string::npos);
    // Keyed by the encoded URI as written in WARC-Target-URI; at() on a record with no matching
    // entry throws and fails the test.
    std::map<std::string, const CCacheEntry*> entries;
    for (const CCacheEntry* entry : cache.document.Entries())
      entries[TargetUri(entry->m_pszUrl)] = entry;
    std::set<std::string> ids;
    // Records after the warcinfo are matched to entries by target URI, so their order does not
    // matter.
    for (std::size_t i = 1; i < records.size(); ++i) {
      const Record& record = records[i];
      EXPECT_EQ(record.fields.at("WARC-Type"), "resource");
      const CCacheEntry* entry = entries.at(record.fields.at("WARC-Target-URI"));
      EXPECT_EQ(record.block, ScratchDirectory::Read(entry->m_pszLocalFile));
      EXPECT_EQ(record.fields.at("Content-Type"), ArchiveContentType(*entry));
      // The 1 matches the value each test passes to WriteWebArchive.
      EXPECT_EQ(record.fields.at("WARC-Date"), Date(ArchiveDate(*entry, 1)));
      Sha1Hasher hasher;
      hasher.Add(record.block.data(), record.block.size());
      const std::string digest = DigestLabel(hasher.Finish());
      EXPECT_EQ(record.fields.at("WARC-Block-Digest"), digest);
      EXPECT_EQ(record.fields.at("WARC-Payload-Digest"), digest);
      // insert reports false on a repeat, so every record ID must be unique.
      EXPECT_TRUE(ids.insert(record.fields.at("WARC-Record-ID")).second);
    }
    EXPECT_EQ(counts.written, 14u);
    EXPECT_EQ(counts.generated, 2u);    // the generated index page, about:blank
    EXPECT_EQ(counts.withoutFile, 1u);  // the file that is not there
  }

  // The constructor body adds entries to cache; each test gets its own output directory and
  // counts.
  GeneratedCache cache{10, 2, 1};
  ScratchDirectory out;
  WebArchiveCounts counts;
};

TEST_F(WebArchive, OneResourceRecordPerEntryWithAFile) {
  const std::string path = out.Path("cache.warc");
  ASSERT_TRUE(WriteWebArchive(cache.document, path, false, 1, counts));
  const std::vector<Record> records = Records(ScratchDirectory::Read(path));
  ExpectArchiveOfTheCache(records);
  // The entry without a modified date is dated by its last access, in UTC.
  bool found = false;
  for (const Record& record : records) {
    auto uri = record.fields.find("WARC-Target-URI");
    if (uri == record.fields.end() ||
        uri->second != "http://www.example.com/my%20r%C3%A9sum%C3%A9.txt")
      continue;
    found = true;
    // 900000000 s is 10416 days and 57600 s: 16:00 on 1998-07-09.
    EXPECT_EQ(record.fields.at("WARC-Date"), "1998-07-09T16:00:00Z");
  }
  EXPECT_TRUE(found);
}

TEST_F(WebArchive, CompressedRecordByRecord) {
  const std::string path = out.Path("cache.warc.gz");
  ASSERT_TRUE(IsCompressedName(path));
  ASSERT_TRUE(WriteWebArchive(cache.document, path, true, 1, counts));
  int members = 0;
  const std::vector<Record> records = Records(Inflated(ScratchDirectory::Read(path), members));
  ExpectArchiveOfTheCache(records);
  // One gzip member per record, 15 in all, so each record inflates on its own.
  EXPECT_EQ(members, static_cast<int>(records.size()));
}

// What warcio.js's CDX indexer says of the archive at `path` (one JSON line per record),
// or why it cannot be asked.
std::optional<std::string> WarcioCdx(const std::string& path, std::string& whyNot) {
#ifdef _WIN32
  (void)path;
  whyNot = "warcio.js runs in the host build";
  return std::nullopt;
#else
  const std::string warcio = PROJECT_SOURCE_DIR "/build/node/node_modules/.bin/warcio";
  // A nonzero status from node or an absent warcio script leads to a skip rather than a failure.
  if (std::system("node --version >/dev/null 2>&1") != 0 || !std::filesystem::exists(warcio)) {
    whyNot = "node or warcio.js is missing (scripts/setup installs them)";
    return std::nullopt;
  }
  // The path is single-quoted for the shell, and stderr joins stdout so a failing run's messages
  // reach the failure report.
  const std::string command = warcio + " cdx-index --format json '" + path + "' 2>&1";
  std::FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return std::nullopt;
  std::string out;
  char buffer[4096];
  for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) out.append(buffer, n);
  // A nonzero exit fails the test with warcio's output but still returns it, so the checks below
  // also run.
  if (pclose(pipe) != 0) ADD_FAILURE() << out;
  return out;
#endif
}

TEST_F(WebArchive, AnEntryWithAKeptHeaderIsAResponse) {
  // Page 0 gets a kept header with an uncommon status, so both the status and the type can be
  // traced into warcio's index.
  CCacheEntry* page = cache.document.FindEntry(GeneratedCache::PageUrl(0), 0);
  ASSERT_NE(page, nullptr);
  page->m_pszHeader =
      "HTTP/1.0 203 Non-Authoritative Information\nContent-Type: text/html; charset=iso-8859-1\n"
      "Server: NCSA/1.5\n\n";
  const std::string path = out.Path("cache.warc.gz");
  ASSERT_TRUE(WriteWebArchive(cache.document, path, true, 1, counts));
  int members = 0;
  const std::vector<Record> records = Records(Inflated(ScratchDirectory::Read(path), members));
  const std::string body = ScratchDirectory::Read(page->m_pszLocalFile);
  int responses = 0;
  // Every other record stays a resource; only the page with a kept header becomes a response.
  for (const Record& record : records) {
    if (record.fields.at("WARC-Type") != "response") continue;
    ++responses;
    EXPECT_EQ(record.fields.at("WARC-Target-URI"), page->m_pszUrl);
    EXPECT_EQ(record.fields.at("Content-Type"), "application/http;msgtype=response");
    // The block is the normalized header, ending in its empty line, followed by the body bytes.
    EXPECT_EQ(record.block, HttpResponseHeader(page->m_pszHeader) + body);
    auto digest = [](const std::string& bytes) {
      Sha1Hasher hasher;
      hasher.Add(bytes.data(), bytes.size());
      return DigestLabel(hasher.Finish());
    };
    EXPECT_EQ(record.fields.at("WARC-Block-Digest"), digest(record.block));
    // The payload digest covers only the body, the block digest the header as well.
    EXPECT_EQ(record.fields.at("WARC-Payload-Digest"), digest(body));
  }
  EXPECT_EQ(responses, 1);
  // The response takes the place of the page's resource record, so the written count is unchanged.
  EXPECT_EQ(counts.written, 14u);

  std::string whyNot;
  const std::optional<std::string> cdx = WarcioCdx(path, whyNot);
  if (!cdx) GTEST_SKIP() << whyNot;
  // warcio reads every record; the response with the status and type of its header.
  std::vector<std::string> lines;
  for (std::size_t at = 0, end; at < cdx->size(); at = end + 1) {
    // find gives npos for a last line without a newline; min turns it into the end of the text,
    // and empty lines are skipped.
    end = std::min(cdx->find('\n', at), cdx->size());
    if (end > at) lines.push_back(cdx->substr(at, end - at));
  }
  EXPECT_EQ(lines.size(), 14u) << *cdx;
  const std::string url = "\"url\":\"" + page->m_pszUrl + "\"";
  const auto line = std::find_if(lines.begin(), lines.end(), [&](const std::string& text) {
    return text.find(url) != std::string::npos;
  });
  ASSERT_NE(line, lines.end()) << *cdx;
  // The closing quote right after text/html means the charset parameter of the kept Content-Type
  // is not part of the reported type.
  EXPECT_NE(line->find("\"mime\":\"text/html\""), std::string::npos) << *line;
  EXPECT_NE(line->find("\"status\":203"), std::string::npos) << *line;
}

TEST_F(WebArchive, AnArchiveThatCannotBeWrittenLeavesNothing) {
  // The parent directory "missing" is never created, so opening the archive fails.
  const std::string path = out.Path("missing") + ScratchDirectory::Separator() + "x.warc";
  EXPECT_FALSE(WriteWebArchive(cache.document, path, false, 1, counts));
  // Nothing, not even a partial file, may be left in the output directory.
  EXPECT_TRUE(std::filesystem::is_empty(out.Root()));
}

}  // namespace
