// SHA-1 of a stream of bytes, from the system's own cryptography: OpenSSL's libcrypto where
// it is the system's library, Windows' CNG (bcrypt.dll) on Windows.
#pragma once

#include <cstddef>
#include <memory>

#include "tools/warc_format.h"

namespace ferret::warc {

class Sha1Hasher {
 public:
  Sha1Hasher();
  ~Sha1Hasher();
  Sha1Hasher(const Sha1Hasher&) = delete;
  Sha1Hasher& operator=(const Sha1Hasher&) = delete;

  void Add(const void* bytes, std::size_t count);
  // The digest of everything added; the hasher then starts again from nothing.
  Sha1 Finish();

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace ferret::warc
