/*
 * Tests reading and writing the numbered server log-ins in the Users section through
 * CSettingsStore. The protector only reverses text, so a protected password is visibly different
 * from the plain one. Reading stops at the first record with an empty user name. Writing replaces
 * the whole section and stops at the first record whose name is empty.
 */
#include "base/server_logins.h"

#include <gtest/gtest.h>

#include "base/settings_store.h"
#include "framework/tests/scratch_directory.h"

namespace {

class ReversingProtector : public CPasswordProtector {
 public:
  std::optional<std::string> Protect(const std::string& plain) override {
    return std::string(plain.rbegin(), plain.rend());
  }
  std::optional<std::string> Unprotect(const std::string& bytes) override {
    return std::string(bytes.rbegin(), bytes.rend());
  }
};

class ServerLoginsTest : public testing::Test {
 protected:
  ServerLoginsTest() {
    store.SetFile(scratch.Path("FERRET.INI"));
    store.SetPasswordProtector(&protector);
  }
  ScratchDirectory scratch;
  ReversingProtector protector;
  CSettingsStore store;
};

TEST_F(ServerLoginsTest, ReadingStopsAtTheFirstEmptyUserName) {
  scratch.Write(
      "FERRET.INI",
      "[Users]\r\nname1=Intranet\r\nuser1=me\r\npass1=old plain\r\nserver1=http://intra/\r\n"
      "user2=you\r\nserver2=http://two/\r\n"
      "name3=Gap\r\nuser3=\r\n"
      "name4=Lost\r\nuser4=them\r\n");
  // Record 2 has no name key and reads as "name2" with an empty password. Record 3's empty user
  // ends the list, so record 4 is never returned. pass1 has no protected prefix and comes back as
  // written.
  std::vector<ServerLogin> logins = ReadServerLogins(store);
  EXPECT_EQ(logins, (std::vector<ServerLogin>{{"Intranet", "http://intra/", "me", "old plain"},
                                              {"name2", "http://two/", "you", ""}}));
}

TEST_F(ServerLoginsTest, WritingReplacesTheSectionStopsAtAnEmptyServerNameAndProtectsPasswords) {
  store.SetSection("Users");
  // A stale key is planted first, so its absence afterwards shows that writing replaces the
  // section rather than merging into it.
  store.WriteString("name9", "stale");
  WriteServerLogins(store, {{"A", "http://a/", "ua", "pa"},
                            {"B", "http://b/", "", "pb"},
                            {"", "http://c/", "uc", "pc"},
                            {"D", "http://d/", "ud", "pd"}});
  std::string text = ScratchDirectory::Read(scratch.Path("FERRET.INI"));
  EXPECT_EQ(text.find("stale"), std::string::npos);
  // The password must not be stored as plain text under its numbered key.
  EXPECT_EQ(text.find("pass1=pa"), std::string::npos) << text;
  EXPECT_EQ(text.find("http://c/"), std::string::npos);
  // The empty name of the third record ends writing, so neither it nor the fourth record reaches
  // the file.
  EXPECT_EQ(text.find("http://d/"), std::string::npos);
  // The record without a user name is written, but ends the list when read again.
  EXPECT_NE(text.find("name2=B"), std::string::npos);
  EXPECT_EQ(ReadServerLogins(store), (std::vector<ServerLogin>{{"A", "http://a/", "ua", "pa"}}));
}

}  // namespace
