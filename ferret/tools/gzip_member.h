// Compressing a stream into one gzip member after another with zlib: bytes go in as they
// come, and each Finish() closes the member so far and starts the next. Bytes that a format
// has compressed already can be stored in the member as they are: deflating them again costs
// most of the time and gains nothing.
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
  // What is added from here to the end of the member is stored, not deflated.
  bool StoreRest(const Sink& sink);
  // Closes the member; the next one is deflated again.
  bool Finish(const Sink& sink);

 private:
  bool Deflate(std::string_view bytes, int flush, const Sink& sink);
  bool SetLevel(int level, const Sink& sink);

  struct Stream;
  std::unique_ptr<Stream> stream_;
  bool storing_ = false;
};

}  // namespace ferret::warc
