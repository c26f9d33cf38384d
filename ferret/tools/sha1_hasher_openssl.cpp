// Sha1Hasher over OpenSSL's EVP interface.
#include <openssl/evp.h>

#include "tools/sha1_hasher.h"

namespace ferret::warc {

// Holds one EVP digest context for the hasher's whole lifetime, freed by EVP_MD_CTX_free.
struct Sha1Hasher::State {
  std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> context{EVP_MD_CTX_new(),
                                                                  &EVP_MD_CTX_free};
};

Sha1Hasher::Sha1Hasher() : state_(std::make_unique<State>()) {
  EVP_DigestInit_ex(state_->context.get(), EVP_sha1(), nullptr);
}

Sha1Hasher::~Sha1Hasher() = default;

// Bytes go straight into the running digest; only Finish produces a result.
void Sha1Hasher::Add(const void* bytes, std::size_t count) {
  EVP_DigestUpdate(state_->context.get(), bytes, count);
}

Sha1 Sha1Hasher::Finish() {
  Sha1 digest{};
  unsigned int size = 0;
  EVP_DigestFinal_ex(state_->context.get(), digest.data(), &size);
  // Re-initialising after the final digest lets the same context start the next digest from
  // nothing.
  EVP_DigestInit_ex(state_->context.get(), EVP_sha1(), nullptr);
  return digest;
}

}  // namespace ferret::warc
