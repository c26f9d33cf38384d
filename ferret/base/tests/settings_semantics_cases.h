// The settings store's encodings and the profile-file rules it relies on, run against a
// backend given as the test parameter (the portable INI backend everywhere, the system's
// private-profile functions on Windows), so both are shown to behave alike.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "base/settings_store.h"
#include "framework/tests/scratch_directory.h"

using BackendFactory = std::function<std::unique_ptr<CSettingsBackend>()>;

// The parameter is a factory rather than a backend, so each test builds its own backend and no
// file state is carried between tests.
class SettingsSemantics : public testing::TestWithParam<BackendFactory> {
 protected:
  SettingsSemantics() {
    // The backend is installed before the file is set, so the path goes to the backend that will
    // actually do the work.
    store.SetBackend(GetParam()());
    store.SetFile(path);
  }
  // Writes raw profile text, bypassing the store, to check how hand-edited files are read.
  void WriteProfile(const std::string& text) { scratch.Write("FERRET.INI", text); }
  std::string Profile() const { return ScratchDirectory::Read(path); }

  ScratchDirectory scratch;
  std::string path = scratch.Path("FERRET.INI");
  CSettingsStore store;
};

TEST_P(SettingsSemantics, EveryEncodingIsWrittenAsItsTextAndReadBack) {
  store.SetSection("window");
  store.WriteInt("state", 3);
  store.WriteInt("sortcol", -2);
  // A rectangle is written as left, top, right, bottom separated by commas, and negative values
  // keep their sign.
  store.WriteRect("position", ProfileRect{-4, 10, 800, 600});
  store.SetSection("misc");
  store.WriteBool("confirmremoves", false);
  store.SetSection("paths");
  store.WriteString("temp", "C:\\TEMP\\");
  std::string text = Profile();
  EXPECT_NE(text.find("state=3"), std::string::npos) << text;
  EXPECT_NE(text.find("sortcol=-2"), std::string::npos);
  EXPECT_NE(text.find("position=-4,10,800,600"), std::string::npos);
  EXPECT_NE(text.find("confirmremoves=FALSE"), std::string::npos);
  EXPECT_EQ(store.Get(settings::kWindowState), 3);
  EXPECT_EQ(store.Get(settings::kSortColumn), -2);
  EXPECT_EQ(store.Get(settings::kWindowPosition), (ProfileRect{-4, 10, 800, 600}));
  EXPECT_FALSE(store.Get(settings::kConfirmRemoves));
  EXPECT_EQ(store.Get(settings::kTempPath), "C:\\TEMP\\");
}

TEST_P(SettingsSemantics, BooleansAreTrueOrFalseInAnyCaseAndAnythingElseIsTheDefault) {
  WriteProfile(
      "[misc]\r\nconfirmremoves=false\r\n"
      "[journal]\r\ndebug=True\r\nflushonwrite=\"TRUE \"\r\n"
      "[browser]\r\nactivateonshow=yes\r\nusecacheapi=1\r\n");
  EXPECT_FALSE(store.Get(settings::kConfirmRemoves));
  EXPECT_TRUE(store.Get(settings::kJournalDebug));
  // Only TRUE or FALSE, in any case, are recognised. Quote removal keeps the blank inside the
  // quotes, so "TRUE " is not a boolean and the default applies.
  EXPECT_FALSE(store.Get(settings::kJournalFlushOnWrite));  // "TRUE " with its blank
  EXPECT_TRUE(store.Get(settings::kActivateOnShow));        // "yes": the default
  EXPECT_FALSE(store.Get(settings::kUseCacheApi));          // "1": the default
  bool value = true;
  // The generic GetBool leaves the caller's value untouched when the text is not a boolean, so its
  // starting value acts as the default.
  store.GetBool("browser", "usecacheapi", value);
  EXPECT_TRUE(value);  // unchanged
}

