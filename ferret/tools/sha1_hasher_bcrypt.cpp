// Sha1Hasher over Windows' CNG: one algorithm provider per hasher and one hash object per
// digest (reusable hash objects need Windows 8; the program runs on Windows 7 too).
#include <windows.h>

#include <bcrypt.h>

#include "framework/scoped_handles.h"
#include "tools/sha1_hasher.h"

namespace ferret::warc {

struct Sha1Hasher::State {
  CScopedHashAlgorithm algorithm;
  CScopedHash hash;

  void StartHash() {
    BCRYPT_HASH_HANDLE handle = nullptr;
    if (algorithm && BCryptCreateHash(algorithm.Get(), &handle, nullptr, 0, nullptr, 0, 0) == 0)
      hash.Reset(handle);
    else
      hash.Reset();
  }
};

Sha1Hasher::Sha1Hasher() : state_(std::make_unique<State>()) {
  BCRYPT_ALG_HANDLE algorithm = nullptr;
  if (BCryptOpenAlgorithmProvider(&algorithm, BCRYPT_SHA1_ALGORITHM, nullptr, 0) == 0)
    state_->algorithm.Reset(algorithm);
  state_->StartHash();
}

Sha1Hasher::~Sha1Hasher() = default;

void Sha1Hasher::Add(const void* bytes, std::size_t count) {
  auto* next = static_cast<PUCHAR>(const_cast<void*>(bytes));
  while (count > 0 && state_->hash) {
    const ULONG part = count > 0x40000000 ? 0x40000000 : static_cast<ULONG>(count);
    BCryptHashData(state_->hash.Get(), next, part, 0);
    next += part;
    count -= part;
  }
}

Sha1 Sha1Hasher::Finish() {
  Sha1 digest{};
  if (state_->hash)
    BCryptFinishHash(state_->hash.Get(), digest.data(), static_cast<ULONG>(digest.size()), 0);
  state_->StartHash();
  return digest;
}

}  // namespace ferret::warc
