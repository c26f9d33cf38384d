/*
 * Converts between the numbered keys of the users section and a list of ServerLogin records,
 * through the settings store.
 */
#include "base/server_logins.h"

#include "base/settings_store.h"

std::vector<ServerLogin> ReadServerLogins(CSettingsStore& store) {
  using namespace settings;
  std::vector<ServerLogin> logins;
  for (int n = 1;; ++n) {
    const std::string nameKey = NumberedKey(kUserNameKey, n);
    ServerLogin login;
    // The key text is the default, so a missing name key reads as "name1"; an empty stored value
    // is caught below.
    login.name = nameKey;
    store.GetString(kUsersSection, nameKey, login.name);
    if (login.name.empty()) login.name = nameKey;
    store.GetString(kUsersSection, NumberedKey(kUserUserKey, n), login.user);
    // The first record without a user name ends the list, so record 3 is never read when record 2
    // has no user.
    if (login.user.empty()) break;
    login.password = store.GetPassword(kUsersSection, NumberedKey(kUserPassKey, n));
    store.GetString(kUsersSection, NumberedKey(kUserServerKey, n), login.url);
    logins.push_back(std::move(login));
  }
  return logins;
}

void WriteServerLogins(CSettingsStore& store, const std::vector<ServerLogin>& logins) {
  using namespace settings;
  // The old section is removed first, so no numbered keys beyond the new count survive.
  store.DeleteSection(kUsersSection);
  int n = 1;
  for (const ServerLogin& login : logins) {
    if (login.name.empty()) break;
    store.SetSection(kUsersSection);
    store.WriteString(NumberedKey(kUserNameKey, n), login.name);
    store.WriteString(NumberedKey(kUserUserKey, n), login.user);
    store.WritePassword(kUsersSection, NumberedKey(kUserPassKey, n), login.password);
    store.SetSection(kUsersSection);
    store.WriteString(NumberedKey(kUserServerKey, n), login.url);
    ++n;
  }
}
