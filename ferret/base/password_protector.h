// Protects server passwords before they are stored in the profile file. On Windows the
// data-protection API ties them to the current user; tests use a transparent stand-in.
#pragma once

#include <optional>
#include <string>

class CPasswordProtector {
 public:
  virtual ~CPasswordProtector() = default;
  // The protected bytes of `plain`, or nothing when protection failed.
  virtual std::optional<std::string> Protect(const std::string& plain) = 0;
  // The password behind `protectedBytes`, or nothing when they cannot be unprotected
  // (another user's data, or damaged).
  virtual std::optional<std::string> Unprotect(const std::string& protectedBytes) = 0;
};
