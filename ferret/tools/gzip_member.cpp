#include "tools/gzip_member.h"

#include <zlib.h>

namespace ferret::warc {

namespace {

constexpr int kGzipWindowBits = 15 + 16;  // a gzip header and trailer around the deflate data
constexpr int kMemoryLevel = 8;

}  // namespace

struct GzipMember::Stream {
  z_stream z{};
  bool ready = false;
  ~Stream() {
    if (ready) deflateEnd(&z);
  }
};

GzipMember::GzipMember() : stream_(std::make_unique<Stream>()) {
  stream_->ready = deflateInit2(&stream_->z, Z_DEFAULT_COMPRESSION, Z_DEFLATED, kGzipWindowBits,
                                kMemoryLevel, Z_DEFAULT_STRATEGY) == Z_OK;
}

GzipMember::~GzipMember() = default;

bool GzipMember::Add(std::string_view bytes, const Sink& sink) {
  return Deflate(bytes, Z_NO_FLUSH, sink);
}

bool GzipMember::StoreRest(const Sink& sink) {
  if (storing_) return true;
  // The deflated bytes so far end their block first, so that changing the level has nothing
  // left to compress.
  if (!Deflate({}, Z_BLOCK, sink) || !SetLevel(Z_NO_COMPRESSION, sink)) return false;
  storing_ = true;
  return true;
}

bool GzipMember::Finish(const Sink& sink) {
  if (!Deflate({}, Z_FINISH, sink)) return false;
  if (deflateReset(&stream_->z) != Z_OK) return false;
  if (!storing_) return true;
  storing_ = false;
  return SetLevel(Z_DEFAULT_COMPRESSION, sink);
}

bool GzipMember::SetLevel(int level, const Sink& sink) {
  z_stream& z = stream_->z;
  // zlib may write what it still holds; there is nothing pending here, but whatever it
  // writes belongs to the stream.
  char out[256];
  z.next_out = reinterpret_cast<Bytef*>(out);
  z.avail_out = sizeof out;
  if (deflateParams(&z, level, Z_DEFAULT_STRATEGY) != Z_OK) return false;
  const std::size_t produced = sizeof out - z.avail_out;
  return produced == 0 || sink({out, produced});
}

bool GzipMember::Deflate(std::string_view bytes, int flush, const Sink& sink) {
  if (!stream_->ready) return false;
  z_stream& z = stream_->z;
  z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data()));
  z.avail_in = static_cast<uInt>(bytes.size());
  char out[16384];
  for (;;) {
    z.next_out = reinterpret_cast<Bytef*>(out);
    z.avail_out = sizeof out;
    const int result = deflate(&z, flush);
    if (result == Z_STREAM_ERROR) return false;
    const std::size_t produced = sizeof out - z.avail_out;
    if (produced > 0 && !sink({out, produced})) return false;
    if (flush == Z_FINISH ? result == Z_STREAM_END : z.avail_in == 0 && z.avail_out != 0)
      return true;
  }
}

}  // namespace ferret::warc
