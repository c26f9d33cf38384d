// Reading a web archive back in tests: the records of an uncompressed archive, their framing
// checked on the way, and the gzip members of a compressed one inflated.
#pragma once

#include <gtest/gtest.h>

#include <zlib.h>

#include <map>
#include <string>
#include <vector>

namespace ferret::warc_reading {

// One record read back: its header fields and its block.
struct Record {
  std::map<std::string, std::string> fields;
  std::string block;
};

// Splits a whole WARC file into records, checking the framing on the way.
inline std::vector<Record> Records(const std::string& file) {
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
inline std::string Inflated(const std::string& file, int& members) {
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

}  // namespace ferret::warc_reading
