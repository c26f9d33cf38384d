#include "tools/warc_writer.h"

#include <cstdio>
#include <memory>

#include "tools/sha1_hasher.h"

namespace ferret::warc {

namespace {

constexpr std::size_t kBlockSize = 65536;

struct FileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

File OpenForReading(const std::string& path) { return File(std::fopen(path.c_str(), "rb")); }

// Reads `file` to its end in blocks, handing each to `use`; false on a read error.
template <typename Use>
bool ReadBlocks(std::FILE* file, Use use) {
  char block[kBlockSize];
  for (;;) {
    const std::size_t count = std::fread(block, 1, sizeof block, file);
    if (count > 0 && !use(std::string_view(block, count))) return false;
    if (count < sizeof block) return std::ferror(file) == 0;
  }
}

}  // namespace

bool IsCompressedName(std::string_view path) {
  if (path.size() < 3) return false;
  std::string_view end = path.substr(path.size() - 3);
  return end[0] == '.' && (end[1] == 'g' || end[1] == 'G') && (end[2] == 'z' || end[2] == 'Z');
}

bool Writer::Open(const std::string& path, bool compress) {
  compress_ = compress;
  failed_ = false;
  return file_.Open(path);
}

std::string Writer::NewRecordId() {
  std::array<std::uint8_t, 16> bytes{};
  for (std::size_t i = 0; i < bytes.size(); i += 8) {
    std::uint64_t value = random_();
    for (std::size_t j = 0; j < 8; ++j) bytes[i + j] = static_cast<std::uint8_t>(value >> (8 * j));
  }
  return RecordId(bytes);
}

bool Writer::Emit(std::string_view bytes) {
  if (failed_) return false;
  const bool written =
      compress_ ? gzip_.Add(bytes, [this](std::string_view out) { return file_.Write(out); })
                : file_.Write(bytes);
  failed_ = !written;
  return written;
}

bool Writer::EndRecord() {
  if (!Emit(kRecordEnd)) return false;
  if (!compress_) return true;
  failed_ = !gzip_.Finish([this](std::string_view out) { return file_.Write(out); });
  return !failed_;
}

bool Writer::WriteInfo(const std::vector<Field>& fields, std::uint32_t now) {
  std::string block;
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
  File file = OpenForReading(localFile);
  if (!file) return Result::kUnreadable;
  Sha1Hasher hasher;
  std::uint64_t length = 0;
  if (!ReadBlocks(file.get(), [&](std::string_view block) {
        hasher.Add(block.data(), block.size());
        length += block.size();
        return true;
      }))
    return Result::kUnreadable;
  const std::string digest = DigestLabel(hasher.Finish());
  std::rewind(file.get());

  // A resource record's block is the payload: both digests are the file's.
  const std::string header = RecordHeader("resource",
                                          {{"WARC-Target-URI", TargetUri(url)},
                                           {"WARC-Date", Date(date)},
                                           {"WARC-Record-ID", NewRecordId()},
                                           {"Content-Type", std::string(contentType)},
                                           {"WARC-Block-Digest", digest},
                                           {"WARC-Payload-Digest", digest}},
                                          length);
  if (!Emit(header)) return Result::kFailed;
  std::uint64_t copied = 0;
  const bool read = ReadBlocks(file.get(), [&](std::string_view block) {
    // A file that grew since it was measured keeps the measured length.
    if (copied + block.size() > length) block = block.substr(0, length - copied);
    copied += block.size();
    return Emit(block);
  });
  // A file that shrank or failed between the passes would leave the record short of its
  // length: the archive is spoiled, not silently wrong.
  if (!read || copied != length) {
    failed_ = true;
    return Result::kFailed;
  }
  return EndRecord() ? Result::kWritten : Result::kFailed;
}

bool Writer::Commit() {
  if (failed_) {
    file_.Discard();
    return false;
  }
  return file_.Commit();
}

}  // namespace ferret::warc
