// The settings store over the system's private-profile functions and the data-protection
// API, under Windows (Wine).
#include <windows.h>

#include <gtest/gtest.h>

#include "base/dpapi_password_protector.h"
#include "base/tests/settings_semantics_cases.h"
#include "base/win32_profile_backend.h"

// Every shared settings-semantics case runs against the private-profile backend, and each call of
// the factory makes a new backend.
INSTANTIATE_TEST_SUITE_P(Win32Profile, SettingsSemantics, testing::Values(BackendFactory([] {
                           return std::unique_ptr<CSettingsBackend>(new CWin32ProfileBackend);
                         })));

namespace {

// The password must not appear in the file as plain text, and its stored value must carry the
// "dpapi:" prefix. It must still read back through the store, and the protector must refuse input
// it never protected.
TEST(DpapiPasswordProtector, ProtectsForTheCurrentUserAndReadsBack) {
  ScratchDirectory scratch;
  CSettingsStore store;
  store.SetBackend(std::make_unique<CWin32ProfileBackend>());
  store.SetFile(scratch.Path("FERRET.INI"));
  CDpapiPasswordProtector protector;
  store.SetPasswordProtector(&protector);
  store.WritePassword("Users", "pass1", "open sesame");
  std::string text = ScratchDirectory::Read(scratch.Path("FERRET.INI"));
  EXPECT_EQ(text.find("open sesame"), std::string::npos) << text;
  EXPECT_NE(text.find("pass1=dpapi:"), std::string::npos) << text;
  EXPECT_EQ(store.GetPassword("Users", "pass1"), "open sesame");
  EXPECT_FALSE(protector.Unprotect("not protected data"));
}

}  // namespace
