// FERRET's settings store: every setting lives in one private profile file and is read
// when it is needed, never cached.
//
// Encodings: strings are stored unchanged and read back cut to 255 characters; integers
// are written with "%d" and read like the system's profile-integer read (optional sign,
// leading digits, 0 when there are none); booleans are "TRUE" and "FALSE", compared without
// regard to case, anything else reads as the caller's default; rectangles are
// "%d,%d,%d,%d" (left, top, right, bottom).
//
// Server passwords are never stored in the clear: WritePassword stores them protected for
// the current user with a recognisable prefix, GetPassword reads both that form and a
// plain value left by an older version.
#pragma once

#include <memory>
#include <string>

#include "base/password_protector.h"
#include "base/settings_backend.h"
#include "base/settings_table.h"

class CSettingsStore {
 public:
  static constexpr std::size_t kMaxStringLength = 255;
  // Prefix of a protected password value.
  static constexpr const char* kProtectedPrefix = "dpapi:";

  CSettingsStore();  // a portable INI-file backend, no file bound yet
  ~CSettingsStore();
  CSettingsStore(const CSettingsStore&) = delete;
  CSettingsStore& operator=(const CSettingsStore&) = delete;

  void SetBackend(std::unique_ptr<CSettingsBackend> backend);
  // The protector for server passwords (none: passwords are not stored).
  void SetPasswordProtector(CPasswordProtector* protector) { m_pProtector = protector; }

  void SetFile(const std::string& path) { m_strFile = path; }
  const std::string& GetFile() const { return m_strFile; }
  void SetSection(const std::string& section) { m_strSection = section; }
  const std::string& GetSection() const { return m_strSection; }
  void DeleteSection(const std::string& section);

  // Reads in the current section.
  std::string GetString(const std::string& key);               // default empty
  void GetString(const std::string& key, std::string& value);  // `value` is the default
  void GetString(const std::string& section, const std::string& key, std::string& value,
                 std::size_t maxLength = kMaxStringLength);
  int GetInt(const std::string& key, int defaultValue);
  void GetInt(const std::string& section, const std::string& key, int& value);
  // The value changes only when the key reads "TRUE" or "FALSE".
  bool GetBool(const std::string& key, bool defaultValue);
  void GetBool(const std::string& section, const std::string& key, bool& value);
  // False (and `rect` unchanged) when the key is missing or not four integers.
  bool GetRect(const std::string& section, const std::string& key, ProfileRect& rect);

  // Writes in the current section.
  void WriteString(const std::string& key, const std::string& text);
  void WriteInt(const std::string& key, int value);
  void WriteBool(const std::string& key, bool value);
  void WriteRect(const std::string& key, const ProfileRect& rect);
  void WriteRect(const std::string& section, const std::string& key, const ProfileRect& rect);

  // The settings of the table, each in its own section, with its own default.
  std::string Get(const StringSetting& setting);
  int Get(const IntSetting& setting);
  bool Get(const BoolSetting& setting);
  ProfileRect Get(const RectSetting& setting);
  void Write(const StringSetting& setting, const std::string& value);
  void Write(const IntSetting& setting, int value);
  void Write(const BoolSetting& setting, bool value);
  void Write(const RectSetting& setting, const ProfileRect& value);

  // Server passwords (section "Users", keys "pass" n). A protected value that cannot be
  // unprotected reads as empty. Without a protector, or when protection fails, the key is
  // removed rather than written in the clear.
  std::string GetPassword(const std::string& section, const std::string& key);
  void WritePassword(const std::string& section, const std::string& key, const std::string& plain);

 private:
  std::string Read(const std::string& key, const std::string& defaultValue,
                   std::size_t maxLength = kMaxStringLength);
  void Store(const std::string& key, const std::string& value);

  std::unique_ptr<CSettingsBackend> m_backend;
  CPasswordProtector* m_pProtector = nullptr;
  std::string m_strFile;
  std::string m_strSection;
};

// The program's one settings store.
CSettingsStore& Settings();

// The system's profile-integer read of a text: optional sign, leading decimal digits.
int ProfileTextToInt(const std::string& text);
