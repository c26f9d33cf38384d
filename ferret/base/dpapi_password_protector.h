// Protects server passwords with the Windows data-protection API for the current user.
#pragma once

#include "base/password_protector.h"

class CDpapiPasswordProtector : public CPasswordProtector {
 public:
  std::optional<std::string> Protect(const std::string& plain) override;
  std::optional<std::string> Unprotect(const std::string& protectedBytes) override;
};
