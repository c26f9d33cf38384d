// Web archives: the record format's pieces, and whole exports read back record by record,
// plain and compressed, against the cache files they came from.
#include <gtest/gtest.h>

#include <zlib.h>

#include <cstring>
#include <map>
#include <set>

#include "dump/tests/generated_cache.h"
#include "entries/content_type.h"
#include "tools/sha1_hasher.h"
#include "tools/warc_format.h"
#include "tools/warc_writer.h"
#include "tools/web_archive_export.h"

namespace {

using namespace ferret::warc;

TEST(WarcFormat, DatesAreUtcInTheRecordForm) {
  const std::pair<std::uint32_t, const char*> cases[] = {
      {0, "1970-01-01T00:00:00Z"},           {951782400, "2000-02-29T00:00:00Z"},
      {951868799, "2000-02-29T23:59:59Z"},   {915148799, "1998-12-31T23:59:59Z"},
      {4294967295u, "2106-02-07T06:28:15Z"},
  };
  for (auto [seconds, text] : cases) EXPECT_EQ(Date(seconds), text) << seconds;
}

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
  hasher.Add("ab", 2);
  hasher.Add("c", 1);
  EXPECT_EQ(DigestLabel(hasher.Finish()), "sha1:VGMT4NSHA2AWVOR6EVYXQUGCNSONBWE5");
  // After Finish the hasher starts again: the digest of nothing.
  EXPECT_EQ(DigestLabel(hasher.Finish()), "sha1:3I42H3S6NNFQ2MSVX7XZKYAYSCX5QBYJ");
}

TEST(WarcFormat, RecordIdsAreVersionFourUuidsAndHeadersAreFramed) {
  std::array<std::uint8_t, 16> bytes;
  bytes.fill(0xFF);
  EXPECT_EQ(RecordId(bytes), "<urn:uuid:ffffffff-ffff-4fff-bfff-ffffffffffff>");
  bytes.fill(0);
  EXPECT_EQ(RecordId(bytes), "<urn:uuid:00000000-0000-4000-8000-000000000000>");

  EXPECT_EQ(RecordHeader("resource", {{"WARC-Target-URI", "http://a/\r\nX-Evil: 1"}}, 12),
            "WARC/1.1\r\nWARC-Type: resource\r\nWARC-Target-URI: http://a/X-Evil: 1\r\n"
            "Content-Length: 12\r\n\r\n");
}

// One record read back: its header fields and its block.
struct Record {
  std::map<std::string, std::string> fields;
  std::string block;
};

// Splits a whole WARC file into records, checking the framing on the way.
std::vector<Record> Records(const std::string& file) {
  std::vector<Record> records;
  std::size_t at = 0;
  while (at < file.size()) {
    const std::size_t headerEnd = file.find("\r\n\r\n", at);
    EXPECT_NE(headerEnd, std::string::npos);
    if (headerEnd == std::string::npos) break;
    Record record;
    std::string header = file.substr(at, headerEnd - at + 2);
    EXPECT_EQ(header.rfind("WARC/1.1\r\n", 0), 0u);
    for (std::size_t line = header.find("\r\n") + 2; line < header.size();) {
      const std::size_t end = header.find("\r\n", line);
      const std::string text = header.substr(line, end - line);
      const std::size_t colon = text.find(": ");
      record.fields[text.substr(0, colon)] = text.substr(colon + 2);
      line = end + 2;
    }
    const std::size_t length = std::stoul(record.fields["Content-Length"]);
    record.block = file.substr(headerEnd + 4, length);
    at = headerEnd + 4 + length;
    EXPECT_EQ(file.substr(at, 4), "\r\n\r\n");
    at += 4;
    records.push_back(std::move(record));
  }
  return records;
}

// Inflates every gzip member of `file`; `members` counts them.
std::string Inflated(const std::string& file, int& members) {
  std::string out;
  members = 0;
  z_stream z{};
  inflateInit2(&z, 15 + 16);
  z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(file.data()));
  z.avail_in = static_cast<uInt>(file.size());
  char buffer[4096];
  while (z.avail_in > 0) {
    z.next_out = reinterpret_cast<Bytef*>(buffer);
    z.avail_out = sizeof buffer;
    const int result = inflate(&z, Z_NO_FLUSH);
    out.append(buffer, sizeof buffer - z.avail_out);
    if (result == Z_STREAM_END) {
      ++members;
      inflateReset(&z);
    } else if (result != Z_OK) {
      ADD_FAILURE() << "not a gzip stream: " << result;
      break;
    }
  }
  inflateEnd(&z);
  return out;
}

class WebArchive : public testing::Test {
 protected:
  WebArchive() {
    CCacheDoc& document = cache.document;
    document.AddCacheEntry("http://www.example.com/my r\xC3\xA9sum\xC3\xA9.txt", "text/plain",
                           cache.scratch.Write("resume.txt", "r\xC3\xA9sum\xC3\xA9\r\n"), 0,
                           900000000, 0);
    // A file that went away after the cache was read.
    document.AddCacheEntry("http://www.example.com/gone.html", "text/html",
                           cache.scratch.Write("gone.html", "<p>"), 0, 0, 0);
    std::filesystem::remove(cache.scratch.Path("gone.html"));
    CCacheEntry* index =
        document.AddCacheEntry("http://www.example.com/INDEX.HTM", "text/html",
                               cache.scratch.Write("INDEX.HTM", "<html>"), 0, 0, 0);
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
    std::map<std::string, const CCacheEntry*> entries;
    for (const CCacheEntry* entry : cache.document.Entries())
      entries[TargetUri(entry->m_pszUrl)] = entry;
    std::set<std::string> ids;
    for (std::size_t i = 1; i < records.size(); ++i) {
      const Record& record = records[i];
      EXPECT_EQ(record.fields.at("WARC-Type"), "resource");
      const CCacheEntry* entry = entries.at(record.fields.at("WARC-Target-URI"));
      EXPECT_EQ(record.block, ScratchDirectory::Read(entry->m_pszLocalFile));
      EXPECT_EQ(record.fields.at("Content-Type"), ArchiveContentType(*entry));
      EXPECT_EQ(record.fields.at("WARC-Date"), Date(ArchiveDate(*entry, 1)));
      Sha1Hasher hasher;
      hasher.Add(record.block.data(), record.block.size());
      const std::string digest = DigestLabel(hasher.Finish());
      EXPECT_EQ(record.fields.at("WARC-Block-Digest"), digest);
      EXPECT_EQ(record.fields.at("WARC-Payload-Digest"), digest);
      EXPECT_TRUE(ids.insert(record.fields.at("WARC-Record-ID")).second);
    }
    EXPECT_EQ(counts.written, 14u);
    EXPECT_EQ(counts.generated, 2u);    // the generated index page, about:blank
    EXPECT_EQ(counts.withoutFile, 1u);  // the file that is not there
  }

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
  EXPECT_EQ(members, static_cast<int>(records.size()));
}

TEST_F(WebArchive, AnArchiveThatCannotBeWrittenLeavesNothing) {
  const std::string path = out.Path("missing") + ScratchDirectory::Separator() + "x.warc";
  EXPECT_FALSE(WriteWebArchive(cache.document, path, false, 1, counts));
  EXPECT_TRUE(std::filesystem::is_empty(out.Root()));
}

}  // namespace
