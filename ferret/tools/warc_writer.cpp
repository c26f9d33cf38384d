/*
 * Writes WARC records to a CAtomicFile, either as they are or as one gzip member per record. A
 * failure flag stays set once raised: after one failed write, Emit writes nothing more and returns
 * false, and Commit then discards the file instead of moving it into place. A file record takes
 * two passes. ReadBlocks first hashes and measures the local file and keeps its first block. The
 * header, with digests and length, is emitted next, and then the file is copied, from that first
 * block or by reading the file again. EndRecord closes each record, and with compression its gzip
 * member.
 */
#include "tools/warc_writer.h"

#include <cstdio>
#include <memory>

#include "framework/string_routines.h"

namespace ferret::warc {

namespace {

// Read size for both passes; a file shorter than this comes back from a single fread, so
// firstBlock_ then holds all of it.
constexpr std::size_t kBlockSize = 65536;

struct FileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

// Null when the file cannot be opened; otherwise the File closes it when it goes out of scope, on
// every return.
File OpenForReading(const std::string& path) { return File(std::fopen(path.c_str(), "rb")); }

// Reads `file` to its end in blocks, handing each to `use`; false on a read error.
template <typename Use>
bool ReadBlocks(std::FILE* file, Use use) {
  char block[kBlockSize];
  // A short count ends the loop, and ferror tells a read error from the end of the file. An empty
  // file gives one fread of 0, so `use` is never called. `use` returning false stops reading at
  // once.
  for (;;) {
    const std::size_t count = std::fread(block, 1, sizeof block, file);
    if (count > 0 && !use(std::string_view(block, count))) return false;
    if (count < sizeof block) return std::ferror(file) == 0;
  }
}

}  // namespace

bool EndsWithNoCase(std::string_view text, std::string_view end) {
  return text.size() >= end.size() && EqualsNoCase(text.substr(text.size() - end.size()), end);
}

bool IsCompressedName(std::string_view path) { return EndsWithNoCase(path, ".gz"); }

bool Writer::Open(const std::string& path, bool compress) {
  compress_ = compress;
  failed_ = false;
  return file_.Open(path);
}

std::string Writer::NewRecordId() {
  std::array<std::uint8_t, 16> bytes{};
  // Two 64-bit draws fill the 16 bytes, each spread low byte first: the first over bytes 0 to 7,
  // the second over bytes 8 to 15.
  for (std::size_t i = 0; i < bytes.size(); i += 8) {
    std::uint64_t value = random_();
    for (std::size_t j = 0; j < 8; ++j) bytes[i + j] = static_cast<std::uint8_t>(value >> (8 * j));
  }
  return RecordId(bytes);
}

bool Writer::Emit(std::string_view bytes) {
  // The flag stays set once raised: nothing more reaches the file, and every later Emit, EndRecord
  // and Commit sees the failure.
  if (failed_) return false;
  const bool written = compress_ ? gzip_.Add(bytes, sink_) : file_.Write(bytes);
  failed_ = !written;
  return written;
}

bool Writer::EndRecord() {
  if (!Emit(kRecordEnd)) return false;
  // With compression, finishing the gzip member here gives each record a member of its own.
  if (!compress_) return true;
  failed_ = !gzip_.Finish(sink_);
  return !failed_;
}

bool Writer::WriteInfo(const std::vector<Field>& fields, std::uint32_t now) {
  std::string block;
  // The block is built first so that its size can go into the header's Content-Length.
  for (const Field& field : fields) block += field.name + ": " + field.value + "\r\n";
  const std::string header = RecordHeader("warcinfo",
                                          {{"WARC-Date", Date(now)},
                                           {"WARC-Record-ID", NewRecordId()},
                                           {"Content-Type", "application/warc-fields"}},
                                          block.size());
  return Emit(header) && Emit(block) && EndRecord();
}

Writer::Result Writer::WriteResource(std::string_view url, std::uint32_t date,
                                     std::string_view contentType, const std::string& localFile) {
  return WriteFileRecord("resource", url, date, contentType, {}, localFile);
}

Writer::Result Writer::WriteResponse(std::string_view url, std::uint32_t date,
                                     std::string_view httpHeader, const std::string& localFile) {
  return WriteFileRecord("response", url, date, "application/http;msgtype=response", httpHeader,
                         localFile);
}

Writer::Result Writer::WriteFileRecord(std::string_view type, std::string_view url,
                                       std::uint32_t date, std::string_view contentType,
                                       std::string_view blockStart, const std::string& localFile) {
  File file = OpenForReading(localFile);
  if (!file) return Result::kUnreadable;
  // Without a block start the block is the payload: one digest serves for both.
  const bool payloadIsBlock = blockStart.empty();
  // The block digest covers the HTTP header as well, while the payload digest covers only the
  // file.
  blockHasher_.Add(blockStart.data(), blockStart.size());
  std::uint64_t length = 0;
  firstBlock_.clear();
  const bool measured = ReadBlocks(file.get(), [&](std::string_view block) {
    // `length` is still 0 only during the first block, so only that block is kept.
    if (length == 0) firstBlock_.assign(block);
    blockHasher_.Add(block.data(), block.size());
    if (!payloadIsBlock) payloadHasher_.Add(block.data(), block.size());
    length += block.size();
    return true;
  });
  // Digests are taken even when reading failed, but the kUnreadable return that follows comes
  // before anything is emitted, so the whole record is left out.
  const std::string blockDigest = DigestLabel(blockHasher_.Finish());
  const std::string payloadDigest =
      payloadIsBlock ? blockDigest : DigestLabel(payloadHasher_.Finish());
  if (!measured) return Result::kUnreadable;
  // Most cache files fit in one block: they are written from it instead of being read again.
  const bool inOneBlock = length < kBlockSize;
  if (!inOneBlock) std::rewind(file.get());

  const std::string header = RecordHeader(type,
                                          {{"WARC-Target-URI", TargetUri(url)},
                                           {"WARC-Date", Date(date)},
                                           {"WARC-Record-ID", NewRecordId()},
                                           {"Content-Type", std::string(contentType)},
                                           {"WARC-Block-Digest", blockDigest},
                                           {"WARC-Payload-Digest", payloadDigest}},
                                          blockStart.size() + length);
  // Content-Length counts the block start plus the measured file: a 300-byte HTTP header and a
  // 1000-byte file give 1300.
  if (!Emit(header) || !Emit(blockStart)) return Result::kFailed;
  // Pictures and archives are compressed already: their member stores them as they are.
  if (compress_ && IsCompressedFormat(firstBlock_) && !gzip_.StoreRest(sink_)) {
    failed_ = true;
    return Result::kFailed;
  }
  std::uint64_t copied = 0;
  auto copy = [&](std::string_view block) {
    // A file that grew since it was measured keeps the measured length.
    if (copied + block.size() > length) block = block.substr(0, length - copied);
    copied += block.size();
    return Emit(block);
  };
  const bool read = inOneBlock ? copy(firstBlock_) : ReadBlocks(file.get(), copy);
  // A file that shrank or failed between the passes would leave the record short of its
  // length: the archive is spoiled, not silently wrong.
  if (!read || copied != length) {
    failed_ = true;
    return Result::kFailed;
  }
  return EndRecord() ? Result::kWritten : Result::kFailed;
}

bool Writer::Commit() {
  // A failed write anywhere discards the temporary file instead of committing it.
  if (failed_) {
    file_.Discard();
    return false;
  }
  return file_.Commit();
}

}  // namespace ferret::warc