TEST_P(SettingsSemantics, IntegersReadLeadingDigitsWithAnOptionalSign) {
  WriteProfile(
      "[grab]\r\nhttpproxyport=8080abc\r\nmaxdepth=deep\r\n[window]\r\nstate=\r\nsortcol=-3\r\n");
  // Leading digits are read and the rest is ignored, so "8080abc" gives 8080. "deep" has no digits
  // and gives 0, not the default; only an empty value falls back to the default.
  EXPECT_EQ(store.Get(settings::kHttpProxyPort), 8080);
  EXPECT_EQ(store.Get(settings::kMaxDepth), 0);
  EXPECT_EQ(store.Get(settings::kWindowState), 1);  // empty: the default
  EXPECT_EQ(store.Get(settings::kSortColumn), -3);
}

TEST_P(SettingsSemantics, RectanglesNeedFourIntegers) {
  WriteProfile("[window]\r\nposition=1,2,3\r\nshowbarpos= 5, 6,7,8\r\n");
  ProfileRect rect{9, 9, 9, 9};
  // Three numbers are not enough: the call fails and leaves the output rectangle unchanged.
  EXPECT_FALSE(store.GetRect("window", "position", rect));
  EXPECT_EQ(rect, (ProfileRect{9, 9, 9, 9}));
  EXPECT_FALSE(store.GetRect("window", "missing", rect));
  // Blanks after the leading equals sign and after the commas are accepted.
  EXPECT_TRUE(store.GetRect("window", "showbarpos", rect));
  EXPECT_EQ(rect, (ProfileRect{5, 6, 7, 8}));
  // A malformed rectangle gives the typed Get its table default.
  EXPECT_EQ(store.Get(settings::kWindowPosition), (ProfileRect{50, 50, 550, 350}));
}

TEST_P(SettingsSemantics, StringsReadBackCutTo255Characters) {
  store.Write(settings::kSearchWordList, std::string(300, 'w'));
  // A 300-character value is written in full but reads back cut to 255 characters.
  EXPECT_EQ(store.Get(settings::kSearchWordList), std::string(255, 'w'));
  std::string value = "kept";
  // A missing key leaves the caller's string as it was.
  store.GetString("search", "nothing", value);
  EXPECT_EQ(value, "kept");
  // An explicit limit of 10 cuts the value further than the usual 255.
  store.GetString("search", "wordlist", value, 10);
  EXPECT_EQ(value, std::string(10, 'w'));
}

TEST_P(SettingsSemantics, SectionAndKeyNamesAreComparedWithoutCase) {
  WriteProfile("[Browser]\r\nUseDummyWinsock=FALSE\r\n");
  EXPECT_FALSE(store.Get(settings::kUseDummyWinsock));
  store.Write(settings::kUseDummyWinsock, true);
  store.Write(settings::kExePath, "C:\\NETSCAPE\\NETSCAPE.EXE");
  EXPECT_TRUE(store.Get(settings::kUseDummyWinsock));
  std::string text = Profile();
  // The write lands in the existing [Browser] section and keeps its spelling, so no lower-case
  // duplicate section is added.
  EXPECT_EQ(text.find("[browser]"), std::string::npos) << text;  // no second section
  EXPECT_EQ(store.Get(settings::kExePath), "C:\\NETSCAPE\\NETSCAPE.EXE");
}

TEST_P(SettingsSemantics, ValuesLoseSurroundingBlanksAndOnePairOfQuotes) {
  // Blanks around both key and value are trimmed, and one surrounding pair of double or single
  // quotes is removed.
  WriteProfile("[paths]\r\n  temp =  C:\\TEMP\\  \r\ndump=\"C:\\MY DUMPS\\\"\r\nexport='x'\r\n");
  EXPECT_EQ(store.Get(settings::kTempPath), "C:\\TEMP\\");
  EXPECT_EQ(store.Get(settings::kDumpPath), "C:\\MY DUMPS\\");
  EXPECT_EQ(store.Get(settings::kExportPath), "x");
}

TEST_P(SettingsSemantics, DeleteSectionRemovesItsKeysAndKeepsTheRest) {
  store.SetSection("Users");
  store.WriteString("name1", "home");
  store.WriteString("user1", "me");
  store.Write(settings::kHttpProxy, "proxy");
  // The delete uses a different case from the one the section was written with.
  store.DeleteSection("users");
  store.SetSection("Users");
  EXPECT_EQ(store.GetString("name1"), "");
  // Only the Users keys are gone; the grab section written alongside survives.
  EXPECT_EQ(store.Get(settings::kHttpProxy), "proxy");
}
