/*
 * Protects and unprotects password bytes with the Windows data-protection API for the current
 * user; both directions share one helper that copies the system's output into a std::string and
 * wipes that buffer.
 */
#include "base/dpapi_password_protector.h"

#include <windows.h>
#include <wincrypt.h>

#include "framework/scoped_handles.h"

namespace {

// Runs CryptProtectData or CryptUnprotectData over `input`; the system's output buffer is
// freed here whatever happens.
template <typename Function>
std::optional<std::string> Transform(const std::string& input, Function function) {
  DATA_BLOB in{static_cast<DWORD>(input.size()),
               reinterpret_cast<BYTE*>(const_cast<char*>(input.data()))};
  DATA_BLOB out{};
  if (!function(&in, &out)) return {};
  CScopedLocalMemory owned(out.pbData);
  std::string result(reinterpret_cast<const char*>(out.pbData), out.cbData);
  // The copy is taken first, then the buffer is wiped so an unprotected password does not linger
  // in freed system memory.
  SecureZeroMemory(out.pbData, out.cbData);
  return result;
}

}  // namespace

std::optional<std::string> CDpapiPasswordProtector::Protect(const std::string& plain) {
  return Transform(plain, [](DATA_BLOB* in, DATA_BLOB* out) {
    // CRYPTPROTECT_UI_FORBIDDEN makes the call fail instead of prompting; no extra entropy is
    // passed, so only the user's data-protection key is needed to unprotect.
    return CryptProtectData(in, L"Cache Ferret server password", nullptr, nullptr, nullptr,
                            CRYPTPROTECT_UI_FORBIDDEN, out);
  });
}

std::optional<std::string> CDpapiPasswordProtector::Unprotect(const std::string& protectedBytes) {
  return Transform(protectedBytes, [](DATA_BLOB* in, DATA_BLOB* out) {
    return CryptUnprotectData(in, nullptr, nullptr, nullptr, nullptr, CRYPTPROTECT_UI_FORBIDDEN,
                              out);
  });
}
