// Writing a WARC 1.1 file record by record. A ".warc.gz" file holds each record as a gzip
// member of its own, as archive tools expect. The file is written beside its target and
// moved into place only when committed, so a failed or cancelled export leaves nothing.
#pragma once

#include <cstdint>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "framework/atomic_file.h"
#include "tools/gzip_member.h"
#include "tools/sha1_hasher.h"
#include "tools/warc_format.h"

namespace ferret::warc {

// True when `text` ends in `end`, letters compared without regard to case.
bool EndsWithNoCase(std::string_view text, std::string_view end);
// True when `path` ends in ".gz" (in any case): its records are compressed.
bool IsCompressedName(std::string_view path);

class Writer {
 public:
  enum class Result { kWritten, kUnreadable, kFailed };

  // Creates the temporary file for `path`; false when it cannot be created.
  bool Open(const std::string& path, bool compress);
  // A "warcinfo" record whose block is the fields as "name: value" lines.
  bool WriteInfo(const std::vector<Field>& fields, std::uint32_t now);
  // A "resource" record of the file at `localFile` for `url`; kUnreadable (nothing written)
  // when the file cannot be read. The file is read in blocks for its digest and its length,
  // then (unless it fits in one block) again into the record.
  Result WriteResource(std::string_view url, std::uint32_t date, std::string_view contentType,
                       const std::string& localFile);
  // A "response" record for `url`: the HTTP header `httpHeader` (as HttpResponseHeader makes
  // it) followed by the file at `localFile` as the payload; kUnreadable as above.
  Result WriteResponse(std::string_view url, std::uint32_t date, std::string_view httpHeader,
                       const std::string& localFile);
  // Moves the finished file into place; false when any write failed.
  bool Commit();
  // Removes the unfinished file.
  void Discard() { file_.Discard(); }

 private:
  // A record whose block is `blockStart` followed by the file at `localFile` (the payload).
  Result WriteFileRecord(std::string_view type, std::string_view url, std::uint32_t date,
                         std::string_view contentType, std::string_view blockStart,
                         const std::string& localFile);
  std::string NewRecordId();
  bool Emit(std::string_view bytes);
  bool EndRecord();

  CAtomicFile file_;
  GzipMember gzip_;
  const GzipMember::Sink sink_ = [this](std::string_view out) { return file_.Write(out); };
  // Kept from record to record: a hasher may be costly to set up (CNG opens a provider).
  Sha1Hasher blockHasher_;
  Sha1Hasher payloadHasher_;
  std::string firstBlock_;  // a file's first block, read while it is measured
  bool compress_ = false;
  bool failed_ = false;
  std::mt19937_64 random_{std::random_device{}()};
};

}  // namespace ferret::warc
