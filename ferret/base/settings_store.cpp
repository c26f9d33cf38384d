/*
 * Keeps program settings in one private-profile file through a replaceable backend. Every read and
 * write goes to the backend with the store's file and current section. Most calls that take a
 * section name set it as the current section and leave it set, so later calls without a section
 * act in it. Typed values are converted to and from text here, and server passwords pass through
 * the protector and base64 behind a prefix.
 */
#include "base/settings_store.h"

#include <cstdio>

#include "base/base64.h"
#include "base/ini_file_backend.h"
#include "base/journal.h"
#include "framework/string_routines.h"

namespace {

// A protected value may be longer than an ordinary string.
constexpr std::size_t kMaxProtectedLength = 4096;

}  // namespace

// Parses like the profile-integer read: " -12x" gives -12 and "x" gives 0. Digits accumulate
// modulo 2^32, so "4294967295" reads as -1.
int ProfileTextToInt(const std::string& text) {
  std::size_t i = 0;
  while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
  std::uint32_t value = 0;
  for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
    value = value * 10u + static_cast<std::uint32_t>(text[i] - '0');
  }
  return static_cast<int>(negative ? 0u - value : value);
}

CSettingsStore::CSettingsStore() : m_backend(std::make_unique<CIniFileBackend>()) {}

CSettingsStore::~CSettingsStore() = default;

void CSettingsStore::SetBackend(std::unique_ptr<CSettingsBackend> backend) {
  // A null backend restores the INI-file backend, so m_backend is never null.
  m_backend = backend ? std::move(backend) : std::make_unique<CIniFileBackend>();
}

std::string CSettingsStore::Read(const std::string& key, const std::string& defaultValue,
                                 std::size_t maxLength) {
  // Uses the file and section that were last set; the file is empty until SetFile is called.
  return m_backend->ReadString(m_strFile, m_strSection, key, defaultValue, maxLength);
}

void CSettingsStore::Store(const std::string& key, const std::string& value) {
  m_backend->WriteString(m_strFile, m_strSection, key, value);
}

void CSettingsStore::DeleteSection(const std::string& section) {
  // Like the other calls that take a section, this leaves that section as the current one.
  m_strSection = section;
  m_backend->DeleteSection(m_strFile, section);
}

std::string CSettingsStore::GetString(const std::string& key) { return Read(key, ""); }

void CSettingsStore::GetString(const std::string& key, std::string& value) {
  // The current value is passed as the default, so a missing key leaves it unchanged, apart from
  // losing trailing spaces and the 255-character cut.
  value = Read(key, value);
}

void CSettingsStore::GetString(const std::string& section, const std::string& key,
                               std::string& value, std::size_t maxLength) {
  m_strSection = section;
  value = Read(key, value, maxLength);
}

int CSettingsStore::GetInt(const std::string& key, int defaultValue) {
  std::string text = Read(key, "");
  // A missing or empty key yields the default; any other text is parsed, so "abc" yields 0 rather
  // than the default.
  return text.empty() ? defaultValue : ProfileTextToInt(text);
}

void CSettingsStore::GetInt(const std::string& section, const std::string& key, int& value) {
  m_strSection = section;
  value = GetInt(key, value);
}

bool CSettingsStore::GetBool(const std::string& key, bool defaultValue) {
  std::string text = Read(key, "");
  if (EqualsNoCase(text, "TRUE")) return true;
  if (EqualsNoCase(text, "FALSE")) return false;
  return defaultValue;
}

void CSettingsStore::GetBool(const std::string& section, const std::string& key, bool& value) {
  m_strSection = section;
  value = GetBool(key, value);
}

bool CSettingsStore::GetRect(const std::string& section, const std::string& key,
                             ProfileRect& rect) {
  m_strSection = section;
  std::string text = Read(key, "");
  ProfileRect read;
  // sscanf needs all four integers: "1,2,3" fails and leaves rect as it was, while text after the
  // fourth number is ignored.
  if (std::sscanf(text.c_str(), "%d,%d,%d,%d", &read.left, &read.top, &read.right, &read.bottom) !=
      4) {
    return false;
  }
  rect = read;
  return true;
}

