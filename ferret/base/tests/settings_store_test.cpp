/*
 * Tests the settings table, the store against the portable INI backend, password protection, and
 * the INI backend's in-place editing. The shared semantics cases run here once with
 * CIniFileBackend. kTable is an independent copy of every expected section, key, type and default,
 * and is compared against AllSettings so that a change in one place without the other fails.
 * PasswordTest shows that a stored password carries the store's prefix and never the plain text,
 * and that an older plain value is still read.
 */
#include "base/settings_store.h"

#include <gtest/gtest.h>

#include <map>

#include "base/ini_file_backend.h"
#include "base/journal.h"
#include "base/tests/settings_semantics_cases.h"

// Each test gets a fresh portable INI backend from this factory.
INSTANTIATE_TEST_SUITE_P(IniFile, SettingsSemantics, testing::Values(BackendFactory([] {
                           return std::unique_ptr<CSettingsBackend>(new CIniFileBackend);
                         })));

namespace {

// Every setting of FERRET.INI with the default a reader gets from an empty file.
struct Expected {
  const char* section;
  const char* key;
  SettingDescription::Type type;
  const char* defaultText;
};
using T = SettingDescription::Type;
// The table is typed out by hand rather than built from AllSettings, so the table test catches a
// changed key, type or default.
const Expected kTable[] = {
    {"browser", "browsertype", T::kInteger, "-1"},
    {"browser", "exepath", T::kString, ""},
    {"browser", "cachefile", T::kString, ""},
    {"browser", "historyfile", T::kString, ""},
    {"browser", "bookmarkfile", T::kString, ""},
    {"browser", "usecacheapi", T::kBoolean, "FALSE"},
    {"browser", "activateonshow", T::kBoolean, "TRUE"},
    {"browser", "checkforstartpage", T::kBoolean, "TRUE"},
    {"browser", "usedummywinsock", T::kBoolean, "TRUE"},
    {"conversion", "skipscripts", T::kBoolean, "FALSE"},
    {"conversion", "homeisindex", T::kBoolean, "TRUE"},
    {"conversion", "linkpresent", T::kInteger, "1"},
    {"conversion", "linkmissing", T::kInteger, "1"},
    {"conversion", "imagepresent", T::kInteger, "1"},
    {"conversion", "imagemissing", T::kInteger, "1"},
    {"conversion", "dumplinkedimages", T::kBoolean, "FALSE"},
    {"cachedisplay", "skipscripts", T::kBoolean, "FALSE"},
    {"cachedisplay", "homeisindex", T::kBoolean, "TRUE"},
    {"cachedisplay", "linkpresent", T::kInteger, "0"},
    {"cachedisplay", "linkmissing", T::kInteger, "1"},
    {"cachedisplay", "imagepresent", T::kInteger, "1"},
    {"cachedisplay", "imagemissing", T::kInteger, "1"},
    {"misc", "confirmremoves", T::kBoolean, "TRUE"},
    {"misc", "loadcacheatstart", T::kInteger, "1"},
    {"journal", "file", T::kString, ""},
    {"journal", "debug", T::kBoolean, "FALSE"},
    {"journal", "flushonwrite", T::kBoolean, "FALSE"},
    {"grab", "httpproxy", T::kString, ""},
    {"grab", "httpproxyport", T::kInteger, "80"},
    {"grab", "maxdepth", T::kInteger, "10"},
    {"grab", "readtimeout", T::kInteger, "60"},
    {"paths", "dump", T::kString, ""},
    {"paths", "temp", T::kString, ""},
    {"paths", "export", T::kString, ""},
    {"paths", "grab", T::kString, ""},
    {"search", "wordlist", T::kString, ""},
    {"search", "And", T::kBoolean, "FALSE"},
    {"search", "MatchCase", T::kBoolean, "FALSE"},
    {"search", "WholeWord", T::kBoolean, "FALSE"},
    {"window", "state", T::kInteger, "1"},
    {"window", "position", T::kRectangle, "50,50,550,350"},
    {"window", "mdistate", T::kInteger, "1"},
    {"window", "showbarpos", T::kRectangle, "50,50,550,350"},
    {"window", "sortcol", T::kInteger, "0"},
    {"window", "entrycol0", T::kInteger, "250"},
    {"window", "entrycol1", T::kInteger, "200"},
    {"window", "entrycol2", T::kInteger, "55"},
    {"window", "entrycol3", T::kInteger, "92"},
    {"window", "entrycol4", T::kInteger, "92"},
    {"font", "facename", T::kString, ""},
    {"font", "height", T::kInteger, "-1"},
    {"font", "width", T::kInteger, "-1"},
    {"font", "weight", T::kInteger, "-1"},
    {"font", "charset", T::kInteger, "-1"},
    {"font", "quality", T::kInteger, "-1"},
    {"font", "pitchandfamily", T::kInteger, "-1"},
    {"font", "rgb", T::kInteger, "-1"},
};

TEST(SettingsTable, ListsEverySettingWithItsDefault) {
  std::map<std::string, SettingDescription> listed;
  for (const SettingDescription& setting : AllSettings()) {
    // Keying by section and key catches a pair listed twice, while the same key in two sections,
    // such as skipscripts, is allowed.
    EXPECT_TRUE(listed.emplace(setting.section + "/" + setting.key, setting).second)
        << "listed twice: " << setting.section << "/" << setting.key;
  }
  // Equal counts together with every expected key being found means the two sets are identical.
  EXPECT_EQ(listed.size(), std::size(kTable));
  for (const Expected& expected : kTable) {
    auto found = listed.find(std::string(expected.section) + "/" + expected.key);
    ASSERT_NE(found, listed.end()) << expected.section << "/" << expected.key;
    EXPECT_EQ(found->second.type, expected.type) << expected.key;
    EXPECT_EQ(found->second.defaultText, expected.defaultText) << expected.key;
  }
}

// Reads a setting through the store's generic operations with the table's default, as the
// text the store would write.
std::string ReadAsText(CSettingsStore& store, const SettingDescription& setting) {
  // Integers and booleans start from the table default, so an absent key reads back as that
  // default. Strings start empty, and rectangles return the default text when GetRect fails. This
  // lets every type be compared as text.
  switch (setting.type) {
    case T::kString: {
      std::string value;
      store.GetString(setting.section, setting.key, value);
      return value;
    }
    case T::kInteger: {
      // The default text is turned back into a number, for example "-1" to -1, and GetInt keeps it
      // when the key is absent.
      int value = ProfileTextToInt(setting.defaultText);
      store.GetInt(setting.section, setting.key, value);
      return std::to_string(value);
    }
    case T::kBoolean: {
      bool value = setting.defaultText == "TRUE";
      store.GetBool(setting.section, setting.key, value);
      return value ? "TRUE" : "FALSE";
    }
    case T::kRectangle: {
      ProfileRect rect{};
      // GetRect fails on a missing or malformed key and leaves rect zeroed, so the default text is
      // returned instead.
      if (!store.GetRect(setting.section, setting.key, rect)) return setting.defaultText;
      return std::to_string(rect.left) + "," + std::to_string(rect.top) + "," +
             std::to_string(rect.right) + "," + std::to_string(rect.bottom);
    }
  }
  // This is reached only if the type matches none of the four enumerators.
  return {};
}

TEST(SettingsTable, AScratchProfileGivesEveryDefaultAndKeepsEveryWrittenValue) {
  ScratchDirectory scratch;
  CSettingsStore store;
  store.SetFile(scratch.Path("FERRET.INI"));
  for (const SettingDescription& setting : AllSettings()) {
    // A fresh scratch file has no keys, so every read must give the table's default.
    EXPECT_EQ(ReadAsText(store, setting), setting.defaultText) << setting.key;
  }
  // The typed reads agree with the table.
  EXPECT_EQ(store.Get(settings::kBrowserType), -1);
  EXPECT_TRUE(store.Get(settings::kConfirmRemoves));
  EXPECT_EQ(store.Get(settings::kShowBarPosition), (ProfileRect{50, 50, 550, 350}));
  // Written values come back, each in its own section.
  store.Write(settings::kDumpLinkPresent, 2);
  // linkpresent exists in both the conversion and cachedisplay sections, and each section must
  // keep its own value.
  store.Write(settings::kDisplayLinkPresent, 1);
  store.Write(settings::kDumpSkipScripts, true);
  EXPECT_EQ(store.Get(settings::kDumpLinkPresent), 2);
  EXPECT_EQ(store.Get(settings::kDisplayLinkPresent), 1);
  EXPECT_TRUE(store.Get(settings::kDumpSkipScripts));
  // skipscripts written under conversion must not change the cachedisplay value, which stays at
  // its default.
  EXPECT_FALSE(store.Get(settings::kDisplaySkipScripts));
}

// Stands in for the data-protection API: reversible, and never the plain text.
class ReversingProtector : public CPasswordProtector {
 public:
  // The protector adds a marker and reverses the text, so the stored value is never the plain text
  // yet can be restored.
  std::optional<std::string> Protect(const std::string& plain) override {
    return "sealed:" + std::string(plain.rbegin(), plain.rend());
  }
  std::optional<std::string> Unprotect(const std::string& bytes) override {
    // Any value without the marker fails to unprotect and returns no value.
    if (bytes.rfind("sealed:", 0) != 0) return {};
    std::string body = bytes.substr(7);
    return std::string(body.rbegin(), body.rend());
  }
};

class PasswordTest : public testing::Test {
 protected:
  PasswordTest() { store.SetFile(path); }
  ScratchDirectory scratch;
  std::string path = scratch.Path("FERRET.INI");
  CSettingsStore store;
  ReversingProtector protector;
};

TEST_F(PasswordTest, PasswordsAreStoredProtectedWithAPrefixAndReadBack) {
  store.SetPasswordProtector(&protector);
  store.WritePassword("Users", "pass1", "s3cret=word");
  std::string text = ScratchDirectory::Read(path);
  EXPECT_EQ(text.find("s3cret"), std::string::npos) << text;
  // The store writes its own prefix before the protected bytes, and the equals sign inside the
  // password does not break the key=value line.
  EXPECT_NE(text.find("pass1=dpapi:"), std::string::npos) << text;
  EXPECT_EQ(store.GetPassword("Users", "pass1"), "s3cret=word");
}

TEST_F(PasswordTest, APlainPasswordOfAnOlderFileIsStillRead) {
  scratch.Write("FERRET.INI", "[Users]\r\nname1=home\r\nuser1=me\r\npass1=plain\r\n");
  store.SetPasswordProtector(&protector);
  // A value without the store's prefix is read as plain text, so files written before protection
  // still work.
  EXPECT_EQ(store.GetPassword("Users", "pass1"), "plain");
  store.WritePassword("Users", "pass1", store.GetPassword("Users", "pass1"));
  // Writing the value back protects it, so the plain form disappears from the file.
  EXPECT_EQ(ScratchDirectory::Read(path).find("=plain"), std::string::npos);
  EXPECT_EQ(store.GetPassword("Users", "pass1"), "plain");
}

TEST_F(PasswordTest, WithoutProtectionAPasswordIsDroppedNotWrittenInTheClear) {
  ScratchDirectory journalDir;
  Journal().Open(journalDir.Path("journal.txt"));
  store.SetSection("Users");
  store.WriteString("pass1", "older");
  // With no protector set, WritePassword removes even the older value of the key. It logs an error
  // that names the key but never the password.
  store.WritePassword("Users", "pass1", "s3cret");
  Journal().Close();
  EXPECT_EQ(ScratchDirectory::Read(path).find("s3cret"), std::string::npos);
  EXPECT_EQ(ScratchDirectory::Read(path).find("pass1"), std::string::npos);
  std::string journal = ScratchDirectory::Read(journalDir.Path("journal.txt"));
  EXPECT_NE(journal.find(" ERROR: Unable to protect the password of pass1"), std::string::npos);
  EXPECT_EQ(journal.find("s3cret"), std::string::npos);
}

TEST_F(PasswordTest, AProtectedValueThatCannotBeUnprotectedReadsEmpty) {
  scratch.Write("FERRET.INI", "[Users]\r\npass1=dpapi:bm90IHNlYWxlZA==\r\npass2=dpapi:***\r\n");
  store.SetPasswordProtector(&protector);
  // A prefixed value that the protector rejects reads as empty rather than as its raw stored text.
  EXPECT_EQ(store.GetPassword("Users", "pass1"), "");
  // The same holds for a prefixed value that cannot be unprotected at all.
  EXPECT_EQ(store.GetPassword("Users", "pass2"), "");
}

TEST(IniFileBackend, KeepsOtherLinesAndAddsKeysToTheirSection) {
  ScratchDirectory scratch;
  std::string path = scratch.Write("FERRET.INI",
                                   "; written by hand\r\n[misc]\r\nconfirmremoves=TRUE\r\n\r\n"
                                   "[Recent File List]\r\nFile1=C:\\A.IDX\r\n");
  CIniFileBackend backend;
  // Section and key lookups ignore case and keep the file's own spelling. A new key goes after the
  // last key of its section, before the blank line that follows it.
  backend.WriteString(path, "MISC", "loadcacheatstart", "2");
  backend.WriteString(path, "misc", "ConfirmRemoves", "FALSE");
  backend.WriteString(path, "grab", "httpproxyport", "80");
  // Deleting the only key of a section leaves its header in place. The new grab section is
  // appended at the end after a blank line, and the hand-written comment line is kept.
  backend.DeleteKey(path, "recent file list", "file1");
  EXPECT_EQ(ScratchDirectory::Read(path),
            "; written by hand\r\n[misc]\r\nconfirmremoves=FALSE\r\nloadcacheatstart=2\r\n\r\n"
            "[Recent File List]\r\n\r\n[grab]\r\nhttpproxyport=80\r\n");
}

}  // namespace
