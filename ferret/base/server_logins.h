// The server log-ins of the "Users" section: records of server name, URL, user name and
// password, stored as "name" n, "server" n, "user" n and "pass" n for n = 1, 2, ...
#pragma once

#include <string>
#include <vector>

class CSettingsStore;

struct ServerLogin {
  std::string name;  // server name, as the list shows it
  std::string url;
  std::string user;
  std::string password;
  bool operator==(const ServerLogin&) const = default;
};

// Reads records until the first one whose user name is empty; an empty server name reads
// as its key text ("name3").
std::vector<ServerLogin> ReadServerLogins(CSettingsStore& store);
// Replaces the section with `logins` in order, stopping at the first record whose server
// name is empty. Passwords are stored protected.
void WriteServerLogins(CSettingsStore& store, const std::vector<ServerLogin>& logins);
