// Compressing a stream into one gzip member after another with zlib: bytes go in as they
// come, and each Finish() closes the member so far and starts the next.
#pragma once

#include <functional>
#include <memory>
#include <string_view>

namespace ferret::warc {

class GzipMember {
 public:
  // Receives compressed bytes; returns false when they could not be written.
  using Sink = std::function<bool(std::string_view)>;

  GzipMember();
  ~GzipMember();
  GzipMember(const GzipMember&) = delete;
  GzipMember& operator=(const GzipMember&) = delete;

  // False when zlib could not compress or the sink refused the output.
  bool Add(std::string_view bytes, const Sink& sink);
  bool Finish(const Sink& sink);

 private:
  bool Deflate(std::string_view bytes, int flush, const Sink& sink);

  struct Stream;
  std::unique_ptr<Stream> stream_;
};

}  // namespace ferret::warc