void CSettingsStore::WriteString(const std::string& key, const std::string& text) {
  Store(key, text);
}

void CSettingsStore::WriteInt(const std::string& key, int value) {
  Store(key, FormatText("%d", value));
}

void CSettingsStore::WriteBool(const std::string& key, bool value) {
  Store(key, value ? "TRUE" : "FALSE");
}

void CSettingsStore::WriteRect(const std::string& key, const ProfileRect& rect) {
  Store(key, FormatText("%d,%d,%d,%d", rect.left, rect.top, rect.right, rect.bottom));
}

void CSettingsStore::WriteRect(const std::string& section, const std::string& key,
                               const ProfileRect& rect) {
  m_strSection = section;
  WriteRect(key, rect);
}

std::string CSettingsStore::Get(const StringSetting& setting) {
  std::string value;
  // value starts empty, so a missing key reads as an empty string.
  GetString(setting.section, setting.key, value);
  return value;
}

int CSettingsStore::Get(const IntSetting& setting) {
  int value = setting.defaultValue;
  GetInt(setting.section, setting.key, value);
  return value;
}

bool CSettingsStore::Get(const BoolSetting& setting) {
  bool value = setting.defaultValue;
  GetBool(setting.section, setting.key, value);
  return value;
}

ProfileRect CSettingsStore::Get(const RectSetting& setting) {
  ProfileRect value = setting.defaultValue;
  GetRect(setting.section, setting.key, value);
  return value;
}

void CSettingsStore::Write(const StringSetting& setting, const std::string& value) {
  m_strSection = setting.section;
  WriteString(setting.key, value);
}

void CSettingsStore::Write(const IntSetting& setting, int value) {
  m_strSection = setting.section;
  WriteInt(setting.key, value);
}

void CSettingsStore::Write(const BoolSetting& setting, bool value) {
  m_strSection = setting.section;
  WriteBool(setting.key, value);
}

void CSettingsStore::Write(const RectSetting& setting, const ProfileRect& value) {
  WriteRect(setting.section, setting.key, value);
}

std::string CSettingsStore::GetPassword(const std::string& section, const std::string& key) {
  m_strSection = section;
  // Read with the larger limit so that a protected value is not cut before the prefix test.
  std::string stored = Read(key, "", kMaxProtectedLength);
  const std::string_view prefix = kProtectedPrefix;
  if (stored.compare(0, prefix.size(), prefix) != 0) {
    // A plain value from an older file.
    if (stored.size() > kMaxStringLength) stored.resize(kMaxStringLength);
    return stored;
  }
  std::optional<std::string> bytes = DecodeBase64(std::string_view(stored).substr(prefix.size()));
  // Bad base64, a missing protector or a failed unprotect all read as an empty password.
  if (!bytes || !m_pProtector) return {};
  return m_pProtector->Unprotect(*bytes).value_or(std::string());
}

void CSettingsStore::WritePassword(const std::string& section, const std::string& key,
                                   const std::string& plain) {
  m_strSection = section;
  if (plain.empty()) {
    // An empty password is stored as an empty value, neither protected nor removed.
    Store(key, "");
    return;
  }
  std::optional<std::string> sealed = m_pProtector ? m_pProtector->Protect(plain) : std::nullopt;
  if (!sealed) {
    // Never in the clear: the password is dropped instead.
    m_backend->DeleteKey(m_strFile, section, key);
    Journal().Log(CJournal::kError, "Unable to protect the password of %s in section %s",
                  key.c_str(), section.c_str());
    return;
  }
  // The stored text is the prefix followed by the base64 of the protected bytes, which GetPassword
  // tests for and strips.
  Store(key, kProtectedPrefix + EncodeBase64(*sealed));
}

CSettingsStore& Settings() {
  // Constructed on first call with the INI-file backend and with no file or protector set.
  static CSettingsStore store;
  return store;
}
